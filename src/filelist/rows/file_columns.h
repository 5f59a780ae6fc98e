#pragma once
// The file list's column table: the 72 column kinds, their definitions with captions from
// the interface texts, and the column set and shown columns an owner builds with AddColumn.
// Entries are only appended, so an entry's index stays valid for the life of the table.
#include <cstdint>
#include <string>
#include <vector>

#include "text/text_types.h"

using TFileColumnId = int32_t;
constexpr TFileColumnId fcName = 1;
constexpr TFileColumnId fcExtension = 2;
constexpr TFileColumnId fcCategory = 3;
constexpr TFileColumnId fcSize = 4;
constexpr TFileColumnId fcModified = 5;
constexpr TFileColumnId fcFullPath = 6;
constexpr TFileColumnId fcFolder = 7;
constexpr TFileColumnId fcRowNumber = 8;
constexpr TFileColumnId fcTotalFiles = 9;
constexpr TFileColumnId fcTotalFolders = 10;
constexpr TFileColumnId fcDirectFiles = 11;
constexpr TFileColumnId fcDirectFolders = 12;
constexpr TFileColumnId fcPathLength = 13;
constexpr TFileColumnId fcPathDepth = 14;
constexpr TFileColumnId fcFolderDepth = 15;
constexpr TFileColumnId fcFolderInfo = 16;
constexpr TFileColumnId fcWritten = 17;
constexpr TFileColumnId fcAccessed = 18;
constexpr TFileColumnId fcCreated = 19;
constexpr TFileColumnId fcEncoding = 20;
constexpr TFileColumnId fcBom = 21;
constexpr TFileColumnId fcEncodingBom = 22;
constexpr TFileColumnId fcLineBreak = 23;
constexpr TFileColumnId fcLines = 24;
constexpr TFileColumnId fcChars = 25;
constexpr TFileColumnId fcWords = 26;
constexpr TFileColumnId fcImageWidth = 27;
constexpr TFileColumnId fcImageHeight = 28;
constexpr TFileColumnId fcImageAspect = 29;
constexpr TFileColumnId fcImageBits = 30;
constexpr TFileColumnId fcImageResX = 31;
constexpr TFileColumnId fcImageResY = 32;
constexpr TFileColumnId fcImageValue = 33;
constexpr TFileColumnId fcAudioText1 = 34;
constexpr TFileColumnId fcAudioText2 = 35;
constexpr TFileColumnId fcAudioText3 = 36;
constexpr TFileColumnId fcAudioText4 = 37;
constexpr TFileColumnId fcAudioDuration = 38;
constexpr TFileColumnId fcAudioText5 = 39;
constexpr TFileColumnId fcAudioText6 = 40;
constexpr TFileColumnId fcAudioText7 = 41;
constexpr TFileColumnId fcAudioValue1 = 42;
constexpr TFileColumnId fcAudioValue2 = 43;
constexpr TFileColumnId fcAudioValue3 = 44;
constexpr TFileColumnId fcVideoWidth = 45;
constexpr TFileColumnId fcVideoHeight = 46;
constexpr TFileColumnId fcVideoAspect = 47;
constexpr TFileColumnId fcVideoDuration = 48;
constexpr TFileColumnId fcVideoValue = 49;
constexpr TFileColumnId fcCat57Text1 = 50;
constexpr TFileColumnId fcCat57Text2 = 51;
constexpr TFileColumnId fcCat57Number = 52;
constexpr TFileColumnId fcHidden = 53;
constexpr TFileColumnId fcReadOnly = 54;
constexpr TFileColumnId fcPairNumber = 55;
constexpr TFileColumnId fcPairText = 56;
constexpr TFileColumnId fcProperty1 = 57;
constexpr TFileColumnId fcProperty8 = 64;
constexpr TFileColumnId fcMediaWidth = 65;
constexpr TFileColumnId fcMediaHeight = 66;
constexpr TFileColumnId fcMediaAspect = 67;
constexpr TFileColumnId fcMediaDuration = 68;
constexpr TFileColumnId fcStatus = 69;
constexpr TFileColumnId fcExtraText = 70;
constexpr TFileColumnId fcExtraValue = 71;
constexpr TFileColumnId fcTargetName = 72;

enum TAlignment : int32_t { taLeftJustify = 0, taRightJustify = 1 };

struct TFileColumn {
  int32_t Tag = 0;
  TFileColumnId Id = 0;
  std::string Caption;
  int32_t SubKey = 0;
  int32_t DefaultWidth = 0;
  int32_t Width = 0;
  bool DefaultVisible = false;
  bool Visible = false;
  int32_t DefaultPosition = 0;
  int32_t Position = 0;
  TAlignment Alignment = taLeftJustify;
  int32_t NumberFormat = 0;
  int32_t ClickTag = 0;
  TStringArray ValueTexts;
  bool InColumnSet = false;
};

// One entry of the column set as the chooser and the settings exchange it.
struct TColumnSetEntry {
  int32_t Index = 0;  // into TFileColumns::Columns
  bool Visible = false;
  bool operator==(const TColumnSetEntry&) const = default;
};
using TColumnSetEntries = std::vector<TColumnSetEntry>;

// What defines an entry apart from its (id, sub key) pair.
struct TFileColumnDefinition {
  std::string Caption;
  int32_t Width = 100;
  int32_t Tag = 0;
  TAlignment Alignment = taLeftJustify;
  int32_t ClickTag = 0;
  int32_t NumberFormat = 0;
  TStringArray ValueTexts;
  bool InColumnSet = false;
  bool Visible = false;
};

class TFileColumns {
 public:
  // Defines the 69 built-in kinds (captions from the texts loaded now) and shows name,
  // modified, size and full path, outside the column set.
  TFileColumns();

  std::vector<TFileColumn> Columns;
  TIntegerArray ColumnSet;       // indices into Columns, in the set's order
  TIntegerArray VisibleColumns;  // indices into Columns, left to right

  // The index of the entry (id, sub key); a new empty entry when missing and asked for, else -1.
  int32_t FindColumn(TFileColumnId id, int32_t sub_key, bool create_if_missing);
  int32_t FindColumn(TFileColumnId id, int32_t sub_key) const;
  // The entry (id, sub key), created when missing, with the definition; its index.
  int32_t DefineColumn(TFileColumnId id, int32_t sub_key, const TFileColumnDefinition& definition);
  // The width becomes the default and the current one; positions stay. False for no entry.
  bool SetColumnDefinition(int32_t index, const TFileColumnDefinition& definition);
  // The entry's index and definition (its default width); -1 and an empty definition of
  // width 100 when there is none.
  int32_t GetColumnDefinition(TFileColumnId id, int32_t sub_key, TFileColumnDefinition& definition) const;
  // Defines the entry and appends it to the shown columns when visible and to the column
  // set when it is in the set, its positions following; returns its position among the
  // shown columns, or -1 when it is not shown or the id is 0.
  int32_t AddColumnEntry(TFileColumnId id, int32_t sub_key, const TFileColumnDefinition& definition);
  // AddColumnEntry for sub key 0 with the kind's own definition, in the set, at this width.
  int32_t AddColumn(TFileColumnId id, bool visible, int32_t width);
  // False when no such entry exists.
  bool SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption);
  // Empties the column set and the shown columns; definitions, widths and captions stay.
  void ClearColumnSet();
  // Re-captions every built-in kind from the interface texts; does nothing while none are loaded.
  void ApplyLanguage();

  // The entries (id, 0), created when missing, shown in this order; the set is not touched.
  void SetVisibleColumns(const TIntegerArray& ids);
  // False, with id and sub key 0, outside the shown columns.
  bool GetVisibleColumn(int32_t position, TFileColumnId& id, int32_t& sub_key) const;
  // Every entry's Visible says whether it is shown now.
  void MarkVisibleColumns();
  // The entries of the set ordered by their current (or default) positions, with their
  // current (or default) visibility.
  TColumnSetEntries GetCurrentColumnSet() const;
  TColumnSetEntries GetDefaultColumnSet() const;
  // The set becomes the entries in their order, the shown columns its visible ones.
  // Indices outside the table are skipped.
  void ApplyColumnSet(const TColumnSetEntries& entries);
  // Every width back to its default; true when one changed.
  bool ResetWidths();

  bool IsColumnVisible(TFileColumnId id) const;
  // The entry shown at a position, or nullptr.
  const TFileColumn* VisibleColumn(int32_t position) const;
  // The stored widths of the shown columns, left to right.
  TIntegerArray ShownWidths() const;
  // The entry shown at `position` takes the width; nothing outside the shown columns.
  void SetShownWidth(int32_t position, int32_t width);
};

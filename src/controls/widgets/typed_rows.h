#pragma once
// The data of a typed list: rows of a fixed number of text and 64-bit number fields, and the
// column definitions that say which field a view column shows, how and whether it is edited.
// Plain C++, so that sorting, export and import are tested without a widget; the list's Qt
// model owns one and announces its changes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/containers/name_value_map.h"
#include "text/text_types.h"

enum TTypedColumnKind : int32_t { ckNone = 0, ckText = 1, ckNumber = 2, ckCustom = 3 };
enum TCellEditorKind : int32_t { ekNone = 0, ekEdit = 1, ekCombo = 2, ekPickList = 3 };
// Font style bits of a row.
enum TRowFontStyle : uint32_t { rsBold = 1, rsItalic = 2, rsUnderline = 4, rsStrikeOut = 8 };

// Splits value-list entries "name=value" of text columns.
inline constexpr char kValueListSeparator = '=';

struct TTypedRow {
  int32_t ImageIndex = -1;
  int32_t Id = 0;
  int32_t Id2 = 0;
  TStringArray Texts;
  std::vector<int64_t> Numbers;
  uint32_t FontColor = 0;  // $BBGGRR; 0 keeps the palette's text colour
  uint32_t FontStyle = 0;  // TRowFontStyle bits
  bool Checkable = true;
  bool Checked = false;
};

struct TTypedColumnDef {
  int32_t Tag = 0;
  TTypedColumnKind Kind = ckNone;
  std::string Caption;
  int32_t DataIndex = 0;
  int32_t Width = 0;
  int32_t Alignment = 0;  // 0 left, 1 right, 2 centre
  int32_t Format = 0;
  TCellEditorKind EditorKind = ekNone;
  TStringArray Values;    // number columns: the texts of 0, 1, ...; text columns: shown values
  TNameValueMap ValueMap;  // text columns: stored name to shown value
};

class TTypedRows {
 public:
  std::vector<TTypedRow> Rows;

  int32_t TextFieldCount() const { return text_fields_; }
  int32_t NumberFieldCount() const { return number_fields_; }
  int32_t RowCount() const { return static_cast<int32_t>(Rows.size()); }
  int32_t ColumnCount() const { return static_cast<int32_t>(view_columns_.size()); }
  const std::vector<TTypedColumnDef>& Defs() const { return defs_; }
  // The definition view column `column` shows; null outside the columns.
  const TTypedColumnDef* ColumnDef(int32_t column) const;
  int32_t FindDef(TTypedColumnKind kind, int32_t data_index) const;

  // Defines (or redefines) the column of (kind, data_index) and appends it as a view column,
  // whose position it returns; kind ckNone (or a negative index) adds nothing and gives -1.
  int32_t AddColumn(TTypedColumnKind kind, int32_t data_index, const std::string& caption, int32_t width, int32_t tag,
                    int32_t alignment, TCellEditorKind editor_kind, int32_t format, const TStringArray& values);
  // False for a key no definition has.
  bool SetColumnCaption(TTypedColumnKind kind, int32_t data_index, const std::string& caption);
  // Rows keep their field counts; definitions and view columns go.
  void ClearColumns();

  // A row with every field empty; at the top (when rows exist) or at the end. Gives its index.
  int32_t AddRow(int32_t id, bool at_top);
  // Texts past the defined text fields are dropped; texts equal to DialogNoValue are left
  // empty (and so are the fifth and sixth unless the fourth was given).
  int32_t AddTextRow(bool checked, int32_t id, const TStringArray& texts);

  // The raw field of a view column: a text, or a number as decimal text; empty outside.
  std::string CellText(int32_t row, int32_t column) const;
  // A number takes only a trimmed text that is a 64-bit integer. False when nothing changed.
  bool SetCellText(int32_t row, int32_t column, std::string_view text);
  // The text a view column shows for the row, with the column's format.
  std::string ShownText(int32_t row, int32_t column) const;

  // Stable: equal keys keep their order in both directions. Text keys ignore letter case.
  // False (nothing done) for fewer than two rows or a kind that has no key.
  bool Sort(TTypedColumnKind kind, int32_t data_index, bool descending);
  // Rows in the order given (entry k: the old index of the row going to k).
  void Reorder(const TIntegerArray& order);
  // Removes the rows at the ascending indices given.
  void RemoveRows(const TIntegerArray& rows);
  // A limit of 0 or below keeps every row; else rows past it are cut.
  void CutToLimit(int32_t limit);

 private:
  void GrowFields(TTypedColumnKind kind, int32_t data_index);
  void ShapeRow(TTypedRow& row) const;

  std::vector<TTypedColumnDef> defs_;
  TIntegerArray view_columns_;
  int32_t text_fields_ = 0;
  int32_t number_fields_ = 0;
};

// A trimmed decimal text within the signed 64-bit range.
std::optional<int64_t> ParseInt64Text(std::string_view text);

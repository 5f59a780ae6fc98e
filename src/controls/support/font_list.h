#pragma once
// The faces a font browser shows: the installed ones and those of font files the list loaded
// for this process. Each face carries its probe classes; the list filters by a text of
// include and exclude terms and by those classes, sorts by name on demand, shows every face
// in one row per style variant, and unloads the files it loaded when their faces go or the
// list does. A file is loaded once however many faces it holds, and unloaded once.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "controls/support/font_system.h"

enum TFontKind : int32_t { fkSystem = 0, fkPrivateFile = 1, fkPublicFile = 2 };

// What system faces show for their file and file type.
inline constexpr std::string_view kSystemFaceFile = "(installed)";
inline constexpr std::string_view kSystemFaceFileType = "SYSTEM";

// Filter terms are cut at these; a term that starts with the marker excludes the rest.
inline constexpr std::string_view kFontFilterSeparators = " ,;";
inline constexpr char kFontFilterExcludeMark = '-';
// A system face starting with this is a vertical variant, listed only without its base face.
inline constexpr char kVerticalFaceMark = '@';

struct TFontEntry {
  std::string Name;
  std::string File;  // the font file, or kSystemFaceFile
  bool CategoryShown = true;
  bool Matches = true;  // passes the text and class filters
  std::string UpperName;
  std::string FileType;  // the file's extension upper-cased, or kSystemFaceFileType
  TFontKind Kind = fkSystem;
  bool FixedPitch = false;
  int32_t StrokeClass = fsSans;
  int32_t WeightClass = fwRegular;
  int32_t InkPixels = 0;
};

struct TFontStyleVariant {
  bool Bold = false;
  bool Italic = false;
  int32_t Variant = 0;  // 0 regular, 1 bold, 2 italic, 3 bold italic
};

// Which classes show, indexed by TFontStrokeClass and TFontWeightClass.
struct TFontClassSwitches {
  std::array<bool, 3> StrokeClasses{true, true, true};
  std::array<bool, 3> WeightClasses{true, true, true};
  bool FixedPitch = true;
  bool Proportional = true;

  bool operator==(const TFontClassSwitches&) const = default;
};

class TFontList {
 public:
  // The system outlives the list.
  explicit TFontList(TFontSystem& system);
  ~TFontList();
  TFontList(const TFontList&) = delete;
  TFontList& operator=(const TFontList&) = delete;

  // Appends a face, already matched against the filters, and gives its index. The visible
  // list follows with Sort or RebuildVisible.
  int32_t AddFace(const std::string& name, TFontKind kind, const std::string& file);
  // Appends the installed faces, then sorts.
  void AddSystemFaces();
  // Loads a font file for this process and appends one face per family it holds, then
  // sorts. False for a missing file, a folder, a file that is no font, and for loading
  // publicly (for other programs too), which Qt cannot do. A file the list holds already is
  // not loaded twice.
  bool LoadFontFile(const std::string& path, TFontKind kind = fkPrivateFile);

  void SetStyleVariants(bool regular, bool bold, bool italic, bool bold_italic);
  int32_t VariantCount() const { return static_cast<int32_t>(variants_.size()); }
  const std::vector<TFontStyleVariant>& Variants() const { return variants_; }

  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  int32_t VisibleCount() const { return static_cast<int32_t>(visible_.size()); }
  int32_t RowCount() const { return Count() * VariantCount(); }
  int32_t VisibleRowCount() const { return VisibleCount() * VariantCount(); }
  const TFontEntry& Entry(int32_t index) const { return entries_[index]; }
  TFontEntry GetVisible(int32_t position) const { return entries_[visible_[position]]; }
  const std::vector<int32_t>& Visible() const { return visible_; }

  // Case does not matter: the text is kept upper-cased.
  void SetFilterText(const std::string& text);
  const std::string& FilterText() const { return filter_text_; }
  void SetClassFilter(const TFontClassSwitches& switches);
  const TFontClassSwitches& ClassSwitches() const { return switches_; }
  void SetStrokeClassShown(TFontStrokeClass stroke_class, bool shown);
  void SetWeightClassShown(TFontWeightClass weight_class, bool shown);
  void SetFixedPitchShown(bool shown);
  void SetProportionalShown(bool shown);

  void SetShowSystemFonts(bool show);
  void SetShowFileFonts(bool show);
  bool ShowSystemFonts() const { return show_system_fonts_; }
  bool ShowFileFonts() const { return show_file_fonts_; }
  void RebuildVisible();

  // By upper-cased name, byte by byte; faces of equal names keep their order.
  void Sort();

  // The first file-backed face from `file`; -1 when there is none.
  int32_t FindByFile(const std::string& file) const;
  // Nothing outside the list. With unload, a face of a file the list loaded unloads the
  // file, which takes all of its faces; otherwise the face alone goes.
  void RemoveAt(int32_t index, bool unload);
  // Unloads a file the list loaded and removes its faces; false for any other file (nothing
  // changes) and when the system refused.
  bool UnloadFontFile(const std::string& file);
  // True when at least one file was unloaded.
  bool UnloadFontFiles(const TStringArray& files);
  // Unloads every file the list loaded, once each, and empties the list.
  void UnloadAll();

 private:
  bool EntryMatches(const TFontEntry& entry) const;
  bool ClassShown(const TFontEntry& entry) const;
  void ApplyFilter();
  void RebuildVisibleOnly();

  TFontSystem& system_;
  std::vector<TFontEntry> entries_;
  std::vector<int32_t> visible_;
  TFontClassSwitches switches_;
  bool show_system_fonts_ = true;
  bool show_file_fonts_ = true;
  std::string filter_text_;
  TStringArray include_terms_;
  TStringArray exclude_terms_;
  std::vector<TFontStyleVariant> variants_;
  std::map<std::string, int> loaded_files_;  // the files the list loaded, by their ids
};

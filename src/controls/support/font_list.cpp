/*
 * Holds the font faces in entries_ and derives visible_, a list of indexes into it, from two flags
 * on each face. Text and class filters set Matches, the system and file switches set
 * CategoryShown, and RebuildVisibleOnly combines them. Sorting or removing faces shifts the
 * indexes, so visible_ must be rebuilt or cleared afterwards. loaded_files_ maps each path to the
 * id the font system gave, which is what lets a file with several faces be unloaded once.
 */
#include "controls/support/font_list.h"

#include <algorithm>

#include "platform/case_mapping.h"
#include "text/strings/file_paths.h"
#include "text/strings/text_split.h"

namespace {

TCharSet FilterSeparators() {
  TCharSet chars;
  // The cast keeps a char with its high bit set from turning into a huge index.
  for (const char c : kFontFilterSeparators) chars.set(static_cast<unsigned char>(c));
  return chars;
}

// False for an empty list of terms, which is why EntryMatches tests for missing include terms
// separately.
bool ContainsAny(const std::string& text, const TStringArray& terms) {
  return std::any_of(terms.begin(), terms.end(),
                     [&text](const std::string& term) { return text.find(term) != std::string::npos; });
}

// System faces hold a placeholder in File, so the kind is checked as well as the name.
bool IsFaceOf(const TFontEntry& entry, const std::string& file) { return entry.Kind != fkSystem && entry.File == file; }

}  // namespace

// Starts with the regular style alone, which gives one row per face.
TFontList::TFontList(TFontSystem& system) : system_(system) { SetStyleVariants(true, false, false, false); }

TFontList::~TFontList() { UnloadAll(); }

// The returned index holds only until the next sort or removal. Both flags are set from the
// current switches and filters, so a face added late needs no new filter pass.
int32_t TFontList::AddFace(const std::string& name, TFontKind kind, const std::string& file) {
  TFontEntry entry;
  entry.Name = name;
  entry.UpperName = UTF8UpperCase(name);
  entry.Kind = kind;
  const bool system_face = kind == fkSystem;
  entry.File = system_face ? std::string(kSystemFaceFile) : file;
  entry.FileType = system_face ? std::string(kSystemFaceFileType) : AsciiUpperCase(ExtractExtNoDot(file));
  entry.CategoryShown = system_face ? show_system_fonts_ : show_file_fonts_;
  const TFontProbe probe = system_.Classify(name);
  entry.FixedPitch = probe.FixedPitch;
  entry.StrokeClass = probe.StrokeClass;
  entry.WeightClass = probe.WeightClass;
  entry.InkPixels = probe.InkPixels;
  entry.Matches = EntryMatches(entry);
  entries_.push_back(std::move(entry));
  return Count() - 1;
}

void TFontList::AddSystemFaces() {
  const TStringArray families = system_.InstalledFamilies();
  for (const std::string& family : families) {
    // With both "@Foo" and "Foo" installed, only "Foo" is listed. The size test keeps a bare "@"
    // from being treated as a variant of an empty name.
    const bool base_listed = family.size() > 1 && family.front() == kVerticalFaceMark &&
                             std::find(families.begin(), families.end(), family.substr(1)) != families.end();
    if (!base_listed) AddFace(family, fkSystem, {});
  }
  Sort();
}

bool TFontList::LoadFontFile(const std::string& path, TFontKind kind) {
  if (kind != fkPrivateFile) return false;
  // The faces were added by the first load, so a repeated call succeeds without adding them again.
  if (loaded_files_.contains(path)) return true;
  const std::optional<TLoadedFontFile> loaded = system_.LoadPrivately(path);
  if (!loaded) return false;
  // Recorded before the faces are added, so even a file that yields no family is unloaded later.
  loaded_files_[path] = loaded->Id;
  for (const std::string& family : loaded->Families) AddFace(family, kind, path);
  Sort();
  return true;
}

void TFontList::SetStyleVariants(bool regular, bool bold, bool italic, bool bold_italic) {
  // The variants always stand in the order regular, bold, italic, bold italic. With all four off
  // there are none, and both row counts are zero.
  variants_.clear();
  if (regular) variants_.push_back({.Bold = false, .Italic = false, .Variant = 0});
  if (bold) variants_.push_back({.Bold = true, .Italic = false, .Variant = 1});
  if (italic) variants_.push_back({.Bold = false, .Italic = true, .Variant = 2});
  if (bold_italic) variants_.push_back({.Bold = true, .Italic = true, .Variant = 3});
}

void TFontList::SetFilterText(const std::string& text) {
  const std::string upper = UTF8UpperCase(text);
  // Compared after upper-casing, so a text that differs only in case does not start a new filter
  // pass.
  if (upper == filter_text_) return;
  filter_text_ = upper;
  include_terms_.clear();
  exclude_terms_.clear();
  for (const std::string& term : SplitTokens(filter_text_, true, true, true, FilterSeparators())) {
    // The text "arial;-bold" asks for names with ARIAL and without BOLD. A lone "-" is too short
    // to exclude anything and becomes an include term.
    if (term.size() >= 2 && term.front() == kFontFilterExcludeMark) {
      exclude_terms_.push_back(term.substr(1));
    } else {
      include_terms_.push_back(term);
    }
  }
  ApplyFilter();
}

void TFontList::SetClassFilter(const TFontClassSwitches& switches) {
  switches_ = switches;
  ApplyFilter();
}

void TFontList::SetStrokeClassShown(TFontStrokeClass stroke_class, bool shown) {
  TFontClassSwitches switches = switches_;
  switches.StrokeClasses[stroke_class] = shown;
  // SetClassFilter refilters without comparing, so the single-class setters test for a real change
  // first.
  if (switches != switches_) SetClassFilter(switches);
}

void TFontList::SetWeightClassShown(TFontWeightClass weight_class, bool shown) {
  TFontClassSwitches switches = switches_;
  switches.WeightClasses[weight_class] = shown;
  if (switches != switches_) SetClassFilter(switches);
}

void TFontList::SetFixedPitchShown(bool shown) {
  TFontClassSwitches switches = switches_;
  switches.FixedPitch = shown;
  if (switches != switches_) SetClassFilter(switches);
}

void TFontList::SetProportionalShown(bool shown) {
  TFontClassSwitches switches = switches_;
  switches.Proportional = shown;
  if (switches != switches_) SetClassFilter(switches);
}

void TFontList::SetShowSystemFonts(bool show) {
  if (show == show_system_fonts_) return;
  show_system_fonts_ = show;
  RebuildVisible();
}

void TFontList::SetShowFileFonts(bool show) {
  if (show == show_file_fonts_) return;
  show_file_fonts_ = show;
  RebuildVisible();
}

void TFontList::RebuildVisible() {
  // Both file kinds, private and public, follow the one switch for file fonts.
  for (TFontEntry& entry : entries_) entry.CategoryShown = entry.Kind == fkSystem ? show_system_fonts_ : show_file_fonts_;
  RebuildVisibleOnly();
}

void TFontList::Sort() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const TFontEntry& a, const TFontEntry& b) { return a.UpperName < b.UpperName; });
  // The visible list holds entry indexes, which the sort moved.
  RebuildVisibleOnly();
}

int32_t TFontList::FindByFile(const std::string& file) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&file](const TFontEntry& entry) { return IsFaceOf(entry, file); });
  return found == entries_.end() ? -1 : static_cast<int32_t>(found - entries_.begin());
}

void TFontList::RemoveAt(int32_t index, bool unload) {
  if (index < 0 || index >= Count()) return;
  const TFontEntry& entry = entries_[index];
  if (unload && entry.Kind != fkSystem && loaded_files_.contains(entry.File)) {
    // Passes a copy of the name: entry refers into entries_, which UnloadFontFile erases from
    // while it still compares against its argument.
    UnloadFontFile(std::string(entry.File));
    return;
  }
  // The file itself stays in loaded_files_, so UnloadFontFile or UnloadAll can still unload it.
  entries_.erase(entries_.begin() + index);
  RebuildVisibleOnly();
}

bool TFontList::UnloadFontFile(const std::string& file) {
  const auto loaded = loaded_files_.find(file);
  if (loaded == loaded_files_.end()) return false;
  // The id must be read before the map entry is erased. The faces go even when the system refuses;
  // only the result tells.
  const bool unloaded = system_.Unload(loaded->second);
  loaded_files_.erase(loaded);
  std::erase_if(entries_, [&file](const TFontEntry& entry) { return IsFaceOf(entry, file); });
  RebuildVisibleOnly();
  return unloaded;
}

bool TFontList::UnloadFontFiles(const TStringArray& files) {
  bool any_unloaded = false;
  // The call stands left of the ||, so each file is tried even after one has succeeded.
  for (const std::string& file : files) any_unloaded = UnloadFontFile(file) || any_unloaded;
  return any_unloaded;
}

void TFontList::UnloadAll() {
  for (const auto& [file, id] : loaded_files_) system_.Unload(id);
  loaded_files_.clear();
  entries_.clear();
  visible_.clear();
}

bool TFontList::EntryMatches(const TFontEntry& entry) const {
  // One matching include term is enough, while a single matching exclude term rejects the face:
  // SANS and MONO together accept "DEJAVU SANS".
  if (!include_terms_.empty() && !ContainsAny(entry.UpperName, include_terms_)) return false;
  return !ContainsAny(entry.UpperName, exclude_terms_) && ClassShown(entry);
}

bool TFontList::ClassShown(const TFontEntry& entry) const {
  // at() throws for a class outside 0 to 2 instead of reading past the array.
  return switches_.StrokeClasses.at(entry.StrokeClass) && switches_.WeightClasses.at(entry.WeightClass) &&
         (entry.FixedPitch ? switches_.FixedPitch : switches_.Proportional);
}

void TFontList::ApplyFilter() {
  for (TFontEntry& entry : entries_) entry.Matches = EntryMatches(entry);
  RebuildVisibleOnly();
}

// Walks the entries in order, so the visible faces keep the order of the last sort.
void TFontList::RebuildVisibleOnly() {
  visible_.clear();
  for (int32_t index = 0; index < Count(); ++index)
    if (entries_[index].CategoryShown && entries_[index].Matches) visible_.push_back(index);
}

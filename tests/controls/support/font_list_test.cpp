/*
 * Runs TFontList against a fake font system, so that sorting, filtering and the loading of font
 * files can be checked without real fonts. Faces enter a list by AddFace, AddSystemFaces or
 * LoadFontFile; the tests then compare the full entries with the visible ones and read from the
 * fake which files were loaded and unloaded. A list unloads the files it still holds when it is
 * destroyed, so the fake has to outlive it.
 */
#include "controls/support/font_list.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "platform/case_mapping.h"

namespace {

// Font files and probes as a test sets them; records every load and unload.
class TFakeFontSystem : public TFontSystem {
 public:
  TStringArray installed;
  std::map<std::string, TStringArray> font_files;  // the families each loadable file holds
  // A face without an entry is classified as a default TFontProbe, so a test names just the faces
  // whose class matters.
  std::map<std::string, TFontProbe> probes;
  TStringArray loaded_paths;
  std::vector<int> unloaded_ids;

  TStringArray InstalledFamilies() const override { return installed; }

  TFontProbe Classify(const std::string& face) const override {
    const auto probe = probes.find(face);
    return probe == probes.end() ? TFontProbe{} : probe->second;
  }

  // An unknown path returns before it is recorded, so loaded_paths holds successful loads only. A
  // path found there twice would mean that the file was loaded again.
  std::optional<TLoadedFontFile> LoadPrivately(const std::string& path) override {
    const auto file = font_files.find(path);
    if (file == font_files.end()) return std::nullopt;
    loaded_paths.push_back(path);
    return TLoadedFontFile{.Id = IdOf(path), .Families = file->second};
  }

  // Succeeds for any id without checking it, so a repeated or wrong unload shows up in
  // unloaded_ids.
  bool Unload(int id) override {
    unloaded_ids.push_back(id);
    return true;
  }

  // Ids follow the order of font_files.
  int IdOf(const std::string& path) const {
    // std::map iterates by path, so /fonts/Family.ttc gets 100 and /fonts/Single.otf 101. Adding a
    // file can shift the ids, so font_files has to stay unchanged once a file is loaded.
    return 100 + static_cast<int>(std::distance(font_files.begin(), font_files.find(path)));
  }
};

TStringArray EntryNames(const TFontList& list) {
  TStringArray names;
  for (int32_t index = 0; index < list.Count(); ++index) names.push_back(list.Entry(index).Name);
  return names;
}

TStringArray VisibleNames(const TFontList& list) {
  TStringArray names;
  for (int32_t position = 0; position < list.VisibleCount(); ++position) names.push_back(list.GetVisible(position).Name);
  return names;
}

// Adds the faces in the given order without sorting; one rebuild after the last serves them all.
void AddSystemFaces(TFontList& list, const TStringArray& names) {
  for (const std::string& name : names) list.AddFace(name, fkSystem, {});
  list.RebuildVisible();
}

// Two files: a collection of two families and a single face.
struct FontFilesFixture : ::testing::Test {
  static constexpr const char* kCollection = "/fonts/Family.ttc";
  static constexpr const char* kSingle = "/fonts/Single.otf";

  FontFilesFixture() {
    system.installed = {"Installed Face"};
    system.font_files = {{kCollection, {"Family Regular", "Family Condensed"}}, {kSingle, {"Single Face"}}};
  }

  // As a fixture member it is destroyed after the lists in the test bodies, whose destructors may
  // still call Unload on it.
  TFakeFontSystem system;
};

}  // namespace

// afont and AFONT both compare as AFONT and so keep their input order; comparing the raw names
// would put AFONT first.
TEST(FontList, SortsByUpperCaseNameByteByByteAndTheVisibleListFollows) {
  TFakeFontSystem system;
  TFontList list(system);
  AddSystemFaces(list, {"zfont", "Äfont", "afont", "Mfont", "AFONT"});
  list.Sort();
  // Ä is two bytes above every ASCII letter; equal names keep their order.
  EXPECT_EQ(EntryNames(list), (TStringArray{"afont", "AFONT", "Mfont", "zfont", "Äfont"}));
  EXPECT_EQ(list.Entry(4).UpperName, "ÄFONT");
  // The visible list was built in input order before Sort, so equality here means that Sort
  // refreshed it.
  EXPECT_EQ(VisibleNames(list), EntryNames(list));
}

// @Sans is dropped because Sans is listed, while @Lonely has no plain counterpart and stays. The
// result is sorted as a whole, with Older among the new names; @ (0x40) precedes the letters.
TEST(FontList, AddsInstalledFacesAfterThoseThereAndSkipsVerticalVariantsOfListedFaces) {
  TFakeFontSystem system;
  system.installed = {"Sans", "@Sans", "@Lonely", "Mono"};
  TFontList list(system);
  list.AddFace("Older", fkSystem, {});
  list.AddSystemFaces();
  EXPECT_EQ(EntryNames(list), (TStringArray{"@Lonely", "Mono", "Older", "Sans"}));
  EXPECT_EQ(VisibleNames(list), EntryNames(list));
  const TFontEntry& entry = list.Entry(1);
  EXPECT_EQ(entry.Kind, fkSystem);
  EXPECT_EQ(entry.File, kSystemFaceFile);
  EXPECT_EQ(entry.FileType, kSystemFaceFileType);
}

// Terms are split at spaces, commas and semicolons and matched anywhere in the name, whatever
// their case. One matching include term is enough, and without include terms that half passes; a
// single matching exclude term hides the face. For sans;-mono the include leaves DejaVu Sans and
// Noto Sans Mono, and the exclude removes the second.
TEST(FontList, FilterTextKeepsFacesWithAnIncludeTermAndWithoutEveryExcludeTerm) {
  struct Case {
    const char* filter;
    TStringArray shown;
  };
  const TStringArray all = {"Cantarell", "DejaVu Sans", "DejaVu Serif", "Liberation Serif", "Noto Sans Mono", "Äther"};
  for (const Case& c : {
           Case{"", all},
           Case{"   ", all},
           Case{"sAnS", {"DejaVu Sans", "Noto Sans Mono"}},
           Case{"-sans", {"Cantarell", "DejaVu Serif", "Liberation Serif", "Äther"}},
           Case{"-sans -serif", {"Cantarell", "Äther"}},
           Case{"serif, mono", {"DejaVu Serif", "Liberation Serif", "Noto Sans Mono"}},
           Case{"sans;-mono", {"DejaVu Sans"}},
           Case{"-mono", {"Cantarell", "DejaVu Sans", "DejaVu Serif", "Liberation Serif", "Äther"}},
           Case{"äth", {"Äther"}},
           Case{"-", {}},  // too short to exclude: searched for, and no name has it
           Case{"dejavu -", {"DejaVu Sans", "DejaVu Serif"}},
       }) {
    TFakeFontSystem system;
    TFontList list(system);
    AddSystemFaces(list, all);
    list.SetFilterText(c.filter);
    EXPECT_EQ(VisibleNames(list), c.shown) << c.filter;
    // The text is kept in upper case but otherwise as typed, even when it is only spaces and
    // filters nothing.
    EXPECT_EQ(list.FilterText(), UTF8UpperCase(c.filter));
  }
}

TEST(FontList, ClassSwitchesHideTheFacesOfTheirClassAmongThoseTheTextLets) {
  TFakeFontSystem system;
  system.probes = {{"Mono Sans", {.FixedPitch = true, .StrokeClass = fsSans, .WeightClass = fwRegular}},
                   {"Mono Serif", {.FixedPitch = true, .StrokeClass = fsSerif, .WeightClass = fwBold}},
                   {"Prop Sans", {.FixedPitch = false, .StrokeClass = fsSans, .WeightClass = fwLight}},
                   {"Prop Script", {.FixedPitch = false, .StrokeClass = fsOther, .WeightClass = fwRegular}}};
  struct Case {
    const char* name;
    std::function<void(TFontList&)> switch_off;
    TStringArray shown;
  };
  for (const Case& c : {
           Case{"fixed pitch", [](TFontList& l) { l.SetFixedPitchShown(false); }, {"Prop Sans", "Prop Script"}},
           Case{"proportional", [](TFontList& l) { l.SetProportionalShown(false); }, {"Mono Sans", "Mono Serif"}},
           Case{"serif", [](TFontList& l) { l.SetStrokeClassShown(fsSerif, false); },
                {"Mono Sans", "Prop Sans", "Prop Script"}},
           Case{"other strokes", [](TFontList& l) { l.SetStrokeClassShown(fsOther, false); },
                {"Mono Sans", "Mono Serif", "Prop Sans"}},
           Case{"light", [](TFontList& l) { l.SetWeightClassShown(fwLight, false); },
                {"Mono Sans", "Mono Serif", "Prop Script"}},
           Case{"bold and regular", [](TFontList& l) {
                  // The first weight flag stands for light: with the other two off, Prop Sans, the
                  // only light face, remains.
                  l.SetClassFilter({.StrokeClasses = {true, true, true}, .WeightClasses = {true, false, false}});
                }, {"Prop Sans"}},
       }) {
    TFontList list(system);
    AddSystemFaces(list, {"Mono Sans", "Mono Serif", "Prop Sans", "Prop Script"});
    c.switch_off(list);
    EXPECT_EQ(VisibleNames(list), c.shown) << c.name;
    // The text filter and the classes both have to let a face through.
    list.SetFilterText("sans");
    TStringArray sans_shown;
    for (const std::string& name : c.shown)
      if (name.find("Sans") != std::string::npos) sans_shown.push_back(name);
    EXPECT_EQ(VisibleNames(list), sans_shown) << c.name;
  }
}

// The filters are set while the list is still empty. Some Serif then falls to the text and Mono
// Sans to the class switch; Prop Sans has no probe entry and passes as proportional.
TEST(FontList, AFaceAddedUnderAFilterIsMatchedAgainstIt) {
  TFakeFontSystem system;
  system.probes = {{"Mono Sans", {.FixedPitch = true}}};
  TFontList list(system);
  list.SetFilterText("-serif");
  list.SetFixedPitchShown(false);
  AddSystemFaces(list, {"Some Serif", "Mono Sans", "Prop Sans"});
  EXPECT_EQ(VisibleNames(list), (TStringArray{"Prop Sans"}));
  // Nothing has sorted the list, so index 1 is Mono Sans: a hidden face keeps its probe result.
  EXPECT_EQ(list.Entry(1).FixedPitch, true);
}

TEST_F(FontFilesFixture, CategoriesShowOrHideInstalledAndFileFaces) {
  TFontList list(system);
  list.AddSystemFaces();
  ASSERT_TRUE(list.LoadFontFile(kSingle));
  list.SetShowSystemFonts(false);
  EXPECT_EQ(VisibleNames(list), (TStringArray{"Single Face"}));
  list.SetShowFileFonts(false);
  EXPECT_EQ(VisibleNames(list), TStringArray{});
  list.SetShowSystemFonts(true);
  EXPECT_EQ(VisibleNames(list), (TStringArray{"Installed Face"}));
  // A file loaded while its category is hidden stays hidden.
  ASSERT_TRUE(list.LoadFontFile(kCollection));
  EXPECT_EQ(VisibleNames(list), (TStringArray{"Installed Face"}));
}

// The flags stand for variants 0 to 3 in that order. A row is one face in one variant: with 0, 1
// and 3 switched on the two faces give 6 rows, of which the filter leaves the 3 of face A. Without
// a flag there are no rows.
TEST(FontList, StyleVariantsMultiplyTheRows) {
  struct Case {
    std::array<bool, 4> flags;
    std::vector<int32_t> variants;
  };
  for (const Case& c : {
           Case{{true, false, false, false}, {0}},
           Case{{true, true, false, true}, {0, 1, 3}},
           Case{{false, false, true, false}, {2}},
           Case{{false, false, false, false}, {}},
       }) {
    TFakeFontSystem system;
    TFontList list(system);
    AddSystemFaces(list, {"A", "B"});
    list.SetFilterText("a");
    list.SetStyleVariants(c.flags[0], c.flags[1], c.flags[2], c.flags[3]);
    std::vector<int32_t> variants;
    for (const TFontStyleVariant& variant : list.Variants()) {
      variants.push_back(variant.Variant);
      // Bit 0 of the number means bold and bit 1 italic, so variant 3 is both.
      EXPECT_EQ(variant.Bold, variant.Variant == 1 || variant.Variant == 3);
      EXPECT_EQ(variant.Italic, variant.Variant >= 2);
    }
    EXPECT_EQ(variants, c.variants);
    EXPECT_EQ(list.VariantCount(), static_cast<int32_t>(c.variants.size()));
    EXPECT_EQ(list.RowCount(), 2 * list.VariantCount());
    EXPECT_EQ(list.VisibleRowCount(), list.VariantCount());
  }
}

TEST_F(FontFilesFixture, LoadingAFileAddsOneFacePerFamilyAndLoadsItOnce) {
  TFontList list(system);
  ASSERT_TRUE(list.LoadFontFile(kCollection));
  EXPECT_EQ(EntryNames(list), (TStringArray{"Family Condensed", "Family Regular"}));
  for (int32_t index = 0; index < list.Count(); ++index) {
    EXPECT_EQ(list.Entry(index).Kind, fkPrivateFile);
    EXPECT_EQ(list.Entry(index).File, kCollection);
    EXPECT_EQ(list.Entry(index).FileType, "TTC");
  }
  EXPECT_EQ(list.FindByFile(kCollection), 0);
  EXPECT_EQ(list.FindByFile(kSingle), -1);
  // A file already loaded reports success without reaching the font system or adding its families
  // again.
  EXPECT_TRUE(list.LoadFontFile(kCollection));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(system.loaded_paths, TStringArray{kCollection});
}

// The missing path is refused by the font system, the other two calls by their kind. kSingle could
// be loaded, so its absence from loaded_paths shows that the font system never loaded it.
TEST_F(FontFilesFixture, FilesThatAreNoFontsAndPublicLoadingAreRefused) {
  TFontList list(system);
  EXPECT_FALSE(list.LoadFontFile("/fonts/missing.ttf"));
  EXPECT_FALSE(list.LoadFontFile(kSingle, fkPublicFile));
  EXPECT_FALSE(list.LoadFontFile(kSingle, fkSystem));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(system.loaded_paths.empty());
  list.UnloadAll();
  EXPECT_TRUE(system.unloaded_ids.empty());
}

TEST_F(FontFilesFixture, RemovingAFaceWithUnloadingTakesTheWholeFileOnce) {
  TFontList list(system);
  list.AddSystemFaces();
  ASSERT_TRUE(list.LoadFontFile(kCollection));
  ASSERT_TRUE(list.LoadFontFile(kSingle));
  // The sorted list starts with Family Condensed and Family Regular, so this points at the second.
  // Unloading works per file: both entries go with a single Unload call.
  list.RemoveAt(list.FindByFile(kCollection) + 1, true);
  EXPECT_EQ(system.unloaded_ids, std::vector<int>{system.IdOf(kCollection)});
  EXPECT_EQ(EntryNames(list), (TStringArray{"Installed Face", "Single Face"}));
  EXPECT_EQ(VisibleNames(list), EntryNames(list));
  EXPECT_FALSE(list.UnloadFontFile(kCollection));
  EXPECT_EQ(system.unloaded_ids.size(), 1u);
}

// Removal without unloading drops entries only; the list remembers the file even after its last
// face is gone and unloads it in its destructor, hence the inner scope. With one entry left,
// positions 1 and -1 are out of range and ignored.
TEST_F(FontFilesFixture, RemovingWithoutUnloadingLeavesTheFileForTheListsEnd) {
  {
    TFontList list(system);
    ASSERT_TRUE(list.LoadFontFile(kCollection));
    list.RemoveAt(0, false);
    list.RemoveAt(list.Count(), true);
    list.RemoveAt(-1, true);
    EXPECT_EQ(EntryNames(list), (TStringArray{"Family Regular"}));
    EXPECT_TRUE(system.unloaded_ids.empty());
    list.RemoveAt(0, false);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(system.unloaded_ids.empty());
  }
  EXPECT_EQ(system.unloaded_ids, std::vector<int>{system.IdOf(kCollection)});
}

TEST_F(FontFilesFixture, UnloadAllUnloadsEveryLoadedFileOnceAndEmptiesTheList) {
  TFontList list(system);
  list.AddSystemFaces();
  ASSERT_TRUE(list.LoadFontFile(kCollection));
  ASSERT_TRUE(list.LoadFontFile(kSingle));
  list.UnloadAll();
  EXPECT_EQ(system.unloaded_ids, (std::vector<int>{system.IdOf(kCollection), system.IdOf(kSingle)}));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.VisibleCount(), 0);
  // A repeated call finds no remembered file, so the count stays at two.
  list.UnloadAll();
  EXPECT_EQ(system.unloaded_ids.size(), 2u);
}

TEST_F(FontFilesFixture, FacesTheListDidNotLoadAreNeverUnloaded) {
  TFontList list(system);
  list.AddSystemFaces();
  // AddFace notes the path without loading it. Unloading depends on who loaded the file, not on an
  // entry's kind or path: UnloadFontFile returns false and leaves the entry, and RemoveAt takes
  // away just the entry.
  list.AddFace("Loaded Elsewhere", fkPrivateFile, kSingle);
  list.RebuildVisible();
  EXPECT_FALSE(list.UnloadFontFile(kSingle));
  EXPECT_FALSE(list.UnloadFontFiles({kSingle, kCollection}));
  EXPECT_EQ(list.Count(), 2);
  list.RemoveAt(list.FindByFile(kSingle), true);
  EXPECT_EQ(EntryNames(list), (TStringArray{"Installed Face"}));
  list.UnloadAll();
  EXPECT_TRUE(system.unloaded_ids.empty());
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(FontFilesFixture, UnloadFontFilesReportsWhetherAnyWasUnloaded) {
  TFontList list(system);
  ASSERT_TRUE(list.LoadFontFile(kSingle));
  // One success makes the result true: the unknown path fails, kSingle is unloaded, and its
  // duplicate finds the file already gone.
  EXPECT_TRUE(list.UnloadFontFiles({"/fonts/other.ttf", kSingle, kSingle}));
  EXPECT_EQ(system.unloaded_ids, std::vector<int>{system.IdOf(kSingle)});
  EXPECT_EQ(list.Count(), 0);
}

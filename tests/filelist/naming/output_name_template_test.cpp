/*
 * Feeds folder, name and extension templates to an output name template and compares the path it
 * resolves for a source. Most tests are tables: ExpectNames hands each row to Resolve, which sets
 * up a new template object with the row's index and count and resolves at one fixed time, so rows
 * share no state. A row without an expected value checks that naming is refused. Later tests use
 * the object directly, for a very large template and for expansion and reset, and the last two
 * check the same-as-source token by itself.
 */
#include "filelist/naming/output_name_template.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "filelist/naming/output_panel_presets.h"
#include "text/strings/fixed_tokens.h"

namespace {

// All fields but the year have one digit, so an expected 2024-03-05_07-08-09 also shows the
// padding with zeros.
TDateTime FixedClock() { return EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 0); }

const std::string kSame(kSameAsSourceToken);
const std::string kDefaultName(kOutputDefaultNameTemplate);

// Rows fill the members by position: "7, 250" is file 7 of 250. Swapping index and count here
// would still compile and turn the counters round.
struct NameCase {
  std::string folder, name, extension, source;
  int32_t index, count;
  std::optional<std::string> expected;  // no value: naming fails
};

std::optional<std::string> Resolve(const NameCase& c) {
  TOutputNameTemplate name_template;
  name_template.SetFolderTemplate(c.folder);
  name_template.SetNameTemplate(c.name);
  name_template.SetExtensionTemplate(c.extension);
  name_template.Count = c.count;
  name_template.Index = c.index;
  return name_template.ResolveFor(c.source, FixedClock());
}

// The optionals themselves are compared, so an empty string in place of a refusal fails too. A
// mismatch does not end the loop.
void ExpectNames(std::initializer_list<NameCase> cases) {
  for (const NameCase& c : cases)
    EXPECT_EQ(Resolve(c), c.expected) << "[" << c.folder << "] [" << c.name << "] [" << c.extension << "] for "
                                      << c.source << " (" << c.index << " of " << c.count << ")";
}

}  // namespace

// A typed extension keeps its case (TXT), while the token gives that of the source in lower case.
// The last "." splits name and extension, so report.final.TXT has the name report.final. A token
// spelled in another case is plain text, here a relative folder below /data.
TEST(OutputNameTemplate, PlainPartsAndTheSameAsSourceToken) {
  ExpectNames({
      {"  /out  ", " plain ", " TXT ", "/data/a.md", 1, 1, "/out/plain.TXT"},  // trimmed, used as they are
      {"/o", kSame, kSame, "/data/Report.TXT", 1, 1, "/o/Report.txt"},        // lower case comes last
      {"<wie-Quelle>", "<comme-la-source>", "<zelfde-als-bron>", "/data/a.txt", 1, 1, "/data/a.txt"},
      {"<Same-as-source>", kSame, "csv", "/data/a.txt", 1, 1, "/data/<Same-as-source>/a.csv"},  // case counts
      {"/o", "%NAME%.%EXT%", "bak", "/data/report.final.TXT", 1, 1, "/o/report.final.TXT.bak"},
  });
}

// In place names the source itself, so that no other file (a lower-case twin, say) is
// written over. Only a same-as-source extension of another file is lower-cased.
TEST(OutputNameTemplate, AnExtensionKeepsItsCaseInPlaceAndWhenTyped) {
  // With the token in all three parts the answer is the source path itself. One part that differs
  // ends that: "%NAME%_x" with a token extension gives a_x.txt from a.TxT. %EXT% counts as typed
  // text and so keeps TxT. A source ending in "/" has no file name and is refused.
  ExpectNames({
      {kSame, kSame, kSame, "/data/Report.TXT", 1, 1, "/data/Report.TXT"},
      {kSame, kSame, kSame, "/data/Mixed.TxT", 1, 1, "/data/Mixed.TxT"},
      {kSame, kSame, kSame, "/d/\xff.T\xc3\x9cXT", 1, 1, "/d/\xff.T\xc3\x9cXT"},
      {kSame, kSame, kSame, "//data//x/./Notes.TXT", 1, 1, "//data//x/./Notes.TXT"},  // byte for byte
      {kSame, kSame, kSame, "Notes.TXT", 1, 1, "Notes.TXT"},
      {kSame, kSame, kSame, "/data/", 1, 1, std::nullopt},
      {kSame, kSame, "TXT", "/data/a.md", 1, 1, "/data/a.TXT"},
      {kSame, kSame, "Md", "/data/a.TXT", 1, 1, "/data/a.Md"},
      {kSame, kSame, "%EXT%", "/data/a.TxT", 1, 1, "/data/a.TxT"},  // the value as the source has it
      {kSame, "%NAME%_x", kSame, "/data/a.TxT", 1, 1, "/data/a_x.txt"},
      {"/o", kSame, kSame, "/data/Mixed.TxT", 1, 1, "/o/Mixed.txt"},
  });
}

TEST(OutputNameTemplate, ARelativeFolderStaysRelativeWhateverItsValues) {
  ExpectNames({
      {"%DIR-3%/out", kSame, "out", "/a/f.txt", 1, 1, "/a/out/f.out"},  // empty at the start
      {"%DIR-3%/%DIR4%/out", kSame, "out", "/a/f.txt", 1, 1, "/a/out/f.out"},
      {"x/%DIR-3%/out", kSame, "out", "/a/f.txt", 1, 1, "/a/x//out/f.out"},  // in the middle
      {"out/%DIR-3%", kSame, "out", "/a/f.txt", 1, 1, "/a/out/f.out"},       // at the end
      {"%DIR-3%", kSame, "out", "/a/f.txt", 1, 1, "/a/f.out"},
      {"%DIR-3%/", kSame, "out", "/a/f.txt", 1, 1, "/a/f.out"},
      {"%DIR-1%/out", kSame, "out", "/a/f.txt", 1, 1, "/a/a/out/f.out"},
      {"%DIR-3%/out", kSame, "out", "f.txt", 1, 1, "out/f.out"},  // no folder to lend: still relative
      {"%NAME%%DIR-3%/out", kSame, "out", "up/f.txt", 1, 1, "up/f/out/f.out"},
      // an absolute template stays absolute
      {"/%DIR-3%/out", kSame, "out", "/a/f.txt", 1, 1, "//out/f.out"},
      {"/o/%DIR-3%", kSame, "out", "/a/f.txt", 1, 1, "/o/f.out"},
      {"/o/%DIR-3%/x", kSame, "out", "/a/f.txt", 1, 1, "/o//x/f.out"},
      // a folder that begins at the source's own folder is not relative, even when that is
      {"%SOURCEDIR%/out", kSame, "out", "up/f.txt", 1, 1, "up/out/f.out"},
      {"%sourcedir%/out", kSame, "out", "up/f.txt", 1, 1, "up/%sourcedir%/out/f.out"},
  });
}

// A leading "." does not separate an extension; an empty value expands to nothing.
TEST(OutputNameTemplate, DotFilesAndNamesWithoutExtension) {
  // A "." in a folder name such as b.c does not count. In "..txt" the last "." separates, which
  // leaves the name "." and the extension txt.
  ExpectNames({
      {kSame, kDefaultName, kSame, "/home/u/.profile", 1, 1, "/home/u/.profile_converted"},
      {kSame, kDefaultName, kSame, "/home/u/.profile.BAK", 1, 1, "/home/u/.profile_converted.bak"},
      {kSame, kDefaultName, kSame, "/a/b.c/file", 1, 1, "/a/b.c/file_converted"},
      {kSame, kDefaultName, kSame, "/d/..txt", 1, 1, "/d/._converted.txt"},
      {kSame, kSame, "%EXT%", "/a/b.c/file", 1, 1, "/a/b.c/file"},
      {kSame, kSame, "%EXT%", "/home/u/.profile", 1, 1, "/home/u/.profile"},
      {"/o", "%NAME%_%EXT%", "bak", "/a/b.c/file", 1, 1, "/o/file_.bak"},
      {"/o", "%EXT%%NAME%", "%EXT%x", "/home/u/.profile", 1, 1, "/o/.profile.x"},
      {"/o/%EXT%", "%NAME%", "txt", "/home/u/.profile", 1, 1, "/o/.profile.txt"},
  });
}

// %PADINDEX% is as wide as the digits of count: 7 of 250 gives 007, 7 of 9 gives 7. An index wider
// than that is not cut, as 1000 of 250 shows.
TEST(OutputNameTemplate, Counters) {
  ExpectNames({
      {"/o", "%PADINDEX%", "txt", "/d/a.txt", 7, 250, "/o/007.txt"},
      {"/o", "%PADINDEX%", "txt", "/d/a.txt", 1000, 250, "/o/1000.txt"},
      {"/o", "%PADINDEX%", "txt", "/d/a.txt", 7, 9, "/o/7.txt"},
      {"/o", "%INDEX%-%TOTAL%", "txt", "/d/a.txt", 3, 12, "/o/3-12.txt"},
      // found only in their own case, then replaced in any case
      {"/o", "%index%_%Total%_%padindex%", "txt", "/d/a.txt", 3, 12, "/o/%index%_%Total%_%padindex%.txt"},
      {"/o", "%INDEX%-%index%", "txt", "/d/a.txt", 3, 12, "/o/3-3.txt"},
  });
}

// Positive numbers count folders from the root and negative ones from the file, so for /a/b/c both
// 3 and -1 give c. Numbers beyond the depth, such as 4 or 51, are empty; 0, 52, -52 and 01 make no
// placeholder and stay as text.
TEST(OutputNameTemplate, FolderComponents) {
  ExpectNames({
      {"/o", "%DIR1%_%dir2%_%PATH3%_%FOLDER-1%_%DIR-3%_[%DIR4%]_[%DIR-4%]", "txt", "/a/b/c/f.txt", 1, 1,
       "/o/a_b_c_c_a_[]_[].txt"},
      {"/o", "%DIR52%_%DIR01%_%DIR-52%_%DIR0%", "txt", "/a/b/c/f.txt", 1, 1, "/o/%DIR52%_%DIR01%_%DIR-52%_%DIR0%.txt"},
      {"/o", "%DIR51%", "", "/a/b/c/f.txt", 1, 1, std::nullopt},  // past the end: an empty file name
      // number by number: %DIR1% (from position 5) is taken before %DIR2%, whose mark it shares
      {"/o", "%DIR2%DIR1%", "txt", "/a/b/f.txt", 1, 1, "/o/%DIR2a.txt"},
      {"/o/%DIR-1%", kSame, kSame, "/a/b/f.txt", 1, 1, "/o/b/f.txt"},
  });
}

// Found at the start, the placeholder is also replaced further on, hence /data/in twice in the
// second row. Without one at the start it stays plain text, and the folder counts as relative.
TEST(OutputNameTemplate, SourceFolderOnlyAtTheStartOfTheFolderInItsOwnCase) {
  ExpectNames({
      {"%SOURCEDIR%/out", kSame, kSame, "/data/in/a.txt", 1, 1, "/data/in/out/a.txt"},
      {"%SRCDIR%/x/%srcdir%", kSame, kSame, "/data/in/a.txt", 1, 1, "/data/in/x//data/in/a.txt"},  // then in any case
      {"%sourcedir%/out", kSame, kSame, "/data/in/a.txt", 1, 1, "/data/in/%sourcedir%/out/a.txt"},
      {"x/%SOURCEDIR%", kSame, kSame, "/data/in/a.txt", 1, 1, "/data/in/x/%SOURCEDIR%/a.txt"},
      {"/o", "%SOURCEDIR%", kSame, "/data/in/a.txt", 1, 1, "/o/%SOURCEDIR%.txt"},  // folder part only
      {"%SOURCEFOLDER%", kSame, kSame, "/f.txt", 1, 1, "/f.txt"},                  // the root's folder is "/"
  });
}

// The second source is itself named %YYYY%. That name survives, while the template's own %yyyy%
// becomes 2024.
TEST(OutputNameTemplate, DateAndTimeOnlyInTheTemplatesOwnText) {
  ExpectNames({
      {"/o/%YYYY%", "%NAME%_%DATE%_%TIME%", "txt", "/d/a.txt", 1, 1, "/o/2024/a_2024-03-05_07-08-09.txt"},
      {"/o", "%NAME%_%yyyy%", kSame, "/d/%YYYY%.txt", 1, 1, "/o/%YYYY%_2024.txt"},
  });
}

// A source name is a value: whatever it holds is never expanded again.
TEST(OutputNameTemplate, ValuesAreNeverExpandedAgain) {
  // In the last row %DIR4% is empty for /a/f.txt, and dropping it joins "%DI" and "R1%" to %DIR1%.
  // Expanding the joined text once more would give "a".
  ExpectNames({
      {"/o", "%NAME%", kSame, "/data/%DIR1%.txt", 1, 1, "/o/%DIR1%.txt"},
      {"/o", "%NAME%_%INDEX%", kSame, "/x/%TOTAL%.txt", 2, 5, "/o/%TOTAL%_2.txt"},
      {"/o", "%NAME%-%EXT%", kSame, "/x/%EXT%.%NAME%", 1, 1, "/o/%EXT%-%NAME%.%name%"},
      {"%SOURCEDIR%", kSame, kSame, "/%DIR1%/%DATE%/a.txt", 1, 1, "/%DIR1%/%DATE%/a.txt"},
      // an empty value keeps the template text on either side apart
      {"/o", "%DI%DIR4%R1%", "txt", "/a/f.txt", 1, 1, "/o/%DIR1%.txt"},
  });
}

TEST(OutputNameTemplate, NamesWithoutExtensionsHiddenFilesAndTheRoot) {
  ExpectNames({
      {kSame, kSame, kSame, "/home/u/notes", 1, 1, "/home/u/notes"},
      {kSame, kSame, kSame, "/home/u/.profile", 1, 1, "/home/u/.profile"},
      {kSame, kSame, kSame, "/data/file.", 1, 1, "/data/file."},
      {kSame, kSame, kSame, "/data/...", 1, 1, "/data/..."},
      {kSame, "%NAME%", "", "/d/name.txt", 1, 1, "/d/name"},  // no separator before an empty extension
      {kSame, "%NAME%_x", kSame, "/d/notes", 1, 1, "/d/notes_x"},
      {kSame, kSame, kSame, "/f.txt", 1, 1, "/f.txt"},
      {"/o", "%DIR1%_%DIR-1%", "txt", "/f.txt", 1, 1, "/o/_.txt"},
  });
}

// Placeholder values come from the lexically normal path, the same-as-source folder is the
// path's own; bytes that are no UTF-8 pass through.
TEST(OutputNameTemplate, PathSpellings) {
  // The normal form of the first source is /data/in/a.txt, hence data and in. In the last row C3
  // 9C becomes C3 BC: lower-casing goes beyond ASCII.
  ExpectNames({
      {"/o", "%DIR1%_%DIR-1%", kSame, "/data//in/./x/../a.txt", 1, 1, "/o/data_in.txt"},
      {"%SOURCEDIR%/out", kSame, kSame, "/data//in/./x/../a.txt", 1, 1, "/data/in/out/a.txt"},
      {kSame, kSame, kSame, "/data//in/./x/../a.txt", 1, 1, "/data//in/./x/../a.txt"},
      {kSame, kSame, kSame, "/../a.txt", 1, 1, "/../a.txt"},
      {kSame, "%NAME%", kSame, "/d/\xff\xfe.T\xc3\x9cXT", 1, 1, "/d/\xff\xfe.t\xc3\xbcxt"},
  });
}

TEST(OutputNameTemplate, RelativeAndEmptyFoldersLieBelowTheSourcesFolder) {
  // A typed ".." is not resolved but stays in the result as text. With the source a.txt the result
  // must not begin with "/", which would move it to the root.
  ExpectNames({
      {"out", "%NAME%", "txt", "/data/in/a.md", 1, 1, "/data/in/out/a.txt"},
      {"", "%NAME%_1", kSame, "/data/in/a.md", 1, 1, "/data/in/a_1.md"},
      {"../out", "%NAME%", kSame, "/data/in/a.md", 1, 1, "/data/in/../out/a.md"},  // typed: kept
      {"/abs/../out", "%NAME%", kSame, "/data/in/a.md", 1, 1, "/abs/../out/a.md"},
      {"", kSame, kSame, "a.txt", 1, 1, "a.txt"},  // a relative source has no folder to lend
  });
}

// The source "..txt" has the name "." and "...txt" the name "..", so "%NAME%/x" would give
// /o/../x.txt, outside /o. With an extension added, "." turns into the ordinary file name "..txt".
TEST(OutputNameTemplate, NoValueLeadsOutOfTheChosenFolder) {
  ExpectNames({
      {"/o", "%NAME%/x", "txt", "/d/..txt", 1, 1, std::nullopt},  // the name "." as a folder
      {"/o", "%NAME%/x", "txt", "/d/...txt", 1, 1, std::nullopt},
      {"/o", "%NAME%", "", "/d/...txt", 1, 1, std::nullopt},       // the file name ".."
      {"/o", "%NAME%", kSame, "/d/..txt", 1, 1, "/o/..txt"},       // a file name of its own
      {"/o", "%NAME%_x", kSame, "/d/..txt", 1, 1, "/o/._x.txt"},
  });
}

// What counts is the final file name: it is refused when empty, also after "sub/", when it is "."
// or "..", or when it holds a NUL byte. That last string needs its explicit length, since a plain
// literal would end at the NUL.
TEST(OutputNameTemplate, EmptyBlankAndPercentOnlyParts) {
  ExpectNames({
      {"/o", "", "", "/d/a.txt", 1, 1, std::nullopt},
      {"/o", "   ", "  ", "/d/a.txt", 1, 1, std::nullopt},
      {"/o", "sub/", "", "/d/a.txt", 1, 1, std::nullopt},
      {"/o", "%", "%", "/d/a.txt", 1, 1, "/o/%.%"},
      {"/o", "%%", "", "/d/a.txt", 1, 1, "/o/%%"},
      {"/o", "%FOO%_%NAME%", "%BAR%", "/d/a.txt", 1, 1, "/o/%FOO%_a.%BAR%"},  // unknown ones stay
      {"/o", std::string("a\0b", 3), "txt", "/d/a.txt", 1, 1, std::nullopt},
      {"/o", ".", "", "/d/a.txt", 1, 1, std::nullopt},
      {"/o", "..", "", "/d/a.txt", 1, 1, std::nullopt},
  });
}

TEST(OutputNameTemplate, AMegabyteTemplate) {
  // A round adds 20 bytes, so the loop runs 52429 times and passes 1 MiB by 4 bytes.
  std::string big;
  while (big.size() < (1 << 20)) big += "%DIR1%%NAME%-%DATE%+";
  TOutputNameTemplate name_template;
  name_template.SetFolderTemplate("/o");
  name_template.SetNameTemplate(big);
  name_template.SetExtensionTemplate("txt");
  const std::optional<std::string> name = name_template.ResolveFor("/a/f.txt", FixedClock());
  ASSERT_TRUE(name.has_value());
  // The 23 characters are "/o/", one full round "af-2024-03-05+" and six characters of the next.
  EXPECT_EQ(name->substr(0, 23), "/o/af-2024-03-05+af-202");
}

// ExpandPlaceholders works on the source set before and on the current counters; 4 of 10 is padded
// to 04. The part passed in matters: %SRCDIR% is replaced in the folder part and left alone in the
// name part.
TEST(OutputNameTemplate, ExpandPlaceholdersAndReset) {
  TOutputNameTemplate name_template;
  name_template.SetSource("/a/b/f.txt");
  name_template.Index = 4;
  name_template.Count = 10;
  EXPECT_EQ(name_template.ExpandPlaceholders("%SRCDIR%/%PADINDEX%", TTemplatePart::Folder, FixedClock()), "/a/b/04");
  EXPECT_EQ(name_template.ExpandPlaceholders("%SRCDIR%", TTemplatePart::Name, FixedClock()), "%SRCDIR%");
  EXPECT_EQ(name_template.ExpandPlaceholders("no marks", TTemplatePart::Name, FixedClock()), "no marks");
  name_template.Reset();
  EXPECT_EQ(name_template.Index, 1);
  EXPECT_EQ(name_template.Count, 1);
  EXPECT_EQ(name_template.Resolve(FixedClock()), std::nullopt);  // nothing to name
}

// The check neither trims nor ignores case, so blanks have to be removed before it.
TEST(SameAsSourceToken, IsExactlyOneOfItsForms) {
  EXPECT_TRUE(IsSameAsSourceToken(kSameAsSourceToken));
  EXPECT_TRUE(IsSameAsSourceToken(kSameAsSourceTokenLanguage6));
  EXPECT_FALSE(IsSameAsSourceToken("<Same-as-source>"));
  EXPECT_FALSE(IsSameAsSourceToken(" <same-as-source>"));
  EXPECT_FALSE(IsSameAsSourceToken(""));
}

// The form in the text need not belong to the language asked for: in the first row one form,
// inside other text, gives way to that of language 4. Languages 0 and 9 get the basic token.
TEST(SameAsSourceToken, LocalizedForTheLanguagesThatHaveAForm) {
  struct Case {
    std::string text;
    int32_t language;
    std::string expected;
  } cases[] = {
      {"x <wie-Quelle> y", 4, "x <comme-la-source> y"},
      {kSame, 6, std::string(kSameAsSourceTokenLanguage6)},
      {kSame, 1, std::string(kSameAsSourceTokenLanguage1)},
      {"<zelfde-als-bron>", 0, kSame},
      {"<comme-la-source>", 9, kSame},
      {"no mark", 1, "no mark"},
      {"<other>", 1, "<other>"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizeSameAsSourceToken(c.text, c.language), c.expected) << c.text;
}

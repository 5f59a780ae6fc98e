/*
 * Checks how TIniStore turns INI text into sections, pairs and kept comments, and back again,
 * first in memory and then through files. ParseText fills Sections and Comments, and BuildText
 * writes them out with LF line ends; a text already in that form must come back unchanged.
 * Hand-written texts fix the rules for odd lines, and StoreGenerator supplies random stores for
 * the same round trip. The file tests work in a temporary folder and use RefusedOpens to make
 * opens fail, so that they can check what a failed load or save leaves behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/file_system.h"
#include "text/settings/ini_store.h"
#include "text/settings/ini_value_escape.h"
#include "support/temp_folder.h"

namespace {

// The part of a section that tests compare: its name and its pairs in order. Duplicate keys and
// the order of pairs both count in the comparison.
struct SectionShape {
  std::string name;
  std::vector<TIniPair> pairs;
  bool operator==(const SectionShape&) const = default;
};

std::vector<SectionShape> ShapeOf(const TIniStore& store) {
  std::vector<SectionShape> shape;
  for (const TIniSection& section : store.Sections) shape.push_back({section.Name, section.Pairs});
  return shape;
}

TEST(IniStoreFileTest, KeptCommentsComeBackInPlace) {
  const std::string text =
      "# head 1\n; head 2\n"
      "[First]\n# after header\n"
      "a=1\n# after a\n  # indented\n"
      "b==2\n"
      "[Second]\n"
      "key with blanks = value =\n# last\n";
  TIniStore store;
  EXPECT_TRUE(store.ParseText(text));
  // A line is split at its first "=" and no blanks are trimmed around it, so "b==2" gives the
  // value "=2" and "key with blanks = value =" keeps the blank on each side.
  EXPECT_EQ(ShapeOf(store),
            (std::vector<SectionShape>{{"First", {{"a", "1"}, {"b", "=2"}}}, {"Second", {{"key with blanks ", " value ="}}}}));
  // Row 0 holds what stands before the first header. Section i uses row i + 1, where column 0
  // follows the header and column n follows the n-th pair, so cell (1, 1) is the text after "a=1".
  // Adjoining comment lines share one cell, joined by a line feed.
  EXPECT_EQ(store.Comments.Cells[0][0], "# head 1\n; head 2");
  EXPECT_EQ(store.Comments.Cells[1][1], "# after a\n  # indented");
  EXPECT_EQ(store.BuildText(), text);

  // The flag also acts on writing: comments already read are left out of the built text.
  store.KeepComments = false;
  EXPECT_EQ(store.BuildText(), "[First]\na=1\nb==2\n[Second]\nkey with blanks = value =\n");
}

TEST(IniStoreFileTest, ReadsCrLfTextsAndWritesLfLines) {
  TIniStore store;
  EXPECT_TRUE(store.ParseText("#c\r\n[S]\r\nk=v\r\n"));
  EXPECT_EQ(ShapeOf(store), (std::vector<SectionShape>{{"S", {{"k", "v"}}}}));
  EXPECT_EQ(store.BuildText(), "#c\n[S]\nk=v\n");
}

TEST(IniStoreFileTest, ValuesWithLineBreaksStayOnTheirLine) {
  TIniStore store;
  // A raw line break would split the pair over two lines on the way back, so the value is stored
  // escaped. The final backslash and the empty value of "n" must survive as well.
  store.WriteString("S", "k", "line 1\r\nline 2\\");
  store.WriteString("S", "n", "");
  const std::string text = store.BuildText();
  TIniStore back;
  EXPECT_TRUE(back.ParseText(text));
  EXPECT_EQ(back.Sections[0].Pairs.size(), 2u);
  EXPECT_EQ(back.ReadString("S", "k", ""), "line 1\r\nline 2\\");
  EXPECT_EQ(back.BuildText(), text);
}

// The label becomes the last part of the test's name, so it must be unique and may hold only
// letters, digits and underscores.
struct ParseCase {
  const char* label;
  std::string text;
  std::vector<SectionShape> sections;
  std::string head_comment;  // cell (0, 0)
};

// GoogleTest finds this overload by the parameter's type and prints the label where it would
// otherwise dump the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

class IniParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(IniParseTest, FindsTheSectionsAndComments) {
  TIniStore store;
  EXPECT_TRUE(store.ParseText(GetParam().text));
  EXPECT_EQ(ShapeOf(store), GetParam().sections);
  const TStringRows& cells = store.Comments.Cells;
  // A text without comments may leave no cells at all, so both sizes are checked before indexing.
  EXPECT_EQ(cells.empty() || cells[0].empty() ? "" : cells[0][0], GetParam().head_comment);
}

// Lines before the first valid header are kept as the head comment, even when they look like
// pairs. "[]" and "[a]b]" are no headers, so they and the "k=v" below them end up there too.
// Inside a section, lines without "=" or with an empty key are dropped, and a header without pairs
// leaves no section. Blanks around the brackets are ignored, those inside belong to the name.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniParseTest,
    testing::Values(
        ParseCase{"CommentsOnly", "# one\n# two", {}, "# one\n# two"},
        ParseCase{"KeyBeforeHeader", "k=v\n[S]\na=b", {{"S", {{"a", "b"}}}}, "k=v"},
        ParseCase{"EmptyBrackets", "[]\nk=v", {}, "[]\nk=v"},
        ParseCase{"InnerBracket", "[a]b]\nk=v", {}, "[a]b]\nk=v"},
        ParseCase{"BlanksInsideBrackets", "  [ a b ]  \nk=v", {{" a b ", {{"k", "v"}}}}, ""},
        ParseCase{"EqualsFirst", "[S]\n=v\nk=v", {{"S", {{"k", "v"}}}}, ""},
        ParseCase{"CommentWithEquals", "[S]\n#k=v\nk=v", {{"S", {{"k", "v"}}}}, ""},
        ParseCase{"HeaderWithoutKeys", "[A]\n[B]\nk=v", {{"B", {{"k", "v"}}}}, ""},
        ParseCase{"ShortAndBlankLines", "[S]\nx\n \n   \nk=v\n\n", {{"S", {{"k", "v"}}}}, ""},
        ParseCase{"RepeatedKey", "[S]\nk=1\nk=2", {{"S", {{"k", "1"}, {"k", "2"}}}}, ""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.label; });

TEST(IniStoreFileTest, EmptyTextsAndStores) {
  TIniStore store;
  // Only the empty text gives false here; a text of nothing but comments, as in the CommentsOnly
  // case, still gives true.
  EXPECT_FALSE(store.ParseText(""));
  EXPECT_TRUE(store.Sections.empty());
  EXPECT_EQ(store.BuildText(), "");
}

TEST(IniStoreFileTest, CommentsOffDropsCommentLines) {
  TIniStore store;
  store.KeepComments = false;
  // The comment character wins over "=", so "#x=1" is dropped and does not turn into a pair.
  EXPECT_TRUE(store.ParseText("#x=1\n[S]\n#c\nk=v"));
  EXPECT_EQ(store.Comments.CountNonEmpty(), 0);
  EXPECT_EQ(store.BuildText(), "[S]\nk=v\n");
}

// A section emptied before a save leaves a header without key lines; the comments
// of the sections after it must stay with them.
TEST(IniStoreFileTest, CommentsAfterAHeaderWithoutKeysStayWithTheirSection) {
  TIniStore store;
  // Emptied is not stored, so C is the second section and its comments belong in row 2. A row
  // counted by headers would be 3 and would part the comments from their keys.
  ASSERT_TRUE(store.ParseText("[A]\nk=v\n[Emptied]\n[C]\nx=1\n#after x\ny=2\n#after y\n"));
  EXPECT_EQ(ShapeOf(store), (std::vector<SectionShape>{{"A", {{"k", "v"}}}, {"C", {{"x", "1"}, {"y", "2"}}}}));
  EXPECT_EQ(store.BuildText(), "[A]\nk=v\n[C]\nx=1\n#after x\ny=2\n#after y\n");
}

TEST(IniStoreFileTest, RepeatedHeadersInAnEmptyStoreStaySeparate) {
  TIniStore store;
  EXPECT_TRUE(store.ParseText("[S]\nk=1\n#c1\n[S]\nk=0\n#c2\n"));
  EXPECT_EQ(store.Sections.size(), 2u);
  // With two sections of one name, ReadString answers from the first and gives "1", while ReadBool
  // and ReadInteger answer from the last and see "0".
  EXPECT_EQ(store.ReadString("S", "k", ""), "1");
  EXPECT_FALSE(store.ReadBool("S", "k", true));
  EXPECT_EQ(store.ReadInteger("S", "k", -1), 0);
  EXPECT_EQ(store.BuildText(), "[S]\nk=1\n#c1\n[S]\nk=0\n#c2\n");
}

TEST(IniStoreFileTest, ParsingIntoAFilledStoreReplacesSectionsOfTheSameName) {
  TIniStore store;
  store.WriteString("A", "old", "x");
  store.WriteString("B", "keep", "y");
  // The existing A keeps its position but loses its old pairs. The second [A] replaces the first
  // one in turn, so only "newer" is left; B is not mentioned and stays, and C is appended.
  EXPECT_TRUE(store.ParseText("[A]\nnew=1\n[C]\nc=2\n[A]\nnewer=3\n"));
  EXPECT_EQ(ShapeOf(store), (std::vector<SectionShape>{{"A", {{"newer", "3"}}}, {"B", {{"keep", "y"}}},
                                                        {"C", {{"c", "2"}}}}));
}

// One long commented section among many short ones: the kept comments must take
// room for their own lines, not for every section times the longest section.
TEST(IniStoreFileTest, CommentCellsGrowWithTheFileNotWithSectionsTimesKeys) {
  std::string text;
  for (int s = 0; s < 500; ++s) text += "[S" + std::to_string(s) + "]\nk=v\n#c\n";
  text += "[Long]\n";
  for (int k = 0; k < 500; ++k) text += "k" + std::to_string(k) + "=v\n#c\n";
  TIniStore store;
  ASSERT_TRUE(store.ParseText(text));
  size_t cells = 0;
  for (const TStringArray& row : store.Comments.Cells) cells += row.size();
  // Jagged rows need 2 cells for each of the 500 short sections and 501 for the long one, about
  // 1500 in all, so the limit leaves room for some spare cells.
  EXPECT_LE(cells, 3000u);  // the file's line count; a rectangular matrix holds about 250000
  // 500 comments stand in the short sections and 500 in the long one.
  EXPECT_EQ(store.Comments.CountNonEmpty(), 1000);
  EXPECT_EQ(store.BuildText(), text);
}

// Maps (row, column) to the comment there. Empty cells are skipped because two stores with the
// same comments may differ in how many empty cells they hold.
std::map<std::pair<size_t, size_t>, std::string> FilledComments(const TIniStore& store) {
  std::map<std::pair<size_t, size_t>, std::string> filled;
  for (size_t r = 0; r < store.Comments.Cells.size(); ++r)
    for (size_t c = 0; c < store.Comments.Cells[r].size(); ++c)
      if (!store.Comments.Cells[r][c].empty()) filled[{r, c}] = store.Comments.Cells[r][c];
  return filled;
}

// Stores of the shape the format promises to keep: every section holds pairs, names
// without "]", keys without "=" that begin with neither the comment character nor "[".
class StoreGenerator {
 public:
  TIniStore Next() {
    TIniStore store;
    // At least one section, each with at least one pair: a header without pairs would not come
    // back from the parser.
    for (size_t s = Pick(1, 4); s > 0; --s) {
      TIniSection section{Text("ab #=[\\", 1, 5), {}};
      // A key starts with "k" or a blank, which allows "#" and "[" further on without the line
      // reading as a comment or header. Values go into Pairs directly, past WriteString, so they
      // are escaped here.
      for (size_t k = Pick(1, 4); k > 0; --k)
        section.Pairs.push_back({Pick(0, 1) ? "k" + Text("ab #[]\\", 0, 4) : " " + Text("ab", 0, 2),
                                 EscapeIniValue(Text("ab \r\n\\=#[]", 0, 8))});
      store.Sections.push_back(std::move(section));
    }
    for (size_t n = Pick(0, 6); n > 0; --n) {
      const size_t row = Pick(0, store.Sections.size());
      // Row 0 has the head comment alone; the other rows allow column 0 below the header up to the
      // column after the last pair.
      const size_t column = row == 0 ? 0 : Pick(0, store.Sections[row - 1].Pairs.size());
      store.Comments.EnsureSize(static_cast<int32_t>(row), static_cast<int32_t>(column));
      std::string& cell = store.Comments.Cells[row][column];
      // A cell picked twice gets a second line, and each line starts with "#" so that the parser
      // takes it for a comment.
      cell += (cell.empty() ? "#" : "\n#") + Text("ab =[]#", 1, 6);
    }
    return store;
  }

 private:
  // Both bounds are included, so callers pass size() - 1 for an index and the plain size() where
  // the place after the last pair is allowed.
  size_t Pick(size_t low, size_t high) { return std::uniform_int_distribution<size_t>(low, high)(random_); }
  std::string Text(std::string_view alphabet, size_t min_length, size_t max_length) {
    std::string text;
    for (size_t n = Pick(min_length, max_length); n > 0; --n) text += alphabet[Pick(0, alphabet.size() - 1)];
    return text;
  }
  // One generator with a fixed seed runs through all calls, so each Next goes on from the last and
  // a failing round turns up again on the next run.
  std::mt19937 random_{1221};
};

TEST(IniStoreFileTest, GeneratedStoresRoundTripWithTheirComments) {
  StoreGenerator generator;
  for (int round = 0; round < 2000; ++round) {
    const TIniStore store = generator.Next();
    const std::string text = store.BuildText();
    TIniStore back;
    ASSERT_TRUE(back.ParseText(text)) << text;
    ASSERT_EQ(ShapeOf(back), ShapeOf(store)) << text;
    ASSERT_EQ(FilledComments(back), FilledComments(store)) << text;
    ASSERT_EQ(back.BuildText(), text);
  }
}

// Makes every open of one kind fail while it lives.
class RefusedOpens {
 public:
  // The hook returns true to let an open go on. Setting it hands back the hook that was there
  // before, which the destructor puts back, so nested objects must end in reverse order.
  explicit RefusedOpens(TFileAccess refused)
      : previous_(SetFileOpenHook([refused](const std::string&, TFileAccess access) { return access != refused; })) {}
  ~RefusedOpens() { SetFileOpenHook(previous_); }

 private:
  TFileOpenHook previous_;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own folder_.
class IniStoreFilesTest : public testing::Test {
 protected:
  std::string FileWith(const std::string& name, const std::string& bytes) {
    WriteBytes(folder_ / name, bytes);
    return folder_ / name;
  }

  TempFolder folder_;
};

TEST_F(IniStoreFilesTest, SavesIntoNewFoldersAndLoadsBack) {
  TIniStore store;
  // The literal is split after \x1F because a hex escape takes every hex digit that follows, and
  // the "0" would become part of it.
  ASSERT_TRUE(store.ParseText("# kept\n[Main]\nLanguage=de\n# after\nList|\x1F" "0=\\r\n"));
  store.WriteString("Main", "Text", "two\r\nlines \u00e4");
  // Neither "a" nor "a/b" exists yet, so SaveToFile has to make both folders.
  const std::string path = folder_ / "a/b/settings.ini";
  ASSERT_TRUE(store.SaveToFile(path));
  EXPECT_EQ(ReadBytes(path), store.BuildText());  // UTF-8 as built, no byte-order mark

  const TIniStore back = TIniStore::CreateFromFile(path);
  EXPECT_EQ(ShapeOf(back), ShapeOf(store));
  EXPECT_EQ(back.ReadString("Main", "Text", ""), "two\r\nlines \u00e4");
  EXPECT_EQ(back.BuildText(), store.BuildText());
}

TEST_F(IniStoreFilesTest, EmptyStoresAndMissingOrEmptyFiles) {
  const std::string path = folder_ / "empty.ini";
  EXPECT_TRUE(TIniStore().SaveToFile(path));
  EXPECT_TRUE(FileExistsUTF8(path));
  EXPECT_EQ(ReadBytes(path), "");
  TIniStore store;
  // An empty file and a missing one both give false without an exception, and CreateFromFile turns
  // a missing file into an empty store.
  EXPECT_FALSE(store.LoadFromFile(path));
  EXPECT_FALSE(store.LoadFromFile(folder_ / "missing.ini"));
  EXPECT_TRUE(TIniStore::CreateFromFile(folder_ / "missing.ini").Sections.empty());
}

TEST_F(IniStoreFilesTest, LoadsFilesWithByteOrderMarkAndCrLf) {
  // The mark has to be removed before parsing. Left in place, it would stand before "[S]", and the
  // line would no longer be a header.
  const std::string path = FileWith("edited.ini", "\xEF\xBB\xBF[S]\r\nk=v\r\n");
  TIniStore store;
  EXPECT_TRUE(store.LoadFromFile(path));
  EXPECT_EQ(ShapeOf(store), (std::vector<SectionShape>{{"S", {{"k", "v"}}}}));
}

TEST_F(IniStoreFilesTest, FailedSaveReportsFalseAndKeepsTheOldFile) {
  const std::string path = FileWith("settings.ini", "[Old]\nk=1\n");
  TIniStore store;
  store.WriteString("New", "k", "2");
  {
    // The refusal lasts only for this block, so the checks after it run with the former hook.
    const RefusedOpens refused(TFileAccess::Write);
    EXPECT_FALSE(store.SaveToFile(path));
  }
  EXPECT_EQ(ReadBytes(path), "[Old]\nk=1\n");
  EXPECT_EQ(folder_.EntryCount(), 1u);  // no temporary file left
}

TEST_F(IniStoreFilesTest, FolderThatCannotBeMadeFailsTheSave) {
  // A plain file already has the name that the folder would need, so the folder cannot be made;
  // the save must return false and leave that file alone.
  const std::string blocker = FileWith("blocker", "a file where the folder should be");
  TIniStore store;
  store.WriteString("S", "k", "v");
  EXPECT_FALSE(store.SaveToFile(folder_ / "blocker/settings.ini"));
  EXPECT_EQ(ReadBytes(blocker), "a file where the folder should be");
}

TEST_F(IniStoreFilesTest, UnreadableFileRaisesAndLeavesTheStore) {
  const std::string path = FileWith("locked.ini", "[S]\nk=v\n");
  TIniStore store;
  store.Sections = {{"Mine", {{"k", "1"}}}};
  {
    const RefusedOpens refused(TFileAccess::Read);
    // A file that exists but cannot be opened raises, unlike a missing one, so a caller does not
    // mistake it for empty settings. The sections set before the call must still be there
    // afterwards.
    EXPECT_THROW(store.LoadFromFile(path), EFileOpenError);
  }
  EXPECT_EQ(ShapeOf(store), (std::vector<SectionShape>{{"Mine", {{"k", "1"}}}}));
}

}  // namespace

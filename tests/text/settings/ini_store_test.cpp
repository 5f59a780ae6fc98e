/*
 * Exercises TIniStore in memory, without parsing or files. Values go in through the typed writers
 * or straight into Sections, and the tests look both at the stored pairs and at what the readers
 * return. Tables and numbered lists are not stored apart: they are ordinary pairs whose keys carry
 * the separator and an index, so much of the code checks that rewriting or deleting one group of
 * keys leaves similar keys alone. The rest covers defaults, repeated section names, and the group
 * index over section names.
 */
#include "text/settings/ini_store.h"

#include <gtest/gtest.h>

#include <climits>

#include "text/settings/ini_value_escape.h"

namespace {

// A std::string copy of the separator, so that keys can be built with "+" from literals.
const std::string kSep(IniGroupSeparator);

// Lists the keys in stored order with duplicates, so that a test sees renumbering and position at
// once. The section must be a valid index.
std::vector<std::string> KeysOf(const TIniStore& store, int32_t section) {
  std::vector<std::string> keys;
  for (const TIniPair& pair : store.Sections[section].Pairs) keys.push_back(pair.Key);
  return keys;
}

TEST(IniStoreTest, FixedTextsKeepTheirBounds) {
  EXPECT_EQ(IniGroupSeparator.size(), 1u);
  EXPECT_NE(IniTrueText, IniFalseText);
  for (std::string_view token : {IniCrToken, IniLfToken, IniCrTokenEscaped, IniLfTokenEscaped, IniTrueText,
                                 IniFalseText, IniMissingCell, IniLineBreak})
    EXPECT_LE(token.size(), 3u);
  // The escaped form contains the plain token, so a bare search for the token also hits inside
  // escaped text; unescaping has to tell the two apart.
  EXPECT_NE(IniCrTokenEscaped.find(IniCrToken), std::string_view::npos);
  EXPECT_NE(IniLfTokenEscaped.find(IniLfToken), std::string_view::npos);
}

TEST(IniStoreTest, WriteStringEscapesLineBreaksAndReadsThemBack) {
  TIniStore store;
  store.WriteString("S", "text", "a\r\nb");
  // A value that already looks like the token for a carriage return gets the longer escaped form.
  // Without it, reading would turn the text into a real line break.
  store.WriteString("S", "token", std::string(IniCrToken));
  EXPECT_EQ(store.Sections[0].Pairs[0].Value, "a" + std::string(IniCrToken) + std::string(IniLfToken) + "b");
  EXPECT_EQ(store.Sections[0].Pairs[1].Value, IniCrTokenEscaped);
  EXPECT_EQ(store.ReadString("S", "text", ""), "a\r\nb");
  EXPECT_EQ(store.ReadString("S", "token", ""), IniCrToken);
  EXPECT_EQ(store.ReadString("S", "absent", "dflt"), "dflt");
  // Section names are compared with case, so "s" does not find "S" and the default comes back.
  EXPECT_EQ(store.ReadString("s", "text", "dflt"), "dflt");
}

TEST(IniStoreTest, WritingAKeyAgainKeepsItsPlace) {
  TIniStore store;
  store.WriteString("S", "a", "1");
  store.WriteString("S", "b", "2");
  store.WriteString("S", "a", "3");
  ASSERT_EQ(store.Sections.size(), 1u);
  // The third write changes the value of "a" where it stands; no second pair is added and "b"
  // stays behind it.
  EXPECT_EQ(store.Sections[0].Pairs, (std::vector<TIniPair>{{"a", "3"}, {"b", "2"}}));
}

struct TypedCase {
  std::string stored;
  bool read_bool;         // ReadBool with default true
  bool try_bool_value;    // TryReadBool's value (its result is true: the key exists)
  int32_t read_integer;   // ReadInteger with default -7
  bool try_integer;       // TryReadInteger's result
};

class IniStoreTypedTest : public testing::TestWithParam<TypedCase> {};

TEST_P(IniStoreTypedTest, ReadsTheStoredText) {
  const TypedCase& c = GetParam();
  TIniStore store;
  store.WriteString("S", "k", c.stored);
  EXPECT_EQ(store.ReadBool("S", "k", true), c.read_bool);
  // Starts as the opposite of the expected value, so the check fails if the call leaves the
  // variable alone.
  bool value = !c.try_bool_value;
  EXPECT_TRUE(store.TryReadBool("S", "k", value));
  EXPECT_EQ(value, c.try_bool_value);
  EXPECT_EQ(store.ReadInteger("S", "k", -7), c.read_integer);
  int32_t number = 99;
  EXPECT_EQ(store.TryReadInteger("S", "k", number), c.try_integer);
  // A failed read sets the number to 0 and does not leave the 99 in place.
  EXPECT_EQ(number, c.try_integer ? c.read_integer : 0);
}

// "yes" reads as true with the default true, yet TryReadBool gives false for it. Integers must use
// up the whole text and fit in 32 bits: "12a" and 2147483648, one above INT32_MAX, give the
// default -7, while -2147483648 is just in range.
INSTANTIATE_TEST_SUITE_P(Texts, IniStoreTypedTest,
                         testing::Values(TypedCase{"1", true, true, 1, true}, TypedCase{"0", false, false, 0, true},
                                         TypedCase{"yes", true, false, -7, false},
                                         TypedCase{"", true, false, -7, false},
                                         TypedCase{"12a", true, false, -7, false},
                                         TypedCase{"2147483648", true, false, -7, false},
                                         TypedCase{"-2147483648", true, false, INT32_MIN, true}));

TEST(IniStoreTest, TypedWritesReadBackAndAbsentKeysGiveDefaults) {
  TIniStore store;
  store.WriteBool("S", "t", true);
  store.WriteBool("S", "f", false);
  store.WriteInteger("S", "min", INT32_MIN);
  EXPECT_EQ(store.ReadString("S", "t", ""), IniTrueText);
  EXPECT_FALSE(store.ReadBool("S", "f", true));
  EXPECT_EQ(store.ReadInteger("S", "min", 0), INT32_MIN);
  bool flag = true;
  int32_t number = 5;
  std::string text = "x";
  EXPECT_FALSE(store.TryReadBool("S", "none", flag));
  EXPECT_FALSE(store.TryReadInteger("S", "none", number));
  EXPECT_FALSE(store.TryReadString("S", "none", text));
  // Each Try call overwrites its output even when the key is absent: true becomes false, 5 becomes
  // 0 and "x" becomes empty.
  EXPECT_EQ(std::tie(flag, number, text), std::make_tuple(false, 0, std::string()));
  EXPECT_FALSE(store.ReadBool("Other", "t", false));
}

TEST(IniStoreTest, RepeatedSectionsAreReadFirstForTextsLastForTypes) {
  TIniStore store;
  // Only the two middle sections hold "k". ReadString passes over the first S and takes "1" from
  // the next one; the typed readers skip the last S and take "0" from the one before it.
  store.Sections = {{"S", {{"other", "x"}}}, {"S", {{"k", "1"}}}, {"S", {{"k", "0"}}}, {"S", {{"z", "x"}}}};
  EXPECT_EQ(store.ReadString("S", "k", ""), "1");
  EXPECT_FALSE(store.ReadBool("S", "k", true));
  EXPECT_EQ(store.ReadInteger("S", "k", -1), 0);
  EXPECT_EQ(store.IndexOfKey("S", "k"), -1);  // only the first section of the name counts
}

TEST(IniStoreTest, MatrixRoundTripsJaggedRowsAndStopsAtAnEmptyRow) {
  TIniStore store;
  // Rows of different length keep their own length, and an empty cell is stored as a pair of its
  // own, so it is not mistaken for the end of a row.
  const TStringRows jagged = {{"a", "b", "c"}, {"d"}, {"", "e\r\nf"}};
  store.WriteStringMatrix("S", "T", jagged);
  TStringRows read;
  EXPECT_TRUE(store.ReadStringMatrix("S", "T", read));
  EXPECT_EQ(read, jagged);

  // An empty row has no cells and so leaves no keys. Reading finds nothing for row 1 and stops
  // there, before it reaches "lost" in row 2.
  store.WriteStringMatrix("S", "T", {{"x"}, {}, {"lost"}});
  EXPECT_TRUE(store.ReadStringMatrix("S", "T", read));
  EXPECT_EQ(read, (TStringRows{{"x"}}));

  store.WriteStringMatrix("S", "T", {});
  EXPECT_FALSE(store.ReadStringMatrix("S", "T", read));
  EXPECT_TRUE(read.empty());
  // Writing an empty table removes every old cell, also the one of row 2 that reading could not
  // reach.
  EXPECT_TRUE(store.Sections[0].Pairs.empty());
}

TEST(IniStoreTest, RewritingATableLeavesOtherTablesAndKeysAlone) {
  TIniStore store;
  // A cell of T has the key T, separator, row, separator, column. The other names share only the
  // start of that form: "T.B" and "TT" lack the separator, "note" is no number, and the cells of
  // the table "T", separator, "0" have one index too many. Removing by prefix alone would take
  // some of them too.
  store.WriteString("S", "T", "plain key");
  store.WriteStringMatrix("S", "T.B", {{"keep 1"}});
  store.WriteStringMatrix("S", "TT", {{"keep 2"}});
  // A name that itself looks like one of T's cells.
  store.WriteStringMatrix("S", "T" + kSep + "0", {{"keep 3"}});
  store.WriteString("S", "T" + kSep + "note", "keep 4");
  store.WriteStringMatrix("S", "T", {{"old", "old"}, {"old"}});
  // The smaller table must not leave cells of the earlier one behind, or reading would return them
  // along with "new".
  store.WriteStringMatrix("S", "T", {{"new"}});

  TStringRows read;
  EXPECT_TRUE(store.ReadStringMatrix("S", "T", read));
  EXPECT_EQ(read, (TStringRows{{"new"}}));
  for (const auto& [key, kept] : {std::pair<std::string, std::string>{"T.B", "keep 1"}, {"TT", "keep 2"},
                                  {"T" + kSep + "0", "keep 3"}}) {
    EXPECT_TRUE(store.ReadStringMatrix("S", key, read)) << key;
    EXPECT_EQ(read, (TStringRows{{kept}})) << key;
  }
  EXPECT_EQ(store.ReadString("S", "T", ""), "plain key");
  EXPECT_EQ(store.ReadString("S", "T" + kSep + "note", ""), "keep 4");
}

// Entry n of a list has the key list name, "|", separator, n.
std::string ListKey(const std::string& list, int n) { return list + "|" + kSep + std::to_string(n); }

TEST(IniStoreTest, DeletingAListKeyRenumbersTheList) {
  TIniStore store;
  store.WriteString("S", ListKey("Files", 0), "f0");
  store.WriteString("S", "Other", "o");
  store.WriteString("S", ListKey("Files", 1), "f1");
  store.WriteString("S", ListKey("Dirs", 0), "d0");
  store.WriteString("S", ListKey("Files", 2), "f2");
  // Without entry 0 the later entries move down by one: "f1" becomes number 0 and "f2" number 1.
  // They keep their places among the other pairs, and the Dirs list keeps its own numbers.
  EXPECT_TRUE(store.DeleteKey("S", ListKey("Files", 0)));
  EXPECT_EQ(KeysOf(store, 0),
            (std::vector<std::string>{"Other", ListKey("Files", 0), ListKey("Dirs", 0), ListKey("Files", 1)}));
  EXPECT_EQ(store.ReadString("S", ListKey("Files", 1), ""), "f2");
  EXPECT_FALSE(store.DeleteKey("S", "absent"));
  EXPECT_FALSE(store.DeleteKey("T", "Other"));
}

// Cells of a table whose key holds the list mark look like list keys; removing the
// old cells must neither leave renumbered leftovers nor disturb the real lists.
TEST(IniStoreTest, RewritingATableWhoseKeyHoldsTheListMarkLeavesOnlyTheNewCells) {
  TIniStore store;
  store.WriteString("S", ListKey("Files", 0), "f0");
  // The gap from 0 to 5 is deliberate. Clearing the old Cols| cells closes it, so "f1" is found
  // under number 1 afterwards.
  store.WriteString("S", ListKey("Files", 5), "f1");
  store.WriteStringMatrix("S", "Cols|", {{"a", "b", "c"}, {"d"}});
  store.WriteStringMatrix("S", "Cols|", {{"x"}});
  EXPECT_EQ(KeysOf(store, 0), (std::vector<std::string>{ListKey("Files", 0), ListKey("Files", 1),
                                                        "Cols|" + kSep + "0" + kSep + "0"}));
  TStringRows read;
  EXPECT_TRUE(store.ReadStringMatrix("S", "Cols|", read));
  EXPECT_EQ(read, (TStringRows{{"x"}}));
  EXPECT_EQ(store.ReadString("S", ListKey("Files", 1), ""), "f1");
}

TEST(IniStoreTest, DeleteKeysWithPrefixRemovesEveryMatch) {
  TIniStore store;
  store.Sections = {{"S", {{"ab", "1"}, {"b", "2"}, {"abc", "3"}, {"ab", "4"}}}};
  // The prefix also matches a key equal to it, and both pairs named "ab" go.
  EXPECT_TRUE(store.DeleteKeysWithPrefix("S", "ab"));
  EXPECT_EQ(KeysOf(store, 0), (std::vector<std::string>{"b"}));
  // An empty prefix would match any key, but with no section of that name the result is false.
  EXPECT_FALSE(store.DeleteKeysWithPrefix("None", ""));
}

TEST(IniStoreTest, GroupsListTheFirstSectionOfEachNameOnce) {
  TIniStore store;
  store.AddSection("Plain", false);
  store.AddSection("Profile" + kSep + "a", false);
  store.AddSection("Profile" + kSep + "a", false);
  store.AddSection("Profile" + kSep + "b", false);
  // With true a section is added even if the name exists; with false the existing one is used
  // again. That leaves Plain, a, b and the second a, at 0 to 3. The group is the part before the
  // separator and lists 1 and 2, since index 3 repeats a name.
  store.AddSection("Profile" + kSep + "a", true);
  EXPECT_EQ(store.Sections.size(), 4u);
  ASSERT_EQ(store.Groups.size(), 1u);
  EXPECT_EQ(store.IndexOfGroup("Profile"), 0);
  EXPECT_EQ(store.Groups[0].SectionIndexes, (TIntegerArray{1, 2}));
  EXPECT_EQ(store.IndexOfGroup("Plain"), -1);
}

TEST(IniStoreTest, SetSectionPairsReplacesOrAppends) {
  TIniStore store;
  store.WriteString("S", "old", "x");
  TNameValueMap pairs;
  // The same name twice stays two pairs, in the order they were added.
  pairs.Add("k", "v");
  pairs.Add("k", "w");
  EXPECT_EQ(store.SetSectionPairs("S", pairs, false), 0);
  EXPECT_EQ(store.Sections[0].Pairs, (std::vector<TIniPair>{{"k", "v"}, {"k", "w"}}));
  // The flag asks for a new section although S exists, so the result is index 1; with false the
  // call above filled section 0 again.
  EXPECT_EQ(store.SetSectionPairs("S", pairs, true), 1);
  EXPECT_EQ(store.SetSectionPairs("New", pairs, false), 2);
  EXPECT_EQ(store.Sections.size(), 3u);
}

}  // namespace

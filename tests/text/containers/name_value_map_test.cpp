/*
 * Exercises an ordered list of name and value pairs in which a name may occur more than once.
 * Lookups and replacements act on the first match, removal takes out every match, and the order of
 * the remaining pairs is kept. The last tests turn attribute text into pairs and back.
 */
#include "text/containers/name_value_map.h"

#include <gtest/gtest.h>

namespace {

using Pairs = std::vector<TNameValuePair>;

TNameValueMap MapOf(Pairs pairs) {
  TNameValueMap map;
  map.Pairs = std::move(pairs);
  return map;
}

TEST(NameValueMapTest, ExactLookupsTakeTheFirstOfRepeatedNames) {
  TNameValueMap map = MapOf({{"a", "1"}, {"b", "2"}, {"a", "3"}});
  EXPECT_EQ(map.IndexOfName("a"), 0);
  EXPECT_EQ(map.IndexOfName("A"), -1);
  EXPECT_EQ(map.GetValue("a", "d"), "1");
  EXPECT_EQ(map.GetValue("A", "d"), "d");
  // The reverse lookup compares whole values, so "2 " with its trailing space does not find "2".
  EXPECT_EQ(map.NameOfValue("3", "none"), "a");
  EXPECT_EQ(map.NameOfValue("2 ", "none"), "none");
  // HasPair looks beyond the first "a", whose value is "1", and finds the third pair.
  EXPECT_TRUE(map.HasPair("a", "3"));
  EXPECT_FALSE(map.HasPair("b", "3"));

  // SetValue returns the index it wrote to: 0 for the existing "a", whose later twin keeps "3",
  // and 3 for "c", which is appended.
  EXPECT_EQ(map.SetValue("a", "x"), 0);
  EXPECT_EQ(map.Pairs, (Pairs{{"a", "x"}, {"b", "2"}, {"a", "3"}}));
  EXPECT_EQ(map.SetValue("c", "4"), 3);
  // Unlike SetValue, ReplaceValue adds nothing for an absent name and reports -1, so the count
  // stays at 4.
  EXPECT_EQ(map.ReplaceValue("zz", "5"), -1);
  EXPECT_EQ(map.Count(), 4);

  map.RemoveName("a");
  EXPECT_EQ(map.Pairs, (Pairs{{"b", "2"}, {"c", "4"}}));
  map.RemoveNames({"c", "b"});
  EXPECT_EQ(map.Count(), 0);
}

TEST(NameValueMapTest, TryGetGivesTheDefaultWhenAbsent) {
  const TNameValueMap map = MapOf({{"Name", "v"}});
  std::string value;
  EXPECT_FALSE(map.TryGetValue("name", value, "dflt"));
  // A failed lookup still writes the output, so the caller gets the default and not what the
  // string held before.
  EXPECT_EQ(value, "dflt");
  EXPECT_TRUE(map.TryGetValue("Name", value, "dflt"));
  EXPECT_EQ(value, "v");
  // Indexes outside the list, on either side, read as empty strings.
  EXPECT_EQ(map.NameAt(-1), "");
  EXPECT_EQ(map.ValueAt(1), "");
  EXPECT_EQ(map.ValueAt(0), "v");
}

TEST(NameValueMapTest, IgnoreCaseLookupsFoldNonAsciiLetters) {
  TNameValueMap map = MapOf({{"ÄPFEL", "1"}});
  std::string value;
  EXPECT_TRUE(map.TryGetValueIgnoreCase("äpfel", value, ""));
  EXPECT_EQ(value, "1");
  EXPECT_EQ(map.SetValueIgnoreCase("Äpfel", "2"), 0);
  // The stored spelling of the name survives; only the value is replaced.
  EXPECT_EQ(map.Pairs, (Pairs{{"ÄPFEL", "2"}}));
  EXPECT_EQ(map.SetValueIgnoreCase("Birne", "3"), 1);
  EXPECT_EQ(map.NameAt(1), "Birne");
}

TEST(NameValueMapTest, AppendFromItselfDoublesOnce) {
  TNameValueMap map = MapOf({{"a", "1"}, {"b", "2"}});
  // Source and target are the same list, so the append must stop at the two pairs present at the
  // start and must not follow the list as it grows.
  map.AppendFrom(map);
  EXPECT_EQ(map.Pairs, (Pairs{{"a", "1"}, {"b", "2"}, {"a", "1"}, {"b", "2"}}));
}

TEST(NameValueMapTest, ClearEmptiesTheMapForNewPairs) {
  TNameValueMap map = MapOf({{"a", "1"}, {"b", "2"}});
  map.Clear();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.GetValue("a", "none"), "none");
  EXPECT_EQ(map.Add("c", "3"), 0);
}

struct AttributeCase {
  const char* text;
  Pairs expected;
};

class ParseAttributesTest : public testing::TestWithParam<AttributeCase> {};

TEST_P(ParseAttributesTest, YieldsThePairs) {
  TNameValueMap map;
  map.ParseAttributes(GetParam().text);
  EXPECT_EQ(map.Pairs, GetParam().expected);
}

// A value runs from a quote of either kind to the next one of the same kind, so the other kind may
// stand inside it. A missing closing quote lets the value run to the end of the text, a quoted
// value without a name gets an empty name, and repeated names stay separate pairs.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAttributesTest,
    testing::Values(AttributeCase{"", {}}, AttributeCase{"  name \t=  'say \"hi\"'", {{"name", "say \"hi\""}}},
                    AttributeCase{"a=\"x\" b='y' c=\"it's\"", {{"a", "x"}, {"b", "y"}, {"c", "it's"}}},
                    AttributeCase{"a=\"open", {{"a", "open"}}}, AttributeCase{"a=\"", {{"a", ""}}},
                    AttributeCase{"a=\"1=2\"", {{"a", "1=2"}}}, AttributeCase{"'lone'", {{"", "lone"}}},
                    // The unquoted value swallows the next name's equals sign.
                    AttributeCase{"a=1 b=\"2\"", {{"a", "2"}}},
                    AttributeCase{"a==\"v\"", {{"a", "v"}}},
                    AttributeCase{"d=\"1\" d=\"2\"", {{"d", "1"}, {"d", "2"}}}));

TEST(NameValueMapTest, AttributeTextReadsBack) {
  const TNameValueMap map = MapOf({{"w", "10"}, {"title", "it's = fine"}, {"e", ""}});
  const std::string text = map.ToAttributeText();
  // The apostrophe and the equals sign need no escaping inside double quotes, and an empty value
  // is still written, so that "e" is not lost on reading back.
  EXPECT_EQ(text, "w=\"10\" title=\"it's = fine\" e=\"\"");
  TNameValueMap back;
  back.ParseAttributes(text);
  EXPECT_EQ(back.Pairs, map.Pairs);
  EXPECT_EQ(TNameValueMap().ToAttributeText(), "");
}

}  // namespace

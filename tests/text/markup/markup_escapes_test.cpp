/*
 * Checks that escaping and unescaping rewrite a string in place and return whether they replaced
 * something. The pairs are run in both directions, and the other tests cover ampersands that begin
 * no known escape.
 */
#include "text/markup/markup_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  const char* plain;
  const char* escaped;
};

// Each pair both ways: escaping the plain text gives the escaped one and back.
const EscapeCase kRoundTrips[] = {
    {"a & b", "a &amp; b"},
    {"<p class='x'>\"q\"</p>", "&lt;p class=&#39;x&#39;&gt;&quot;q&quot;&lt;/p&gt;"},
    {"&quot;", "&amp;quot;"},  // an escape text escaped comes back as itself
    {"&amp;lt;", "&amp;amp;lt;"},
    {"&&", "&amp;&amp;"},
    {"ä&ö", "ä&amp;ö"},
};

TEST(MarkupEscapesTest, EscapingAndUnescapingAreInverse) {
  for (const EscapeCase& c : kRoundTrips) {
    std::string text = c.plain;
    EXPECT_TRUE(EscapeMarkupChars(text));
    EXPECT_EQ(text, c.escaped);
    EXPECT_TRUE(UnescapeMarkupChars(text));
    EXPECT_EQ(text, c.plain);
  }
}

// &#x27; stays although it names the same character as &#39;, because only the decimal spelling is
// unescaped.
TEST(MarkupEscapesTest, TextsWithoutAnythingToReplaceStayAsTheyAre) {
  for (const char* unchanged : {"", "plain text", "&nbsp; &amp &unknown; & ;", "&#x27;"}) {
    std::string text = unchanged;
    EXPECT_FALSE(UnescapeMarkupChars(text)) << unchanged;
    EXPECT_EQ(text, unchanged);
  }
  std::string text = "plain";
  EXPECT_FALSE(EscapeMarkupChars(text));
  EXPECT_EQ(text, "plain");
}

// The &gt without a semicolon is kept, while the &gt; right behind it is still found and replaced.
TEST(MarkupEscapesTest, UnescapeKeepsUnknownAmpersandsAroundKnownOnes) {
  std::string text = "&&lt;&x;&gt&gt;";
  EXPECT_TRUE(UnescapeMarkupChars(text));
  EXPECT_EQ(text, "&<&x;&gt>");
}

}  // namespace

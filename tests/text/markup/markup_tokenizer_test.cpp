#include "text/markup/markup_tokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

TEST(MarkupTokenizerTest, FindsAttributesInEitherQuoteOrNone) {
  const std::string tag = "<a HREF='x y' title=\"it's\" data-n=5 checked/>";
  std::string value;
  ASSERT_TRUE(FindMarkupAttribute(tag, "href", value));
  EXPECT_EQ(value, "x y");
  ASSERT_TRUE(FindMarkupAttribute(tag, "title", value));
  EXPECT_EQ(value, "it's");
  ASSERT_TRUE(FindMarkupAttribute(tag, "data-n", value));
  EXPECT_EQ(value, "5");
  ASSERT_TRUE(FindMarkupAttribute(tag, "checked", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(FindMarkupAttribute(tag, "a", value));
}

TEST(MarkupTokenizerTest, ElementsEndAtTheirOwnEndTagOrTheEnclosingOne) {
  const auto parts = TokenizeMarkup("<div><p>a<br></div>b");
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(parts[0].ElementEnd, 5u);  // div: through its end tag
  EXPECT_EQ(parts[1].ElementEnd, 4u);  // p: closed by the end of div
  EXPECT_EQ(parts[3].ElementEnd, 4u);  // br: void
  EXPECT_EQ(parts[4].Kind, TMarkupPartKind::mpEndTag);
}

}  // namespace

namespace {

// The fastest of a few runs, in seconds: the least disturbed by other work on the machine.
double FastestTokenizeSeconds(const std::string& text) {
  double fastest = 1e9;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const auto parts = TokenizeMarkup(text);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(parts.empty());
    fastest = std::min(fastest, took.count());
  }
  return fastest;
}

std::string Repeated(std::string_view unit, size_t count) {
  std::string text;
  text.reserve(unit.size() * count);
  for (size_t i = 0; i < count; ++i) text += unit;
  return text;
}

}  // namespace

TEST(MarkupTokenizerTest, UnclosedConstructsTokenizeInLinearTime) {
  struct Case {
    const char* construct;
    std::string_view unit;  // opens the construct and never closes it
  } cases[] = {
      {"comment", "<!--a<b>"},
      {"CDATA", "<![CDATA[a<b>"},
      {"declaration", "<!a b "},
      {"DOCTYPE subset", "<!DOCTYPE x [<!a>"},
      {"instruction ending at >", "<?a>"},
      {"instruction", "<?a b "},
      {"script", "<script>a</scrip<b>"},
      {"style", "<style>a</styl<b>"},
      {"start tag", "<a b "},
      {"quoted value", "<a b=\"c>"},
      {"end tag", "</a b "},
  };
  // 64 KiB and four times that: a search to the end for every part takes seconds at that size.
  constexpr size_t kSmallSize = 64 * 1024;
  for (const Case& c : cases) {
    const size_t count = kSmallSize / c.unit.size();
    const double small = FastestTokenizeSeconds(Repeated(c.unit, count));
    const double large = FastestTokenizeSeconds(Repeated(c.unit, 4 * count));
    // Twice the linear share for caches and noise, and a few milliseconds of slack.
    EXPECT_LE(large, 2 * 4 * small + 0.005) << c.construct << ": " << small << " s, then " << large << " s";
  }
}

TEST(MarkupTokenizerTest, AnInstructionEndsAtTheNextEndMarkElseAtTheNextAngleBracket) {
  const auto parts = TokenizeMarkup("<?a?>b<?c>d?>e<?f>g<?h");
  std::vector<std::string> sources;
  for (const TMarkupPart& part : parts) sources.push_back(part.Source);
  EXPECT_EQ(sources, (std::vector<std::string>{"<?a?>", "b", "<?c>d?>", "e", "<?f>", "g", "<?h"}));
  EXPECT_EQ(parts[4].Kind, TMarkupPartKind::mpDeclaration);
  EXPECT_EQ(parts[6].Kind, TMarkupPartKind::mpText);
}

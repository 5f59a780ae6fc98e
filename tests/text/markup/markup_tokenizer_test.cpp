#include "text/markup/markup_tokenizer.h"

#include <gtest/gtest.h>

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

#include "text/markup/text_converters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ConverterCase {
  std::string (*convert)(std::string_view);
  std::string input;
  std::string output;
};

std::string DecodeReferences(std::string_view text) { return ConvertTextA(text, cpUtf8); }

class TextConverterTest : public testing::TestWithParam<ConverterCase> {};

TEST_P(TextConverterTest, ConvertsTheWholeText) {
  EXPECT_EQ(GetParam().convert(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextConverterTest,
    testing::Values(
        ConverterCase{DecodeReferences, "&lt;a&gt; &amp;amp; &eacute;&#233;&#xE9;&#XE9; &euro;&nbsp;&Yuml;",
                      "<a> &amp; \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x82\xAC\xC2\xA0\xC5\xB8"},
        // References that name no character stay as written.
        ConverterCase{DecodeReferences, "& &; &#; &#0; &#xD800; &#1114112; &bogus; &#65 &EACUTE; &amp",
                      "& &; &#; &#0; &#xD800; &#1114112; &bogus; &#65 &EACUTE; &amp"},
        ConverterCase{DecodeReferences, "&#x1F600;", "\xF0\x9F\x98\x80"},
        ConverterCase{ConvertTextB, "a\xC3\xA9 \xF0\x9F\x98\x80\xFF", "a&#233; &#128512;\xFF"},
        ConverterCase{ConvertTextC, "a%20b%2fc%zz%4%C3%A9%", "a b/c%zz%4\xC3\xA9%"},
        ConverterCase{ConvertTextD, "a b/c-._~\xC3\xA9\r\n", "a%20b%2Fc-._~%C3%A9%0D%0A"},
        ConverterCase{ConvertTextE, "<p class=\"x\">a<br/>b</p><!--c--><![CDATA[d]]><style>e</style>1 < 2",
                      "abd1 < 2"}));

TEST(TextConverterTest, DecodingUndoesEncoding) {
  const std::string text = "Zoë, Łódź, Ελλάδα, 日本 \xF0\x9F\x98\x80 & <ascii>";
  EXPECT_EQ(ConvertTextA(ConvertTextB(text), cpUtf8), text);
  EXPECT_EQ(ConvertTextC(ConvertTextD(text)), text);
}

TEST(TextConverterTest, DecodingReferencesNeedsUtf8Output) {
  EXPECT_EQ(ConvertTextA("&eacute;", cpWindows1250), "&eacute;");
}

}  // namespace

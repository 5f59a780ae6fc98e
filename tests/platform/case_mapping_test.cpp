/*
 * Checks UTF-8 case mapping against ICU, and the ASCII-only variants and malformed input against
 * fixed results.
 */
#include "platform/case_mapping.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

// The root locale keeps the reference free of language rules such as the Turkish dotted i.
std::string IcuUpper(const std::string& s) {
  std::string out;
  icu::UnicodeString::fromUTF8(s).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

std::string IcuLower(const std::string& s) {
  std::string out;
  icu::UnicodeString::fromUTF8(s).toLower(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

}  // namespace

TEST(CaseMapping, AgreesWithIcuStringMapping) {
  for (std::string s : {"", "abc XYZ 123", "straße", "ıi İI", "ſ", "Ελληνικά", "Привет", "ǆ ǅ Ǆ", "ﬁ"}) {
    EXPECT_EQ(UTF8UpperCase(s), IcuUpper(s)) << s;
    EXPECT_EQ(UTF8LowerCase(s), IcuLower(s)) << s;
  }
}

TEST(CaseMapping, LengthMayChange) {
  EXPECT_EQ(UTF8UpperCase("ß"), "SS");
  EXPECT_EQ(UTF8UpperCase("ı"), "I");  // two bytes become one
}

TEST(CaseMapping, InvalidBytesPassThrough) {
  // 0xFF cannot occur in UTF-8, and 0xC3 at the end lacks its second byte. Both must survive while
  // the letters around them still change.
  std::string s = std::string("a\xff") + "é" + std::string("\xc3");
  std::string upper = UTF8UpperCase(s);
  EXPECT_EQ(upper, std::string("A\xff") + "É" + std::string("\xc3"));
}

TEST(CaseMapping, AsciiOnlyChangesLetters) {
  EXPECT_EQ(AsciiUpperCase("aé{z"), "Aé{Z");
  EXPECT_EQ(AsciiLowerCase("AÉ@Z"), "aÉ@z");
}

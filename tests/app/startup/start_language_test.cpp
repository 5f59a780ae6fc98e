#include "app/startup/start_language.h"

#include <gtest/gtest.h>

namespace {

TUILanguageId Chosen(std::string_view stored, const TSystemLanguage& system, int32_t mask = kAllLanguagesMask) {
  return StartLanguageId(StartLanguageTexts(stored, system), mask);
}

}  // namespace

TEST(StartLanguage, EveryStoredCodeSelectsItsLanguage) {
  for (TUILanguageId id = 0; id < 13; ++id) EXPECT_EQ(Chosen(LanguageCode(id), {}), id) << LanguageCode(id);
}

TEST(StartLanguage, StoredCodeFirstThenTheSystemsLanguage) {
  struct Case {
    std::string stored;
    TSystemLanguage system;
    TUILanguageId expected;
  } cases[] = {
      {"DE", {}, 1},
      {" de\r", {}, 1},
      {"fr", {"de-de", "de"}, 4},  // a stored code wins over the system
      {"xx", {"de-de", "de"}, 0},  // and is not replaced by it when it names nothing
      {"", {"de-de", "de"}, 1},
      {"", {"de-at", "de"}, 1},
      {"", {"pt-br", "pt"}, 7},
      {"", {"pt-pt", "pt"}, 0},    // only Brazilian Portuguese is offered
      {"", {"en-gb", "en"}, 11},   // the regional English beats the plain one
      {"", {"en-us", "en"}, 0},
      {"", {"tr-tr", "tr"}, 3},
      {"", {"sv-fi", "sv"}, 2},
      {"", {"ca-es", "ca"}, 0},    // a region alone is no language
      {"", {"csb-pl", "csb"}, 0},  // nor is a code that only begins with another
      {"", {"sr-rs", "sr"}, 0},
      {"", {}, 0},                 // C or POSIX locale
  };
  for (const Case& c : cases) EXPECT_EQ(Chosen(c.stored, c.system), c.expected) << c.stored << " " << c.system.Language;
}

TEST(StartLanguage, MaskBitsAreMenuPositions) {
  const int32_t expected_bits[13] = {0x1, 0x2, 0x4, 0x100, 0x8, 0x1000, 0x10, 0x200, 0x40, 0x20, 0x800, 0x400, 0x80};
  for (TUILanguageId id = 0; id < 13; ++id) EXPECT_EQ(LanguageMaskBit(id), expected_bits[id]) << id;
  EXPECT_EQ(LanguageMaskBit(13), 0);
  EXPECT_EQ(LanguageMaskBit(-1), 0);
}

TEST(StartLanguage, OnlyEnabledLanguagesAreChosen) {
  constexpr int32_t kDefaultMask = 3;  // English and German
  struct Case {
    std::string stored;
    int32_t mask;
    TUILanguageId expected;
  } cases[] = {
      {"de", kDefaultMask, 1},
      {"sv", kDefaultMask, 0},
      {"en-gb", kDefaultMask, 0},  // plain English matches and is on
      {"en-gb", kAllLanguagesMask & ~0x1, 11},
      {"en-gb", kAllLanguagesMask & ~0x400, 0},
      {"es", 0x80, 12},
      {"es", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Chosen(c.stored, {}, c.mask), c.expected) << c.stored << " " << c.mask;
}

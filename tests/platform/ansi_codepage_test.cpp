/*
 * Checks how the ANSI code page is chosen and that conversions follow the choice. A value set by
 * SetAnsiCodePage wins over TEXTCONV_ANSI_CODEPAGE, which wins over the first non-empty variable
 * among LC_ALL, LC_CTYPE and LANG. The tests change variables between calls, so AnsiCodePage has
 * to read them afresh each time.
 */
#include "platform/ansi_codepage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// For languages with two scripts the modifier decides: "sr_RS" gives 1251 but "sr_RS@latin" 1250,
// while "bs_BA" gives 1250 and needs "@cyrillic" for 1251.
TEST(AnsiCodePage, LocaleNamesChooseTheirWindowsCodePage) {
  struct Case {
    const char* locale;
    int code_page;
  } cases[] = {
      {"cs_CZ.UTF-8", 1250}, {"pl_PL", 1250},          {"hu", 1250},           {"sr_RS@latin", 1250},
      {"sr-Latn", 1250},     {"bs_BA.UTF-8", 1250},    {"ru_RU.UTF-8", 1251},  {"uk_UA", 1251},
      {"sr_RS", 1251},       {"bs_BA@cyrillic", 1251}, {"bg_BG.UTF-8", 1251},  {"el_GR.UTF-8", 1253},
      {"de_DE.UTF-8", 1252}, {"C", 1252},              {"", 1252},             {"POSIX", 1252},
  };
  for (const Case& c : cases) EXPECT_EQ(AnsiCodePageForLocale(c.locale), c.code_page) << c.locale;
}

// Sets the variables the choice reads and puts them back afterwards.
class AnsiCodePageEnvironment : public testing::Test {
 protected:
  static constexpr const char* kNames[] = {"TEXTCONV_ANSI_CODEPAGE", "LC_ALL", "LC_CTYPE", "LANG"};

  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Copied before unsetenv, which may invalidate the pointer. An empty optional keeps an unset
      // variable apart from one set to empty text, so both can be restored exactly.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    // The setting outlives a test, so 0 clears it for the next one.
    SetAnsiCodePage(0);
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(AnsiCodePageEnvironment, FirstSetLocaleVariableDecides) {
  setenv("LANG", "el_GR.UTF-8", 1);
  EXPECT_EQ(AnsiCodePage(), 1253);
  setenv("LC_CTYPE", "ru_RU.UTF-8", 1);
  EXPECT_EQ(AnsiCodePage(), 1251);
  setenv("LC_ALL", "", 1);  // empty counts as unset
  EXPECT_EQ(AnsiCodePage(), 1251);
  setenv("LC_ALL", "pl_PL.UTF-8", 1);
  EXPECT_EQ(AnsiCodePage(), 1250);
}

TEST_F(AnsiCodePageEnvironment, VariableOverridesLocaleAndSettingOverridesBoth) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  setenv("TEXTCONV_ANSI_CODEPAGE", "1253", 1);
  EXPECT_EQ(AnsiCodePage(), 1253);
  // An unsupported or malformed number is ignored, and the choice falls back to LANG, here 1251.
  for (const char* ignored : {"1254", "125x", "", "-1250"}) {
    setenv("TEXTCONV_ANSI_CODEPAGE", ignored, 1);
    EXPECT_EQ(AnsiCodePage(), 1251) << ignored;
  }
  SetAnsiCodePage(1250);
  EXPECT_EQ(AnsiCodePage(), 1250);
  SetAnsiCodePage(437);  // not offered: the previous choice stays
  EXPECT_EQ(AnsiCodePage(), 1250);
  SetAnsiCodePage(0);
  EXPECT_EQ(AnsiCodePage(), 1251);
}

TEST_F(AnsiCodePageEnvironment, ConversionsFollowTheChosenCodePage) {
  SetAnsiCodePage(1251);
  EXPECT_EQ(WinCPToUTF8("\xC0\xE1"), "Аб");
  // The euro sign is byte 0x88 in code page 1251; the last letter has no place there and becomes a
  // question mark.
  EXPECT_EQ(UTF8ToWinCP("Аб€ő"), "\xC0\xE1\x88?");
  SetAnsiCodePage(1252);
  EXPECT_EQ(WinCPToUTF8("\xC0\xE1"), "Àá");
}

}  // namespace

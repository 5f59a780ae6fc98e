/*
 * Checks the names shown for code pages and line breaks, which come either from the translated
 * UIStrings table or from the engine's own CodePageName and LineBreakName. Expected texts are
 * mostly built from those same sources, so the tests pin which source and slot is used rather than
 * the wording. The language must be set before an expectation reads the table.
 */
#include "controls/choices/selector_names.h"

#include <gtest/gtest.h>

#include "lang/ui_strings.h"
#include "controls/scoped_language.h"
#include "text/encoding/code_page_names.h"

namespace {

class SelectorNames : public ::testing::Test {
 protected:
  // Built anew for each test, so each body starts in language 0 until it switches.
  ScopedLanguage language_{0};
};

}  // namespace

TEST_F(SelectorNames, CodePagesWithATranslatedPartUseTheTable) {
  for (int language : {0, 1}) {
    SetLanguage(language);
    EXPECT_EQ(CodePageDisplayName(1252, true), "Windows-1252 (" + UIStrings[387] + ")");
    EXPECT_EQ(CodePageDisplayName(1250, true), "Windows-1250 (" + UIStrings[386] + ")");
    EXPECT_EQ(CodePageDisplayName(1251, true), "Windows-1251 (" + UIStrings[379] + ")");
    EXPECT_EQ(CodePageDisplayName(1253, true), "Windows-1253 (" + UIStrings[378] + ")");
    EXPECT_EQ(CodePageDisplayName(cpAutoDetect, true), UIStrings[243]);
    EXPECT_EQ(CodePageDisplayName(cpSameAsInput, true), UIStrings[94]);
  }
  // The loop ends in language 1, so this literal also pins the wording that slot 387 has there.
  EXPECT_EQ(CodePageDisplayName(1252, true), "Windows-1252 (Westeuropäisch)");
}

TEST_F(SelectorNames, OtherCodePagesAndShortNamesAreTheEngines) {
  for (TCodePageId code_page : {0, 1, 1200, 1201, 12000, 12001, 64999, 65000, 65001, 65002, 88591, 88592, 54936, 5,
                                 -7, 4242}) {
    EXPECT_EQ(CodePageDisplayName(code_page, true), CodePageName(code_page, true)) << code_page;
  }
  // 1252 has a translated long name, yet its short name is still the engine's.
  for (TCodePageId code_page : {2, 3, 1252, 65001, -7}) {
    EXPECT_EQ(CodePageDisplayName(code_page, false), CodePageName(code_page, false)) << code_page;
  }
}

TEST_F(SelectorNames, LineBreaksNameDetectAndKeepAsTheCodePagesDo) {
  SetLanguage(1);
  for (bool long_name : {true, false}) {
    // Comparing the two functions keeps both selectors on the same words for detecting and
    // keeping.
    EXPECT_EQ(LineBreakDisplayName(lbAutoDetect, long_name), CodePageDisplayName(cpAutoDetect, long_name));
    EXPECT_EQ(LineBreakDisplayName(lbKeep, long_name), CodePageDisplayName(cpSameAsInput, long_name));
  }
  EXPECT_EQ(LineBreakDisplayName(lbKeep, true), "Wie Eingabe");
  EXPECT_EQ(LineBreakDisplayName(lbOther, true), UIStrings[109]);
  EXPECT_EQ(LineBreakDisplayName(lbOther, false), LineBreakName(lbOther, false));
}

TEST_F(SelectorNames, TheEnginesKindsHaveOneNameForBothForms) {
  for (TLineBreakKind kind : {5, 10, 11, 13, 21, 1310, 10000, 10085, 12028, 12029}) {
    EXPECT_EQ(LineBreakDisplayName(kind, true), LineBreakName(kind, true)) << kind;
    // The short form is compared with the engine's long name on purpose: these kinds show the same
    // name in both forms.
    EXPECT_EQ(LineBreakDisplayName(kind, false), LineBreakName(kind, true)) << kind;
  }
  // Kinds outside the list above pass long_name on to the engine unchanged.
  for (TLineBreakKind kind : {0, 1, 99, -1}) {
    for (bool long_name : {true, false}) {
      EXPECT_EQ(LineBreakDisplayName(kind, long_name), LineBreakName(kind, long_name)) << kind;
    }
  }
}

TEST_F(SelectorNames, WithoutALanguageTheEnginesNamesStandIn) {
  // With an empty table no slot can be read, so even names with a translated part must fall back
  // to the engine.
  UIStrings.clear();
  EXPECT_EQ(CodePageDisplayName(cpAutoDetect, true), CodePageName(cpAutoDetect, true));
  EXPECT_EQ(CodePageDisplayName(1252, true), CodePageName(1252, true));
  EXPECT_EQ(LineBreakDisplayName(lbOther, true), LineBreakName(lbOther, true));
}

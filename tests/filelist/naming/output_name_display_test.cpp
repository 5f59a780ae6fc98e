/*
 * Checks the translation between the placeholders stored in an output name template and the words
 * shown to the user in a chosen language. The first test goes through sample templates in both
 * directions. The second compares all the words with each other and with the tokens the expanders
 * know, since replacing text by search is only unambiguous when none contains another.
 */
#include "filelist/naming/output_name_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/case_mapping.h"
#include "text/strings/fixed_tokens.h"

namespace {

std::vector<std::string> TranslatedForms() {
  std::vector<std::string> forms;
  for (const TPlaceholderWord& word : kPlaceholderWords)
    for (std::string_view form : {word.language1, word.language4, word.language6})
      if (!form.empty()) forms.emplace_back(form);
  return forms;
}

// Every token an expander knows, so that no display form is ever taken for one.
std::vector<std::string> EngineTokens() {
  std::vector<std::string> tokens;
  for (const TDateTimeToken& t : kDateTimeTokens) tokens.emplace_back(t.token);
  for (const TFileNameToken& t : kFileNameTokens) tokens.emplace_back(t.token);
  for (std::string_view prefix : kFolderTokenPrefixes) tokens.emplace_back(prefix);
  for (const TPaddedCounterToken& t : kPaddedCounterTokens) tokens.emplace_back(t.token);
  for (std::string_view t : kSourceFolderTokens) tokens.emplace_back(t);
  for (std::string_view t : {kCounterToken, kRunIndexToken, kRunPaddedIndexToken, kRunCountToken, kJobNumberToken})
    tokens.emplace_back(t);
  return tokens;
}

}  // namespace

TEST(OutputNameDisplay, WordsAndTokenInTheLanguagesForms) {
  struct Case {
    std::string text;
    int32_t language;
    std::string expected;
  } cases[] = {
      {"%NAME%_%EXT%", 1, "%DATEINAME%_%ENDUNG%"},
      {"%NAME%_%EXT%", 4, "%NOM%_%EXTENSION%"},
      {"%NAME%_%EXT%", 6, "%NAAM%_%EXTENSIE%"},
      {"%SOURCEDIR%/%INDEX%-%PADINDEX%-%TOTAL%", 1, "%QUELLORDNER%/%NUMMER%-%NUMMER0%-%ANZAHL%"},
      {"%SOURCEDIR%/%INDEX%", 4, "%SOURCEDIR%/%INDEX%"},  // only language 1 has these
      {"%NUMMER%_%NOM%_%EXTENSIE%", 0, "%INDEX%_%NAME%_%EXT%"},
      {"%NOM%", 1, "%DATEINAME%"},
      {"<wie-Quelle>/%NAME%", 6, "<zelfde-als-bron>/%NAAM%"},
      {"<wie-Quelle>", 2, std::string(kSameAsSourceToken)},
      {"NAME without marks", 1, "NAME without marks"},
      {"%name%", 1, "%name%"},  // forms match their own case only
      {"", 1, ""},
  };
  // The input may hold words of any language, even mixed: "%NOM%" shown in language 1 becomes
  // "%DATEINAME%". Languages 0 and 2 give the base words.
  for (const Case& c : cases) EXPECT_EQ(LocalizedDisplayText(c.text, c.language), c.expected) << c.text;
  EXPECT_EQ(OutputTemplateBaseText("%DATEINAME%_<comme-la-source>"), "%NAME%_" + std::string(kSameAsSourceToken));
}

TEST(OutputNameDisplay, NoFormIsPartOfAnotherOrOfAnEngineToken) {
  std::vector<std::string> all = TranslatedForms();
  for (const TPlaceholderWord& word : kPlaceholderWords) all.emplace_back(word.base);
  for (const std::string& a : all)
    for (const std::string& b : all) {
      // Equal strings are passed over, both a word met with itself and a form that two languages
      // share.
      if (a == b) continue;
      EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
    }
  for (const std::string& form : TranslatedForms())
    for (const std::string& token : EngineTokens()) {
      // Both sides are put in upper case, so an overlap that differs only in case fails as well,
      // and the next line checks the opposite direction.
      EXPECT_EQ(AsciiUpperCase(form).find(AsciiUpperCase(token)), std::string::npos) << token << " in " << form;
      EXPECT_EQ(AsciiUpperCase(token).find(AsciiUpperCase(form)), std::string::npos) << form << " in " << token;
    }
}

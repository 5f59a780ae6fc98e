/*
 * Checks how locale settings become a language code with its region and a shorter fallback. A
 * table feeds plain strings to SystemLanguageFrom, and a last test sets the real variables for
 * SystemLanguage.
 */
#include "app/startup/system_language.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"

namespace {

struct TLocaleCase {
  const char* lc_all;
  const char* lc_messages;
  const char* lang;
  TSystemLanguage expected;
};

// "ca_ES.UTF-8@valencia" is cut at the dot to "ca_ES" and becomes "ca-es" with the fallback "ca".
// Without a region both parts are the same, as for "sv".
const TLocaleCase kLocaleCases[] = {
    {"", "", "de_DE.UTF-8", {"de-de", "de"}},
    {"", "", "pt_BR", {"pt-br", "pt"}},
    {"", "", "sv", {"sv", "sv"}},
    {"", "", "ca_ES.UTF-8@valencia", {"ca-es", "ca"}},
    {"", "", "sr_RS@latin", {"sr-rs", "sr"}},
    {"", "", "EN_gb.iso88591", {"en-gb", "en"}},
    {"fr_FR.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8", {"fr-fr", "fr"}},  // LC_ALL first
    {"", "nl_NL.UTF-8", "it_IT.UTF-8", {"nl-nl", "nl"}},             // then LC_MESSAGES
    {"C", "", "de_DE.UTF-8", {}},                                     // C set first wins: no language
    {"", "", "C.UTF-8", {}},
    {"", "", "POSIX", {}},
    {"", "", "", {}},
    {"", "", ".UTF-8", {}},
};

}  // namespace

TEST(SystemLanguage, FirstSetLocaleVariableReducedToLanguageAndFallback) {
  for (const TLocaleCase& c : kLocaleCases) {
    EXPECT_EQ(SystemLanguageFrom(c.lc_all, c.lc_messages, c.lang), c.expected)
        << c.lc_all << " | " << c.lc_messages << " | " << c.lang;
  }
}

TEST(SystemLanguage, ReadsTheEnvironment) {
  TScopedEnvironment environment;
  // One variable is missing and one is empty; both count as not set, so LANG decides.
  environment.Unset("LC_ALL");
  environment.Set("LC_MESSAGES", "");
  environment.Set("LANG", "tr_TR.UTF-8");
  EXPECT_EQ(SystemLanguage(), (TSystemLanguage{"tr-tr", "tr"}));
}

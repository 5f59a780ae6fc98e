#pragma once
// The user's language as the locale environment names it, in the form the start-up
// language choice searches: lower case, "-" between language and region.
#include <string>
#include <string_view>

struct TSystemLanguage {
  std::string Language;  // "pt-br"; empty for the C and POSIX locales or when nothing is set
  std::string Fallback;  // its language part: "pt"
  bool operator==(const TSystemLanguage&) const = default;
};

// The first non-empty of the three values decides, as the C library's message catalogue
// does: its codeset (".UTF-8") and modifier ("@euro") are cut, "_" becomes "-".
TSystemLanguage SystemLanguageFrom(std::string_view lc_all, std::string_view lc_messages, std::string_view lang);

// SystemLanguageFrom of LC_ALL, LC_MESSAGES and LANG.
TSystemLanguage SystemLanguage();

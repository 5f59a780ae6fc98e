/*
 * Derives the language and its fallback from the locale environment; SystemLanguageFrom works on
 * plain values and SystemLanguage feeds it the variables.
 */
#include "app/startup/system_language.h"

#include <algorithm>
#include <cstdlib>

#include "platform/case_mapping.h"

namespace {

std::string_view EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // A string_view must not be built from a null pointer.
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

TSystemLanguage SystemLanguageFrom(std::string_view lc_all, std::string_view lc_messages, std::string_view lang) {
  std::string_view locale = !lc_all.empty() ? lc_all : !lc_messages.empty() ? lc_messages : lang;
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Tested after the cut, so "C.UTF-8" counts as C too.
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string language = AsciiLowerCase(locale);
  std::replace(language.begin(), language.end(), '_', '-');
  // "pt-br" gives "pt"; without a '-' the fallback equals the language.
  std::string fallback = language.substr(0, language.find('-'));
  return {.Language = std::move(language), .Fallback = std::move(fallback)};
}

TSystemLanguage SystemLanguage() {
  return SystemLanguageFrom(EnvironmentValue("LC_ALL"), EnvironmentValue("LC_MESSAGES"), EnvironmentValue("LANG"));
}

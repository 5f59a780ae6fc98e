/*
 * Saves and reads the chosen interface language as a one-line settings file. The portable flag
 * selects the folder for writing only; reading takes no such flag.
 */
#include "app/startup/stored_language.h"

#include <exception>

#include "app/settings/settings_locations.h"
#include "platform/case_mapping.h"

std::string StoredLanguageLine(std::string_view language_code) {
  return std::string(kStoredLanguageKey) + "=" + AsciiLowerCase(language_code);
}

bool SaveStoredLanguage(std::string_view program_name, std::string_view language_code, bool portable) {
  const std::string line = StoredLanguageLine(language_code);
  return portable ? SaveTextToAppFolder(kStoredLanguageFileName, line)
                  : SaveTextToUserFolder(program_name, kStoredLanguageFileName, line);
}

TStoredLanguage ReadStoredLanguage(std::string_view program_name) {
  TStoredLanguage stored;
  try {
    stored.Code = ReadSettingsFolderValue(program_name, kStoredLanguageFileName, kStoredLanguageKey, true);
  } catch (const std::exception& error) {
    // The exception leaves before Code is assigned, so it stays empty and the caller gets the
    // reason instead of a throw.
    stored.Problem = error.what();
  }
  return stored;
}

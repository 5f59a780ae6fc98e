#pragma once
// The stored-language file: one key=code line that remembers the interface language the
// user chose, in the program folder when the settings are portable, else in the per-user
// folder. At start the program folder's file wins over the per-user one.
#include <string>
#include <string_view>

inline constexpr std::string_view kStoredLanguageFileName = "language.txt";
inline constexpr std::string_view kStoredLanguageKey = "language";

// "language=" + the code in lower case: the file's whole content, without a line break.
std::string StoredLanguageLine(std::string_view language_code);

// Writes the line to the program folder when portable, else to the per-user folder of
// the program; false when the write failed.
bool SaveStoredLanguage(std::string_view program_name, std::string_view language_code, bool portable);

struct TStoredLanguage {
  std::string Code;     // empty when neither folder holds a value
  std::string Problem;  // why a file that exists could not be read; empty when none
};

// The program folder's value first, the per-user folder's when that is empty. Never throws:
// an unreadable or oversized file leaves Code empty and says so in Problem.
TStoredLanguage ReadStoredLanguage(std::string_view program_name);

#pragma once
// Loads a language for one test and puts the table back as it was afterwards, so that the
// tests after it see what the test main left (no language at all).
#include <string>
#include <vector>

#include "lang/ui_strings.h"

class ScopedLanguage {
 public:
  explicit ScopedLanguage(TUILanguageId id) : saved_(UIStrings) { SetLanguage(id); }
  ~ScopedLanguage() { UIStrings = saved_; }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  std::vector<std::string> saved_;
};

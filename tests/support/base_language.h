#pragma once
// Loads the base language (with the extension slots) before the windows of a fixture are
// built, so that they take their captions from it: list it as the fixture's first base.
#include "lang/language_extension.h"
#include "lang/ui_strings.h"

struct TBaseLanguageLoaded {
  TBaseLanguageLoaded() {
    InstallLanguageExtension();
    SetLanguage(0);
  }
};

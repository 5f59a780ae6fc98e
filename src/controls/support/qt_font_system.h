#pragma once
// The system's fonts through Qt's font database: font files come in as application fonts,
// which only this process sees; a file cannot be shown to other programs from here. A file
// is read into memory and handed over as data, which keeps its path's bytes exact.
#include "controls/support/font_system.h"

class TQtFontSystem : public TFontSystem {
 public:
  TStringArray InstalledFamilies() const override;
  TFontProbe Classify(const std::string& face) const override;
  std::optional<TLoadedFontFile> LoadPrivately(const std::string& path) override;
  bool Unload(int id) override;
};

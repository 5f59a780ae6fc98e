#pragma once
// What the font list asks of the system's fonts: the installed faces, the classification of
// a face and the loading of font files for this process. The list keeps no Qt type, so that
// its rules are tested against a fake; TQtFontSystem is the real one.
#include <cstdint>
#include <optional>
#include <string>

#include "text/text_types.h"

// Stroke classes: serifs, none (sans), and faces whose strokes fit neither (script,
// decorative). Weight classes: light, regular, bold.
enum TFontStrokeClass : int32_t { fsSerif = 0, fsSans = 1, fsOther = 2 };
enum TFontWeightClass : int32_t { fwLight = 0, fwRegular = 1, fwBold = 2 };

// What drawing a sample of a face tells about it.
struct TFontProbe {
  bool FixedPitch = false;
  int32_t StrokeClass = fsSans;
  int32_t WeightClass = fwRegular;
  int32_t InkPixels = 0;  // ink on the sample's middle line
};

// A font file registered for this process: the number that unregisters it and the families
// it brought (a collection file brings several).
struct TLoadedFontFile {
  int Id = -1;
  TStringArray Families;
};

class TFontSystem {
 public:
  virtual ~TFontSystem() = default;

  virtual TStringArray InstalledFamilies() const = 0;
  virtual TFontProbe Classify(const std::string& face) const = 0;
  // None for a missing file, a folder or a file that is no font.
  virtual std::optional<TLoadedFontFile> LoadPrivately(const std::string& path) = 0;
  virtual bool Unload(int id) = 0;
};

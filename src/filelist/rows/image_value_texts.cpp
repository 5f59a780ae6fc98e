/*
 * Turns an image's depth and resolution numbers into cell text, with the form chosen by a display
 * mode. Depth text needs only the bit count, while resolution text first converts between inches
 * and centimetres and then adds a unit suffix. The conversion helpers return an empty optional for
 * a unit they do not know, and that absence travels through to the final text. Nothing here keeps
 * state, so each call depends on its arguments alone.
 */
#include "filelist/rows/image_value_texts.h"

#include <cmath>
#include <optional>

#include "filelist/rows/cell_fixed_texts.h"
#include "filelist/rows/file_metadata.h"
#include "platform/number_format.h"

namespace {

constexpr double kCentimetresPerInch = 2.54;
// 2^63 no longer fits a signed 64-bit count.
constexpr int32_t kWidestColourCountBits = 62;

std::string BitsText(int32_t bits) { return std::to_string(bits) + std::string(kBitSuffix); }

// An empty name means the depth has no common name; ColourDepthText then falls back to the bit
// count.
std::string_view ColourName(int32_t bits) {
  switch (bits) {
    case 1: return kMonochromeText;
    case 15:
    case 16: return kHighColourText;
    case 24: return kTrueColourText;
    case 30:
    case 32:
    case 36:
    case 42:
    case 48: return kDeepColourText;
    default: return {};
  }
}

std::string ColourCountText(int32_t bits, bool with_suffix, std::string_view colours_text) {
  // A depth of 24 gives 2^24, so 16777216. Outside 0 to 62 the shift would not give a valid
  // positive count, so the bits are shown with their suffix whatever with_suffix says.
  if (bits < 0 || bits > kWidestColourCountBits) return BitsText(bits);
  std::string text = std::to_string(int64_t{1} << bits);
  if (with_suffix) text += std::string(kBlankText) + std::string(colours_text);
  return text;
}

bool KnownUnit(int32_t unit) { return unit >= kResolutionUnknown && unit <= kResolutionPerCentimetre; }

// The per-inch or per-centimetre value; nothing for a unit outside the known ones.
std::optional<int64_t> DensityIn(int32_t resolution, int32_t unit, int32_t wanted_unit) {
  if (!KnownUnit(unit)) return std::nullopt;
  // An unknown unit is taken to be the wanted one already, so the number passes through
  // unconverted.
  if (unit == kResolutionUnknown || unit == wanted_unit) return resolution;
  // An inch is longer than a centimetre, so per-inch values are the larger: 300 per inch becomes
  // 300 / 2.54, rounded to 118 per centimetre, and 118 per centimetre becomes 299.72, rounded to
  // 300 per inch.
  const double factor = wanted_unit == kResolutionPerInch ? kCentimetresPerInch : 1 / kCentimetresPerInch;
  return std::llround(resolution * factor);
}

// The print size's number in inches or centimetres; the count placeholder where it cannot
// be worked out, nothing for a unit outside the known ones.
std::optional<std::string> PrintSizeIn(int32_t resolution, int32_t unit, int32_t pixels, int32_t wanted_unit) {
  if (!KnownUnit(unit)) return std::nullopt;
  if (pixels <= 0 || resolution < 0) return std::string(kCountPlaceholder);
  // The division yields a length in the stored unit, which may then need converting. 600 pixels at
  // 300 per inch are 2 inches, or 2 * 2.54 = 5.08 centimetres. The cast keeps the fraction that
  // integer division would drop.
  double size = static_cast<double>(pixels) / resolution;
  // Pixels per centimetre give centimetres; per inch, inches.
  if (unit != kResolutionUnknown && unit != wanted_unit)
    size = wanted_unit == kResolutionPerInch ? size / kCentimetresPerInch : size * kCentimetresPerInch;
  return FormatFloat(kPrintSizeFormat, size);
}

std::string StoredResolutionText(int32_t resolution, int32_t unit, bool show_unit) {
  const std::string number = std::to_string(resolution);
  if (!show_unit || unit == kResolutionUnknown) return number;
  if (unit == kResolutionPerInch) return number + std::string(kPerInchSuffix);
  if (unit == kResolutionPerCentimetre) return number + std::string(kPerCentimetreSuffix);
  return {};
}

std::string WithSuffix(const std::optional<std::string>& number, bool show_unit, std::string_view suffix) {
  return number.value_or(std::string()) + (show_unit ? std::string(suffix) : std::string());
}

std::optional<std::string> DecimalOf(const std::optional<int64_t>& value) {
  if (!value) return std::nullopt;
  return std::to_string(*value);
}

}  // namespace

std::string ColourDepthText(int32_t bits, int32_t mode, bool with_suffix, std::string_view colours_text) {
  switch (mode) {
    case 0: return with_suffix ? BitsText(bits) : std::to_string(bits);
    case 1: return ColourCountText(bits, with_suffix, colours_text);
    case 2: {
      const std::string_view name = ColourName(bits);
      return name.empty() ? BitsText(bits) : std::string(name);
    }
    default: return {};
  }
}

std::string ResolutionText(int32_t resolution, int32_t unit, int32_t pixels, int32_t mode, bool show_unit) {
  // This test comes before the modes because PrintSizeIn divides by the resolution and itself
  // turns away only negative values.
  if (resolution == 0) return std::string(kBlankText);
  switch (mode) {
    case 0: return StoredResolutionText(resolution, unit, show_unit);
    case 1: return WithSuffix(DecimalOf(DensityIn(resolution, unit, kResolutionPerInch)), show_unit, kPerInchSuffix);
    case 2:
      return WithSuffix(DecimalOf(DensityIn(resolution, unit, kResolutionPerCentimetre)), show_unit,
                        kPerCentimetreSuffix);
    case 3: return WithSuffix(PrintSizeIn(resolution, unit, pixels, kResolutionPerInch), show_unit, kInchSuffix);
    case 4:
      return WithSuffix(PrintSizeIn(resolution, unit, pixels, kResolutionPerCentimetre), show_unit, kCentimetreSuffix);
    default: return {};
  }
}

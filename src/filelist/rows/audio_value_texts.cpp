/*
 * Turns the raw numbers and tag texts of an audio record into cell texts, with numbers passing
 * through one helper that replaces missing values by the blank text.
 */
#include "filelist/rows/audio_value_texts.h"

#include "filelist/rows/cell_fixed_texts.h"
#include "platform/number_format.h"
#include "text/strings/trim.h"

namespace {

// Tags join several values of one field with this.
constexpr char kValueListDelimiter = ';';

std::string CountText(int32_t value, std::string_view suffix) {
  if (value <= 0) return std::string(kBlankText);
  return std::to_string(value) + std::string(suffix);
}

}  // namespace

std::string FormatAudioValueA(int32_t channels) { return CountText(channels, ""); }

std::string FormatAudioValueB(int32_t sample_rate, bool in_kilohertz) {
  // A missing rate takes this path in either unit, so that it shows as blank and not as "0 kHz".
  if (!in_kilohertz || sample_rate <= 0) return CountText(sample_rate, kHertzSuffix);
  return FormatFloat("0.###", sample_rate / 1000.0) + std::string(kKilohertzSuffix);
}

std::string FormatAudioValueC(int32_t bitrate, bool number_only) {
  return CountText(bitrate, number_only ? "" : kBitrateSuffix);
}

std::string FormatAudioText(std::string_view text, bool first_value_only) {
  if (!first_value_only) return std::string(text);
  // Without a delimiter find gives npos, and substr then takes the whole text.
  return Trim(text.substr(0, text.find(kValueListDelimiter)));
}

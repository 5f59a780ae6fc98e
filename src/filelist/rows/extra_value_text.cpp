/*
 * Formats one 64-bit extra value by a number that selects the format. Plain, size and unit formats
 * use the full value; the others work on its low 32 bits.
 */
#include "filelist/rows/extra_value_text.h"

#include <optional>

#include "filelist/rows/cell_fixed_texts.h"
#include "platform/date_format.h"
#include "text/strings/dates.h"
#include "text/strings/text_transforms.h"

namespace {

constexpr int kFileDateFirstYear = 1980;

// The packed stamp: years since 1980, month and day in the high word; hours, minutes and
// two-second steps in the low one.
std::optional<TDateTime> FileDateToDateTime(int32_t stamp) {
  // Unsigned, so that the right shift brings in zeros even when the top bit of the stamp is set.
  const auto packed = static_cast<uint32_t>(stamp);
  const uint32_t date = packed >> 16;
  const uint32_t time = packed & 0xFFFF;
  TDateTime day = 0;
  TDateTime clock = 0;
  // A high word of 0x286F gives 20, 3 and 15, that is year 2000, month 3, day 15. A low word of
  // 0x645C gives 12, 34 and 28, that is 12:34:56. The bit fields can hold values no calendar has,
  // such as month 0 or second 62, so both parts must encode before they are joined.
  if (!TryEncodeDate(kFileDateFirstYear + static_cast<int>(date >> 9), static_cast<int>((date >> 5) & 15),
                     static_cast<int>(date & 31), day) ||
      !TryEncodeTime(static_cast<int>(time >> 11), static_cast<int>((time >> 5) & 63),
                     static_cast<int>((time & 31) * 2), 0, clock))
    return std::nullopt;
  return ComposeDateTime(day, clock);
}

std::string FileDateText(int32_t stamp) {
  const std::optional<TDateTime> value = FileDateToDateTime(stamp);
  return value ? FormatDateTime("c", *value) : std::string(kNotAvailableText);
}

std::string ValueText(int32_t value, const TStringArray& value_texts) {
  // A value without a text of its own, negative or past the end, shows as its number.
  if (value >= 0 && static_cast<size_t>(value) < value_texts.size()) return value_texts[static_cast<size_t>(value)];
  return std::to_string(value);
}

}  // namespace

std::string ExtraValueText(int64_t value, int32_t number_format, const TStringArray& value_texts,
                           const TFileListDisplay& display) {
  // Drops the high half: 4294967297 becomes 1. Going through the unsigned type keeps the low bits
  // as they are.
  const auto low = static_cast<int32_t>(static_cast<uint32_t>(value));
  switch (number_format) {
    case 0: return std::to_string(value);
    case 1: return ValueText(low, value_texts);
    case 2: return FormatDurationHMS(low, kRatioSeparator);
    case 3: return FormatDurationShort(low, kRatioSeparator);
    case 4: return display.SizeText(value);
    case 5: return FileDateText(low);
    // This and the next two formats differ only in the width padded to: 7 becomes "07", "007" or
    // "0007".
    case 6: return PadUtf8(std::to_string(low), '0', 2);
    case 7: return PadUtf8(std::to_string(low), '0', 3);
    case 8: return PadUtf8(std::to_string(low), '0', 4);
    case 9: return std::to_string(value) + std::string(kExtraValueUnit);
    default: return {};
  }
}

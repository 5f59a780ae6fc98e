/*
 * Turns a stored number or text into the text a list cell shows, as the column's format code
 * directs. Numbers go through one switch, in which the value list, duration and zero-padded
 * formats work on the low 32 bits while sizes, dates, kilobytes and plain numbers use the full
 * 64-bit value. Texts change only under the value-list format.
 */
#include "controls/widgets/typed_cell_format.h"

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "text/strings/dates.h"
#include "text/strings/size_text.h"

namespace {

// The formats made for 32-bit values read the low half, as they always have.
int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu); }

// Pads on the left and never cuts: 7 at width 3 gives "007", while 1234 at width 2 stays "1234".
std::string Padded(int32_t value, size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// Beyond the years a date-time holds there is nothing to show.
constexpr int64_t kLatestUnixSeconds = 253402300799;     // 9999-12-31 23:59:59
constexpr int64_t kEarliestUnixSeconds = -62135596800;  // 0001-01-01 00:00:00

std::string UnixDateTimeText(int64_t seconds) {
  if (seconds == 0 || seconds > kLatestUnixSeconds || seconds < kEarliestUnixSeconds) return std::string();
  const TFormatSettings& settings = DefaultFormatSettings();
  return FormatDateTime(settings.ShortDateFormat + " " + settings.LongTimeFormat, LocalDateTimeFromUnix(seconds, 0));
}

}  // namespace

std::string FormatNumberCell(const TTypedColumnDef& def, int64_t value) {
  switch (def.Format) {
    case cfValueList: {
      const int32_t index = Low32(value);
      // With three values, 2 shows the third; 3 or -1 falls through and shows as the number
      // itself.
      if (index >= 0 && static_cast<size_t>(index) < def.Values.size()) return def.Values[static_cast<size_t>(index)];
      return std::to_string(index);
    }
    case cfDuration:
      return FormatDurationHMS(Low32(value), kDurationSeparator);
    case cfDurationShort:
      return FormatDurationShort(Low32(value), kDurationSeparator);
    case cfSizeDigits:
      return FormatSizeByDigits(value);
    case cfUnixDateTime:
      return UnixDateTimeText(value);
    case cfKilobytes:
      // Dividing as a double keeps the fraction: 1536 gives "1.5 KB".
      return FormatFloat("0.0", static_cast<double>(value) / 1024.0) + " KB";
    case cfPad2:
      return Padded(Low32(value), 2);
    case cfPad3:
      return Padded(Low32(value), 3);
    case cfPad4:
      return Padded(Low32(value), 4);
    // Plain columns and format codes without a case here print all 64 bits.
    default:
      return std::to_string(value);
  }
}

std::string FormatTextCell(const TTypedColumnDef& def, const std::string& text) {
  if (def.Format != cfValueList) return text;
  return def.ValueMap.GetValue(text, text);
}

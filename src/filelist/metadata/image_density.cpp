/*
 * Finds the density in bytes already in memory, trying PNG first and then JPEG. Each parser gives
 * nullopt when the signature is not its own, and a zero density when the format matches but states
 * nothing usable, so the first one to recognise the bytes settles the answer.
 */
#include "filelist/metadata/image_density.h"

#include <cmath>
#include <optional>

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr uint32_t kPngPerMetre = 1;
constexpr uint8_t kJfifPerInch = 1;
constexpr uint8_t kJfifPerCentimetre = 2;

// Does no bounds check: callers make sure that `at + count` lies within `bytes`.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Rounds to the nearest whole number: 2835 per metre is 28.35, so 28.
int32_t PerCentimetreFromPerMetre(uint32_t per_metre) {
  return static_cast<int32_t>(std::lround(per_metre / 100.0));
}

// Chunks come before the image data; pHYs must precede IDAT, so the walk stops there.
std::optional<TImageDensity> PngDensity(std::string_view head) {
  if (!head.starts_with(kPngSignature)) return std::nullopt;
  size_t at = kPngSignature.size();
  while (at + 8 <= head.size()) {
    const uint64_t length = BigEndian(head, at, 4);
    const std::string_view type = head.substr(at + 4, 4);
    const size_t data = at + 8;
    if (type == "IDAT" || type == "IEND") break;
    if (type == "pHYs") {
      if (length < 9 || data + 9 > head.size()) break;
      if (static_cast<uint8_t>(head[data + 8]) != kPngPerMetre) break;
      return TImageDensity{PerCentimetreFromPerMetre(BigEndian(head, data, 4)),
                           PerCentimetreFromPerMetre(BigEndian(head, data + 4, 4)), kResolutionPerCentimetre};
    }
    // Such a chunk ends past the head, so nothing after it can be seen; stopping also keeps the
    // sum below from wrapping where size_t has 32 bits.
    if (length > head.size()) break;
    // A 13-byte IHDR at 8 has its data at 16, so the next chunk starts at 33.
    at = data + length + 4;  // data and CRC
  }
  return TImageDensity{};
}

// JFIF's APP0 segment follows the start-of-image marker directly.
std::optional<TImageDensity> JfifDensity(std::string_view head) {
  if (!head.starts_with("\xff\xd8")) return std::nullopt;
  constexpr size_t kApp0 = 2;
  constexpr size_t kUnits = kApp0 + 4 + 5 + 2;  // marker, length, "JFIF\0", version
  // The units byte is at 13 and the two densities at 14 and 16, so 18 bytes are needed.
  if (head.size() < kUnits + 5 || head.substr(kApp0, 2) != "\xff\xe0" ||
      head.substr(kApp0 + 4, 5) != std::string_view("JFIF\0", 5))
    return TImageDensity{};
  const uint8_t units = static_cast<uint8_t>(head[kUnits]);
  if (units != kJfifPerInch && units != kJfifPerCentimetre) return TImageDensity{};
  return TImageDensity{static_cast<int32_t>(BigEndian(head, kUnits + 1, 2)),
                       static_cast<int32_t>(BigEndian(head, kUnits + 3, 2)),
                       units == kJfifPerInch ? kResolutionPerInch : kResolutionPerCentimetre};
}

}  // namespace

TImageDensity ImageDensityFromHead(std::string_view head) {
  if (const auto png = PngDensity(head)) return *png;
  if (const auto jfif = JfifDensity(head)) return *jfif;
  return {};
}

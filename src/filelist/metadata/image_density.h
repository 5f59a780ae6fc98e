#pragma once
// The pixel density an image states in its first bytes: a PNG pHYs chunk or a JPEG JFIF
// header. Only these two carry it where a header read finds it; every other file, and a
// density without a unit, gives zero.
#include <cstdint>
#include <string_view>

#include "filelist/rows/file_metadata.h"

// Bytes from the start of the file that the density is looked for in.
inline constexpr int64_t kImageDensityHeadSize = 64 * 1024;

struct TImageDensity {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Unit = kResolutionUnknown;
  bool operator==(const TImageDensity&) const = default;
};

// `head` is the start of the file, up to kImageDensityHeadSize bytes.
TImageDensity ImageDensityFromHead(std::string_view head);

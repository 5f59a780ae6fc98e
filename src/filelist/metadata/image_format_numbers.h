#pragma once
// The number an image record holds for its file's format, from the names Qt's readers give
// formats (two names of one format share a number). The numbers are shown in a column, so
// they never change: a new format gets a new number.
// Vector formats are left out on purpose: their size is known only after the whole document
// is parsed, which a header read must not do.
#include <array>
#include <cstdint>
#include <string_view>

struct TImageFormatNumber {
  std::string_view Name;
  int32_t Number;
};

inline constexpr std::array<TImageFormatNumber, 23> kImageFormatNumbers{{
    {"bmp", 1},   {"dib", 1},  {"gif", 2},  {"jpeg", 3}, {"jpg", 3},   {"png", 4},
    {"tiff", 5},  {"tif", 5},  {"ico", 6},  {"cur", 7},  {"webp", 8},  {"pbm", 9},
    {"pgm", 10},  {"ppm", 11}, {"xbm", 12}, {"xpm", 13}, {"tga", 14},  {"icns", 15},
    {"wbmp", 16}, {"jp2", 17}, {"heic", 18}, {"heif", 18}, {"avif", 19},
}};

// 0 for a name the table does not hold; `name` in lower case, as Qt gives it.
constexpr int32_t ImageFormatNumber(std::string_view name) {
  for (const TImageFormatNumber& entry : kImageFormatNumbers)
    if (entry.Name == name) return entry.Number;
  return 0;
}

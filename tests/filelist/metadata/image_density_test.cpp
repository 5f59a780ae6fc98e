/*
 * Checks how a pixel density is read from the first bytes of a PNG or JFIF file, using byte
 * strings built by hand, with no files or image library involved. Small builders nest: numbers go
 * into chunks and chunks follow a PNG signature and header. One table then pairs each head with
 * its density, where an empty density stands for none found.
 */
#include "filelist/metadata/image_density.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string BigEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i));
  return out;
}

// A chunk with a dummy CRC: the density reader does not check it.
std::string Chunk(const std::string& type, const std::string& data) {
  // The length counts the data alone, without the type or the CRC.
  return BigEndian(static_cast<uint32_t>(data.size()), 4) + type + data + "CRC!";
}

std::string Phys(uint32_t x, uint32_t y, uint8_t unit) {
  return Chunk("pHYs", BigEndian(x, 4) + BigEndian(y, 4) + static_cast<char>(unit));
}

std::string Png(const std::string& chunks) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", std::string(13, '\1')) + chunks;
}

std::string Jfif(uint8_t units, uint16_t x, uint16_t y) {
  // The length 13 is given because the literal holds zero bytes, at which a plain C string would
  // end.
  return std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x02", 13) + static_cast<char>(units) +
         BigEndian(x, 2) + BigEndian(y, 2) + std::string("\x00\x00", 2);
}

TEST(ImageDensity, ReadsPngAndJfifHeaders) {
  struct Case {
    const char* name;
    std::string head;
    TImageDensity density;
  };
  // 150 and 250 per metre are 1.5 and 2.5 per centimetre and give 2 and 3, so halves go up, not to
  // even. The PNG cut at 45 bytes keeps 33 for signature and header, 8 for length and type and 4
  // for x, so y and the unit are gone. The JFIF cut at 16 likewise ends after x.
  const Case cases[] = {
      {"png per metre, rounded", Png(Chunk("gAMA", "1234") + Phys(3937, 149, 1) + Chunk("IDAT", "x")),
       {39, 1, kResolutionPerCentimetre}},
      {"png half rounds up", Png(Phys(150, 250, 1)), {2, 3, kResolutionPerCentimetre}},
      {"png largest value", Png(Phys(0xffffffff, 0, 1)), {42949673, 0, kResolutionPerCentimetre}},
      {"png aspect only", Png(Phys(3937, 3937, 0)), {}},
      {"png density after the data", Png(Chunk("IDAT", "x") + Phys(3937, 3937, 1)), {}},
      {"png chunk cut short", Png(Phys(3937, 3937, 1)).substr(0, 45), {}},
      {"png chunk length beyond the head", Png(BigEndian(0xfffffff0, 4) + "tEXt" + Phys(1, 1, 1)), {}},
      {"png without chunks", Png(""), {}},
      {"jfif per inch", Jfif(1, 300, 72), {300, 72, kResolutionPerInch}},
      {"jfif per centimetre", Jfif(2, 118, 118), {118, 118, kResolutionPerCentimetre}},
      {"jfif aspect only", Jfif(0, 1, 1), {}},
      {"jfif unknown unit", Jfif(3, 300, 300), {}},
      {"jfif cut short", Jfif(1, 300, 300).substr(0, 16), {}},
      {"jpeg without jfif", std::string("\xff\xd8\xff\xe1\x00\x10" "Exif\0\0", 12), {}},
      {"other bytes", "GIF89a", {}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    const TImageDensity density = ImageDensityFromHead(c.head);
    EXPECT_EQ(density, c.density) << c.name << ": " << density.X << " " << density.Y << " " << density.Unit;
  }
}

}  // namespace

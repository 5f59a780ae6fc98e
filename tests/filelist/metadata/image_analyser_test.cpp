/*
 * Checks the Qt image analyser against files made on the spot: Qt's own writers encode small
 * pictures in memory, and some of the bytes are then cut or patched. Each test puts such bytes in
 * a file, has them analysed and flattens the record into a tuple, so one comparison covers size,
 * bits, format and resolution. Aspect and Done are not part of the tuple and are checked
 * separately. The other tests cover what surrounds decoding: files that are not regular, odd path
 * bytes and several threads at once.
 */
#include "filelist/metadata/image_analyser.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <future>
#include <string>
#include <tuple>
#include <vector>

#include "filelist/metadata/image_format_numbers.h"
#include "support/temp_files.h"

namespace {

// Width, height, bits, format number, resolution x and y, unit.
using Facts = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

Facts FactsOf(const TImageRecord& record) {
  return {record.Width, record.Height, record.Bits, record.Value, record.ResolutionX, record.ResolutionY,
          record.ResolutionUnit};
}

// What a file that cannot be read as an image must give: every fact in the tuple is zero, the
// format number included.
constexpr Facts kNoFacts{0, 0, 0, 0, 0, 0, 0};

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer must be open for writing before the image is saved into it; the bytes end up in the
  // array it wraps.
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes.toStdString();
}

QImage Picture(int width, int height, QImage::Format format, int dots_per_metre_x, int dots_per_metre_y) {
  QImage image(width, height, format);
  image.fill(Qt::darkCyan);
  image.setDotsPerMeterX(dots_per_metre_x);
  image.setDotsPerMeterY(dots_per_metre_y);
  return image;
}

// Overwrites four bytes in place, highest first, so the string must already reach at + 4. 100000
// is 0x000186A0 and is written as 00 01 86 A0.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The CRC-32 that PNG uses, worked out bit by bit with the reflected polynomial. Subtracting the
// low bit from 0 gives a mask of all ones or all zeros, which applies the polynomial only when a 1
// is shifted out.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xffffffff;
  for (const char byte : bytes) {
    // Without the cast a byte from 0x80 up could be sign-extended and flip the upper 24 bits of
    // the sum too.
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A PNG whose header claims the size; the image data still holds its original few pixels.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png = Encoded(Picture(2, 2, QImage::Format_RGB32, 0, 0), "PNG");
  // The chunk type follows the 8-byte signature and the 4-byte length, so width sits at 16, height
  // at 20 and the CRC at 29.
  constexpr size_t kIhdrType = 12;
  PutBigEndian(png, kIhdrType + 4, width);
  PutBigEndian(png, kIhdrType + 8, height);
  // The CRC covers the type and the 13 data bytes, 17 in all. It has to be computed after both
  // sizes are in place, or the header would not match its checksum.
  PutBigEndian(png, kIhdrType + 4 + 13, Crc32(std::string_view(png).substr(kIhdrType, 4 + 13)));
  return png;
}

// The smallest GIF: a 3 x 2 screen with a two-colour (1 bit) table and one pixel's worth of data.
const std::string kGif3x2("GIF89a\x03\x00\x02\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                          ",\x00\x00\x00\x00\x03\x00\x02\x00\x00\x02\x02\x44\x01\x00;",
                          35);

class ImageAnalyserTest : public testing::Test {
 protected:
  Facts Analyse(const std::string& bytes) { return FactsOf(TQtImageAnalyser().Analyse(files_.With(bytes))); }

  TempFiles files_;
};

TEST_F(ImageAnalyserTest, PngGivesSizeBitsAndItsDensityPerCentimetre) {
  const std::string png = Encoded(Picture(40, 30, QImage::Format_ARGB32, 3937, 11811), "PNG");
  ASSERT_NE(png.find("pHYs"), std::string::npos);  // Qt's writer stores the density
  // 3937 dots per metre are 39.37 per centimetre and give 39; 11811 are 118.11 and give 118.
  // Unequal values show that x and y are not swapped.
  EXPECT_EQ(Analyse(png), Facts(40, 30, 32, ImageFormatNumber("png"), 39, 118, kResolutionPerCentimetre));
  const TImageRecord record = TQtImageAnalyser().Analyse(files_.With(png));
  EXPECT_DOUBLE_EQ(record.Aspect, 40.0 / 30.0);
  EXPECT_FALSE(record.Done);
}

TEST_F(ImageAnalyserTest, JpegGivesItsJfifDensityPerInch) {
  // 300 and 72 dots per inch in dots per metre; Qt's writer stores whole dots per inch.
  const std::string jpeg = Encoded(Picture(17, 9, QImage::Format_RGB32, 11811, 2835), "JPEG");
  // 11811 x 0.0254 is 299.9994 and 2835 x 0.0254 is 72.009, which the writer stores as 300 and 72.
  EXPECT_EQ(Analyse(jpeg), Facts(17, 9, 32, ImageFormatNumber("jpeg"), 300, 72, kResolutionPerInch));
}

TEST_F(ImageAnalyserTest, FormatsWithoutAHeaderDensityGiveNoResolution) {
  struct Case {
    const char* name;
    std::string bytes;
    Facts facts;
  };
  // The BMP picture is given 3937 dots per metre, yet its record must show no resolution.
  const Case cases[] = {
      {"bmp", Encoded(Picture(5, 7, QImage::Format_RGB32, 3937, 3937), "BMP"),
       Facts(5, 7, 32, ImageFormatNumber("bmp"), 0, 0, kResolutionUnknown)},
      {"gif", kGif3x2, Facts(3, 2, 1, ImageFormatNumber("gif"), 0, 0, kResolutionUnknown)},
  };
  for (const Case& c : cases) EXPECT_EQ(Analyse(c.bytes), c.facts) << c.name;
}

TEST_F(ImageAnalyserTest, AHugeClaimedSizeIsReportedWithoutDecoding) {
  // Decoded at four bytes a pixel this would take 40 GB, and the file holds data for 2 x 2 pixels
  // only, so the size can come from nothing but the header.
  const Facts huge = Analyse(PngClaiming(100000, 100000));
  EXPECT_EQ(std::get<0>(huge), 100000);
  EXPECT_EQ(std::get<1>(huge), 100000);
}

TEST_F(ImageAnalyserTest, BrokenFilesGiveAnEmptyRecord) {
  const std::string png = Encoded(Picture(4, 4, QImage::Format_RGB32, 0, 0), "PNG");
  const std::string cases[] = {
      "",
      "not an image at all, just text",
      png.substr(0, 20),                    // cut inside the header
      std::string("\x89PNG\r\n\x1a\n", 8),  // the signature alone
      "\xff\xd8\xff\xe0",                   // a JPEG start and nothing after it
  };
  for (const std::string& bytes : cases) EXPECT_EQ(Analyse(bytes), kNoFacts) << testing::PrintToString(bytes);
}

TEST_F(ImageAnalyserTest, OnlyRegularFilesAreRead) {
  const TempFolder& folder = files_.folder();
  ASSERT_EQ(mkfifo((folder / "fifo.png").c_str(), 0600), 0);
  // Opening a FIFO for reading waits for a writer that never comes here, so the call runs under a
  // guard whose result is empty when it blocks. That result must be checked before it is
  // dereferenced.
  const auto fifo = ResultUnlessBlockedOn(folder / "fifo.png",
                                          [&] { return FactsOf(TQtImageAnalyser().Analyse(folder / "fifo.png")); });
  ASSERT_TRUE(fifo.has_value()) << "blocked on a FIFO";
  EXPECT_EQ(*fifo, kNoFacts);
  EXPECT_EQ(FactsOf(TQtImageAnalyser().Analyse(folder / "missing.png")), kNoFacts);
  EXPECT_EQ(FactsOf(TQtImageAnalyser().Analyse(folder.path().string())), kNoFacts);
}

TEST_F(ImageAnalyserTest, ANameThatIsNotUtf8IsOpenedByItsBytes) {
  // The bytes FF and FE occur in no valid UTF-8 text, so a path converted to Unicode and back
  // would no longer name this file.
  const std::string path = files_.folder() / "pic\xff\xfe.png";
  WriteBytes(path, Encoded(Picture(3, 5, QImage::Format_RGB32, 0, 0), "PNG"));
  EXPECT_EQ(TQtImageAnalyser().Analyse(path).Width, 3);
}

TEST_F(ImageAnalyserTest, ThreadsWithAnAnalyserEachGetTheSameRecords) {
  const std::string png = files_.With(Encoded(Picture(40, 30, QImage::Format_ARGB32, 3937, 3937), "PNG"));
  const std::string jpeg = files_.With(Encoded(Picture(17, 9, QImage::Format_RGB32, 11811, 11811), "JPEG"));
  // The expected facts are taken on one thread first, before the workers start, so the threads are
  // compared with an undisturbed result.
  const Facts png_facts = FactsOf(TQtImageAnalyser().Analyse(png));
  const Facts jpeg_facts = FactsOf(TQtImageAnalyser().Analyse(jpeg));
  std::vector<std::future<bool>> workers;
  for (int i = 0; i < 4; ++i) {
    // The async policy forces real threads. Capturing by reference is sound because the paths and
    // facts are only read and outlive the workers, which are waited for below.
    workers.push_back(std::async(std::launch::async, [&] {
      TQtImageAnalyser analyser;
      bool same = true;
      for (int round = 0; round < 25; ++round)
        same &= FactsOf(analyser.Analyse(png)) == png_facts && FactsOf(analyser.Analyse(jpeg)) == jpeg_facts;
      return same;
    }));
  }
  for (std::future<bool>& worker : workers) EXPECT_TRUE(worker.get());
}

}  // namespace

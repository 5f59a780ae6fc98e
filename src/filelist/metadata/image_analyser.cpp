#include "filelist/metadata/image_analyser.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "filelist/metadata/image_density.h"
#include "filelist/metadata/image_format_numbers.h"
#include "platform/regular_file_reader.h"

namespace {

// Qt's GIF reader names no pixel format before decoding; the screen descriptor's colour
// table size is the file's depth.
int32_t GifColourBits(const QByteArray& head) {
  constexpr int kPacked = 10;
  if (!head.startsWith("GIF") || head.size() <= kPacked) return 0;
  const auto packed = static_cast<uint8_t>(head[kPacked]);
  const bool has_colour_table = packed & 0x80;
  return has_colour_table ? (packed & 0x07) + 1 : 0;
}

int32_t BitsPerPixel(QImage::Format format, const QByteArray& head) {
  if (format == QImage::Format_Invalid) return GifColourBits(head);
  return static_cast<int32_t>(QImage::toPixelFormat(format).bitsPerPixel());
}

void SetSize(TImageRecord& record, const QSize& size) {
  record.Width = size.width();
  record.Height = size.height();
  if (record.Height > 0) record.Aspect = static_cast<double>(record.Width) / record.Height;
}

void SetDensity(TImageRecord& record, const TImageDensity& density) {
  record.ResolutionX = density.X;
  record.ResolutionY = density.Y;
  record.ResolutionUnit = density.Unit;
}

TImageRecord Examine(const std::string& path) {
  // Opened by its raw name through our own descriptor: names need not be valid UTF-8.
  TRegularFileReader file(path);
  if (file.State() != TRegularFileState::Open) return {};
  QFile device;
  if (!device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return {};
  const QByteArray head = device.read(kImageDensityHeadSize);
  if (!device.seek(0)) return {};

  QImageReader reader(&device);
  TImageRecord record;
  record.Value = ImageFormatNumber(reader.format().toStdString());
  const QSize size = reader.size();
  // A file cut inside its header is named by its signature but has no size: nothing is known.
  if (record.Value == 0 || !size.isValid()) return {};
  SetSize(record, size);
  record.Bits = BitsPerPixel(reader.imageFormat(), head);
  SetDensity(record, ImageDensityFromHead(std::string_view(head.constData(), static_cast<size_t>(head.size()))));
  return record;
}

}  // namespace

TImageRecord TQtImageAnalyser::Analyse(const std::string& path) {
  try {
    return Examine(path);
  } catch (...) {
    // A reader that runs out of memory on a crafted file leaves the record empty.
    return {};
  }
}

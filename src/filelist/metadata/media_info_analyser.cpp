#include "filelist/metadata/media_info_analyser.h"

#include <MediaInfo/MediaInfo.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <type_traits>

#include "platform/regular_file_reader.h"
#include "platform/utf8.h"

namespace {

using MediaInfoLib::MediaInfo;
using MediaInfoLib::stream_t;

// The library's strings are wide only when its headers see UNICODE, as its pkg-config flags
// ask; without it our calls would not match the library's own.
static_assert(std::is_same_v<MediaInfoLib::Char, wchar_t> && sizeof(wchar_t) == 4,
              "libmediainfo's compile flags (UNICODE) must reach this file");

constexpr size_t kChunkSize = 64 * 1024;
// Headers and tags need far less; the caps stop a crafted file that keeps asking for more.
constexpr uint64_t kMaxBytesRead = 32 * 1024 * 1024;
constexpr int kMaxSeeks = 64;
constexpr size_t kFinalized = 1 << 3;  // bit of Open_Buffer_Continue's answer
constexpr uint64_t kNoSeek = std::numeric_limits<uint64_t>::max();

// The first object sets up the library's shared configuration. That set-up marks itself
// done before it fills the language tables, so a second thread starting meanwhile would read
// them half-built: one object made and dropped under call_once finishes it for everybody.
void PrepareLibraryOnce() {
  static std::once_flag prepared;
  std::call_once(prepared, [] { MediaInfo first; });
}

// Feeds the file to `info`; false when it is no regular file that could be opened.
bool FeedFile(const std::string& path, MediaInfo& info) {
  TRegularFileReader file(path);
  if (file.State() != TRegularFileState::Open) return false;
  // Per-object options only: the global ones write shared state without a lock.
  // Parse speed 0: the headers and tags, no scan through the file's body.
  info.Option(L"File_ParseSpeed", L"0");
  const uint64_t size = file.Size();
  info.Open_Buffer_Init(size, 0);
  std::string chunk;
  uint64_t read = 0;
  int seeks = 0;
  while (read < kMaxBytesRead) {
    chunk.clear();
    if (!file.ReadInto(chunk, kChunkSize) || chunk.empty()) break;
    read += chunk.size();
    const size_t state =
        info.Open_Buffer_Continue(reinterpret_cast<const ZenLib::int8u*>(chunk.data()), chunk.size());
    if (state & kFinalized) break;
    const uint64_t wanted = info.Open_Buffer_Continue_GoTo_Get();
    if (wanted == kNoSeek) continue;
    if (wanted >= size || ++seeks > kMaxSeeks || !file.SeekTo(wanted)) break;
    info.Open_Buffer_Init(size, wanted);
  }
  info.Open_Buffer_Finalize();
  return true;
}

// The library reads narrow tags (RIFF INFO, ID3v1) one byte to a character, as Latin-1,
// whatever the locale; most writers put UTF-8 there, so bytes that form UTF-8 are taken as such.
std::string Utf8Of(const MediaInfoLib::String& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t c : text) {
    if (c < 0 || c > 0xFF) break;
    bytes.push_back(static_cast<char>(c));
  }
  if (bytes.size() == text.size() && IsValidUtf8(bytes)) return bytes;
  std::string out;
  out.reserve(text.size());
  for (const wchar_t c : text) AppendUtf8(out, static_cast<char32_t>(c));
  return out;
}

// The library's numbers are plain decimal texts, "1411200" or "1000.000"; the leading number
// of a list ("2 / 6") counts. Anything else, and a non-finite value, is 0.
double NumberOf(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && std::isfinite(value) ? value : 0;
}

int32_t RoundedInt32(double value) {
  if (!(value > 0) || value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return 0;
  return static_cast<int32_t>(std::lround(value));
}

// The fields of the file's first stream of each kind.
class TMediaFields {
 public:
  explicit TMediaFields(MediaInfo& info) : info_(info) {}

  std::string Text(stream_t kind, const wchar_t* name) const { return Utf8Of(info_.Get(kind, 0, name)); }
  double Number(stream_t kind, const wchar_t* name) const { return NumberOf(Text(kind, name)); }
  // The first of the fields that is set.
  std::string Text(stream_t kind, std::initializer_list<const wchar_t*> names) const {
    for (const wchar_t* name : names) {
      std::string text = Text(kind, name);
      if (!text.empty()) return text;
    }
    return {};
  }
  // The container's duration, else the stream's, in seconds.
  double DurationSeconds(stream_t stream) const {
    const double millis = Number(MediaInfoLib::Stream_General, L"Duration");
    return (millis > 0 ? millis : Number(stream, L"Duration")) / 1000;
  }

 private:
  MediaInfo& info_;
};

// Dates come as "2019", "2019-05-04" or with a zone before them: the first four digits in a
// row are the year; a text without them is kept as it is.
std::string YearOf(const std::string& date) {
  size_t run = 0;
  for (size_t i = 0; i < date.size(); ++i) {
    run = date[i] >= '0' && date[i] <= '9' ? run + 1 : 0;
    const bool run_ends = i + 1 == date.size() || date[i + 1] < '0' || date[i + 1] > '9';
    if (run == 4 && run_ends) return date.substr(i - 3, 4);
  }
  return date;
}

void ReadAudioTags(const TMediaFields& fields, TAudioRecord& record) {
  using MediaInfoLib::Stream_General;
  // A song's name is "Track" in the library's terms, a film's "Title"; RIFF INFO's artist
  // comes as "Director".
  record.Texts = {fields.Text(Stream_General, {L"Track", L"Title"}),
                  fields.Text(Stream_General, {L"Performer", L"Album/Performer", L"Director"}),
                  fields.Text(Stream_General, L"Album"),
                  fields.Text(Stream_General, L"Genre"),
                  YearOf(fields.Text(Stream_General, {L"Recorded_Date", L"Released_Date"})),
                  fields.Text(Stream_General, L"Track/Position"),
                  fields.Text(Stream_General, L"Comment")};
}

TAudioRecord EmptyAudioRecord() {
  TAudioRecord record;
  record.Bitrate = 0;  // unknown, like every other field of a file that cannot be read
  return record;
}

}  // namespace

TAudioRecord TMediaInfoAudioAnalyser::Analyse(const std::string& path, bool read_tags) {
  using MediaInfoLib::Stream_Audio;
  using MediaInfoLib::Stream_General;
  TAudioRecord record = EmptyAudioRecord();
  try {
    PrepareLibraryOnce();
    MediaInfo info;
    if (!FeedFile(path, info)) return record;
    const TMediaFields fields(info);
    const double bits_per_second = fields.Number(Stream_Audio, L"BitRate");
    record.Bitrate = RoundedInt32(
        (bits_per_second > 0 ? bits_per_second : fields.Number(Stream_General, L"OverallBitRate")) / 1000);
    record.SampleRate = RoundedInt32(fields.Number(Stream_Audio, L"SamplingRate"));
    record.Channels = RoundedInt32(fields.Number(Stream_Audio, L"Channel(s)"));
    record.Duration = fields.DurationSeconds(Stream_Audio);
    if (read_tags) ReadAudioTags(fields, record);
    return record;
  } catch (...) {
    return EmptyAudioRecord();
  }
}

TVideoRecord TMediaInfoVideoAnalyser::Analyse(const std::string& path) {
  using MediaInfoLib::Stream_Video;
  TVideoRecord record;
  try {
    PrepareLibraryOnce();
    MediaInfo info;
    if (!FeedFile(path, info)) return record;
    const TMediaFields fields(info);
    record.Width = RoundedInt32(fields.Number(Stream_Video, L"Width"));
    record.Height = RoundedInt32(fields.Number(Stream_Video, L"Height"));
    record.Duration = fields.DurationSeconds(Stream_Video);
    const double aspect = fields.Number(Stream_Video, L"DisplayAspectRatio");
    record.Aspect = aspect > 0 || record.Height == 0 ? aspect : double(record.Width) / record.Height;
    record.FrameRate = fields.Number(Stream_Video, L"FrameRate");
    return record;
  } catch (...) {
    return TVideoRecord{};
  }
}

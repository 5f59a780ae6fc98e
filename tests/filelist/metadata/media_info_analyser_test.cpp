/*
 * Checks the audio and video analysers on a WAVE and an AVI file assembled byte by byte, so every
 * expected value follows from a number written here. Both formats are nested RIFF chunks: small
 * helpers wrap payloads in chunks, chunks in lists and lists in the outer file. The tests write
 * these bytes to a temporary folder and compare the records. Unreadable paths must give empty
 * records from both analysers, and the last test runs the two kinds on separate threads.
 */
#include "filelist/metadata/media_info_analyser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace {

// Lowest byte first, as RIFF stores numbers; bits above the sixteenth are dropped.
std::string Le16(uint32_t value) { return {char(value & 0xFF), char((value >> 8) & 0xFF)}; }
std::string Le32(uint32_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }

// A RIFF chunk: id, little-endian size, payload, padded to an even length.
std::string Chunk(const std::string& id, const std::string& payload) {
  // The size field leaves out the padding byte: "Folk" with its end mark has size 5 but takes 6
  // bytes. A reader that trusts the size finds the next chunk only if the padding is there.
  return id + Le32(uint32_t(payload.size())) + payload + (payload.size() % 2 ? std::string(1, '\0') : "");
}
// The list type is part of the payload, so its four bytes count in the chunk's size.
std::string List(const std::string& type, const std::string& body) { return Chunk("LIST", type + body); }
std::string Riff(const std::string& type, const std::string& body) { return Chunk("RIFF", type + body); }
std::string InfoText(const std::string& text) { return text + '\0'; }

constexpr uint32_t kSampleRate = 44100;
constexpr uint32_t kChannels = 2;
constexpr uint32_t kFrames = 22050;  // half a second

// 16-bit PCM at 44100 Hz in stereo (1411.2 kbit/s), with an INFO list of tags; the artist
// is written in UTF-8, the comment in Latin-1.
std::string PcmWave() {
  // Bytes for one sample of both channels: 2 x 2 = 4. At 44100 samples a second that is 176400
  // bytes, or 1411200 bits, a second.
  const uint32_t block = kChannels * 2;
  const std::string format = Le16(1) + Le16(kChannels) + Le32(kSampleRate) + Le32(kSampleRate * block) +
                             Le16(block) + Le16(16);
  const std::string info = List("INFO", Chunk("INAM", InfoText("Morning Song")) +
                                            Chunk("IART", InfoText("Zo\xC3\xAB Bront\xC3\xAB")) +
                                            Chunk("IGNR", InfoText("Folk")) +
                                            Chunk("ICRD", InfoText("2019-05-04")) +
                                            Chunk("ICMT", InfoText("caf\xE9 take")));
  // The data is 22050 x 4 = 88200 bytes, which gives the half second. The tags stand before it.
  return Riff("WAVE", Chunk("fmt ", format) + info + Chunk("data", std::string(kFrames * block, '\x10')));
}

// An uncompressed 32 x 24 video of 25 frames at 25 frames a second.
std::string TinyAvi() {
  // A frame is 32 x 24 x 3 = 2304 bytes. AVI rows are padded to a multiple of four bytes; 96
  // already is one, so no padding is needed.
  const uint32_t width = 32, height = 24, frames = 25, frame_size = width * height * 3;
  // 40000 is the microseconds for one frame, the same rate as 25 frames a second.
  const std::string main_header = Le32(40000) + Le32(frame_size * 25) + Le32(0) + Le32(0x10) + Le32(frames) +
                                  Le32(0) + Le32(1) + Le32(frame_size) + Le32(width) + Le32(height) +
                                  std::string(16, '\0');
  // The frame rate is the rate divided by the scale, 25 / 1, and with 25 frames the length is one
  // second. It must agree with the main header above.
  const std::string stream_header = std::string("vids") + Le32(0) + Le32(0) + Le16(0) + Le16(0) + Le32(0) +
                                    Le32(1) + Le32(25) + Le32(0) + Le32(frames) + Le32(frame_size) +
                                    Le32(0xFFFFFFFF) + Le32(0) + Le16(0) + Le16(0) + Le16(width) + Le16(height);
  // A 40-byte bitmap header: one plane, 24 bits a pixel and compression 0, which means plain RGB.
  const std::string bitmap = Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(24) + Le32(0) +
                             Le32(frame_size) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
  std::string movie;
  for (uint32_t i = 0; i < frames; ++i) movie += Chunk("00db", std::string(frame_size, char(i)));
  const std::string headers =
      List("hdrl", Chunk("avih", main_header) +
                       List("strl", Chunk("strh", stream_header) + Chunk("strf", bitmap)));
  return Riff("AVI ", headers + List("movi", movie));
}

std::string RandomBytes(size_t count) {
  // The seed is fixed and the generator's sequence is set by the C++ standard, so the noise is the
  // same on every run and a failure can be repeated.
  std::mt19937 generator(20240611);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = char(generator());
  return bytes;
}

// Done counts too: a record already marked as filled is not empty, even when all its values are
// zero.
bool IsEmpty(const TAudioRecord& r) {
  for (const std::string& text : r.Texts)
    if (!text.empty()) return false;
  return !r.Done && r.Bitrate == 0 && r.SampleRate == 0 && r.Channels == 0 && r.Duration == 0;
}

bool IsEmpty(const TVideoRecord& r) {
  return !r.Done && r.Width == 0 && r.Height == 0 && r.Duration == 0 && r.Aspect == 0 && r.FrameRate == 0;
}

class MediaInfoAnalyser : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) const {
    WriteBytes(folder_ / name, bytes);
    return folder_ / name;
  }

  TempFolder folder_;
  TMediaInfoAudioAnalyser audio_;
  TMediaInfoVideoAnalyser video_;
};

TEST_F(MediaInfoAnalyser, PcmWaveGivesItsFactsAndTags) {
  const TAudioRecord record = audio_.Analyse(Write("song.wav", PcmWave()), true);
  EXPECT_FALSE(record.Done);  // the worker sets it
  EXPECT_EQ(record.SampleRate, 44100);
  EXPECT_EQ(record.Channels, 2);
  // 1411.2 kbit/s, given in whole kilobits.
  EXPECT_EQ(record.Bitrate, 1411);
  EXPECT_NEAR(record.Duration, 0.5, 0.001);
  EXPECT_EQ(record.Texts[0], "Morning Song");
  EXPECT_EQ(record.Texts[1], "Zo\xC3\xAB Bront\xC3\xAB");
  EXPECT_EQ(record.Texts[3], "Folk");
  // The file holds the full date 2019-05-04, but the record keeps the year alone.
  EXPECT_EQ(record.Texts[4], "2019");
  EXPECT_EQ(record.Texts[6], "caf\xC3\xA9 take");  // Latin-1 in the file
}

TEST_F(MediaInfoAnalyser, WithoutTagsOnlyTheValuesAreRead) {
  const TAudioRecord record = audio_.Analyse(Write("song.wav", PcmWave()), false);
  EXPECT_EQ(record.SampleRate, 44100);
  EXPECT_EQ(record.Bitrate, 1411);
  for (const std::string& text : record.Texts) EXPECT_EQ(text, "");
}

TEST_F(MediaInfoAnalyser, NameThatIsNotUtf8IsRead) {
  // A lone E9 followed by a dot is not valid UTF-8, so the path must reach the file system as the
  // bytes it is.
  const std::string path = Write("caf\xE9.wav", PcmWave());
  EXPECT_EQ(audio_.Analyse(path, true).SampleRate, 44100);
}

TEST_F(MediaInfoAnalyser, TinyAviGivesItsFrameAndLength) {
  const TVideoRecord record = video_.Analyse(Write("clip.avi", TinyAvi()));
  EXPECT_FALSE(record.Done);
  EXPECT_EQ(record.Width, 32);
  EXPECT_EQ(record.Height, 24);
  EXPECT_NEAR(record.Duration, 1.0, 0.001);
  // 32 / 24 is 4 / 3, the shape of the frame with square pixels.
  EXPECT_NEAR(record.Aspect, 4.0 / 3.0, 0.001);
  EXPECT_NEAR(record.FrameRate, 25.0, 0.001);
}

TEST_F(MediaInfoAnalyser, FilesThatCannotBeReadGiveEmptyRecords) {
  ASSERT_EQ(::mkfifo((folder_ / "pipe.wav").c_str(), 0600), 0);  // opening it for reading would wait for a writer
  ASSERT_EQ(::mkdir((folder_ / "folder.avi").c_str(), 0700), 0);
  // Zeros far beyond what may be read; the file system keeps it sparse.
  const std::string huge = Write("huge.wav", "");
  // 8 GiB is 2 to the power of 33, which does not fit in 32 bits; hence the 64-bit operand before
  // the shift.
  ASSERT_EQ(::truncate(huge.c_str(), int64_t{8} << 30), 0);
  const std::string wave = PcmWave();
  // The cut header keeps 16 bytes: the RIFF id, its size, the WAVE type and the id "fmt ", but no
  // format data.
  const std::string paths[] = {
      Write("cut_header.wav", wave.substr(0, 16)),
      Write("noise.wav", RandomBytes(256 * 1024)),
      Write("empty.wav", ""),
      folder_ / "missing.wav",
      folder_ / "pipe.wav",
      folder_ / "folder.avi",
      huge,
      "",
  };
  // Every path goes through both analysers whatever its extension, so each must also cope with the
  // other's kind of file.
  for (const std::string& path : paths) {
    EXPECT_TRUE(IsEmpty(audio_.Analyse(path, true))) << path;
    EXPECT_TRUE(IsEmpty(video_.Analyse(path))) << path;
  }
}

TEST_F(MediaInfoAnalyser, AudioAndVideoRunSideBySide) {
  const std::string wave = Write("song.wav", PcmWave());
  const std::string avi = Write("clip.avi", TinyAvi());
  // Each vector is filled by one thread only, so no lock is needed. They stand outside the block
  // because they are read after it.
  std::vector<int32_t> rates, widths;
  {
    // Each on its own thread with its own analyser, as the workers run; both start cold.
    std::jthread audio_worker([&] {
      TMediaInfoAudioAnalyser analyser;
      for (int i = 0; i < 20; ++i) rates.push_back(analyser.Analyse(wave, true).SampleRate);
    });
    std::jthread video_worker([&] {
      TMediaInfoVideoAnalyser analyser;
      for (int i = 0; i < 20; ++i) widths.push_back(analyser.Analyse(avi).Width);
    });
  }
  EXPECT_EQ(rates, std::vector<int32_t>(20, 44100));
  EXPECT_EQ(widths, std::vector<int32_t>(20, 32));
}

}  // namespace

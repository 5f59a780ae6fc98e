#pragma once
// The texts the conversion benchmarks share, and the iconv and dos2unix programs doing the
// same work: Windows-1250 text with CR LF breaks, and small files in four encodings.
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "support/temp_folder.h"

namespace bench {

// Words of Central European text in Windows-1250 bytes, CR LF after each line.
inline std::string GenerateCp1250Text(size_t size, std::mt19937& random) {
  static const char* const kWords[] = {"p\xF8\xEDli\x9A", "\x9Elu\x9Du\xE8k\xFD", "k\xF9\xF2", "\xFAp\xECl",
                                       "\xEF\xE1" "belsk\xE9", "\xF3" "dy", "za\xBF\xF3\xB3\xE6", "g\xEA\x9Cl\xB9",
                                       "ja\xBC\xF1", "text", "line", "1250"};
  std::uniform_int_distribution<size_t> word(0, std::size(kWords) - 1);
  std::uniform_int_distribution<int> words_per_line(3, 14);
  std::string text;
  text.reserve(size + 128);
  while (text.size() < size) {
    for (int n = words_per_line(random); n > 0; --n) {
      text += kWords[word(random)];
      text += n > 1 ? " " : "\r\n";
    }
  }
  return text;
}

// iconv from `iconv_name` to UTF-8 into `middle`, then dos2unix into `target`.
inline void ConvertWithPrograms(const char* iconv_name, const std::filesystem::path& source,
                                const std::filesystem::path& middle, const std::filesystem::path& target) {
  RunProgram({"iconv", "-f", iconv_name, "-t", "UTF-8", "-o", middle.string(), source.string()});
  RunProgram({"dos2unix", "-q", "-n", middle.string(), target.string()});
}

// The small files' encodings; the Windows-1250 ones are read as the system code page.
enum class TKind { Ascii, Utf8, Utf16LeBom, Windows1250 };

// The iconv name each kind is read as; UTF-16 with its BOM tells iconv the byte order.
inline const char* IconvName(TKind kind) {
  switch (kind) {
    case TKind::Ascii: return "ASCII";
    case TKind::Utf8: return "UTF-8";
    case TKind::Utf16LeBom: return "UTF-16";
    case TKind::Windows1250: return "WINDOWS-1250";
  }
  return "";
}

inline std::string Utf16LeWithBom(const std::string& ascii_and_latin1) {
  std::string bytes = "\xFF\xFE";
  for (unsigned char c : ascii_and_latin1) {
    bytes += static_cast<char>(c);
    bytes += '\0';
  }
  return bytes;
}

inline std::string Lines(std::mt19937& random, const std::vector<std::string>& words, size_t size) {
  std::uniform_int_distribution<size_t> word(0, words.size() - 1);
  std::uniform_int_distribution<int> per_line(3, 12);
  std::string text;
  while (text.size() < size)
    for (int n = per_line(random); n > 0; --n) text += words[word(random)] + (n > 1 ? " " : "\r\n");
  return text;
}

// About `size` bytes of CR LF text in that encoding.
inline std::string SampleBytes(TKind kind, std::mt19937& random, size_t size) {
  switch (kind) {
    case TKind::Ascii: return Lines(random, {"plain", "text", "line", "of", "words", "1234"}, size);
    case TKind::Utf8: return Lines(random, {"caf\xC3\xA9", "na\xC3\xAFve", "\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD", "text"}, size);
    // Latin-1 letters only, so that the UTF-16 text is the Latin-1 bytes widened.
    case TKind::Utf16LeBom: return Utf16LeWithBom(Lines(random, {"caf\xE9", "gar\xE7on", "text", "line"}, size / 2));
    case TKind::Windows1250: return Lines(random, {"p\xF8\xEDli\x9A", "\x9Elu\x9Du\xE8k\xFD", "k\xF9\xF2", "text"}, size);
  }
  return {};
}

struct TSample {
  std::filesystem::path source;
  TKind kind;
};

// `count` files of 2 to 4 KiB in `folder`, the four kinds in turn.
inline std::vector<TSample> WriteMixedSamples(const std::filesystem::path& folder, int count) {
  std::filesystem::create_directories(folder);
  std::mt19937 random(5000);
  std::uniform_int_distribution<size_t> size(2048, 4096);
  const TKind kinds[] = {TKind::Ascii, TKind::Utf8, TKind::Utf16LeBom, TKind::Windows1250};
  std::vector<TSample> samples;
  for (int i = 0; i < count; ++i) {
    const TKind kind = kinds[i % 4];
    samples.push_back({folder / ("file" + std::to_string(i) + ".txt"), kind});
    WriteBytes(samples.back().source.string(), SampleBytes(kind, random, size(random)));
  }
  return samples;
}

// One dos2unix process over every sample, each written under its name into `folder`: the
// strongest peer for the line-break part alone, without a process per file.
inline void ConvertWithOneDos2unix(const std::vector<TSample>& samples, const std::filesystem::path& folder) {
  std::vector<std::string> arguments = {"dos2unix", "-q", "-n"};
  for (const TSample& sample : samples) {
    arguments.push_back(sample.source.string());
    arguments.push_back((folder / sample.source.filename()).string());
  }
  RunProgram(std::move(arguments));
}

}  // namespace bench

// Throughput of encoding detection and of every read and write path of the text-file layer,
// against glibc iconv(3) called in-process on the same conversions. Conversions run on data
// in memory (the file layer's DecodeText/EncodeText); detection runs on files in a temp folder.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <random>
#include <stdexcept>
#include <vector>

#include "bench_summary.h"
#include "support/temp_folder.h"
#include "platform/utf8.h"
#include "text/encoding/text_file.h"

namespace {

constexpr size_t kTextSize = 64 << 20;

// Words of several scripts, joined by spaces and line breaks until the size is reached.
std::string GeneratedText(const std::vector<std::string>& words, unsigned seed) {
  std::mt19937 random(seed);
  std::string text;
  text.reserve(kTextSize + 64);
  while (text.size() < kTextSize) {
    text += words[random() % words.size()];
    text += random() % 12 == 0 ? "\r\n" : " ";
  }
  while (!IsValidUtf8(text.substr(0, kTextSize))) text.pop_back();
  text.resize(std::min(text.size(), kTextSize));
  return text;
}

const std::string& AsciiText() {
  static const std::string text = GeneratedText({"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog,", "42."}, 1);
  return text;
}

const std::string& MultilingualText() {
  static const std::string text = GeneratedText(
      {"text", "conversion", "Übergröße", "façade", "Привет", "мир", "Καλημέρα", "日本語", "中文", "한국어",
       "שלום", "مرحبا", "emoji😀", "€uro", "naïve", "123"},
      2);
  return text;
}

const std::string& CentralEuropeanText() {
  static const std::string text =
      GeneratedText({"Příliš", "žluťoučký", "kůň", "úpěl", "ďábelské", "ódy", "zażółć", "gęślą", "jaźń", "the",
                     "and", "árvíztűrő", "tükörfúrógép", "a", "je", "to"},
                    3);
  return text;
}

// One whole-text conversion as a caller of iconv must do it, the same work our routines do per
// call: open the converter, allocate a fresh worst-case buffer, convert, shrink to the result.
// malloc/realloc is the cheapest honest form: untouched pages are never filled, and the shrink
// gives pages back without a copy.
class IconvResult {
 public:
  IconvResult(const char* from, const char* to, const std::string& bytes, size_t worst_factor) {
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from);
    size_t out_left = bytes.size() * worst_factor + 16;
    data_ = static_cast<char*>(std::malloc(out_left));
    char* in = const_cast<char*>(bytes.data());
    size_t in_left = bytes.size();
    char* dst = data_;
    const size_t converted = iconv(cd, &in, &in_left, &dst, &out_left);
    iconv_close(cd);
    if (converted == static_cast<size_t>(-1)) throw std::runtime_error("iconv failed");
    size_ = static_cast<size_t>(dst - data_);
    data_ = static_cast<char*>(std::realloc(data_, size_ + 1));
  }
  ~IconvResult() { std::free(data_); }
  IconvResult(const IconvResult&) = delete;
  IconvResult& operator=(const IconvResult&) = delete;

  std::string_view bytes() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
};

struct Path {
  std::string name;            // "read utf-16le"
  const std::string* text;     // UTF-8 text the data comes from
  TCodePageId code_page;
  const char* iconv_name;
  bool reading;
};

std::vector<Path> Paths() {
  return {
      {"read ascii", &AsciiText(), cpAscii, "ISO-8859-1", true},
      {"read utf-8", &MultilingualText(), cpUtf8, "UTF-8", true},
      {"read utf-16le", &MultilingualText(), cpUtf16LE, "UTF-16LE", true},
      {"read utf-16be", &MultilingualText(), cpUtf16BE, "UTF-16BE", true},
      {"read utf-32le", &MultilingualText(), cpUtf32LE, "UTF-32LE", true},
      {"read utf-32be", &MultilingualText(), cpUtf32BE, "UTF-32BE", true},
      {"read utf-7", &MultilingualText(), cpUtf7NoBom, "UTF-7", true},
      {"read windows-1250", &CentralEuropeanText(), cpWindows1250, "CP1250", true},
      {"write ascii", &AsciiText(), cpAscii, "ASCII", false},
      {"write utf-8", &MultilingualText(), cpUtf8, "UTF-8", false},
      {"write utf-16le", &MultilingualText(), cpUtf16LE, "UTF-16LE", false},
      {"write utf-16be", &MultilingualText(), cpUtf16BE, "UTF-16BE", false},
      {"write utf-32le", &MultilingualText(), cpUtf32LE, "UTF-32LE", false},
      {"write utf-32be", &MultilingualText(), cpUtf32BE, "UTF-32BE", false},
      {"write utf-7", &MultilingualText(), cpUtf7NoBom, "UTF-7", false},
      {"write windows-1250", &CentralEuropeanText(), cpWindows1250, "CP1250", false},
  };
}

// The bytes a path starts from: the encoded file for reading, the UTF-8 text for writing.
const std::string& InputOf(const Path& path) {
  static std::map<std::string, std::string> inputs;
  auto [it, added] = inputs.try_emplace(path.name);
  if (added) it->second = path.reading ? EncodeText(*path.text, path.code_page, false) : *path.text;
  return it->second;
}

std::string Ours(const Path& path, const std::string& input) {
  return path.reading ? DecodeText(input, path.code_page) : EncodeText(input, path.code_page, false);
}

void RunOurs(benchmark::State& state, const Path& path) {
  const std::string& input = InputOf(path);
  for (auto _ : state) {
    std::string out = Ours(path, input);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

void RunIconv(benchmark::State& state, const Path& path) {
  const std::string& input = InputOf(path);
  const char* from = path.reading ? path.iconv_name : "UTF-8";
  const char* to = path.reading ? "UTF-8" : path.iconv_name;
  const size_t worst_factor = path.reading ? 3 : 4;
  if (IconvResult(from, to, input, worst_factor).bytes() != Ours(path, input)) {
    state.SkipWithError("iconv and ours give different bytes");
    return;
  }
  for (auto _ : state) {
    IconvResult result(from, to, input, worst_factor);
    benchmark::DoNotOptimize(result.bytes().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

// The physical limit beside each path: copying its input bytes into a fresh buffer, as a
// conversion that allocates its result must, and into a buffer that is reused.
void RunMemcpyFresh(benchmark::State& state, const Path& path) {
  const std::string& input = InputOf(path);
  for (auto _ : state) {
    const std::unique_ptr<char[]> copy(new char[input.size()]);
    std::memcpy(copy.get(), input.data(), input.size());
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

void RunMemcpyReused(benchmark::State& state, const Path& path) {
  const std::string& input = InputOf(path);
  std::vector<char> copy(input.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), input.data(), input.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

// Each text to detect in a file of its own, in one folder removed at exit.
const std::string& FileHolding(const std::string* text) {
  static TempFolder folder;
  static std::map<const std::string*, std::string> files;
  auto [entry, added] = files.try_emplace(text, folder / ("text" + std::to_string(files.size())));
  if (added) WriteBytes(entry->second, *text);
  return entry->second;
}

void RunDetection(benchmark::State& state, const std::string* text, TCodePageId expected) {
  const std::string& path = FileHolding(text);
  for (auto _ : state) {
    if (DetectFileEncoding(path, true) != expected) state.SkipWithError("wrong detection");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

void RegisterAll() {
  for (const Path& path : Paths()) {
    benchmark::RegisterBenchmark(("ours/" + path.name).c_str(), RunOurs, path)->Iterations(4)->Repetitions(3)
        ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("iconv/" + path.name).c_str(), RunIconv, path)->Iterations(2)->Repetitions(3)
        ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("memcpy fresh/" + path.name).c_str(), RunMemcpyFresh, path)->Iterations(4)
        ->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("memcpy reused/" + path.name).c_str(), RunMemcpyReused, path)->Iterations(4)
        ->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("detect/utf-8", RunDetection, &MultilingualText(), cpUtf8)->Iterations(10)
      ->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("detect/ascii", RunDetection, &AsciiText(), cpAscii)->Iterations(10)
      ->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

std::string Formatted(const char* format, double value) {
  char line[64];
  std::snprintf(line, sizeof line, format, value);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  const std::map<std::string, BenchResult> results = RunBenchmarksAndCollect(argc, argv);
  // Results are keyed by the full benchmark name, which goes on with its run settings.
  auto throughput = [&](const std::string& name) {
    const auto it = results.lower_bound(name + "/");
    return it == results.end() || !it->first.starts_with(name + "/") ? 0.0 : it->second.bytes_per_second;
  };
  double min_speedup = 1e9;
  // Our time over the fresh copy's time of the same input: how far the path is from the limit.
  double most_over_memcpy = 0;
  std::string furthest_path;
  for (const Path& path : Paths()) {
    const double ours = throughput("ours/" + path.name);
    const double theirs = throughput("iconv/" + path.name);
    const double fresh_copy = throughput("memcpy fresh/" + path.name);
    const double reused_copy = throughput("memcpy reused/" + path.name);
    const double speedup = theirs > 0 ? ours / theirs : 0;
    min_speedup = std::min(min_speedup, speedup);
    const double over_memcpy = ours > 0 ? fresh_copy / ours : 0;
    if (over_memcpy > most_over_memcpy) most_over_memcpy = over_memcpy, furthest_path = path.name;
    PrintSummaryLine(path.name + ": " + Formatted("%.0f MB/s", ours / 1e6) + Formatted(", iconv %.0f MB/s", theirs / 1e6) +
                     Formatted(", speedup %.2f", speedup) + Formatted(", memcpy fresh %.0f MB/s", fresh_copy / 1e6) +
                     Formatted(", reused %.0f MB/s", reused_copy / 1e6));
  }
  PrintSummaryLine(Formatted("ascii detection GB/s: %.2f", throughput("detect/ascii") / 1e9));
  PrintSummaryLine(Formatted("utf8 detection GB/s: %.2f", throughput("detect/utf-8") / 1e9));
  PrintSummaryLine(Formatted("min speedup vs iconv: %.2f", min_speedup));
  PrintSummaryLine(Formatted("slowest path vs memcpy: %.2f", most_over_memcpy) + " (" + furthest_path + ")");
  return 0;
}

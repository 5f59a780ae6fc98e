// Text statistics over many small files of mixed encodings, beside the uchardet program
// run over the same files, one process per batch of files as a user would run it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "support/temp_folder.h"
#include "text/encoding/text_file_stats.h"

// Writes a reproducible set of small files into a temporary folder and times two ways of examining
// all of them: a statistics object per file inside this process, and an external program started
// once per batch. Both benchmarks share the file set, which the first one to run creates before
// its timed loop. main registers them under plain names, runs them and uses the same names to look
// up the times for the summary.
extern char** environ;

namespace {

constexpr int kFileCount = 5000;
constexpr size_t kFilesPerProcess = 1000;

// Stops at the first separator that reaches the requested size, so the result can be a few bytes
// longer. The word list must not be empty, since its size is the divisor of the remainder.
std::string Words(std::mt19937& random, const std::vector<std::string>& words, size_t bytes) {
  std::string text;
  while (text.size() < bytes) {
    text += words[random() % words.size()];
    text += random() % 9 == 0 ? "\r\n" : " ";
  }
  return text;
}

std::string Utf16LEWithBom(const std::string& ascii_text) {
  std::string bytes = "\xFF\xFE";
  // Correct for ASCII only: each character becomes the low byte of a unit whose high byte is zero,
  // so A is stored as 41 00.
  for (char c : ascii_text) bytes += c, bytes += '\0';
  // The low byte of this character equals a carriage return, so line breaks can be told apart only
  // by whole 16-bit units.
  bytes += "\x0D\x01";  // U+010D
  return bytes;
}

// ASCII, UTF-8, UTF-16 with BOM, Windows-1250 and binary files of 200 bytes to 4 KiB.
std::string MixedFileContent(int index, std::mt19937& random) {
  static const std::vector<std::string> ascii{"the", "line", "of", "text", "convert", "batch", "file", "a"};
  static const std::vector<std::string> utf8{"p\xC5\x99\xC3\xADli\xC5\xA1", "\xC5\xBEluou\xC4\x8Dk\xC3\xBD",
                                              "caf\xC3\xA9", "\xE2\x82\xAC", "text", "na\xC3\xAFve"};
  static const std::vector<std::string> cp1250{"p\xF8\xEDli\x9A", "\x9Eluou\xE8k\xFD", "k\xF9\xF2", "text"};
  // Gives 200 to 4099 bytes.
  const size_t size = 200 + random() % 3900;
  // The index alone picks the kind, so the mix is fixed: 5000 files are 1500 ASCII, 1000 each of
  // UTF-8, UTF-16 and Windows-1250, and 500 binary.
  switch (index % 10) {
    case 0:
    case 1:
    case 2: return Words(random, ascii, size);
    case 3:
    case 4: return Words(random, utf8, size);
    case 5:
    case 6: return Utf16LEWithBom(Words(random, ascii, size / 2));
    // Half the size in characters, because each one takes two bytes in UTF-16.
    case 7:
    case 8: return Words(random, cp1250, size);
    default: {
      std::string bytes(size, '\0');
      for (char& b : bytes) b = static_cast<char>(random());
      return bytes;
    }
  }
}

class MixedFiles {
 public:
  MixedFiles() {
    std::mt19937 random(20261221);
    for (int i = 0; i < kFileCount; ++i) {
      paths_.push_back(folder_ / ("file" + std::to_string(i) + ".txt"));
      const std::string content = MixedFileContent(i, random);
      WriteBytes(paths_.back(), content);
      // Sums the real content sizes, since the text generators overshoot the size they are given.
      bytes_ += content.size();
    }
  }
  const std::vector<std::string>& paths() const { return paths_; }
  int64_t bytes() const { return static_cast<int64_t>(bytes_); }

 private:
  TempFolder folder_;
  std::vector<std::string> paths_;
  size_t bytes_ = 0;
};

const MixedFiles& Files() {
  static const MixedFiles files;
  return files;
}

void RunStatistics(benchmark::State& state) {
  const MixedFiles& files = Files();
  for (auto _ : state) {
    int64_t lines = 0;
    for (const std::string& path : files.paths()) {
      TTextFileStats stats(path);
      lines += stats.LineCount;
    }
    // Keeps the line total observable, so the compiler cannot drop the work behind it.
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * files.bytes());
}

// Runs `uchardet` on the files with its output thrown away.
void RunUchardet(const std::vector<std::string>& paths) {
  std::vector<std::string> arguments{"uchardet"};
  arguments.insert(arguments.end(), paths.begin(), paths.end());
  RunProgram(std::move(arguments), "/dev/null");
}

void RunUchardetBatches(benchmark::State& state) {
  const MixedFiles& files = Files();
  const std::vector<std::string>& paths = files.paths();
  for (auto _ : state) {
    for (size_t first = 0; first < paths.size(); first += kFilesPerProcess) {
      const auto begin = paths.begin() + static_cast<std::ptrdiff_t>(first);
      // Clamped so that a last, shorter batch ends with the list: 2500 files would give 1000, 1000
      // and 500.
      const auto end = paths.begin() + static_cast<std::ptrdiff_t>(std::min(paths.size(), first + kFilesPerProcess));
      try {
        RunUchardet(std::vector<std::string>(begin, end));
      } catch (const std::runtime_error&) {
        state.SkipWithError("uchardet could not be run");
        // SkipWithError does not leave the function by itself; returning ends both loops and skips
        // the byte count.
        return;
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * files.bytes());
}

}  // namespace

int main(int argc, char** argv) {
  // The iteration counts of the two may differ because the library reports time per iteration, and
  // one iteration covers all files on either side. Wall time is used since uchardet works in child
  // processes.
  benchmark::RegisterBenchmark("statistics", RunStatistics)->Iterations(5)->Repetitions(5)->UseRealTime()
      ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("uchardet", RunUchardetBatches)->Iterations(2)->Repetitions(5)->UseRealTime()
      ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
  const std::map<std::string, BenchResult> results = RunBenchmarksAndCollect(argc, argv);
  // The report ends in a colour reset without a line break; the summary lines start clean.
  std::puts("");
  const double ours = SecondsOf(results, "statistics");
  const double theirs = SecondsOf(results, "uchardet");
  char line[96];
  std::snprintf(line, sizeof line, "statistics over %d files: %.1f ms, uchardet %.1f ms", kFileCount, ours * 1e3,
                theirs * 1e3);
  PrintSummaryLine(line);
  // Above 1 means the statistics are faster: 200 ms for uchardet against 50 ms prints 4.00. A time
  // of zero prints 0.00 instead of dividing by it.
  std::snprintf(line, sizeof line, "statistics speedup vs uchardet: %.2f", ours > 0 ? theirs / ours : 0.0);
  PrintSummaryLine(line);
  return 0;
}

// ReplaceAll of a short needle over 64 MiB of generated text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "bench_summary.h"
#include "text/strings/replace_all.h"

namespace {

// Builds one random text in memory and times two replacements of the same needle in it, one that
// lengthens the text and one that keeps its length. Both benchmarks share the text, which is made
// on first use, outside the timed loop, and only read afterwards. main turns the measured byte
// rates into a single summary line.
constexpr size_t kTextBytes = 64u << 20;

// Lower-case words of 2 to 9 letters with spaces and line breaks; the needle "fox"
// stands about every 200 bytes, and its first letter far more often.
const std::string& GeneratedText() {
  static const std::string text = [] {
    std::mt19937 random(1);
    std::string s;
    s.reserve(kTextBytes + 16);
    while (s.size() < kTextBytes) {
      // One word in 40 is the needle: 39 others averaging 6.5 bytes with their separator, plus 4,
      // put it roughly every 257 bytes.
      if (random() % 40 == 0) {
        s += "fox";
      } else {
        for (int n = 2 + random() % 8; n > 0; --n) s += static_cast<char>('a' + random() % 26);
      }
      s += random() % 12 == 0 ? '\n' : ' ';
    }
    // Cuts the overshoot of the last word, at most 9 bytes, so the text is exactly kTextBytes
    // long.
    s.resize(kTextBytes);
    return s;
  }();
  return text;
}

void RunReplace(benchmark::State& state, const char* old_text, const char* new_text) {
  const std::string& text = GeneratedText();
  for (auto _ : state) benchmark::DoNotOptimize(ReplaceAll(text, old_text, new_text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_ReplaceAllGrowing(benchmark::State& state) { RunReplace(state, "fox", "wolf"); }
void BM_ReplaceAllSameLength(benchmark::State& state) { RunReplace(state, "fox", "cat"); }

BENCHMARK(BM_ReplaceAllGrowing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReplaceAllSameLength)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

std::string MegabytesPerSecond(double bytes_per_second) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", bytes_per_second / 1e6);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  auto results = RunBenchmarksAndCollect(argc, argv);
  // The keys contain the repetition count, so they must change together with Repetitions(5) above;
  // operator[] would quietly add an empty entry for an unknown name.
  PrintSummaryLine("replace-all MB/s: " + MegabytesPerSecond(results["BM_ReplaceAllGrowing/repeats:5"].bytes_per_second) +
                   " (same length: " + MegabytesPerSecond(results["BM_ReplaceAllSameLength/repeats:5"].bytes_per_second) +
                   ", target 1000)");
}

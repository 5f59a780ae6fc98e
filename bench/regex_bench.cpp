// Regex replace over 64 MiB of log-like text against PCRE2's own pcre2_substitute
// with JIT, on the same expression, replacement and text, compiled as the engine compiles
// it for valid UTF-8.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "bench_summary.h"
#include "text/strings/regex_helpers.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace {

constexpr size_t kTextSize = 64u << 20;
// Reorders ISO dates; the same template text in both syntaxes.
constexpr const char* kExpression = R"((\d{4})-(\d{2})-(\d{2}))";
constexpr const char* kReplacement = "$3.$2.$1";

// Lines of a log: mostly ASCII, with some two-, three- and four-byte characters.
const std::string& Text() {
  static const std::string text = [] {
    const char* words[] = {"login", "caf\xC3\xA9", "upload", "\xE2\x82\xAC" "42", "retry", "na\xC3\xAFve",
                           "timeout", "\xF0\x9F\x93\x84", "ok", "Stra\xC3\x9F" "e"};
    std::string result;
    result.reserve(kTextSize + 256);
    for (unsigned line = 0; result.size() < kTextSize; ++line) {
      char date[32];
      std::snprintf(date, sizeof date, "%04u-%02u-%02u %02u:%02u ", 2000 + line % 25, 1 + line % 12, 1 + line % 28,
                    line % 24, line % 60);
      result += date;
      for (unsigned w = 0; w < 6; ++w) (result += words[(line * 7 + w * 3) % 10]) += ' ';
      result += "user";
      result += std::to_string(line % 1000);
      result += '\n';
    }
    return result;
  }();
  return text;
}

void BM_RegexReplaceAll(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    std::string result = RegexReplaceAll(text, kExpression, kReplacement);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// PCRE2's result over the whole text; `output` is sized to hold it.
PCRE2_SIZE Substitute(pcre2_code* code, pcre2_match_data* match, std::string& output) {
  const std::string& text = Text();
  PCRE2_SIZE length = output.size();
  int rc = pcre2_substitute(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, PCRE2_SUBSTITUTE_GLOBAL,
                            match, nullptr, reinterpret_cast<PCRE2_SPTR>(kReplacement), PCRE2_ZERO_TERMINATED,
                            reinterpret_cast<PCRE2_UCHAR*>(output.data()), &length);
  if (rc < 0) throw std::runtime_error("pcre2_substitute failed");
  return length;
}

void BM_Pcre2Substitute(benchmark::State& state) {
  const std::string& text = Text();
  int error = 0;
  PCRE2_SIZE error_offset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kExpression), PCRE2_ZERO_TERMINATED,
                                   PCRE2_UTF | PCRE2_UCP, &error, &error_offset, nullptr);
  if (!code || pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) != 0) throw std::runtime_error("cannot compile with JIT");
  pcre2_match_data* match = pcre2_match_data_create_from_pattern(code, nullptr);
  std::string output(text.size() * 2, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(Substitute(code, match, output));
  // Both sides must write the same text for the times to compare.
  if (output.substr(0, Substitute(code, match, output)) != RegexReplaceAll(text, kExpression, kReplacement))
    state.SkipWithError("results differ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  pcre2_match_data_free(match);
  pcre2_code_free(code);
}

BENCHMARK(BM_RegexReplaceAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Pcre2Substitute)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  auto results = RunBenchmarksAndCollect(argc, argv);
  double ours = SecondsOf(results, "BM_RegexReplaceAll");
  double peer = SecondsOf(results, "BM_Pcre2Substitute");
  char line[96];
  std::snprintf(line, sizeof line, "regex replace vs pcre2_substitute: %.2f", peer > 0 ? ours / peer : 0.0);
  PrintSummaryLine(line);
  return 0;
}

// Sorting lines and removing duplicate lines through the job, beside GNU sort and an
// awk one-liner doing the same work on the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"

// Writes two generated text files once into a temporary folder and times four benchmarks over
// them, each pair setting the job beside an external program. Both sides of a pair work from file
// to file inside the timed loop, so reading and writing count for both. Whichever benchmark runs
// first builds the shared files, before its own loop starts. After the run, main looks the times
// up by function name and prints one ratio per pair.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr size_t kFileBytes = 64u << 20;
// The dedupe input draws its lines from this many different ones.
constexpr size_t kDistinctLines = 200'000;

const char* const kWords[] = {"alpha", "Beta", "gamma", "délta", "epsilon", "Zeta", "éta", "theta", "iota",
                              "kappa", "lambda", "mü", "nü", "xi", "omikron", "pi", "rho", "sigma", "tau",
                              "Ypsilon", "phi", "chi", "psi", "ωmega", "42", "1000", "-", "straße"};

std::string RandomLine(std::mt19937& random) {
  std::uniform_int_distribution<size_t> word(0, std::size(kWords) - 1);
  std::uniform_int_distribution<int> words_per_line(2, 10);
  std::string line;
  for (int n = words_per_line(random); n > 0; --n) {
    if (!line.empty()) line += ' ';
    line += kWords[word(random)];
  }
  return line;
}

// A distinct of 0 means every line is drawn afresh. The pool is then empty and the upper bound of
// pick wraps round to the largest size_t, which is still a valid range and is never drawn from.
std::string GenerateLines(size_t size, size_t distinct, std::mt19937& random) {
  std::vector<std::string> pool;
  // Entries are drawn independently, so two may be equal: a two-word line has just 28 * 28 = 784
  // forms.
  for (size_t i = 0; i < distinct; ++i) pool.push_back(RandomLine(random));
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  std::string text;
  // The last line may overshoot size: ten words of 7 bytes, nine spaces and the break make 80
  // bytes, well within the spare 256.
  text.reserve(size + 256);
  while (text.size() < size) {
    text += distinct ? pool[pick(random)] : RandomLine(random);
    text += '\n';
  }
  return text;
}

struct TFixture {
  // Must stay declared before folder, whose initialiser calls temp.path().
  TempFolder temp;
  fs::path folder = temp.path();
  fs::path sort_input;
  fs::path dedupe_input;

  TFixture() {
    std::mt19937 random(64);
    sort_input = folder / "sort.txt";
    WriteBytes(sort_input.string(), GenerateLines(kFileBytes, 0, random));
    dedupe_input = folder / "dedupe.txt";
    WriteBytes(dedupe_input.string(), GenerateLines(kFileBytes, kDistinctLines, random));
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void RunJob(TTextJob& job, const fs::path& source, const fs::path& target) {
  // Processing is tried only after a successful load. Every status from jsSourceMissing upwards
  // counts as failure, so this test depends on the order of the status values.
  if (!job.LoadFile(source.string()) || job.ProcessAndSave(target.string()) >= jsSourceMissing)
    throw std::runtime_error("job failed");
}

void BM_JobSortLines(benchmark::State& state) {
  TFixture& f = Fixture();
  TTextJob job;
  job.DoSortLines = true;
  job.SortOrder = 1;
  for (auto _ : state) RunJob(job, f.sort_input, f.folder / "sorted.job.txt");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

void BM_GnuSort(benchmark::State& state) {
  TFixture& f = Fixture();
  const std::string target = (f.folder / "sorted.gnu.txt").string();
  // sort writes its own file through -o, so the argument that carries awk's output path stays
  // empty here.
  for (auto _ : state) RunProgram({"sort", "-o", target, f.sort_input.string()}, {}, /*c_locale=*/true);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

void BM_JobDedupeLines(benchmark::State& state) {
  TFixture& f = Fixture();
  TTextJob job;
  job.DoFilterLines = true;
  job.RemoveDuplicateLines = true;
  for (auto _ : state) RunJob(job, f.dedupe_input, f.folder / "dedupe.job.txt");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

void BM_AwkDedupe(benchmark::State& state) {
  TFixture& f = Fixture();
  const fs::path target = f.folder / "dedupe.awk.txt";
  // The awk pattern is true only while a line's counter is still zero, so the first of equal lines
  // stays in its place: a, b, a gives a, b.
  for (auto _ : state) RunProgram({"awk", "!seen[$0]++", f.dedupe_input.string()}, target, /*c_locale=*/true);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

// Wall time is needed because the work of sort and awk happens in child processes, which this
// process's CPU time leaves out.
BENCHMARK(BM_JobSortLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_GnuSort)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_JobDedupeLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_AwkDedupe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);

double Ratio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0; }

}  // namespace

int main(int argc, char** argv) {
  const auto results = RunBenchmarksAndCollect(argc, argv);
  char line[128];
  // Job time over sort time, so lower is better: 1.5 s against 3 s prints 0.50.
  std::snprintf(line, sizeof line, "sort time vs GNU sort: %.2f",
                Ratio(SecondsOf(results, "BM_JobSortLines"), SecondsOf(results, "BM_GnuSort")));
  PrintSummaryLine(line);
  // Here the job is the denominator, so higher is better: awk's 4 s against 2 s prints 2.00.
  std::snprintf(line, sizeof line, "dedupe speedup vs awk: %.2f",
                Ratio(SecondsOf(results, "BM_AwkDedupe"), SecondsOf(results, "BM_JobDedupeLines")));
  PrintSummaryLine(line);
  return 0;
}

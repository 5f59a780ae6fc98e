// The whole conversion job against the iconv and dos2unix programs doing the same
// work: Windows-1250 with CR LF breaks to UTF-8 with LF breaks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_fixtures.h"
#include "bench_summary.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr size_t kBigFileBytes = 64u << 20;
constexpr int kSmallFileCount = 5000;

using bench::GenerateCp1250Text;

// Fixes the source encoding, so both benchmarks of the programs convert from the same code page as
// the job.
void ConvertWithPrograms(const fs::path& source, const fs::path& middle, const fs::path& target) {
  bench::ConvertWithPrograms("WINDOWS-1250", source, middle, target);
}

void ConvertWithJob(TTextJob& job, const fs::path& source, const fs::path& target) {
  job.LoadFile(source.string());
  // Relies on the order of the status values: jsSourceMissing and everything after it count as
  // failure, those before it as success.
  if (job.ProcessAndSave(target.string()) >= jsSourceMissing) throw std::runtime_error("job failed");
}

// One job serves every conversion, so constructing it is not paid per file. The four settings are
// assigned again on each call; they match the programs' output, UTF-8 without BOM and with LF
// breaks.
TTextJob& ConfiguredJob() {
  static TTextJob job;
  job.InputCodePage = cpWindows1250;
  job.OutputCodePage = cpUtf8;
  job.BomMode = bmWithoutBom;
  job.OutputLineBreakKind = lbLF;
  return job;
}

// The input files and the folder that receives the outputs. `temp` comes first because `folder` is
// initialised from it; members are destroyed in reverse order, so it also goes last.
struct TFixture {
  TempFolder temp;
  fs::path folder = temp.path();
  fs::path big_file;
  std::vector<fs::path> small_files;
  size_t small_bytes = 0;

  TFixture() {
    fs::create_directories(folder / "small");
    // A fixed seed gives the same texts in each run. The big file draws from the generator first,
    // so changing its size changes the small files too.
    std::mt19937 random(1250);
    big_file = folder / "big.txt";
    WriteBytes(big_file.string(), GenerateCp1250Text(kBigFileBytes, random));
    std::uniform_int_distribution<size_t> small_size(200, 12000);
    for (int i = 0; i < kSmallFileCount; ++i) {
      small_files.push_back(folder / "small" / ("file" + std::to_string(i) + ".txt"));
      const std::string text = GenerateCp1250Text(small_size(random), random);
      // Counts real lengths: the generator finishes its last line, so a text can exceed the size
      // drawn. At about 6100 bytes on average, 5000 files come to some 30 MB.
      small_bytes += text.size();
      WriteBytes(small_files.back().string(), text);
    }
  }
};

// Built on first use, which falls before the timed loop of whichever benchmark runs first, and
// then shared by the others.
TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void BM_JobBigFile(benchmark::State& state) {
  TFixture& f = Fixture();
  for (auto _ : state) ConvertWithJob(ConfiguredJob(), f.big_file, f.folder / "big.job.txt");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBigFileBytes));
}

void BM_ProgramsBigFile(benchmark::State& state) {
  TFixture& f = Fixture();
  for (auto _ : state) ConvertWithPrograms(f.big_file, f.folder / "big.mid.txt", f.folder / "big.programs.txt");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBigFileBytes));
}

void BM_JobSmallFiles(benchmark::State& state) {
  TFixture& f = Fixture();
  // Each conversion overwrites the same target, so the folder does not fill up with 5000 outputs
  // per iteration.
  const fs::path target = f.folder / "small.job.txt";
  for (auto _ : state)
    for (const fs::path& file : f.small_files) ConvertWithJob(ConfiguredJob(), file, target);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.small_bytes));
}

void BM_ProgramsSmallFiles(benchmark::State& state) {
  TFixture& f = Fixture();
  const fs::path middle = f.folder / "small.mid.txt";
  const fs::path target = f.folder / "small.programs.txt";
  // Two processes per file, so one iteration starts 10,000 of them; process start-up is part of
  // what is measured.
  for (auto _ : state)
    for (const fs::path& file : f.small_files) ConvertWithPrograms(file, middle, target);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.small_bytes));
}

// Real time is needed for the comparison: the programs work in child processes, whose CPU time is
// not in this process's own.
BENCHMARK(BM_JobBigFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_ProgramsBigFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_JobSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_ProgramsSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// Programs' time over the job's, so above 1 the job is faster: 6 s against 2 s prints 3.00. If a
// filter left either benchmark out, it prints 0.00.
void PrintSpeedup(const std::map<std::string, BenchResult>& results, const std::string& what,
                  const std::string& job, const std::string& programs) {
  const double job_seconds = SecondsOf(results, job);
  const double ratio = job_seconds > 0 ? SecondsOf(results, programs) / job_seconds : 0;
  char line[128];
  std::snprintf(line, sizeof line, "job speedup vs iconv+dos2unix, %s: %.2f", what.c_str(), ratio);
  PrintSummaryLine(line);
}

}  // namespace

int main(int argc, char** argv) {
  const auto results = RunBenchmarksAndCollect(argc, argv);
  PrintSpeedup(results, "big file", "BM_JobBigFile", "BM_ProgramsBigFile");
  PrintSpeedup(results, "small files", "BM_JobSmallFiles", "BM_ProgramsSmallFiles");
  return 0;
}

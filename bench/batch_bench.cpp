// One unattended run of the program (textconv --batch, a process of its own, as from a
// shell) against the iconv and dos2unix programs doing the same work, to UTF-8 with LF
// breaks: the 64 MiB Windows-1250 CR LF file, and 5000 small files in four encodings named
// by one folder parameter; the small files also against one dos2unix process over all of
// them, the line-break part alone. Then the start-up of a batch with nothing to convert.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_fixtures.h"
#include "bench_summary.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kBigFileBytes = 64u << 20;
constexpr int kSmallFileCount = 5000;
const std::string kProgram = TEXTCONV_PROGRAM;

// What both sides write: UTF-8 without BOM, LF breaks.
const std::vector<std::string> kToUtf8Lf = {"outcode=utf-8", "bom=0", "outbreak=LF"};

void RunBatch(std::vector<std::string> options) {
  options.insert(options.begin(), {kProgram, "--batch"});
  RunProgram(std::move(options));
}

struct TFixture {
  TempFolder temp;
  fs::path big_file = temp.path() / "big.txt";
  fs::path small_folder = temp.path() / "small";
  fs::path batch_out = temp.path() / "batch";
  fs::path programs_out = temp.path() / "programs";
  fs::path dos2unix_out = temp.path() / "dos2unix";
  fs::path middle = temp.path() / "middle.txt";
  std::vector<bench::TSample> samples;

  TFixture() {
    std::mt19937 random(1250);
    WriteBytes(big_file.string(), bench::GenerateCp1250Text(kBigFileBytes, random));
    samples = bench::WriteMixedSamples(small_folder, kSmallFileCount);
    fs::create_directories(batch_out);
    fs::create_directories(programs_out);
    fs::create_directories(dos2unix_out);
    // Both sides must have written the same bytes.
    ConvertBigWithBatch();
    ConvertBigWithPrograms();
    if (ReadBytes(BatchBig()) != ReadBytes(ProgramsBig())) throw std::runtime_error("the big outputs differ");
    ConvertSmallWithBatch();
    ConvertSmallWithPrograms();
    for (const bench::TSample& sample : samples) {
      const fs::path name = sample.source.filename();
      if (ReadBytes((batch_out / name).string()) != ReadBytes((programs_out / name).string()))
        throw std::runtime_error("the outputs of " + name.string() + " differ");
    }
  }

  std::string BatchBig() const { return (temp.path() / "big.batch.txt").string(); }
  std::string ProgramsBig() const { return (temp.path() / "big.programs.txt").string(); }

  std::vector<std::string> BigFileBatch() const {
    std::vector<std::string> options = {kProgram, "--batch"};
    options.insert(options.end(), kToUtf8Lf.begin(), kToUtf8Lf.end());
    options.insert(options.end(), {big_file.string(), "incode=cp1250", "out=" + BatchBig()});
    return options;
  }
  void ConvertBigWithBatch() const { RunProgram(BigFileBatch()); }
  void ConvertBigWithPrograms() const { bench::ConvertWithPrograms("WINDOWS-1250", big_file, middle, ProgramsBig()); }
  // The encodings detected; the Windows-1250 files read as the system code page.
  void ConvertSmallWithBatch() const {
    std::vector<std::string> options = kToUtf8Lf;
    options.insert(options.end(), {small_folder.string(), "folder=" + batch_out.string()});
    RunBatch(options);
  }
  void ConvertSmallWithPrograms() const {
    for (const bench::TSample& sample : samples)
      bench::ConvertWithPrograms(bench::IconvName(sample.kind), sample.source, middle,
                                 programs_out / sample.source.filename());
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void BM_BatchBigFile(benchmark::State& state) {
  const TFixture& f = Fixture();
  for (auto _ : state) f.ConvertBigWithBatch();
}

void BM_ProgramsBigFile(benchmark::State& state) {
  const TFixture& f = Fixture();
  for (auto _ : state) f.ConvertBigWithPrograms();
}

void BM_BatchSmallFiles(benchmark::State& state) {
  const TFixture& f = Fixture();
  for (auto _ : state) f.ConvertSmallWithBatch();
}

void BM_ProgramsSmallFiles(benchmark::State& state) {
  const TFixture& f = Fixture();
  for (auto _ : state) f.ConvertSmallWithPrograms();
}

void BM_OneDos2unixSmallFiles(benchmark::State& state) {
  const TFixture& f = Fixture();
  for (auto _ : state) bench::ConvertWithOneDos2unix(f.samples, f.dos2unix_out);
}

void BM_BatchStartUp(benchmark::State& state) {
  for (auto _ : state) RunBatch({});
}

BENCHMARK(BM_BatchBigFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_ProgramsBigFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3);
BENCHMARK(BM_BatchSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ProgramsSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_OneDos2unixSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_BatchStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(21);

}  // namespace

int main(int argc, char** argv) {
  // As on a Central European desktop; the batch processes inherit it.
  setenv("TEXTCONV_ANSI_CODEPAGE", "1250", 1);
  const auto results = RunBenchmarksAndCollect(argc, argv);
  PrintTimeRatio(results, "batch speedup vs iconv+dos2unix, big file", "BM_ProgramsBigFile", "BM_BatchBigFile");
  PrintTimeRatio(results, "batch speedup vs iconv+dos2unix, small files", "BM_ProgramsSmallFiles",
                 "BM_BatchSmallFiles");
  PrintTimeRatio(results, "batch vs one dos2unix process, 5000 small files", "BM_OneDos2unixSmallFiles",
                 "BM_BatchSmallFiles");
  char line[80];
  std::snprintf(line, sizeof line, "batch peak memory / file size, big file: %.2f",
                static_cast<double>(PeakResidentBytesOf(Fixture().BigFileBatch())) / kBigFileBytes);
  PrintSummaryLine(line);
  std::snprintf(line, sizeof line, "batch start-up ms: %.1f", SecondsOf(results, "BM_BatchStartUp") * 1000);
  PrintSummaryLine(line);
  return 0;
}

// The window's conversion run without its progress window, as an unattended batch runs it,
// against the iconv and dos2unix programs doing the same work: 5000 small files in four
// encodings with CR LF breaks to UTF-8 with LF breaks, and one dos2unix process over all of
// them for the line-break part alone. Once in the system's temporary
// folder, once on a memory file system: the run syncs every file it writes before the
// rename (the programs do not), and on a disk that sync is most of its time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/conversion/conversion_run.h"
#include "app/window/main_form.h"
#include "app/window/conversion_choices.h"
#include "controls/options_panel/options_panel.h"
#include "bench_fixtures.h"
#include "bench_summary.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "gui_bench_support.h"
#include "platform/ansi_codepage.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"
#include "text/strings/fixed_tokens.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFileCount = 5000;

using bench::TKind;
using bench::TSample;

enum TStorage : int64_t { kDisk = 0, kMemory = 1 };
const std::filesystem::path kMemoryFileSystem = "/dev/shm";

struct TFixture {
  explicit TFixture(TStorage storage)
      : temp(storage == kMemory ? kMemoryFileSystem : fs::temp_directory_path()) { Fill(); }

  TempFolder temp;
  fs::path window_out = temp.path() / "window";
  fs::path programs_out = temp.path() / "programs";
  fs::path dos2unix_out = temp.path() / "dos2unix";
  fs::path middle = temp.path() / "middle.txt";
  std::vector<TSample> samples;
  TMainForm form;

  void Fill() {
    fs::create_directories(window_out);
    fs::create_directories(programs_out);
    fs::create_directories(dos2unix_out);
    samples = bench::WriteMixedSamples(temp.path() / "in", kFileCount);
    // Every result into one folder, under the source's own name.
    form.OutputNaming->SetOutputFolder(window_out.string());
    form.OutputNaming->SetNameTemplate(kSameAsSourceToken);
    form.OptionsPanel->SetSectionChecked(kLineBreakSection, true);
    form.OptionsPanel->SetSectionChecked(kEncodingSection, true);
    form.OptionsPanel->SetRowValue(kRowOutputLineBreak, "", lbLF, false, 1);
    form.OptionsPanel->SetRowValue(kRowOutputCodePage, "", cpUtf8, false, 1);
    form.OptionsPanel->SetRowValue(kRowBomMode, "", bmWithoutBom, true, 1);
    {
      const TFileListUpdate update(*form.FileList);
      for (const TSample& sample : samples) {
        TFileEntry entry;
        ReadFileEntry(sample.source.string(), entry);
        form.FileList->Model().AppendRow(sample.source.string(), entry, false);
      }
    }
    RunWindow();
    RunPrograms();
    for (const TSample& sample : samples) {
      const fs::path name = sample.source.filename();
      if (ReadBytes((window_out / name).string()) != ReadBytes((programs_out / name).string()))
        throw std::runtime_error("the outputs of " + name.string() + " differ");
    }
  }

  void RunWindow() {
    form.ProcessFiles(TRunScope::Unattended);
    for (const TFileItem& row : form.FileList->List().Items())
      if (row.Status != jsWritten) throw std::runtime_error("the run failed on " + row.FullPath());
  }

  void RunPrograms() {
    for (const TSample& sample : samples)
      bench::ConvertWithPrograms(bench::IconvName(sample.kind), sample.source, middle,
                                 programs_out / sample.source.filename());
  }
};

// Made on first use and gone before the application object: the window needs it.
std::map<TStorage, std::unique_ptr<TFixture>> fixtures;

TFixture& Fixture(const benchmark::State& state) {
  const auto storage = static_cast<TStorage>(state.range(0));
  std::unique_ptr<TFixture>& fixture = fixtures[storage];
  if (!fixture) fixture = std::make_unique<TFixture>(storage);
  return *fixture;
}

void BM_WindowRunSmallFiles(benchmark::State& state) {
  TFixture& f = Fixture(state);
  for (auto _ : state) f.RunWindow();
}

void BM_ProgramsSmallFiles(benchmark::State& state) {
  TFixture& f = Fixture(state);
  for (auto _ : state) f.RunPrograms();
}

void BM_OneDos2unixSmallFiles(benchmark::State& state) {
  TFixture& f = Fixture(state);
  for (auto _ : state) bench::ConvertWithOneDos2unix(f.samples, f.dos2unix_out);
}

void Storages(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(kDisk);
  if (fs::is_directory(kMemoryFileSystem)) benchmark->Arg(kMemory);
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
}

// The median of five for the two compared with each other alone.
BENCHMARK(BM_WindowRunSmallFiles)->Apply(Storages)->Repetitions(5);
BENCHMARK(BM_ProgramsSmallFiles)->Apply(Storages);
BENCHMARK(BM_OneDos2unixSmallFiles)->Apply(Storages)->Repetitions(5);

void PrintSpeedup(const std::map<std::string, BenchResult>& results, TStorage storage, const char* what) {
  const std::string arg = "/" + std::to_string(storage);
  const double window = SecondsOf(results, "BM_WindowRunSmallFiles" + arg);
  if (window <= 0) return;
  char line[128];
  std::snprintf(line, sizeof line, "window run speedup vs iconv+dos2unix, %s: %.2f", what,
                SecondsOf(results, "BM_ProgramsSmallFiles" + arg) / window);
  PrintSummaryLine(line);
}

}  // namespace

int main(int argc, char** argv) {
  // The Windows-1250 files are read as the system code page, as on a Central European desktop.
  SetAnsiCodePage(cpWindows1250);
  TBenchApplication application(argc, argv);
  const auto results = RunBenchmarksAndCollect(argc, argv);
  fixtures.clear();
  PrintSpeedup(results, kDisk, "small files");
  PrintSpeedup(results, kMemory, "small files in memory");
  PrintTimeRatio(results, "window run vs one dos2unix process, 5000 small files",
                 "BM_OneDos2unixSmallFiles/" + std::to_string(kDisk), "BM_WindowRunSmallFiles/" + std::to_string(kDisk));
  return 0;
}

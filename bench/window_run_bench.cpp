// The window's conversion run without its progress window, as an unattended batch runs it,
// against the iconv and dos2unix programs doing the same work: 5000 small files in four
// encodings with CR LF breaks to UTF-8 with LF breaks. Once in the system's temporary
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

#include "app/conversion_run.h"
#include "app/main_form.h"
#include "app/window_options.h"
#include "controls/options_panel.h"
#include "bench_summary.h"
#include "filelist/file_list_view.h"
#include "filelist/localized_output_panel.h"
#include "gui_bench_support.h"
#include "platform/ansi_codepage.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"
#include "text/strings/fixed_tokens.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFileCount = 5000;

enum class TKind { Ascii, Utf8, Utf16LeBom, Windows1250 };

struct TSample {
  fs::path source;
  TKind kind;
};

// The iconv name each kind is read as; UTF-16 with its BOM tells iconv the byte order.
const char* IconvName(TKind kind) {
  switch (kind) {
    case TKind::Ascii: return "ASCII";
    case TKind::Utf8: return "UTF-8";
    case TKind::Utf16LeBom: return "UTF-16";
    case TKind::Windows1250: return "WINDOWS-1250";
  }
  return "";
}

std::string Utf16LeWithBom(const std::string& ascii_and_latin1) {
  std::string bytes = "\xFF\xFE";
  for (unsigned char c : ascii_and_latin1) {
    bytes += static_cast<char>(c);
    bytes += '\0';
  }
  return bytes;
}

std::string Lines(std::mt19937& random, const std::vector<std::string>& words, size_t size) {
  std::uniform_int_distribution<size_t> word(0, words.size() - 1);
  std::uniform_int_distribution<int> per_line(3, 12);
  std::string text;
  while (text.size() < size)
    for (int n = per_line(random); n > 0; --n) text += words[word(random)] + (n > 1 ? " " : "\r\n");
  return text;
}

std::string SampleBytes(TKind kind, std::mt19937& random, size_t size) {
  switch (kind) {
    case TKind::Ascii: return Lines(random, {"plain", "text", "line", "of", "words", "1234"}, size);
    case TKind::Utf8: return Lines(random, {"caf\xC3\xA9", "na\xC3\xAFve", "\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD", "text"}, size);
    // Latin-1 letters only, so that the UTF-16 text is the Latin-1 bytes widened.
    case TKind::Utf16LeBom: return Utf16LeWithBom(Lines(random, {"caf\xE9", "gar\xE7on", "text", "line"}, size / 2));
    case TKind::Windows1250: return Lines(random, {"p\xF8\xEDli\x9A", "\x9Elu\x9Du\xE8k\xFD", "k\xF9\xF2", "text"}, size);
  }
  return {};
}

enum TStorage : int64_t { kDisk = 0, kMemory = 1 };
const std::filesystem::path kMemoryFileSystem = "/dev/shm";

struct TFixture {
  explicit TFixture(TStorage storage)
      : temp(storage == kMemory ? kMemoryFileSystem : fs::temp_directory_path()) { Fill(); }

  TempFolder temp;
  fs::path window_out = temp.path() / "window";
  fs::path programs_out = temp.path() / "programs";
  fs::path middle = temp.path() / "middle.txt";
  std::vector<TSample> samples;
  TMainForm form;

  void Fill() {
    fs::create_directories(temp.path() / "in");
    fs::create_directories(window_out);
    fs::create_directories(programs_out);
    std::mt19937 random(5000);
    std::uniform_int_distribution<size_t> size(200, 4000);
    const TKind kinds[] = {TKind::Ascii, TKind::Utf8, TKind::Utf16LeBom, TKind::Windows1250};
    for (int i = 0; i < kFileCount; ++i) {
      const TKind kind = kinds[i % 4];
      samples.push_back({temp.path() / "in" / ("file" + std::to_string(i) + ".txt"), kind});
      WriteBytes(samples.back().source.string(), SampleBytes(kind, random, size(random)));
    }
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
        form.FileList->AppendRow(sample.source.string(), entry, false);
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
    ProcessFiles(false, false, true);
    for (const TFileItem& row : form.FileList->FileItems)
      if (row.Status != jsWritten) throw std::runtime_error("the run failed on " + row.FullPath);
  }

  void RunPrograms() {
    for (const TSample& sample : samples) {
      RunProgram({"iconv", "-f", IconvName(sample.kind), "-t", "UTF-8", "-o", middle.string(), sample.source.string()});
      RunProgram({"dos2unix", "-q", "-n", middle.string(), (programs_out / sample.source.filename()).string()});
    }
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

void Storages(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(kDisk);
  if (fs::is_directory(kMemoryFileSystem)) benchmark->Arg(kMemory);
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
}

BENCHMARK(BM_WindowRunSmallFiles)->Apply(Storages);
BENCHMARK(BM_ProgramsSmallFiles)->Apply(Storages);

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
  return 0;
}

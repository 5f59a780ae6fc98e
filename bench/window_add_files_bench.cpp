// Adding 200,000 and 100,000 distinct files one by one (as a drop or the command line
// does) with duplicates refused: every path is tested against the rows before it, so the
// time must grow with the count, not with its square.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench_summary.h"
#include "filelist/widgets/file_list_view.h"
#include "gui_bench_support.h"
#include "support/temp_folder.h"

namespace {

constexpr int kMostFiles = 200000;
constexpr int kFilesPerFolder = 1000;

struct TFiles {
  TempFolder root;
  TStringArray paths;
  TFiles() {
    for (int i = 0; i < kMostFiles; ++i) {
      const std::string folder = root / ("folder" + std::to_string(i / kFilesPerFolder));
      if (i % kFilesPerFolder == 0) std::filesystem::create_directory(folder);
      paths.push_back(folder + "/file" + std::to_string(i) + ".txt");
      WriteBytes(paths.back(), "x");
    }
  }
};

TFiles& Files() {
  static TFiles files;
  return files;
}

void BM_AddFilesNoDuplicates(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  const TStringArray paths(Files().paths.begin(), Files().paths.begin() + static_cast<ptrdiff_t>(count));
  for (auto _ : state) {
    state.PauseTiming();
    auto view = std::make_unique<TFileListView>();
    view->Settings().AllowDuplicates = false;
    state.ResumeTiming();
    view->AddFiles(paths, true);
    state.PauseTiming();
    if (view->GetCount() != static_cast<int32_t>(count) || view->List().SkippedDuplicates != 0)
      throw std::runtime_error("files were refused");
    view.reset();
    // Both sizes start from a heap without the last list's freed rows.
    malloc_trim(0);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_AddFilesNoDuplicates)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  TBenchApplication application(argc, argv);
  const auto results = RunBenchmarksAndCollect(argc, argv);
  PrintTimeRatio(results, "add files 200k/100k time ratio", "BM_AddFilesNoDuplicates/200000",
                 "BM_AddFilesNoDuplicates/100000");
  return 0;
}

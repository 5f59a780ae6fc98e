// The file list with a million and two million rows: appended in one update, then one
// screen of it painted, as a user sees it after adding a large folder; and the heap a row
// of the plain list costs.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench_summary.h"
#include "filelist/rows/file_list.h"
#include "filelist/widgets/file_list_view.h"
#include "gui_bench_support.h"

namespace {

std::unique_ptr<TFileListView> WindowLikeList() {
  auto view = std::make_unique<TFileListView>();
  view->Clear();
  for (TFileColumnId id : {fcName, fcExtension, fcStatus, fcSize, fcFullPath, fcTargetName}) view->AddColumn(id, true, 120);
  view->OnGetTargetName = [](TFileListView*, int32_t, int32_t, const std::string& path, const TFileItem&,
                             std::string& target) { target = path; };
  view->resize(1000, 700);
  return view;
}

const char* const kExtensions[] = {"txt", "csv", "log", "html", "md", "xml", "ini", "json"};

void BM_FileListRows(benchmark::State& state) {
  const int64_t rows = state.range(0);
  for (auto _ : state) {
    std::unique_ptr<TFileListView> view = WindowLikeList();
    TFileEntry entry;
    entry.Kind = TFileEntryKind::File;
    {
      const TFileListUpdate update(*view);
      for (int64_t i = 0; i < rows; ++i) {
        entry.Size = i % 100000;
        view->Model().AppendRow("/home/user/data/folder" + std::to_string(i / 1000) + "/file" + std::to_string(i) + "." +
                            kExtensions[i % 8],
                        entry, false);
      }
    }
    benchmark::DoNotOptimize(view->grab());
    state.PauseTiming();
    view.reset();
    // Every repetition starts from a heap without the last one's freed rows, which would
    // otherwise serve part of the next list and make the sizes' times incomparable.
    malloc_trim(0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

BENCHMARK(BM_FileListRows)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

// Heap in use after a million rows of 60-byte paths, over the rows.
double BytesPerRow() {
  constexpr int kRows = 1000000;
  // Large arrays are mapped, not taken from the arena: both count.
  const auto in_use = [] {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  malloc_trim(0);
  const size_t before = in_use();
  auto list = std::make_unique<TFileList>();
  TFileEntry entry;
  entry.Kind = TFileEntryKind::File;
  for (int i = 0; i < kRows; ++i) {
    std::string path = "/home/user/documents/project/folder" + std::to_string(i / 1000) + "/file" + std::to_string(i);
    path.resize(56, '_');
    list->AppendRow(path + ".txt", entry, false);
  }
  const size_t after = in_use();
  return static_cast<double>(after - before) / kRows;
}

}  // namespace

int main(int argc, char** argv) {
  TBenchApplication application(argc, argv);
  const auto results = RunBenchmarksAndCollect(argc, argv);
  PrintTimeRatio(results, "file list 2M/1M rows time ratio", "BM_FileListRows/2000000", "BM_FileListRows/1000000");
  char line[96];
  std::snprintf(line, sizeof line, "file list bytes per row, 1M rows: %.0f", BytesPerRow());
  PrintSummaryLine(line);
  return 0;
}

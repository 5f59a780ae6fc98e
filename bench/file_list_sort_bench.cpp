// Sorting the file list by name with a million and two million rows added in no order, as a
// header click does after a large folder was added.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "filelist/rows/file_list.h"

namespace {

std::string PathOf(int64_t file) {
  std::string number = std::to_string(file);
  number.insert(0, number.size() < 7 ? 7 - number.size() : 0, '0');
  return "/home/user/projects/p" + std::to_string(file / 1000) + "/src/file_" + number + ".txt";
}

std::unique_ptr<TFileList> ShuffledList(int64_t rows) {
  std::vector<int64_t> files(static_cast<size_t>(rows));
  std::iota(files.begin(), files.end(), 0);
  std::shuffle(files.begin(), files.end(), std::mt19937_64(42));
  auto list = std::make_unique<TFileList>();
  TFileEntry entry;
  entry.Kind = TFileEntryKind::File;
  for (const int64_t file : files) list->AppendRow(PathOf(file), entry, false);
  return list;
}

void BM_SortRowsByName(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TFileList> list = ShuffledList(state.range(0));
    state.ResumeTiming();
    benchmark::DoNotOptimize(list->SortByColumn(fcName, 0, true, {}));
    state.PauseTiming();
    list.reset();
    // Each repetition starts from a trimmed heap, so that the sizes' times compare.
    malloc_trim(0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_SortRowsByName)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  const auto results = RunBenchmarksAndCollect(argc, argv);
  PrintTimeRatio(results, "sort rows 2M/1M time ratio", "BM_SortRowsByName/2000000", "BM_SortRowsByName/1000000");
  return 0;
}

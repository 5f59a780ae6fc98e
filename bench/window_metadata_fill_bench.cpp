// The text statistics of 5000 small files gathered in the background while the list is
// shown: how late a 5 ms timer of the GUI thread fires at worst, from the start of the
// workers until they say they are done.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "filelist/metadata/file_analyser_factory.h"
#include "filelist/widgets/file_list_view.h"
#include "gui_bench_support.h"
#include "support/temp_folder.h"

namespace {

constexpr int kFiles = 5000;
constexpr int kTimerMs = 5;

std::vector<double> stalls_ms;

TStringArray WriteSmallFiles(const TempFolder& folder) {
  TStringArray paths;
  for (int i = 0; i < kFiles; ++i) {
    paths.push_back(folder / ("note" + std::to_string(i) + (i % 3 == 0 ? ".csv" : ".txt")));
    std::ofstream out(paths.back(), std::ios::binary);
    for (int line = 0; line < 8 + i % 13; ++line)
      out << "line " << line << " of file " << i << (i % 2 == 0 ? "\r\n" : "\n");
  }
  return paths;
}

std::unique_ptr<TFileListView> ListShowingTextStatistics() {
  auto view = std::make_unique<TFileListView>();
  view->Model().SetAnalyserFactory(MakeFileAnalyserFactory());
  view->Clear();
  for (TFileColumnId id : {fcName, fcEncoding, fcBom, fcLineBreak, fcLines, fcWords}) view->AddColumn(id, true, 100);
  view->resize(1000, 700);
  view->show();
  return view;
}

// The largest delay of a 5 ms timer beyond its interval while the workers fill the list.
double MaxStallWhileFilling(TFileListView& view) {
  QEventLoop loop;
  view.OnMetadataDone = [&](TFileListView*) { loop.quit(); };
  QElapsedTimer clock;
  double max_late_ms = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const double late = static_cast<double>(clock.nsecsElapsed()) / 1e6 - kTimerMs;
    max_late_ms = std::max(max_late_ms, late);
    clock.restart();
  });
  clock.start();
  timer.start(kTimerMs);
  view.StartMetadata();
  loop.exec();
  return max_late_ms;
}

void BM_MetadataFill(benchmark::State& state) {
  const TempFolder folder;
  const TStringArray paths = WriteSmallFiles(folder);
  for (auto _ : state) {
    std::unique_ptr<TFileListView> view = ListShowingTextStatistics();
    view->AddFiles(paths, false);
    stalls_ms.push_back(MaxStallWhileFilling(*view));
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}

BENCHMARK(BM_MetadataFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  TBenchApplication application(argc, argv);
  RunBenchmarksAndCollect(argc, argv);
  std::sort(stalls_ms.begin(), stalls_ms.end());
  const double median = stalls_ms.empty() ? 0 : stalls_ms[stalls_ms.size() / 2];
  char line[96];
  std::snprintf(line, sizeof line, "metadata fill max GUI stall ms: %.1f", median);
  PrintSummaryLine(line);
  return 0;
}

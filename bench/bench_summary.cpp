#include "bench_summary.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // No colour: the output goes to a log that bench/run.sh reads.
  explicit CollectingReporter(std::map<std::string, BenchResult>& results)
      : ConsoleReporter(OO_Tabular), results_(results) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
      BenchResult result;
      result.seconds_per_iteration = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      auto bytes = run.counters.find("bytes_per_second");
      if (bytes != run.counters.end()) result.bytes_per_second = bytes->second;
      results_[run.run_name.str()] = result;
    }
  }

 private:
  std::map<std::string, BenchResult>& results_;
};

}  // namespace

std::map<std::string, BenchResult> RunBenchmarksAndCollect(int argc, char** argv) {
  std::map<std::string, BenchResult> results;
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter(results);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return results;
}

void PrintSummaryLine(const std::string& line) {
  std::printf("SUMMARY: %s\n", line.c_str());
  std::fflush(stdout);
}

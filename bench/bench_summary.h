#pragma once
// Shared main-loop support for the benchmarks: runs the registered benchmarks,
// keeps their results by name, and prints the summary lines bench/run.sh collects.
#include <map>
#include <string>

struct BenchResult {
  double seconds_per_iteration = 0;  // real time
  double bytes_per_second = 0;       // 0 when the benchmark set no byte count
};

// Runs every registered benchmark (honouring the usual --benchmark_* flags) and
// returns the results keyed by benchmark name.
std::map<std::string, BenchResult> RunBenchmarksAndCollect(int argc, char** argv);

// Prints one summary line; bench/run.sh shows these lines and nothing else.
void PrintSummaryLine(const std::string& line);

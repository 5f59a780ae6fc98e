#pragma once
// Shared main-loop support for the benchmarks: runs the registered benchmarks,
// keeps their results by name, and prints the summary lines bench/run.sh collects.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct BenchResult {
  double seconds_per_iteration = 0;  // real time
  double bytes_per_second = 0;       // 0 when the benchmark set no byte count
};

// Runs every registered benchmark (honouring the usual --benchmark_* flags) and
// returns the results keyed by benchmark name.
std::map<std::string, BenchResult> RunBenchmarksAndCollect(int argc, char** argv);

// Prints one summary line; bench/run.sh shows these lines and nothing else.
void PrintSummaryLine(const std::string& line);

// Seconds per iteration of the benchmark whose name starts with `name` + "/"; 0 when none ran.
double SecondsOf(const std::map<std::string, BenchResult>& results, const std::string& name);

// Prints "label: X", X being the time of benchmark `over` divided by that of `under` (0 when
// `under` did not run).
void PrintTimeRatio(const std::map<std::string, BenchResult>& results, const std::string& label,
                    const std::string& over, const std::string& under);

// Runs a program and waits for it; standard output goes to `output` when one is given; with
// `c_locale` it runs under LC_ALL=C. Throws when it cannot start or does not succeed.
void RunProgram(std::vector<std::string> arguments, const std::string& output = {}, bool c_locale = false);

// Runs a program as RunProgram does and gives its peak resident size in bytes. GNU time
// measures it: a program started from this process would count this process's own peak too.
size_t PeakResidentBytesOf(std::vector<std::string> arguments);

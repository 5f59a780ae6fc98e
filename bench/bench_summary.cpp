/*
 * Runs the benchmarks through a console reporter that also files each kept result in a map by run
 * name, and turns that map into the summary figures. Look-ups go by name prefix, so printing a
 * ratio needs a finished collection. A second part starts child programs with posix_spawn and
 * waits for them; the peak-memory measurement is built on it, wrapping the command in `time` and
 * reading back a report file.
 */
#include "bench_summary.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // No colour: the output goes to a log that bench/run.sh reads.
  explicit CollectingReporter(std::map<std::string, BenchResult>& results)
      : ConsoleReporter(OO_Tabular), results_(results) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Repetitions share one run name, so each overwrites the last in the map; the median,
      // reported after them, is what stays. Mean, deviation and other aggregates are skipped, or
      // they would replace it.
      if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
      BenchResult result;
      // The adjusted time is in the run's own unit: 250 at milliseconds, divided by 1000, gives
      // 0.25 s.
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

double SecondsOf(const std::map<std::string, BenchResult>& results, const std::string& name) {
  // The slash keeps "BM_Sort" from matching "BM_SortRows/..."; a run name without any suffix is
  // not found either.
  for (const auto& [run_name, result] : results)
    if (run_name.starts_with(name + "/")) return result.seconds_per_iteration;
  return 0;
}

void PrintTimeRatio(const std::map<std::string, BenchResult>& results, const std::string& label,
                    const std::string& over, const std::string& under) {
  const double below = SecondsOf(results, under);
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.2f", below > 0 ? SecondsOf(results, over) / below : 0);
  PrintSummaryLine(label + ": " + ratio);
}

namespace {

std::vector<char*> EnvironmentWithCLocale(bool c_locale) {
  // Static because the returned vector holds bare pointers, which must stay valid after the
  // return. The other entries point into this process's own environment.
  static std::string c_locale_entry = "LC_ALL=C";
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (!c_locale || std::strncmp(*e, "LC_ALL=", 7) != 0) env.push_back(*e);
  if (c_locale) env.push_back(c_locale_entry.data());
  env.push_back(nullptr);
  return env;
}

}  // namespace

void RunProgram(std::vector<std::string> arguments, const std::string& output, bool c_locale) {
  std::vector<char*> argv;
  // The pointers refer to the strings in `arguments`, which must stay unchanged until the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty())
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> env = EnvironmentWithCLocale(c_locale);
  pid_t pid = 0;
  // Searches PATH for the program and returns an error number instead of setting errno.
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code, so WIFEXITED is tested first; both cases count as
  // failure.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
}

size_t PeakResidentBytesOf(std::vector<std::string> arguments) {
  // A writable array, since mkstemp replaces the X's in place.
  char report[] = "/tmp/textconv-bench-peak-XXXXXX";
  const int fd = mkstemp(report);
  if (fd < 0) throw std::runtime_error("cannot make a file for the peak");
  close(fd);
  arguments.insert(arguments.begin(), {"time", "-f", "%M", "-o", report});
  RunProgram(std::move(arguments));
  std::ifstream in(report);
  size_t kibibytes = 0;
  in >> kibibytes;
  unlink(report);
  if (kibibytes == 0) throw std::runtime_error("time gave no peak");
  return kibibytes * 1024;
}

// A folder scan of the file list against find doing the same search: 100,000 files in
// 1,000 folders, half of them .txt, with only TXT selected. The list builds its rows and
// shows its progress window as a user's scan does; find's output is read, and both must
// name the same files.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "filelist/widgets/file_list_view.h"
#include "gui_bench_support.h"
#include "support/temp_folder.h"

namespace {

constexpr int kFolderCount = 1000;
constexpr int kFilesPerFolder = 100;
// The four names share the odd-numbered files evenly. None of them is txt, so the filter has to
// drop all of these files.
const char* const kOtherExtensions[] = {"log", "csv", "md", "ini"};

struct TTree {
  TempFolder root;
  TTree() {
    for (int folder = 0; folder < kFolderCount; ++folder) {
      const std::string path = root / ("folder" + std::to_string(folder));
      std::filesystem::create_directory(path);
      for (int file = 0; file < kFilesPerFolder; ++file) {
        // Even numbers become txt; odd ones walk through the other extensions: files 1, 3, 5 and 7
        // give index 0, 1, 2 and 3, and file 9 starts again at log. Each folder so holds 50 txt
        // files.
        const char* ext = file % 2 == 0 ? "txt" : kOtherExtensions[file / 2 % 4];
        WriteBytes(path + "/file" + std::to_string(file) + "." + ext, std::string(file % 40, 'x'));
      }
    }
  }
};

// The first call writes the whole tree and later calls reuse it until the process ends, so callers
// touch it before their timed part.
TTree& Tree() {
  static TTree tree;
  return tree;
}

// The lines a program writes to its standard output.
std::vector<std::string> OutputLines(std::vector<std::string> arguments) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<char*> argv;
  // The pointers refer to the strings of the by-value parameter, which must stay unchanged until
  // the spawn call returns.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to close its own write end: while that is open, read would wait for more data
  // instead of returning 0 once the child has ended.
  close(pipe_ends[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
  std::string text;
  char buffer[1 << 16];
  // Reading to the end comes before waitpid, because a child whose output fills the pipe blocks
  // until someone reads it and would never exit.
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  close(pipe_ends[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
  std::vector<std::string> lines;
  // Only text closed by a newline counts as a line; an unfinished tail is dropped.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::vector<std::string> FindTxt() {
  return OutputLines({"find", Tree().root.path().string(), "-type", "f", "-name", "*.txt"});
}

std::unique_ptr<TFileListView> ScanningList() {
  auto view = std::make_unique<TFileListView>();
  view->Settings().NameFilter.SetSelectedText("txt");
  view->Settings().ShowScanProgress = true;
  view->resize(1000, 700);
  return view;
}

std::vector<std::string> Sorted(std::vector<std::string> paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

void BM_FindTxt(benchmark::State& state) {
  Tree();
  for (auto _ : state) benchmark::DoNotOptimize(FindTxt());
}

void BM_AddFolderTxt(benchmark::State& state) {
  const std::string root = Tree().root.path().string();
  for (auto _ : state) {
    // Building and destroying the list stay outside the measured time; only AddFolder is timed.
    state.PauseTiming();
    std::unique_ptr<TFileListView> view = ScanningList();
    state.ResumeTiming();
    view->AddFolder(root);
    state.PauseTiming();
    // 1000 * 100 / 2 = 50,000 rows are expected as soon as AddFolder returns, so the scan must be
    // complete by then.
    if (view->GetCount() != kFolderCount * kFilesPerFolder / 2) throw std::runtime_error("the scan missed files");
    view.reset();
    state.ResumeTiming();
  }
}

// Wall time is used because find works in a child process, whose CPU time would not show in this
// thread's.
BENCHMARK(BM_FindTxt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7);
BENCHMARK(BM_AddFolderTxt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7);

void CheckSameFiles() {
  std::unique_ptr<TFileListView> view = ScanningList();
  view->AddFolder(Tree().root.path().string());
  std::vector<std::string> listed;
  for (const TFileItem& row : view->List().Items()) listed.push_back(row.FullPath());
  // The two searches may visit folders in different orders, so both lists are sorted first. A path
  // listed twice also counts as a difference.
  if (Sorted(listed) != Sorted(FindTxt())) throw std::runtime_error("the list and find name different files");
}

}  // namespace

int main(int argc, char** argv) {
  TBenchApplication application(argc, argv);
  const auto results = RunBenchmarksAndCollect(argc, argv);
  // A mismatch throws here, so no ratio is printed for searches that found different files.
  CheckSameFiles();
  PrintTimeRatio(results, "scan time vs find", "BM_AddFolderTxt", "BM_FindTxt");
  return 0;
}

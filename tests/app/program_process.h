#pragma once
// The real program run as a process, as a user starts it from a shell: its parameters as
// bytes (a name that is not UTF-8 gets through), an environment of the test's own user
// without any display, and what it writes to its standard output and error. Waiting runs
// the event loop, so that a first instance in the test's own process can answer it.
#include <QCoreApplication>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "text/text_types.h"

extern char** environ;

inline std::string ProgramPath() { return TEXTCONV_PROGRAM; }

// The variables of the environment that say where a user's files are, or which display and
// language there are, are the test's: given, or not there at all.
inline std::vector<std::string> ProgramEnvironment(const std::map<std::string, std::string>& given) {
  static const char* const kReplaced[] = {"HOME=", "XDG_", "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                          "LC_ALL=", "LC_MESSAGES=", "LANG="};
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    bool replaced = false;
    for (const char* prefix : kReplaced) replaced = replaced || std::strncmp(*entry, prefix, std::strlen(prefix)) == 0;
    if (!replaced) environment.emplace_back(*entry);
  }
  for (const auto& [name, value] : given) environment.push_back(name + "=" + value);
  return environment;
}

class TProgramProcess {
 public:
  TProgramProcess(const TStringArray& parameters, const std::map<std::string, std::string>& environment,
                  const std::string& working_folder) {
    std::vector<std::string> arguments{ProgramPath()};
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = ProgramEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (output_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (output_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
  }
  ~TProgramProcess() {
    if (!finished_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
    }
  }
  TProgramProcess(const TProgramProcess&) = delete;
  TProgramProcess& operator=(const TProgramProcess&) = delete;

  // True when the program ended within the time; the event loop runs meanwhile.
  bool Wait(int timeout_ms = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!finished_) {
      if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
        finished_ = true;
        break;
      }
      if (std::chrono::steady_clock::now() >= deadline) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(2);
    }
    return true;
  }
  // The exit status, or -1 when the program did not end by exiting.
  int ExitStatus() const { return finished_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }
  bool Running() { return !Wait(0); }
  void Signal(int signal) const { ::kill(pid_, signal); }
  void KillHard() {
    Signal(SIGKILL);
    Wait();
  }
  std::string Output() const { return ReadBytes(output_ / "out"); }
  std::string Errors() const { return ReadBytes(output_ / "err"); }

 private:
  TempFolder output_;
  pid_t pid_ = 0;
  int status_ = 0;
  bool finished_ = false;
};

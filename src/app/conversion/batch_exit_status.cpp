/*
 * Works out a run's exit status, writes its error lines, and turns SIGINT and SIGTERM into a
 * stored request to stop. The handler only records the signal's number, and the run has to poll
 * for it.
 */
#include "app/conversion/batch_exit_status.h"

#include <algorithm>
#include <cstdio>

#include "text/strings/char_conversions.h"

namespace {

constexpr int kSignalStatusBase = 128;
constexpr std::string_view kPathSeparator = ": ";

// A handler may write this type without a torn value; volatile makes each poll read it afresh.
volatile std::sig_atomic_t stop_signal = 0;

void SetDefaultAction(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Only async-signal-safe calls.
void StopHandler(int signal) {
  RequestBatchStop(signal);
  SetDefaultAction(SIGINT);
  SetDefaultAction(SIGTERM);
}

void InstallStopHandler(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = StopHandler;
  // The file being converted must finish: its reads and writes go on rather than fail.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  // Both signals are held back while the handler runs, so a second one takes effect only once the
  // default actions are in place.
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(signal, &action, &previous);
}

}  // namespace

int SignalExitStatus(int signal) { return kSignalStatusBase + signal; }

int BatchExitStatus(const TIntegerArray& row_statuses, bool ended_by_exception, int stop_signal) {
  // The parameter hides the file's variable of the same name: only the number passed in counts.
  // With no signal, no exception and no rows, the run succeeded.
  if (stop_signal != 0) return SignalExitStatus(stop_signal);
  if (ended_by_exception || std::any_of(row_statuses.begin(), row_statuses.end(), IsFailedStatus)) return kExitFailed;
  return kExitSucceeded;
}

std::string FailedFileLine(std::string_view path, std::string_view status_text) {
  std::string line(path);
  line.append(kPathSeparator).append(status_text);
  return line;
}

void WriteErrorLine(std::string_view line) {
  // Written by length, since a view need not end in a zero byte.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

int BatchStopSignal() noexcept { return stop_signal; }

void RequestBatchStop(int signal) noexcept { stop_signal = signal; }

void ClearBatchStop() noexcept { stop_signal = 0; }

TBatchStopHandlers::TBatchStopHandlers() {
  InstallStopHandler(SIGINT, previous_interrupt_);
  InstallStopHandler(SIGTERM, previous_terminate_);
}

TBatchStopHandlers::~TBatchStopHandlers() {
  // The stored signal is left alone, so it can still be read after the handlers are gone.
  sigaction(SIGINT, &previous_interrupt_, nullptr);
  sigaction(SIGTERM, &previous_terminate_, nullptr);
}

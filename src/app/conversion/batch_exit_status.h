#pragma once
// How an unattended batch run ends: its exit status, the lines it writes to standard error
// (one per failed file, the path as its bytes), and the stop that SIGINT and SIGTERM ask
// for, which the run takes after the file it is converting.
#include <csignal>
#include <string>
#include <string_view>

#include "text/text_types.h"

inline constexpr int kExitSucceeded = 0;  // every row below 4
inline constexpr int kExitFailed = 1;     // a row failed, or an error ended the run
inline constexpr int kExitUsage = 2;      // the command line cannot run; nothing was converted

// Begins the program's lines about itself on standard error.
inline constexpr std::string_view kDiagnosticPrefix = "textconv: ";

// 128 + the signal's number, as shells report a program ended by it (SIGINT 130, SIGTERM 143).
int SignalExitStatus(int signal);
// A stop asked for by a signal decides first, then an error that ended the run, then the rows.
int BatchExitStatus(const TIntegerArray& row_statuses, bool ended_by_exception, int stop_signal);

// "path: status text", without a line break.
std::string FailedFileLine(std::string_view path, std::string_view status_text);
// The line and a line break on standard error, its bytes as they are.
void WriteErrorLine(std::string_view line);

// The signal that asked the run to stop; 0 while none did. Safe to ask inside a handler.
int BatchStopSignal() noexcept;
void RequestBatchStop(int signal) noexcept;
void ClearBatchStop() noexcept;

// While it lives, SIGINT and SIGTERM ask for the stop instead of ending the program. The
// first one also gives both signals their default action back, so a second one ends the
// program at once (the safe writer leaves no half-written target behind). The previous
// actions are put back afterwards.
class TBatchStopHandlers {
 public:
  TBatchStopHandlers();
  ~TBatchStopHandlers();
  TBatchStopHandlers(const TBatchStopHandlers&) = delete;
  TBatchStopHandlers& operator=(const TBatchStopHandlers&) = delete;

 private:
  struct sigaction previous_interrupt_ {};
  struct sigaction previous_terminate_ {};
};

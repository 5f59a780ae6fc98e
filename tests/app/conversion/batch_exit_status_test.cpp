/*
 * Covers how a batch run ends: the exit status worked out from row statuses, an error and a stop
 * signal, and the handlers that record such a signal. The recorded signal belongs to the whole
 * process and outlives the handler object, so the signal tests clear it before and after.
 */
#include "app/conversion/batch_exit_status.h"

#include <gtest/gtest.h>

#include <csignal>

#include "text/text_types.h"

namespace {

// A null new action makes sigaction report the current one without changing it.
struct sigaction ActionOf(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action;
}

void (*HandlerOf(int signal))(int) { return ActionOf(signal).sa_handler; }

}  // namespace

// A signal outranks both an error and failed rows, and gives 128 plus its number: SIGINT is 2,
// hence 130, and SIGTERM is 15, hence 143.
TEST(BatchExitStatus, ExitStatusOfARun) {
  struct Case {
    TIntegerArray statuses;
    bool exception;
    int signal;
    int expected;
  } cases[] = {
      {{}, false, 0, 0},                                             // an empty list converts nothing and succeeds
      {{jsWritten, jsUnchanged, jsNothingWritten}, false, 0, 0},     // every row below 4
      {{jsWritten, 4}, false, 0, 1},                                 // 4 is the first failure
      {{jsWritten, jsWriteFailed}, false, 0, 1},
      {{jsSourceMissing}, false, 0, 1},
      {{jsWritten}, true, 0, 1},                                     // an error ended the run
      {{jsWritten, jsWriteFailed}, true, SIGINT, 130},               // the stop decides
      {{jsWritten}, false, SIGTERM, 143},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BatchExitStatus(c.statuses, c.exception, c.signal), c.expected)
        << c.statuses.size() << " rows, exception " << c.exception << ", signal " << c.signal;
  }
  EXPECT_EQ(SignalExitStatus(SIGINT), 130);
  EXPECT_EQ(SignalExitStatus(SIGTERM), 143);
}

TEST(BatchExitStatus, FailedFileLineKeepsThePathsBytes) {
  EXPECT_EQ(FailedFileLine("/w/\xFF\xFE.txt", "Attention: writing failed"), "/w/\xFF\xFE.txt: Attention: writing failed");
}

TEST(BatchExitStatus, SignalsAskForTheStopAndASecondOneEndsTheProgram) {
  ClearBatchStop();
  const auto interrupt_before = HandlerOf(SIGINT);
  const auto terminate_before = HandlerOf(SIGTERM);
  {
    const TBatchStopHandlers handlers;
    EXPECT_EQ(BatchStopSignal(), 0);
    // The file being converted when the signal comes must not see its reads or writes fail.
    EXPECT_NE(ActionOf(SIGINT).sa_flags & SA_RESTART, 0);
    EXPECT_NE(ActionOf(SIGTERM).sa_flags & SA_RESTART, 0);
    // raise() returns after the handler has run, so the next lines see its effect: the signal is
    // recorded and both handlers are back at the default, where a second signal ends the process.
    std::raise(SIGTERM);
    EXPECT_EQ(BatchStopSignal(), SIGTERM);
    EXPECT_EQ(HandlerOf(SIGINT), SIG_DFL);
    EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
  }
  EXPECT_EQ(HandlerOf(SIGINT), interrupt_before);
  EXPECT_EQ(HandlerOf(SIGTERM), terminate_before);
  ClearBatchStop();
  EXPECT_EQ(BatchStopSignal(), 0);
}

TEST(BatchExitStatus, AStopInterruptsNothingBeforeItIsAskedFor) {
  ClearBatchStop();
  {
    const TBatchStopHandlers handlers;
    std::raise(SIGINT);
  }
  // Read after the handlers are gone, as a run that reports its status last would do.
  EXPECT_EQ(BatchExitStatus({jsWritten}, false, BatchStopSignal()), 130);
  ClearBatchStop();
}

#pragma once
// An unattended run has nobody to answer a message box: while this lives, what the
// application's error display and the engine's messages would show goes to standard error,
// one prefixed line each, and is counted, so that the run's exit status can say so.
#include <string>

#include "app/startup/application.h"
#include "text/text_message.h"

class TBatchReporting {
 public:
  TBatchReporting();
  ~TBatchReporting();
  TBatchReporting(const TBatchReporting&) = delete;
  TBatchReporting& operator=(const TBatchReporting&) = delete;

  // The prefixed line on standard error, counted.
  void WriteError(const std::string& message);
  int ErrorCount() const { return error_count_; }

 private:
  TErrorDisplay previous_display_;
  TTextMessageHandler previous_handler_;
  int error_count_ = 0;
};

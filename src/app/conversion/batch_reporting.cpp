/*
 * Redirects the application's error display and the text message handler to one counting writer,
 * then restores both on destruction.
 */
#include "app/conversion/batch_reporting.h"

#include <utility>

#include "app/conversion/batch_exit_status.h"

TBatchReporting::TBatchReporting() {
  // Both hooks hold this object's address, so it must outlive their use. Without an application
  // only the message handler is replaced.
  auto write = [this](const std::string& message) { WriteError(message); };
  if (TApplication* application = TApplication::Instance()) {
    previous_display_ = application->ErrorDisplay();
    application->SetErrorDisplay(write);
  }
  previous_handler_ = SetTextMessageHandler(write);
}

TBatchReporting::~TBatchReporting() {
  SetTextMessageHandler(std::move(previous_handler_));
  if (TApplication* application = TApplication::Instance()) application->SetErrorDisplay(std::move(previous_display_));
}

void TBatchReporting::WriteError(const std::string& message) {
  ++error_count_;
  WriteErrorLine(std::string(kDiagnosticPrefix) + message);
}

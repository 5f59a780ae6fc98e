/*
 * Passes messages to one process-wide handler, which is never empty because standard error stands
 * in for an empty one before it is stored.
 */
#include "text/text_message.h"

#include <iostream>
#include <utility>

namespace {

void WriteToStandardError(const std::string& text) { std::cerr << text << '\n'; }

TTextMessageHandler& CurrentHandler() {
  // Created on first use, so messages work even during static initialization.
  static TTextMessageHandler handler = WriteToStandardError;
  return handler;
}

}  // namespace

void ShowTextMessage(const std::string& text) { CurrentHandler()(text); }

TTextMessageHandler SetTextMessageHandler(TTextMessageHandler handler) {
  if (!handler) handler = WriteToStandardError;
  return std::exchange(CurrentHandler(), std::move(handler));
}

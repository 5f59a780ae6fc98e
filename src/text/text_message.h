#pragma once
// Messages to the user from the text engine. The engine has no window of its own:
// the control toolkit installs its dialog as the handler; until then (and in tests
// and unattended runs) messages go to standard error.
#include <functional>
#include <string>

using TTextMessageHandler = std::function<void(const std::string& text)>;

// Shows the text through the installed handler; returns when the handler returns.
void ShowTextMessage(const std::string& text);

// Installs a handler (an empty one restores the default) and gives back the previous one.
TTextMessageHandler SetTextMessageHandler(TTextMessageHandler handler);

#pragma once
// The convert command's information messages and its all-or-selected question, shown as
// plain message boxes until the program's own message and choice dialogs take their place.
#include <string>

// The choice dialog's raw results: the first, second or third button. Esc and the window
// button answer as the third button does.
constexpr int kChoiceFirst = 6;
constexpr int kChoiceSecond = 7;
constexpr int kChoiceThird = 3;

void ShowConvertMessage(const std::string& caption, const std::string& text);

int AskConvertChoice(const std::string& caption, const std::string& text, const std::string& first,
                     const std::string& second, const std::string& third);

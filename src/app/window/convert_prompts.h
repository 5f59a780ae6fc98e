#pragma once
// The convert command's information messages (an empty list, no section switched on): a
// message box with the information icon and an OK button.
#include <string>

void ShowConvertMessage(const std::string& caption, const std::string& text);

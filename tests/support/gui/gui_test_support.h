#pragma once
// What the window's tests share: the bundled font's size and the errors that reached the
// application's error display (recorded instead of shown in a message box).
#include <string>
#include <vector>

constexpr int kTestFontPixelSize = 13;

std::vector<std::string>& RecordedErrors();

#pragma once
// What the code-built dialogs answer: the modal-result numbers that settings and callers
// compare with, and the marker that stands for a text nobody gave.
#include <string_view>

namespace dialogs {

enum TModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrYes = 6,
  mrNo = 7,
  mrNoToAll = 9,
  mrYesToAll = 10,
};

// Passed where a list row has no text in a column; short, and unlike any text a user types.
inline constexpr std::string_view DialogNoValue = "~-~";

}  // namespace dialogs

#pragma once

// Fixed texts that readers put around UIStrings slots. They are the same in
// every language; slot texts that hold a placeholder use exactly these.

namespace lang {

// After captions of menu items and buttons that open a dialog.
inline constexpr const char* kCommandSuffix = "...";

// After row and field labels.
inline constexpr const char* kLabelSuffix = ":";

// Between two slots shown as one caption (for example a column title).
inline constexpr const char* kJoinText = " - ";

// Between the two parts of a two-part message.
inline constexpr const char* kMessagePartBreak = "\n\n";

// Replaced by the number of selected rows in the convert question (slots 455, 456).
inline constexpr const char* kCountPlaceholder = "%d";

// Removed from slot 116 when it serves as a row status. Slot 116 is also shown
// unchanged as a message, so no slot text holds this placeholder.
inline constexpr const char* kStatusRemovedPlaceholder = "%s";

}  // namespace lang

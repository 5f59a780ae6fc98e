#pragma once
// Fixed texts of the job's operations.
#include <string_view>

#include "text/text_types.h"

// Goes between joined lines, between a line number and its line, and before capitals
// that the split-capitals conversion separates. One character wide, so numbered and
// unnumbered lines stay aligned.
inline constexpr std::string_view kJobSeparatorText = " ";

// Wrapping cuts lines after one of these bytes where it can.
inline const TCharSet kWrapBreakChars = [] {
  TCharSet chars;
  for (unsigned char c : std::string_view(" \t-,;")) chars.set(c);
  return chars;
}();

// What the document's comment removal puts in place of each comment.
inline constexpr std::string_view kDocumentEditReplacement = "";
// Cuts the document selection's list of tag names.
inline constexpr std::string_view kDocumentListSeparator = ",";

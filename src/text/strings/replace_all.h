#pragma once
// Exact, byte-wise replace of every occurrence; the engine's inner-loop workhorse.
#include <string>
#include <string_view>

// Text with every occurrence of old_text replaced by new_text. Matches are taken
// from the input only, leftmost first and never overlapping; an empty old_text
// leaves the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text);

// text = ReplaceAll(text, old_text, new_text), in the text's own buffer when new_text is not
// longer than old_text: matches are found ahead of what has been written. Neither old_text
// nor new_text may point into text.
void ReplaceAllInPlace(std::string& text, std::string_view old_text, std::string_view new_text);

/*
 * Converts between the markup-special characters and their escape texts, both directions using
 * kMarkupEscapes. Each copies the stretches between hits into a new string and replaces the
 * caller's text only at the end, so a text without hits stays untouched.
 */
#include "text/markup/markup_escapes.h"

namespace {

// Must hold the same characters as kMarkupEscapes: for one missing there, EscapeOf returns an
// empty view and the character would vanish.
constexpr std::string_view kSpecialChars = "&<>'\"";

std::string_view EscapeOf(char c) {
  for (const TMarkupEscape& escape : kMarkupEscapes)
    if (escape.character == c) return escape.text;
  return {};
}

// The escape whose text starts the view, or nullptr.
const TMarkupEscape* EscapeAtStart(std::string_view text) {
  for (const TMarkupEscape& escape : kMarkupEscapes)
    if (text.starts_with(escape.text)) return &escape;
  return nullptr;
}

}  // namespace

bool EscapeMarkupChars(std::string& text) {
  size_t special = text.find_first_of(kSpecialChars);
  if (special == std::string::npos) return false;
  std::string result;
  result.reserve(text.size() + text.size() / 8);
  // Everything before this position has been dealt with. For "a<b", the hit at 1 appends "a" and
  // "&lt;", copied becomes 2, and the tail "b" follows after the loop.
  size_t copied = 0;
  for (; special != std::string::npos; special = text.find_first_of(kSpecialChars, copied)) {
    result.append(text, copied, special - copied);
    result.append(EscapeOf(text[special]));
    copied = special + 1;
  }
  result.append(text, copied);
  text = std::move(result);
  return true;
}

bool UnescapeMarkupChars(std::string& text) {
  const std::string_view view = text;
  std::string result;
  bool changed = false;
  size_t copied = 0;
  for (size_t amp = view.find('&'); amp != std::string_view::npos; amp = view.find('&', amp + 1)) {
    const TMarkupEscape* escape = EscapeAtStart(view.substr(amp));
    // An '&' that starts no known escape stays in the uncopied stretch and is carried over as it
    // is.
    if (escape == nullptr) continue;
    if (!changed) result.reserve(text.size());
    changed = true;
    result.append(view.substr(copied, amp - copied));
    result.push_back(escape->character);
    copied = amp + escape->text.size();
    // The loop adds 1, so the search resumes right behind the escape.
    amp = copied - 1;
  }
  if (!changed) return false;
  result.append(view.substr(copied));
  text = std::move(result);
  return true;
}

#include "text/markup/named_references.h"

#include <algorithm>

namespace {

// The longest name of the list ("CounterClockwiseContourIntegral;").
constexpr size_t kLongestName = 32;

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// How much of the text a name can take: its letters and digits, and a ";" behind them.
size_t LongestCandidate(std::string_view text) {
  size_t length = 0;
  while (length < text.size() && length < kLongestName && IsNameChar(text[length])) ++length;
  if (length < text.size() && length < kLongestName && text[length] == ';') ++length;
  return length;
}

}  // namespace

size_t MatchNamedReference(std::string_view after_ampersand, std::string_view& text) {
  const std::span<const TNamedReference> references = NamedReferences();
  for (size_t length = LongestCandidate(after_ampersand); length > 0; --length) {
    const std::string_view name = after_ampersand.substr(0, length);
    const auto hit = std::lower_bound(references.begin(), references.end(), name,
                                      [](const TNamedReference& reference, std::string_view wanted) {
                                        return reference.name < wanted;
                                      });
    if (hit != references.end() && hit->name == name) {
      text = hit->text;
      return length;
    }
  }
  return 0;
}

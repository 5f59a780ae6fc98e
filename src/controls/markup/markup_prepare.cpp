#include "controls/markup/markup_prepare.h"

#include <array>
#include <initializer_list>

#include "controls/markup/markup_link_target.h"
#include "controls/markup/markup_tags.h"
#include "text/strings/regex_helpers.h"

namespace {

using namespace markup;

constexpr std::string_view kLineBreakPattern = "\\r\\n|\\r|\\n";
// An address ends before punctuation that closes a sentence or a bracket.
constexpr std::string_view kAddressTail = "[^\\s<>\"]*[^\\s<>\".,;:!?)\\]}']";

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) joined += part;
  return joined;
}

// Tags, and links with their text, are skipped whole; what follows is converted.
std::string OutsideTags(std::string_view pattern) {
  return Joined({"(?s)", kLinkPrefix, "[^>]*>.*?", kLinkEnd, "(*SKIP)(*FAIL)|<[^>]*>(*SKIP)(*FAIL)|", pattern});
}

struct TPatternReplacement {
  std::string pattern;
  std::string replacement;
};

// Applied in this order: a full address first, so that its host is no "www." or "ftp." name
// of its own. Bare host names open as web addresses, whatever their first label.
const std::array<TPatternReplacement, 4>& LinkPatterns() {
  static const std::string kLinkToMatch = Joined({kLinkPrefix, "$0>$0", kLinkEnd});
  static const std::array<TPatternReplacement, 4> patterns{{
      {OutsideTags(Joined({"\\bhttps?://", kAddressTail})), kLinkToMatch},
      {OutsideTags("\\b[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+\\b"),
       Joined({kLinkPrefix, kMailLinkScheme, "$0>$0", kLinkEnd})},
      {OutsideTags(Joined({"\\bwww\\.", kAddressTail})), kLinkToMatch},
      // Only a name that starts there: not the "ftp." label inside a longer host name.
      {OutsideTags(Joined({"(?<![\\w.-])ftp\\.", kAddressTail})), kLinkToMatch},
  }};
  return patterns;
}

}  // namespace

std::string PrepareMarkup(std::string_view text, bool convert_line_breaks, bool convert_patterns) {
  std::string prepared(text);
  if (convert_line_breaks) prepared = RegexReplaceAll(prepared, kLineBreakPattern, kParagraphBreak);
  if (convert_patterns) {
    for (const TPatternReplacement& entry : LinkPatterns()) {
      prepared = RegexReplaceAll(prepared, entry.pattern, entry.replacement);
    }
  }
  return prepared;
}

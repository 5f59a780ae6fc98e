/*
 * Searches, splits and replaces with regular expressions in UTF-8 text, using a matcher that works
 * either on bytes or on UTF-16 units. NeedsWideRegex picks the variant from the expression, and
 * for replacing also from the replacement; the searched text has no say, so a plain ASCII
 * expression runs over the bytes of any text. OnChosenVariant converts the inputs, builds a
 * matcher for this one call and hands both to a generic body. Bodies call FindFirst before they
 * read a match or ask for the next one, and turn resulting text back into UTF-8.
 */
#include "text/regex_helpers.h"

#include <vector>

#include "platform/regex_engine.h"
#include "platform/utf8.h"

namespace {

// Groups above this number give nothing in a replacement.
constexpr int kMaxTemplateGroup = 14;
// Negative, because group 0 is a valid reference: the whole match.
constexpr int kNoGroup = -1;

std::string ToUtf8(std::string_view units) { return std::string(units); }
std::string ToUtf8(std::u16string_view units) { return Utf16ToUtf8(units); }

template <class CharT>
std::basic_string<CharT> FromUtf8(std::string_view text) {
  // The branch has to be chosen at compile time, since each one returns a string type that fits
  // only its own CharT.
  if constexpr (sizeof(CharT) == 1) return std::string(text);
  else return Utf8ToUtf16(text);
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// A replacement template, parsed once per call: literal text, then a group reference.
template <class CharT>
class TReplacementTemplate {
  using TView = std::basic_string_view<CharT>;
  // The literal comes first, then the group if there is one: "a$1b" becomes "a" with group 1, then
  // "b" with no group.
  struct TPart {
    std::basic_string<CharT> literal;
    int group = kNoGroup;
  };

 public:
  explicit TReplacementTemplate(TView text) {
    // ParseAt writes to the last part, so one must exist before the first call.
    parts_.emplace_back();
    for (size_t pos = 0; pos < text.size();) pos = ParseAt(text, pos);
  }

  void AppendTo(std::basic_string<CharT>& out, const TRegexMatcher<CharT>& match, TView subject) const {
    for (const TPart& part : parts_) {
      out += part.literal;
      size_t start, end;
      // The spans are offsets into the text the matcher searched, so the subject must be that same
      // text. A group without a span adds nothing.
      if (part.group != kNoGroup && match.GroupSpan(part.group, start, end)) out.append(subject, start, end - start);
    }
  }

 private:
  // Reads the template element at pos and returns the position behind it.
  size_t ParseAt(TView text, size_t pos) {
    // Takes the next unit literally: "\$1" gives "$1", and "\n" gives the letter n. A backslash at
    // the very end is copied.
    if (text[pos] == '\\' && pos + 1 < text.size()) {
      parts_.back().literal += text[pos + 1];
      return pos + 2;
    }
    if (text[pos] == '$') {
      int group = kNoGroup;
      size_t behind = ParseReference(text, pos + 1, group);
      // An unchanged position means that no reference follows, and the "$" is then copied as text.
      if (behind != pos + 1) {
        parts_.back().group = group;
        parts_.emplace_back();
        return behind;
      }
    }
    parts_.back().literal += text[pos];
    return pos + 1;
  }

  // After a "$": "&", digits, or digits in braces. Returns `from` when none is there.
  static size_t ParseReference(TView text, size_t from, int& group) {
    if (from < text.size() && text[from] == '&') {
      group = 0;
      return from + 1;
    }
    bool braced = from < text.size() && text[from] == '{';
    size_t digits_start = braced ? from + 1 : from;
    size_t pos = digits_start;
    int number = 0;
    // The number stops growing once it is above the limit, so it stays below 150 however many
    // digits follow, yet all digits are consumed. "$10" is group 10; "${1}0" is group 1 followed
    // by a zero.
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
      if (number <= kMaxTemplateGroup) number = number * 10 + (text[pos] - '0');
    if (pos == digits_start) return from;
    if (braced) {
      if (pos >= text.size() || text[pos] != '}') return from;
      ++pos;
    }
    // A number that is too high still counts as read: "$15" vanishes from the output instead of
    // giving group 1 and a "5".
    group = number <= kMaxTemplateGroup ? number : kNoGroup;
    return pos;
  }

  std::vector<TPart> parts_;
};

// Runs `body`(matcher, subject) on the variant that `chooser` asks for.
template <class Body>
auto OnChosenVariant(std::string_view chooser, std::string_view text, std::string_view expression, Body body) {
  if (NeedsWideRegex(chooser)) {
    // The subject is a view of this local string, so a body must return values that own their
    // data. Both variants must also return the same type.
    std::u16string wide_text = Utf8ToUtf16(text);
    TRegexMatcher<char16_t> matcher(Utf8ToUtf16(expression));
    return body(matcher, std::u16string_view(wide_text));
  }
  TRegexMatcher<char> matcher(expression);
  return body(matcher, text);
}

}  // namespace

bool NeedsWideRegex(std::string_view text) {
  // Most control bytes ask for the wide variant just as non-ASCII bytes do; tab, LF, CR and 0x1A
  // do not.
  for (unsigned char byte : text)
    if (byte >= 0x80 || (byte < 0x20 && byte != 0x09 && byte != 0x0A && byte != 0x0D && byte != 0x1A)) return true;
  return false;
}

std::string RegexReplaceAll(std::string_view text, std::string_view expression, std::string_view replacement) {
  // Such an expression never reaches the matcher.
  if (!expression.empty() && expression.back() == '[') return std::string(text);
  std::string chooser = std::string(expression) + std::string(replacement);
  return OnChosenVariant(chooser, text, expression, [replacement](auto& matcher, auto subject) {
    using CharT = typename decltype(subject)::value_type;
    if (!matcher.FindFirst(subject)) return ToUtf8(subject);
    TReplacementTemplate<CharT> pattern(FromUtf8<CharT>(replacement));
    std::basic_string<CharT> result;
    result.reserve(subject.size());
    size_t pos = 0;
    // For "a1b2", expression "[0-9]" and replacement "<$&>": "a" and "<1>" are appended and pos
    // becomes 2, then "b" and "<2>" with pos 4, which leaves an empty rest.
    do {
      result.append(subject, pos, matcher.MatchStart() - pos);
      pattern.AppendTo(result, matcher, subject);
      pos = matcher.MatchEnd();
    } while (matcher.FindNext());
    result.append(subject.substr(pos));
    return ToUtf8(result);
  });
}

size_t RegexSplit(TStringArray& pieces, std::string_view expression, std::string_view text, bool match_at_start,
                  bool match_at_end) {
  pieces.clear();
  OnChosenVariant(expression, text, expression, [&](auto& matcher, auto subject) {
    size_t pos = 0;
    for (bool found = matcher.FindFirst(subject); found; found = matcher.FindNext()) {
      // Splitting "a,b" at "," gives "a" and "b"; with match_at_end "a," and "b"; with
      // match_at_start "a" and ",b"; with both flags the comma is in both pieces.
      size_t piece_end = match_at_end ? matcher.MatchEnd() : matcher.MatchStart();
      pieces.push_back(ToUtf8(subject.substr(pos, piece_end - pos)));
      pos = match_at_start ? matcher.MatchStart() : matcher.MatchEnd();
    }
    // Added even when empty, so there is one piece more than there are matches, and a text without
    // a match comes back whole.
    pieces.push_back(ToUtf8(subject.substr(pos)));
  });
  return pieces.size();
}

size_t RegexMatchPos(std::string_view text, std::string_view expression) {
  return OnChosenVariant(expression, text, expression, [](auto& matcher, auto subject) -> size_t {
    // Counted from 1, so that 0 can mean no match. The unit is that of the variant: "a" in "éa" is
    // at 3, because "é" takes two bytes.
    return matcher.FindFirst(subject) ? matcher.MatchStart() + 1 : 0;
  });
}

bool RegexContains(std::string_view text, std::string_view expression) {
  return OnChosenVariant(expression, text, expression,
                         [](auto& matcher, auto subject) { return matcher.FindFirst(subject); });
}

bool RegexFullMatch(std::string_view text, std::string_view expression) {
  return OnChosenVariant(expression, text, expression, [](auto& matcher, auto subject) {
    // Only the first match is measured, and its end and the subject's size are in the same units
    // in either variant.
    return matcher.FindFirst(subject) && matcher.MatchStart() == 0 && matcher.MatchEnd() == subject.size();
  });
}

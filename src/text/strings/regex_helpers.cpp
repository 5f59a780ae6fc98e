#include "text/strings/regex_helpers.h"

#include <vector>

#include "platform/regex_engine.h"
#include "platform/utf8.h"

namespace {

// Groups above this number give nothing in a replacement.
constexpr int kMaxTemplateGroup = 14;
constexpr int kNoGroup = -1;

void AppendAsUtf8(std::string& out, std::string_view units) { out += units; }
void AppendAsUtf8(std::string& out, std::u16string_view units) { out += Utf16ToUtf8(units); }

// Byte offsets in the UTF-8 text for offsets in the units the matcher counts, asked
// for in increasing order. Slices of the text are taken from its own bytes, so that
// bytes outside the matches come back unchanged in both variants.
template <class CharT>
class TByteOffsets {
 public:
  explicit TByteOffsets(std::string_view) {}
  size_t operator()(size_t offset) const { return offset; }
};

template <>
class TByteOffsets<char16_t> {
 public:
  explicit TByteOffsets(std::string_view text) : text_(text) {}
  // Walks as Utf8ToUtf16 does: one unit per character below U+10000 or invalid run, two above.
  size_t operator()(size_t unit_offset) {
    while (unit_ < unit_offset && byte_ < text_.size()) {
      Utf8Decoded character = DecodeUtf8Char(text_, byte_);
      byte_ += character.length;
      unit_ += character.code_point >= 0x10000 ? 2 : 1;
    }
    return byte_;
  }

 private:
  std::string_view text_;
  size_t unit_ = 0;
  size_t byte_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A replacement template, parsed once per call: literal text, then a group reference.
class TReplacementTemplate {
  struct TPart {
    std::string literal;
    int group = kNoGroup;
  };

 public:
  explicit TReplacementTemplate(std::string_view text) {
    parts_.emplace_back();
    for (size_t pos = 0; pos < text.size();) pos = ParseAt(text, pos);
  }

  template <class CharT>
  void AppendTo(std::string& out, const TRegexMatcher<CharT>& match, std::basic_string_view<CharT> subject) const {
    for (const TPart& part : parts_) {
      out += part.literal;
      size_t start, end;
      if (part.group != kNoGroup && match.GroupSpan(part.group, start, end))
        AppendAsUtf8(out, subject.substr(start, end - start));
    }
  }

 private:
  // Reads the template element at pos and returns the position behind it.
  size_t ParseAt(std::string_view text, size_t pos) {
    if (text[pos] == '\\' && pos + 1 < text.size()) {
      parts_.back().literal += text[pos + 1];
      return pos + 2;
    }
    if (text[pos] == '$') {
      int group = kNoGroup;
      size_t behind = ParseReference(text, pos + 1, group);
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
  static size_t ParseReference(std::string_view text, size_t from, int& group) {
    if (from < text.size() && text[from] == '&') {
      group = 0;
      return from + 1;
    }
    bool braced = from < text.size() && text[from] == '{';
    size_t digits_start = braced ? from + 1 : from;
    size_t pos = digits_start;
    int number = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
      if (number <= kMaxTemplateGroup) number = number * 10 + (text[pos] - '0');
    if (pos == digits_start) return from;
    if (braced) {
      if (pos >= text.size() || text[pos] != '}') return from;
      ++pos;
    }
    group = number <= kMaxTemplateGroup ? number : kNoGroup;
    return pos;
  }

  std::vector<TPart> parts_;
};

// Runs `body`(matcher, subject) on the UTF-16 variant when `wide`, else on the bytes.
template <class Body>
auto OnChosenVariant(bool wide, std::string_view text, std::string_view expression, Body body) {
  if (wide) {
    std::u16string wide_text = Utf8ToUtf16(text);
    TRegexMatcher<char16_t> matcher(Utf8ToUtf16(expression));
    return body(matcher, std::u16string_view(wide_text));
  }
  TRegexMatcher<char> matcher(expression);
  return body(matcher, text);
}

}  // namespace

bool NeedsWideRegex(std::string_view text) {
  for (unsigned char byte : text)
    if (byte >= 0x80 || (byte < 0x20 && byte != 0x09 && byte != 0x0A && byte != 0x0D && byte != 0x1A)) return true;
  return false;
}

std::string RegexReplaceAll(std::string_view text, std::string_view expression, std::string_view replacement) {
  if (!expression.empty() && expression.back() == '[') return std::string(text);
  // As if the expression and the replacement were joined.
  const bool wide = NeedsWideRegex(expression) || NeedsWideRegex(replacement);
  return OnChosenVariant(wide, text, expression, [text, replacement](auto& matcher, auto subject) {
    using CharT = typename decltype(subject)::value_type;
    if (!matcher.FindFirst(subject)) return std::string(text);
    const TReplacementTemplate pattern(replacement);
    TByteOffsets<CharT> byte_offset(text);
    std::string result;
    result.reserve(text.size());
    size_t pos = 0;
    do {
      size_t match_start = byte_offset(matcher.MatchStart());
      result.append(text, pos, match_start - pos);
      pattern.AppendTo(result, matcher, subject);
      pos = byte_offset(matcher.MatchEnd());
    } while (matcher.FindNext());
    result.append(text.substr(pos));
    return result;
  });
}

size_t RegexSplit(TStringArray& pieces, std::string_view expression, std::string_view text, bool match_at_start,
                  bool match_at_end) {
  pieces.clear();
  OnChosenVariant(NeedsWideRegex(expression), text, expression, [&](auto& matcher, auto subject) {
    using CharT = typename decltype(subject)::value_type;
    TByteOffsets<CharT> byte_offset(text);
    size_t pos = 0;
    for (bool found = matcher.FindFirst(subject); found; found = matcher.FindNext()) {
      size_t match_start = byte_offset(matcher.MatchStart());
      size_t match_end = byte_offset(matcher.MatchEnd());
      size_t piece_end = match_at_end ? match_end : match_start;
      pieces.emplace_back(text.substr(pos, piece_end - pos));
      pos = match_at_start ? match_start : match_end;
    }
    pieces.emplace_back(text.substr(pos));
  });
  return pieces.size();
}

size_t RegexMatchPos(std::string_view text, std::string_view expression) {
  return OnChosenVariant(NeedsWideRegex(expression), text, expression, [](auto& matcher, auto subject) -> size_t {
    return matcher.FindFirst(subject) ? matcher.MatchStart() + 1 : 0;
  });
}

bool RegexContains(std::string_view text, std::string_view expression) {
  return OnChosenVariant(NeedsWideRegex(expression), text, expression,
                         [](auto& matcher, auto subject) { return matcher.FindFirst(subject); });
}

bool RegexFullMatch(std::string_view text, std::string_view expression) {
  return OnChosenVariant(NeedsWideRegex(expression), text, expression, [](auto& matcher, auto subject) {
    return matcher.FindFirst(subject) && matcher.MatchStart() == 0 && matcher.MatchEnd() == subject.size();
  });
}

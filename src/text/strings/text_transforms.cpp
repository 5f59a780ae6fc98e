/*
 * Builds a new text from the given one, or measures it, in free functions that share no state.
 * Trimming, padding and wrapping respect UTF-8 characters, while squeezing, word counting and
 * filtering go byte by byte, which works because the bytes they look for are ASCII and never occur
 * inside a longer character. Wrapping runs in stages: WrapToWidth hands a line to WrapLine, which
 * maps characters to byte offsets, asks NextPieceLength for each cut and trims the piece, and
 * SplitLines then turns the joined result back into lines.
 */
#include "text/strings/text_transforms.h"

#include <algorithm>
#include <vector>

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/strings/text_split.h"
#include "text/strings/trim.h"

namespace {

bool InSet(const TCharSet& chars, char ch) { return chars.test(static_cast<unsigned char>(ch)); }

// Whether the byte at pos is a character of its own: ASCII, or a byte that belongs to
// no well-formed sequence. Bytes of longer characters are never in a set.
bool IsSingleByteCharacter(std::string_view text, size_t pos) {
  if (static_cast<unsigned char>(text[pos]) < 0x80) return true;
  // A UTF-8 character has at most four bytes, so one that covers pos starts no more than three
  // bytes before it. In "é" (C3 A9) the second byte is covered by the two-byte character at 0,
  // since 0 + 2 > 1; trimming A9 alone would leave half a character.
  const size_t first_lead = pos >= 3 ? pos - 3 : 0;
  for (size_t lead = first_lead; lead <= pos; ++lead) {
    Utf8Decoded decoded = DecodeUtf8Char(text, lead);
    if (decoded.valid && decoded.length > 1 && lead + decoded.length > pos) return false;
  }
  return true;
}

bool TrimmableAt(std::string_view text, size_t pos, const TCharSet& chars) {
  return InSet(chars, text[pos]) && IsSingleByteCharacter(text, pos);
}

bool IsAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsWordSeparator(char ch) {
  return ch == '\n' || ch == '\r' || ch == ' ' || ch == '!' || ch == '.' || ch == '?';
}

std::string_view LineBreakOf(std::string_view text) {
  if (text.find("\r\n") != std::string_view::npos) return "\r\n";
  if (text.find('\r') != std::string_view::npos) return "\r";
  return "\n";
}

// Byte offsets of the characters of the text, and its length at the end.
std::vector<size_t> CharacterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t pos = 0; pos < text.size(); pos += DecodeUtf8Char(text, pos).length) starts.push_back(pos);
  // The closing entry lets starts[i + 1] - starts[i] give the byte length of the last character
  // too; the empty text gives just {0}.
  starts.push_back(text.size());
  return starts;
}

// A character is in a set only when it is a single byte.
bool CharacterInSet(std::string_view text, const std::vector<size_t>& starts, size_t index, const TCharSet& chars) {
  return starts[index + 1] - starts[index] == 1 && InSet(chars, text[starts[index]]);
}

// Number of characters of the next piece from character i (count characters in all).
size_t NextPieceLength(std::string_view text, const std::vector<size_t>& starts, size_t i, size_t width,
                       const TCharSet& chars) {
  const size_t count = starts.size() - 1;
  if (count - i <= width) return count - i;
  // e walks back from the last character that fits to the nearest one in the set. For "ab cd ef",
  // width 4 and a space in the set, e goes from 3 to 2 and the piece is the 3 characters "ab ". A
  // set character at i itself is not considered: e stops there and the piece gets the full width.
  size_t e = i + width - 1;
  while (e > i && !CharacterInSet(text, starts, e, chars)) --e;
  return e > i ? e - i + 1 : width;
}

}  // namespace

std::string TrimRightChars(std::string_view text, const TCharSet& chars) {
  size_t end = text.size();
  while (end > 0 && TrimmableAt(text, end - 1, chars)) --end;
  return std::string(text.substr(0, end));
}

std::string TrimChars(std::string_view text, const TCharSet& chars) {
  std::string right_trimmed = TrimRightChars(text, chars);
  size_t start = 0;
  while (start < right_trimmed.size() && TrimmableAt(right_trimmed, start, chars)) ++start;
  return right_trimmed.substr(start);
}

std::string SqueezeSpaces(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  // The look back is into the source, not the result, so the first space of each run is the one
  // that stays.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' || i == 0 || text[i - 1] != ' ') result += text[i];
  return result;
}

std::string SqueezeWhitespace(std::string_view text, bool breaks, bool spaces, bool tabs) {
  const std::string_view line_break = LineBreakOf(text);
  std::string result;
  result.reserve(text.size());
  // Both start true so that blanks or breaks opening the text are dropped. With all three switches
  // on, "a  \n\n b" becomes "a \nb": the blank before the break stays, the one after it goes. A
  // kind that is switched off counts as an ordinary byte and clears both flags.
  bool after_blank = true, after_break = true;
  for (char ch : text) {
    if ((spaces && ch == ' ') || (tabs && ch == '\t')) {
      if (!after_blank) result += ch == ' ' ? kSpaceRunText : kTabRunText;
      after_blank = true;
      after_break = false;
    } else if (breaks && (ch == '\n' || ch == '\r')) {
      if (!after_break) result += line_break;
      after_blank = after_break = true;
    } else {
      result += ch;
      after_blank = after_break = false;
    }
  }
  return result;
}

std::string PadUtf8(std::string_view text, char fill_char, int32_t width) {
  const size_t length = Utf8Length(text);
  // Clamping comes before the cast: a negative width would otherwise become a huge unsigned
  // number.
  const size_t wanted = static_cast<size_t>(std::clamp(width, 0, kMaxPadWidth));
  if (wanted <= length) return std::string(text);
  std::string result(wanted - length, fill_char);
  result.append(text);
  return result;
}

std::string ReplaceUtf8(std::string_view text, std::string_view old_text, std::string_view new_text,
                        TReplaceFlags flags) {
  return StringReplace(text, old_text, new_text, flags);
}

int32_t CountWords(std::string_view text) {
  int32_t words = 0;
  bool in_word = false;
  for (char ch : text) {
    bool separator = IsWordSeparator(ch);
    // A word is counted at its first byte, so "Hi! You?" gives 2 and "a,b" gives 1.
    if (!separator && !in_word) ++words;
    in_word = !separator;
  }
  return words;
}

std::string ExtractFirstNumber(std::string_view text) {
  auto first = std::find_if(text.begin(), text.end(), IsAsciiDigit);
  // Without a digit, first is already the end and the range is empty. "v12.5" gives "12".
  auto last = std::find_if_not(first, text.end(), IsAsciiDigit);
  return std::string(first, last);
}

std::string FilterChars(std::string_view text, bool digits, bool upper, bool lower, bool upper_case_result) {
  std::string kept;
  for (char ch : text)
    if ((digits && IsAsciiDigit(ch)) || (upper && ch >= 'A' && ch <= 'Z') || (lower && ch >= 'a' && ch <= 'z'))
      kept += ch;
  // Upper-casing follows the filter, so "aB1" with just upper switched on gives "B", not "AB".
  return upper_case_result ? AsciiUpperCase(kept) : kept;
}

std::string WrapLine(std::string_view text, int32_t width, const TCharSet& chars, std::string_view line_break) {
  if (width < 1) return std::string(text);
  const std::vector<size_t> starts = CharacterStarts(text);
  const size_t count = starts.size() - 1;
  std::string result;
  for (size_t i = 0; i < count;) {
    // The length is at least 1, as i < count and width >= 1, so the loop moves on at each turn.
    size_t length = NextPieceLength(text, starts, i, static_cast<size_t>(width), chars);
    if (i > 0) result += line_break;
    result += Trim(text.substr(starts[i], starts[i + length] - starts[i]));
    i += length;
  }
  return result;
}

TStringArray WrapToWidth(int32_t width, const TCharSet& chars, const TStringArray& lines) {
  if (width < 1) return lines;
  TStringArray result;
  for (const std::string& line : lines) {
    // A short line holding CRLF must also take the long way, because SplitLines is what cuts it
    // there: "a\r\nb" becomes two lines even at width 10.
    if (Utf8Length(line) <= static_cast<size_t>(width) && line.find("\r\n") == std::string::npos) {
      result.push_back(line);
      continue;
    }
    for (std::string& piece : SplitLines(WrapLine(line, width, chars, "\r\n"))) result.push_back(std::move(piece));
  }
  return result;
}

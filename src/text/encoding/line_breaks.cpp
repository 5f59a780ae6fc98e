/*
 * Finds a text's line-break kind by searching for each kind in a fixed priority, and uses the
 * characters from that same table to split the text or count breaks.
 */
#include "text/encoding/line_breaks.h"

#include <array>

#include "text/strings/text_split.h"

namespace {

struct KindCharacters {
  TLineBreakKind kind;
  std::string_view characters;
};

// In detection order. Searching the UTF-8 bytes of a whole character finds only
// whole characters: a lead byte never continues another character.
constexpr std::array<KindCharacters, 9> kDetectionOrder{{
    {lbCRLF, "\r\n"},
    {lbLF, "\n"},
    {lbCR, "\r"},
    {lbNL, "\x15"},
    {lbFF, "\x0c"},
    {lbNEL, "\xc2\x85"},
    {lbLS, "\xe2\x80\xa8"},
    {lbPS, "\xe2\x80\xa9"},
    {lbVT, "\x0b"},
}};

constexpr std::string_view kDefaultBreak = "\r\n";

}  // namespace

// Priority decides, not position: "a\nb\r\nc" is CRLF although LF comes first. CRLF has to be
// tested before LF and CR, which both occur inside it.
TLineBreakKind DetectLineBreakKind(std::string_view text) {
  for (const KindCharacters& entry : kDetectionOrder)
    if (text.find(entry.characters) != std::string_view::npos) return entry.kind;
  return lbNone;
}

std::string LineBreakText(TLineBreakKind kind) {
  for (const KindCharacters& entry : kDetectionOrder)
    if (entry.kind == kind) return std::string(entry.characters);
  return std::string(kDefaultBreak);
}

std::string LineBreakOfText(std::string_view text) { return LineBreakText(DetectLineBreakKind(text)); }

TStringArray SplitByLineBreak(std::string_view text) { return SplitText(LineBreakOfText(text), text); }

int32_t CountLineBreaks(std::string_view text, TLineBreakKind kind) {
  const std::string characters = LineBreakText(kind);
  int32_t count = 0;
  // Stepping by one byte counts nothing twice, since no entry can overlap itself. LF counts
  // include those inside CR LF.
  for (size_t hit = text.find(characters); hit != std::string_view::npos; hit = text.find(characters, hit + 1)) ++count;
  return count;
}

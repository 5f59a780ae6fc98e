#pragma once
// UTF-8 and UTF-16 helpers: the engine's one place for character decoding.
// Malformed input never stops a decoder: it gives U+FFFD and moves forward.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr char32_t kReplacementChar = 0xFFFD;

// Length (1 to 4) of the well-formed UTF-8 sequence at p, or 0 when the bytes
// there are no well-formed sequence (bad lead or continuation byte, cut off,
// overlong form, surrogate, or beyond U+10FFFF). `available` bytes may be read.
int Utf8CharacterStrictLength(const char* p, size_t available);

// The bytes at the end of a piece of a longer text that begin a sequence the next piece
// may complete; 0 when the piece ends between sequences.
size_t Utf8CutSequenceLength(std::string_view piece);

struct Utf8Decoded {
  char32_t code_point;  // U+FFFD when not valid
  uint8_t length;       // bytes consumed, at least 1
  bool valid;
};

// Decodes the character starting at byte `pos` of `text` (pos < text.size()).
// An invalid sequence consumes its maximal well-formed prefix (at least one byte).
Utf8Decoded DecodeUtf8Char(std::string_view text, size_t pos);

// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF
// append U+FFFD.
void AppendUtf8(std::string& out, char32_t code_point);
std::string UnicodeToUtf8(char32_t code_point);

// Whole-text conversions.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Utf8ToUtf16 into `units`, whose buffer is reused when it is large enough.
void Utf8ToUtf16(std::string_view text, std::u16string& units);
// Utf16ToUtf8 behind the text already in `out`.
void AppendUtf16AsUtf8(std::string& out, std::u16string_view text);

// True when the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// True when every surrogate of the text stands in a high-low pair.
bool IsValidUtf16(std::u16string_view text);

// Number of characters as DecodeUtf8Char walks them (an invalid byte run counts once).
size_t Utf8Length(std::string_view text);

// Byte offset of character number `char_index` (0-based); text.size() when past the end.
size_t Utf8CharOffset(std::string_view text, size_t char_index);

// Up to `count` characters from character `start` (1-based, as the run-time library counts).
std::string Utf8Copy(std::string_view text, size_t start, size_t count);

// True when every byte is below 0x80.
bool IsAsciiText(std::string_view text);

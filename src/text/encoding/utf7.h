#pragma once
// UTF-7 (RFC 2152) between UTF-16 text and bytes. The signature is the file
// layer's business; this codec never writes or skips one.
#include <string>
#include <string_view>

// Result codes of EncodeUtf7Buffer.
constexpr int kUtf7Done = 0;
constexpr int kUtf7TargetFull = 2;

// Encodes with the optional direct characters written as themselves and a run
// closed by "-" only where the next character needs it.
std::string Utf7Encode(std::u16string_view text);
// Decodes without complaint: malformed input is read by the same rules.
std::u16string Utf7Decode(std::string_view text);

// The same between UTF-8 text and UTF-7 bytes, without a whole UTF-16 copy:
// Utf8ToUtf7(t) == Utf7Encode(Utf8ToUtf16(t)), Utf7ToUtf8(b) == Utf16ToUtf8(Utf7Decode(b)).
std::string Utf8ToUtf7(std::string_view text);
std::string Utf7ToUtf8(std::string_view bytes);

// Encodes [source, source_end) into [target, target_end); both pointers end up
// behind what was read and written. Gives kUtf7TargetFull when the target ran out.
// direct_optional: write the optional direct characters as themselves.
// always_terminate: close every Base64 run with "-".
int EncodeUtf7Buffer(const char16_t*& source, const char16_t* source_end, char*& target,
                     char* target_end, bool direct_optional, bool always_terminate);
// Decodes [source, source_end) into [target, target_end); stops early when the
// target is full. Both pointers end up behind what was read and written.
void DecodeUtf7Buffer(const char*& source, const char* source_end, char16_t*& target,
                      char16_t* target_end);

// Builds the character tables once; safe to call from any thread, any number of times.
void InitUtf7Tables();

// One code point as UTF-16; surrogates and values above U+10FFFF give U+FFFD.
std::u16string CodePointToUtf16(char32_t code_point);

#pragma once
// Single-byte code pages: one 256-entry table (byte -> code point) each.
// Bytes a code page leaves undefined map to the C1 control of the same value
// (0x80-0x9F) or to U+F700 + byte, so reading and writing back loses nothing.
#include <string>
#include <string_view>

enum class TSingleByteCodePage { Iso8859_1, Iso8859_2, Windows1250, Windows1251, Windows1252, Windows1253 };

char32_t SingleByteCodePoint(TSingleByteCodePage code_page, unsigned char byte);

std::string SingleByteToUtf8(TSingleByteCodePage code_page, std::string_view bytes);
// The same into `text`, whose buffer is reused when it is large enough.
void SingleByteToUtf8(TSingleByteCodePage code_page, std::string_view bytes, std::string& text);
// The same behind what `text` holds, for texts read in pieces.
void AppendSingleByteAsUtf8(TSingleByteCodePage code_page, std::string_view bytes, std::string& text);
// The size of the UTF-8 form of the bytes.
size_t Utf8SizeOfSingleBytes(TSingleByteCodePage code_page, std::string_view bytes);

// A character the code page lacks, or a malformed UTF-8 sequence, becomes one "?".
std::string Utf8ToSingleByte(TSingleByteCodePage code_page, std::string_view text);
// The same into `bytes`, whose buffer is reused when it is large enough.
void Utf8ToSingleByte(TSingleByteCodePage code_page, std::string_view text, std::string& bytes);

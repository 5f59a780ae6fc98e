#pragma once
// Types and identifiers shared across the text engine and its callers.
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

using TStringArray = std::vector<std::string>;
using TIntegerArray = std::vector<int32_t>;
using TStringRows = std::vector<TStringArray>;
using TBooleanArray = std::vector<bool>;
// A set of byte values; a character of two or more bytes is never in one.
using TCharSet = std::bitset<256>;

// Encodings in the system's own numbering.
using TCodePageId = int32_t;
constexpr TCodePageId cpAscii = 0;
constexpr TCodePageId cpAnsi = 1;
constexpr TCodePageId cpAutoDetect = 2;
constexpr TCodePageId cpSameAsInput = 3;
constexpr TCodePageId cpBinary = 5;
constexpr TCodePageId cpRawBytes = 6;
constexpr TCodePageId cpUtf1 = 100;
constexpr TCodePageId cpScsu = 101;
constexpr TCodePageId cpBocu1 = 102;
constexpr TCodePageId cpUtfEbcdic = 103;
constexpr TCodePageId cpUtf16LE = 1200;
constexpr TCodePageId cpUtf16BE = 1201;
constexpr TCodePageId cpWindows1250 = 1250;
constexpr TCodePageId cpWindows1251 = 1251;
constexpr TCodePageId cpWindows1252 = 1252;
constexpr TCodePageId cpWindows1253 = 1253;
constexpr TCodePageId cpUtf32LE = 12000;
constexpr TCodePageId cpUtf32BE = 12001;
constexpr TCodePageId cpGb18030 = 54936;
constexpr TCodePageId cpUtf7NoBom = 64999;
constexpr TCodePageId cpUtf7 = 65000;
constexpr TCodePageId cpUtf8 = 65001;
constexpr TCodePageId cpUtf8Bom = 65002;
constexpr TCodePageId cpIso8859_1 = 88591;
constexpr TCodePageId cpIso8859_2 = 88592;
// A detection result above this is a code page plus this value: a BOM was found.
constexpr TCodePageId cpBomMarker = 100000;

// Line-break kinds in the system's own numbering.
using TLineBreakKind = int32_t;
constexpr TLineBreakKind lbNone = 0;
constexpr TLineBreakKind lbAutoDetect = 2;
constexpr TLineBreakKind lbKeep = 3;
constexpr TLineBreakKind lbBinary = 5;
constexpr TLineBreakKind lbLF = 10;
constexpr TLineBreakKind lbVT = 11;
constexpr TLineBreakKind lbCR = 13;
constexpr TLineBreakKind lbNL = 21;
constexpr TLineBreakKind lbCRLF = 1310;
constexpr TLineBreakKind lbFF = 10000;
constexpr TLineBreakKind lbNEL = 10085;
constexpr TLineBreakKind lbLS = 12028;
constexpr TLineBreakKind lbPS = 12029;

// Per-file result of a conversion.
using TJobStatus = int32_t;
constexpr TJobStatus jsWritten = 1;
constexpr TJobStatus jsUnchanged = 2;
constexpr TJobStatus jsNothingWritten = 3;  // nothing was written (skipped), not a failure
constexpr TJobStatus jsSourceMissing = 5;
constexpr TJobStatus jsNamingFailed = 6;
constexpr TJobStatus jsOverwriteRefused = 7;
constexpr TJobStatus jsLoadFailed = 8;
constexpr TJobStatus jsOperationFailed = 9;
constexpr TJobStatus jsWriteFailed = 10;
// A binary file that a run with a detected input encoding left as it is; not a failure.
constexpr TJobStatus jsBinarySkipped = 11;

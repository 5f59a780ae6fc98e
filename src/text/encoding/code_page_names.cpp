/*
 * Translates between the numbers of code pages and line-break kinds and their fixed texts, with
 * constant tables for each direction. Going to text, a row is looked up by value and one of its
 * styles is returned, or a default when no row matches. Going back, the input is normalized and
 * then compared exactly with a separate table of accepted spellings, which also holds synonyms.
 * Three line-break kinds borrow their names from the code-page table. The binary-file test only
 * interprets the outcome of the content scan.
 */
#include "text/encoding/code_page_names.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/case_mapping.h"
#include "text/encoding/file_content_scan.h"
#include "text/strings/replace_all.h"
#include "text/strings/trim.h"

namespace {

// One row per value; code pages and line-break kinds use the same layout, so one lookup and one
// style choice serve both.
struct TNames {
  int32_t value;
  std::string_view long_name;
  std::string_view short_name;
  std::string_view alt_name;
};

// The short names of 2 and 3 double as line-break names, and the name of 5 too, so they
// are in upper case and hold no '(' (see LineBreakKindFromName).
constexpr std::array<TNames, 24> kCodePageNames{{
    {cpAscii, "ASCII (7-bit)", "ASCII", "ASCII"},
    {cpAnsi, "ANSI (system code page)", "ANSI", "ANSI"},
    {cpAutoDetect, "Automatic detection", "AUTO", "AUTO"},
    {cpSameAsInput, "Same as input", "AS-INPUT", "AS-INPUT"},
    {cpBinary, "BINARY", "BINARY", "BINARY"},
    {cpUtf1, "UTF-1", "UTF-1", "UTF-1"},
    {cpScsu, "SCSU", "SCSU", "SCSU"},
    {cpBocu1, "BOCU-1", "BOCU-1", "BOCU-1"},
    {cpUtfEbcdic, "UTF-EBCDIC", "UTF-EBCDIC", "UTF-EBCDIC"},
    {cpUtf16LE, "UTF-16 little endian", "UTF-16LE", "UTF-16LE"},
    {cpUtf16BE, "UTF-16 big endian", "UTF-16BE", "UTF-16BE"},
    {cpWindows1250, "Windows-1250 (Central European)", "Windows-1250", "Windows-1250"},
    {cpWindows1251, "Windows-1251 (Cyrillic)", "Windows-1251", "Windows-1251"},
    {cpWindows1252, "Windows-1252 (Western European)", "Windows-1252", "Windows-1252"},
    {cpWindows1253, "Windows-1253 (Greek)", "Windows-1253", "Windows-1253"},
    {cpUtf32LE, "UTF-32 little endian", "UTF-32LE", "UTF-32LE"},
    {cpUtf32BE, "UTF-32 big endian", "UTF-32BE", "UTF-32BE"},
    {cpGb18030, "GB18030", "GB18030", "GB18030"},
    {cpUtf7NoBom, "UTF-7 without BOM", "UTF-7 without BOM", "UTF-7"},
    {cpUtf7, "UTF-7", "UTF-7", "UTF-7"},
    {cpUtf8, "UTF-8", "UTF-8", "UTF-8"},
    {cpUtf8Bom, "UTF-8 with BOM", "UTF-8 with BOM", "UTF-8"},
    {cpIso8859_1, "ISO-8859-1 (Latin-1, Western European)", "ISO-8859-1", "ISO-8859-1"},
    {cpIso8859_2, "ISO-8859-2 (Latin-2, Central European)", "ISO-8859-2", "ISO-8859-2"},
}};

// Defaults for a value without a row. They are not accepted spellings: "none" reads back as cpUtf8
// through CodePageFromName and as lbUnknownName through LineBreakKindFromName.
constexpr std::string_view kLongDefaultName = "None";
constexpr std::string_view kShortDefaultName = "none";
constexpr std::string_view kBomSuffix = " with BOM";

// Line-break names for 2, 3 and 5 are those of the code pages.
constexpr std::array<TNames, 10> kLineBreakNames{{
    {lbOther, "Other (written as CRLF)", "OTHER", "OTHER"},
    {lbLF, "LF (Unix)", "LF (Unix)", "LF"},
    {lbVT, "VT (vertical tab)", "VT (vertical tab)", "VT"},
    {lbCR, "CR (classic Mac)", "CR (classic Mac)", "CR"},
    {lbNL, "NL (0x15)", "NL (0x15)", "NL"},
    {lbCRLF, "CRLF (Windows)", "CRLF (Windows)", "CRLF"},
    {lbFF, "FF (form feed)", "FF (form feed)", "FF"},
    {lbNEL, "NEL (U+0085)", "NEL (U+0085)", "NEL"},
    {lbLS, "LS (U+2028)", "LS (U+2028)", "LS"},
    {lbPS, "PS (U+2029)", "PS (U+2029)", "PS"},
}};

// Line-break rows use this type too, but their names are only trimmed, upper-cased and cut at '(',
// so "AS-INPUT" keeps its hyphen there while the code-page row is "ASINPUT".
struct TAcceptedName {
  std::string_view name;  // as NormalizedCodePageName leaves it
  int32_t value;
};

// The number of rows must match the array size: a missing row would leave an entry with an empty
// name at the end, and input such as "-" normalizes to the empty name and would match it instead
// of falling back to cpUtf8.
constexpr std::array<TAcceptedName, 48> kAcceptedCodePageNames{{
    {"ANSI", cpAnsi},
    {"SYSTEMANSI", cpAnsi},
    {"ACP", cpAnsi},
    {"SYSTEM", cpAnsi},
    {"LOCALE", cpAnsi},
    {"WINDOWS", cpAnsi},
    {"WINDOWS1250", cpWindows1250},
    {"CP1250", cpWindows1250},
    {"1250", cpWindows1250},
    {"WINDOWS1251", cpWindows1251},
    {"CP1251", cpWindows1251},
    {"1251", cpWindows1251},
    {"WINDOWS1252", cpWindows1252},
    {"CP1252", cpWindows1252},
    {"1252", cpWindows1252},
    {"WINDOWS1253", cpWindows1253},
    {"CP1253", cpWindows1253},
    {"1253", cpWindows1253},
    {"ASCII", cpAscii},
    {"USASCII", cpAscii},
    {"ISO646US", cpAscii},
    {"ISO88591", cpIso8859_1},
    {"LATIN1", cpIso8859_1},
    {"88591", cpIso8859_1},
    {"ISO88592", cpIso8859_2},
    {"LATIN2", cpIso8859_2},
    {"88592", cpIso8859_2},
    {"UTF16LE", cpUtf16LE},
    {"1200", cpUtf16LE},
    {"UTF16BE", cpUtf16BE},
    {"1201", cpUtf16BE},
    {"UTF32LE", cpUtf32LE},
    {"12000", cpUtf32LE},
    {"UTF32BE", cpUtf32BE},
    {"12001", cpUtf32BE},
    {"AUTO", cpAutoDetect},
    {"DETECT", cpAutoDetect},
    {"ASINPUT", cpSameAsInput},
    {"BINARY", cpBinary},
    {"SCSU", cpScsu},
    {"UTF1", cpUtf1},
    {"BOCU1", cpBocu1},
    {"UTFEBCDIC", cpUtfEbcdic},
    {"GB18030", cpGb18030},
    {"UTF7WITHOUTBOM", cpUtf7NoBom},
    {"UTF7", cpUtf7},
    {"UTF8", cpUtf8},
    {"UTF8WITHBOM", cpUtf8Bom},
}};

// Every name is compared in upper case, so these are too.
constexpr std::array<std::string_view, 5> kIgnoredInCodePageNames{" ", "-", "_", ".", "CODEPAGE"};

// Compared with the alternative line-break names as they stand.
constexpr std::array<TAcceptedName, 14> kAcceptedLineBreakNames{{
    {"VT", lbVT},
    {"OTHER", lbOther},
    {"PS", lbPS},
    {"NL", lbNL},
    {"NEL", lbNEL},
    {"LS", lbLS},
    {"LF", lbLF},
    {"AS-INPUT", lbKeep},
    {"FF", lbFF},
    {"CRLF", lbCRLF},
    {"CR", lbCR},
    {"BINARY", lbBinary},
    {"DETECT", lbAutoDetect},
    {"AUTO", lbAutoDetect},
}};
// What follows it is a description ("CRLF (Windows)").
constexpr std::string_view kLineBreakNameSeparator = "(";

// Gives null when no row has the value. The result points into a table that lives as long as the
// program, so callers may keep it.
template <size_t N>
const TNames* FindNames(const std::array<TNames, N>& table, int32_t value) {
  const auto found = std::find_if(table.begin(), table.end(), [value](const TNames& n) { return n.value == value; });
  return found == table.end() ? nullptr : &*found;
}

// The comparison is exact and case-sensitive, so the name has to be normalized the way its table
// expects before the call.
template <size_t N>
const TAcceptedName* FindAccepted(const std::array<TAcceptedName, N>& table, std::string_view name) {
  const auto found =
      std::find_if(table.begin(), table.end(), [name](const TAcceptedName& a) { return a.name == name; });
  return found == table.end() ? nullptr : &*found;
}

std::string NormalizedCodePageName(std::string_view name) {
  std::string normalized = AsciiUpperCase(Trim(name));
  // CODEPAGE must stay last in the list, because the words join up only after the separators are
  // gone: "code page 1252" is "CODE PAGE 1252" in upper case, then "CODEPAGE1252", then "1252".
  for (std::string_view ignored : kIgnoredInCodePageNames) normalized = ReplaceAll(normalized, ignored, "");
  return normalized;
}

// Null is a valid argument and selects the default text, so the result of FindNames can be passed
// on unchecked.
std::string NameInStyle(const TNames* names, bool long_name) {
  if (names == nullptr) return std::string(long_name ? kLongDefaultName : kShortDefaultName);
  return std::string(long_name ? names->long_name : names->short_name);
}

std::string AltNameOf(const TNames* names) {
  return std::string(names == nullptr ? kShortDefaultName : names->alt_name);
}

// These kinds have no row in kLineBreakNames. Their value is passed to CodePageName unchanged,
// which works only while they keep the same numbers as the matching code pages.
bool NamedLikeCodePage(TLineBreakKind kind) { return kind == lbAutoDetect || kind == lbKeep || kind == lbBinary; }

}  // namespace

std::string CodePageName(TCodePageId code_page, bool long_name) {
  return NameInStyle(FindNames(kCodePageNames, code_page), long_name);
}

std::string CodePageAltName(TCodePageId code_page) {
  return AltNameOf(FindNames(kCodePageNames, code_page));
}

// Builds on the alternative name because that one never mentions the BOM; the short name of
// cpUtf8Bom would give "UTF-8 with BOM with BOM". Of the suffixed names only the UTF-8 one is an
// accepted spelling; "UTF-16LE with BOM" reads back as cpUtf8.
std::string CodePageAltNameWithSuffix(TCodePageId code_page, bool add_suffix) {
  std::string name = CodePageAltName(code_page);
  if (add_suffix) name += kBomSuffix;
  return name;
}

// Descriptions in brackets are not cut off here, so a long name such as "Windows-1250 (Central
// European)" matches no row and gives cpUtf8.
TCodePageId CodePageFromName(std::string_view name) {
  const TAcceptedName* accepted = FindAccepted(kAcceptedCodePageNames, NormalizedCodePageName(name));
  return accepted == nullptr ? cpUtf8 : accepted->value;
}

// Detection, same as input, binary, UTF-1, SCSU, BOCU-1, UTF-EBCDIC and GB18030 have names but are
// left out of this list.
TIntegerArray ListCodePages() {
  return {cpAscii,       cpIso8859_1,   cpIso8859_2, cpAnsi,    cpWindows1250, cpWindows1251,
          cpWindows1252, cpWindows1253, cpUtf7,      cpUtf8,    cpUtf16LE,     cpUtf16BE,
          cpUtf32LE,     cpUtf32BE,     cpUtf7NoBom, cpUtf8Bom};
}

std::string LineBreakName(TLineBreakKind kind, bool long_name) {
  if (NamedLikeCodePage(kind)) return CodePageName(kind, long_name);
  return NameInStyle(FindNames(kLineBreakNames, kind), long_name);
}

std::string LineBreakAltName(TLineBreakKind kind) {
  // The short style can stand in for the alternative one, as both are equal for these three kinds.
  if (NamedLikeCodePage(kind)) return CodePageName(kind, false);
  return AltNameOf(FindNames(kLineBreakNames, kind));
}

TLineBreakKind LineBreakKindFromName(std::string_view name) {
  std::string normalized = AsciiUpperCase(Trim(name));
  const size_t separator = normalized.find(kLineBreakNameSeparator);
  // The second trim removes the blank before the bracket: "LF (Unix)" becomes "LF (UNIX)", is cut
  // to "LF " and ends as "LF".
  if (separator != std::string::npos) normalized = Trim(std::string_view(normalized).substr(0, separator));
  const TAcceptedName* accepted = FindAccepted(kAcceptedLineBreakNames, normalized);
  return accepted == nullptr ? lbUnknownName : accepted->value;
}

// lbOther, lbKeep, lbAutoDetect and lbBinary are in neither form of the list, although
// LineBreakName has texts for them.
TIntegerArray ListLineBreakKinds(bool all) {
  TIntegerArray kinds{lbCRLF, lbLF, lbCR};
  if (all) kinds.insert(kinds.end(), {lbNL, lbFF, lbNEL, lbLS, lbPS, lbVT});
  return kinds;
}

// Passing false lets the scan drop pieces it has checked, except for UTF-7, which it collects to
// decode. Missing and unreadable files have outcomes of their own and so count as not binary.
bool IsBinaryFile(const std::string& file_name) {
  return ScanFileContent(file_name, false).outcome == TContentScan::Binary;
}

#pragma once
// Fixed, untranslated names of code pages and line-break kinds, their parsing back into
// values, the lists offered to the user, and the binary-file test.
//
// Three styles: long names caption selector lists, short names are what settings files
// store, alternative names are what option rows store and the file list shows. Every short
// and alternative code-page name reads back through CodePageFromName as its own value
// (64999 and 65002 share the alternative names of 65000 and 65001 and read back as those);
// every alternative line-break name reads back through LineBreakKindFromName.
#include <string>
#include <string_view>

#include "text/text_types.h"

// A line break of a kind not listed here; it has names but is offered in no list, and is
// written as CR LF.
constexpr TLineBreakKind lbOther = 4;
// What LineBreakKindFromName gives for a name it does not know; no line-break kind.
constexpr TLineBreakKind lbUnknownName = -1;

// A value without a name of its own gets the default text of the style.
std::string CodePageName(TCodePageId code_page, bool long_name);
std::string CodePageAltName(TCodePageId code_page);
// The alternative name, followed by " with BOM" when add_suffix is set.
std::string CodePageAltNameWithSuffix(TCodePageId code_page, bool add_suffix);
// Blanks around the name, ASCII case, blanks, '-', '_', '.' and "code page" inside it do
// not matter; a name that matches none (the empty one too) gives cpUtf8.
TCodePageId CodePageFromName(std::string_view name);
// The code pages offered for conversion, in menu order.
TIntegerArray ListCodePages();

std::string LineBreakName(TLineBreakKind kind, bool long_name);
std::string LineBreakAltName(TLineBreakKind kind);
// Blanks around the name and ASCII case do not matter, and so does everything from the first
// '(' on ("CRLF (Windows)" is CRLF); a name that matches none gives lbUnknownName.
TLineBreakKind LineBreakKindFromName(std::string_view name);
// CRLF, LF and CR, and with `all` the six further kinds.
TIntegerArray ListLineBreakKinds(bool all);

// Whether the file's text, decoded as LoadTextFile decodes it, holds a control byte that
// text does not (see IsBinaryText). Only regular files are read, in pieces, and reading
// stops at the first such byte; a missing or unreadable file, a folder, FIFO or device is
// not binary. Never throws a file error.
bool IsBinaryFile(const std::string& file_name);

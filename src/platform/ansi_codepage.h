#pragma once
// The system ANSI code page: on Linux a Windows code page (1250 to 1253) chosen from the
// user's locale, unless the environment variable TEXTCONV_ANSI_CODEPAGE or a setting names one.
#include <string>
#include <string_view>

#include "platform/single_byte_codepages.h"

// The Windows code page for a locale name such as "cs_CZ.UTF-8" or "sr_RS@latin".
int AnsiCodePageForLocale(std::string_view locale_name);

// The setting's choice wins over the environment; 0 returns to the environment's choice.
// Values other than 0 and 1250 to 1253 are ignored.
void SetAnsiCodePage(int code_page);

// The setting, else TEXTCONV_ANSI_CODEPAGE, else the locale of LC_ALL, LC_CTYPE, LANG.
int AnsiCodePage();

// The table of AnsiCodePage().
TSingleByteCodePage AnsiSingleByteCodePage();

std::string WinCPToUTF8(std::string_view bytes);
std::string UTF8ToWinCP(std::string_view text);

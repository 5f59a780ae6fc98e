#pragma once
// The names the code-page and line-break selectors show: the engine's names, with the entries
// for detection, same as input and the other break in the user's language. Both selectors
// name detection and same as input alike. Before a language is loaded the engine's English
// names stand in.
#include <functional>
#include <string>

#include "text/text_types.h"

using TCodePageNameFunction = std::function<std::string(TCodePageId code_page, bool long_name)>;
using TLineBreakNameFunction = std::function<std::string(TLineBreakKind kind, bool long_name)>;

// Long names caption the lists; short names are the engine's short names.
std::string CodePageDisplayName(TCodePageId code_page, bool long_name);
std::string LineBreakDisplayName(TLineBreakKind kind, bool long_name);

#pragma once
// The wrapped classes' conversions that the engine has no single routine for, each
// made of the engine's own text, table, document and line-break operations.
#include <string>
#include <string_view>

#include "text/text_types.h"

std::string KeepText(std::string_view text);

// Through the substitution table of the id, as the job's outside conversion applies it.
std::string CyrillicToLatin(std::string_view text);
std::string GreekToLatin(std::string_view text);
std::string MorseCode(std::string_view text);

// Markup documents, loaded and saved again.
std::string DocumentAsLoaded(std::string_view text);
std::string DocumentWithoutComments(std::string_view text);
// Without comments, script and style elements.
std::string DocumentWithoutCommentsOrCode(std::string_view text);
// Character references and named entities decoded into UTF-8.
std::string ReferencesDecoded(std::string_view text);

// The text's own line-break kind (the first present) made `kind`; a text without
// breaks stays as it is, and breaks of other kinds stay inside the lines.
std::string WithLineBreaks(std::string_view text, TLineBreakKind kind);

template <TLineBreakKind Kind>
std::string WithLineBreaksOf(std::string_view text) {
  return WithLineBreaks(text, Kind);
}

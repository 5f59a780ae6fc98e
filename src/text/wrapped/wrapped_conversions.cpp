/*
 * Makes a new UTF-8 text from a given one, mainly by one of three routes: a substitution table, a
 * markup document that is loaded, edited and saved, or a replacement of its line breaks. The
 * functions hold no state, and those taking just a text fit the function pointer of a wrapped
 * class.
 */
#include "text/wrapped/wrapped_conversions.h"

#include <cstdint>

#include "platform/case_mapping.h"
#include "text/encoding/line_breaks.h"
#include "text/markup/substitution_tables.h"
#include "text/markup/text_converters.h"
#include "text/markup/text_document.h"
#include "text/strings/replace_all.h"

namespace {

std::string SubstitutedByTable(std::string_view text, int32_t table_id) {
  // A table keyed in lower case would miss capitals, so the text is lowered first; characters
  // without a pair then stay lower case in the result.
  std::string keyed = IsLowerCaseKeyedTable(table_id) ? UTF8LowerCase(text) : std::string(text);
  return ApplyReplacementPairs(std::move(keyed), GetSubstitutionTable(table_id, false));
}

template <class Edit>
std::string EditedDocument(std::string_view text, Edit edit) {
  TTextDocument document;
  document.LoadText(text);
  edit(document);
  return document.SaveText();
}

}  // namespace

std::string KeepText(std::string_view text) { return std::string(text); }

std::string CyrillicToLatin(std::string_view text) { return SubstitutedByTable(text, kCyrillicToLatinTable); }

std::string GreekToLatin(std::string_view text) { return SubstitutedByTable(text, kGreekToLatinTable); }

std::string MorseCode(std::string_view text) { return SubstitutedByTable(text, kMorseCodeTable); }

std::string DocumentAsLoaded(std::string_view text) {
  // Even with no edit, the text goes through loading and saving, so the result is the document as
  // saved, not a plain copy.
  return EditedDocument(text, [](TTextDocument&) {});
}

std::string DocumentWithoutComments(std::string_view text) {
  return EditedDocument(text, [](TTextDocument& document) { DocumentOpE(document, "", false); });
}

std::string DocumentWithoutCommentsOrCode(std::string_view text) {
  return EditedDocument(text, [](TTextDocument& document) { DocumentOpE(document, "", true); });
}

std::string ReferencesDecoded(std::string_view text) { return ConvertTextA(text, cpUtf8); }

std::string WithLineBreaks(std::string_view text, TLineBreakKind kind) {
  const TLineBreakKind own_kind = DetectLineBreakKind(text);
  // Without a break there is nothing to search for.
  if (own_kind == lbNone) return std::string(text);
  return ReplaceAll(text, LineBreakText(own_kind), LineBreakText(kind));
}

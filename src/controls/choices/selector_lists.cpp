/*
 * Builds the value lists of both selectors in the same two steps: the entries switched on by
 * flags, then those the engine lists. FirstOffered marks the border between them, which a
 * selector's rebuild uses to limit its search.
 */
#include "controls/choices/selector_lists.h"

#include "text/encoding/code_page_names.h"

namespace {

// Whether a BOM is written is chosen apart from the code page.
bool IsLeftOut(TCodePageId code_page) { return code_page == cpUtf8Bom || code_page == cpUtf7NoBom; }

void AddWhen(bool flag, int32_t value, TSelectorValues& list) {
  if (flag) list.Values.push_back(value);
}

}  // namespace

TSelectorValues SelectorCodePages(bool show_detect, bool show_same_as_input) {
  TSelectorValues list;
  AddWhen(show_detect, cpAutoDetect, list);
  AddWhen(show_same_as_input, cpSameAsInput, list);
  // Taken before the engine's values are added, so the count so far is the index of the first of
  // them: 1 with only detection shown, 0 with no flag set.
  list.FirstOffered = static_cast<int>(list.Values.size());
  for (TCodePageId code_page : ListCodePages()) AddWhen(!IsLeftOut(code_page), code_page, list);
  return list;
}

TSelectorValues SelectorLineBreakKinds(bool show_detect, bool show_keep, bool show_kind4, bool extended) {
  TSelectorValues list;
  AddWhen(show_detect, lbAutoDetect, list);
  AddWhen(show_keep, lbKeep, list);
  AddWhen(show_kind4, lbOther, list);
  // Between 0 and 3, one for each flag that is set.
  list.FirstOffered = static_cast<int>(list.Values.size());
  for (TLineBreakKind kind : ListLineBreakKinds(extended)) list.Values.push_back(kind);
  return list;
}

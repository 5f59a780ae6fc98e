#pragma once
// How each row kind turns texts into values and back, which values its control can show,
// and which texts re-caption it: the rules that need nothing but the row itself. Choice
// groups and item lists, which also look at other rows, are judged by the panel's model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/options_panel/number_range.h"
#include "controls/options_panel/option_row.h"

// Mode 1 derives the text from the value, mode 2 the value from the text, for keyed rows
// and the selectors; any other mode or kind keeps both.
void ConvertRowValue(const TOptionRow& row, int32_t mode, std::string& text, int32_t& value);

// The value a stored text that is no integer gives a row (trimmed; not for choice groups and
// item lists): an item's, a choice's or a selector's value, 0 for anything it does not name.
int32_t StoredTextValue(const TOptionRow& row, std::string_view trimmed);

// The value of an edit's or memo's text: the trimmed text as an integer, else IntDefault.
int32_t EntryTextValue(const TOptionRow& row, std::string_view text);

// Whether the row's control can show the row's value (choice groups and item lists aside).
// Free text, and rows without a value, always can.
bool ControlShowsValue(const TOptionRow& row);

// Keyed, three-choice and six-choice controls are set from the text: the row then takes the
// value of what they show. Other kinds are left as they are.
void TakeValueOfShownText(TOptionRow& row);

// ItemValues[index], or `default_value` when the row has no such entry.
int32_t RowItemValue(const TOptionRow& row, size_t index, int32_t default_value);
// A selector flag: ItemValues[index] is 1.
bool RowFlag(const TOptionRow& row, size_t index);
// The numbers a number row lists; a row without a valid range of its own gets the box's.
TNumberRange NumberRowRange(const TOptionRow& row);
// The index of the first keyed item with the key or value; -1 when none.
int KeyedItemIndexOfKey(const TOptionRow& row, std::string_view key);
int KeyedItemIndexOfValue(const TOptionRow& row, int32_t value);

// The texts a language pass gives a row, read through slots that may lie outside the table.
// A caption label: the caption slot's text and the label suffix; a row without a caption slot
// keeps its own caption.
std::string RowLabelText(const TOptionRow& row);
// The caption of the control itself (plain text, text table, markup note, button, check box,
// radio): the caption slot's text, or TextDefault without a slot; ampersands of check boxes
// and radio buttons are escaped.
std::string RowCaptionText(const TOptionRow& row);
struct TCaptionBarTexts {
  std::string Left;  // the left slot's text and the label suffix
  std::string Right;
};
// The caption bar of rkEditBar rows, from the slots ItemValues[0] and [1]; empty without them.
TCaptionBarTexts RowCaptionBarTexts(const TOptionRow& row);
// "&" shows as itself instead of marking an accelerator.
std::string EscapeAmpersands(std::string_view text);

// The slot of the language extension's text number `value`; -1 for a number it has no text for.
int32_t ExtensionSlot(int64_t value);

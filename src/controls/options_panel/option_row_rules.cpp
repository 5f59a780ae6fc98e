/*
 * Translates between a row's text and its integer value, decides whether a value is one the row's
 * control could display, and composes the row's label and caption texts. The functions work on the
 * row passed in and keep no state of their own. ItemValues has two uses here: keyed rows hold item
 * values in it, while selectors, number rows and caption bars read its entries by position as
 * flags, range limits or slots. Keyed and choice texts all go through ShownTextValue, so that the
 * test for a showable text and the value taken from it cannot disagree.
 */
#include "controls/options_panel/option_row_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "controls/choices/choice_stored_texts.h"
#include "controls/choices/mode_lists.h"
#include "controls/choices/selector_lists.h"
#include "lang/language_extension.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/dates.h"
#include "text/strings/replace_all.h"
#include "text/strings/value_text.h"

namespace {

constexpr std::string_view kAmpersand = "&";
constexpr std::string_view kEscapedAmpersand = "&&";

// Keys and values are added in pairs; a row edited by hand may still hold more of one.
int KeyedItemCount(const TOptionRow& row) {
  return static_cast<int>(std::min(row.ItemValues.size(), row.ItemCaptions.size()));
}

bool Lists(const TSelectorValues& list, int32_t value) {
  return std::find(list.Values.begin(), list.Values.end(), value) != list.Values.end();
}

TSelectorValues CodePageRowValues(const TOptionRow& row) { return SelectorCodePages(RowFlag(row, 0), RowFlag(row, 1)); }

TSelectorValues LineBreakRowValues(const TOptionRow& row) {
  return SelectorLineBreakKinds(RowFlag(row, 0), RowFlag(row, 1), RowFlag(row, 2), RowFlag(row, 3));
}

// An editable mode takes whatever text was typed; otherwise the text has to match one of the
// mode's items.
bool ModeOffersText(const TOptionRow& row) {
  if (IsEditableMode(row.ModeIndex)) return true;
  const TStringArray items = ModeListItems(row.ModeIndex);
  return std::any_of(items.begin(), items.end(),
                     [&row](const std::string& item) { return ModeItemMatches(item, row.TextValue); });
}

// NaN is the fallback because 0 or any other number could be a real date.
bool IsCompactDateTime(std::string_view text) {
  constexpr TDateTime kUnread = std::numeric_limits<TDateTime>::quiet_NaN();
  return !std::isnan(ParseCompactDateTime(text, kUnread));
}

// -1 marks an unknown text, so that 0 stays usable as a real choice.
std::optional<int32_t> SixChoiceValue(std::string_view text) {
  const int32_t value = SixChoiceFromText(text, -1);
  return value >= 0 ? std::optional<int32_t>(value) : std::nullopt;
}

// The value of a text shown by keyed and choice boxes; none for a text they do not show.
std::optional<int32_t> ShownTextValue(const TOptionRow& row, std::string_view text) {
  if (IsKeyedKind(row.Kind)) {
    const int index = KeyedItemIndexOfKey(row, text);
    return index >= 0 ? std::optional<int32_t>(row.ItemValues[index]) : std::nullopt;
  }
  if (row.Kind == TOptionRowKind::rkThreeChoice) return ThreeChoiceFromText(text);
  if (row.Kind == TOptionRowKind::rkSixChoice) return SixChoiceValue(text);
  return std::nullopt;
}

}  // namespace

// For a keyed row mode 1 writes only the text and mode 2 only the value, with an empty text or 0
// when no item matches. With items 1 "a" and 2 "b", mode 2 turns "b" into 2 and "c" into 0,
// leaving the text as given.
void ConvertRowValue(const TOptionRow& row, int32_t mode, std::string& text, int32_t& value) {
  if (mode != 1 && mode != 2) return;
  if (IsKeyedKind(row.Kind)) {
    if (mode == 1) {
      const int index = KeyedItemIndexOfValue(row, value);
      text = index >= 0 ? row.ItemCaptions[index] : std::string();
    } else {
      const int index = KeyedItemIndexOfKey(row, text);
      value = index >= 0 ? row.ItemValues[index] : 0;
    }
  } else if (row.Kind == TOptionRowKind::rkCodePage) {
    if (mode == 2) value = CodePageFromName(text);
    // Mode 2 also rewrites the text from the value just found, so that the two match whatever
    // spelling came in.
    text = CodePageAltName(value);
  } else if (row.Kind == TOptionRowKind::rkLineBreak) {
    if (mode == 2) value = LineBreakKindFromName(text);
    text = LineBreakAltName(value);
  }
}

int32_t StoredTextValue(const TOptionRow& row, std::string_view trimmed) {
  switch (row.Kind) {
    case TOptionRowKind::rkCodePage:
      return CodePageFromName(trimmed);
    case TOptionRowKind::rkLineBreak:
      return LineBreakKindFromName(trimmed);
    default:
      return ShownTextValue(row, trimmed).value_or(0);
  }
}

int32_t EntryTextValue(const TOptionRow& row, std::string_view text) { return IntegerOr(text, row.IntDefault); }

bool ControlShowsValue(const TOptionRow& row) {
  switch (row.Kind) {
    case TOptionRowKind::rkCheckBox:
    case TOptionRowKind::rkRadio:
    case TOptionRowKind::rkChoice:
      return row.IntValue == 0 || row.IntValue == 1;
    case TOptionRowKind::rkKeyed:
    case TOptionRowKind::rkKeyedLabeled:
    case TOptionRowKind::rkThreeChoice:
    case TOptionRowKind::rkSixChoice:
      // These are judged by their text, not by IntValue, which TakeValueOfShownText brings in line
      // afterwards.
      return ShownTextValue(row, row.TextValue).has_value();
    case TOptionRowKind::rkNumber:
    case TOptionRowKind::rkNumberLabeled:
      // An editable box shows any integer as typed text.
      return row.Editable || IsListedNumber(NumberRowRange(row), row.IntValue);
    case TOptionRowKind::rkMode:
    case TOptionRowKind::rkModeLabeled:
      return ModeOffersText(row);
    case TOptionRowKind::rkCodePage:
      return Lists(CodePageRowValues(row), row.IntValue);
    case TOptionRowKind::rkLineBreak:
      return Lists(LineBreakRowValues(row), row.IntValue);
    case TOptionRowKind::rkDateTime:
    case TOptionRowKind::rkDateTimeLabeled:
      return IsCompactDateTime(row.TextValue);
    default:
      return true;
  }
}

// IntValue stays as it is when the control does not show the text, or the kind is not set from its
// text.
void TakeValueOfShownText(TOptionRow& row) {
  if (const std::optional<int32_t> value = ShownTextValue(row, row.TextValue)) row.IntValue = *value;
}

int32_t RowItemValue(const TOptionRow& row, size_t index, int32_t default_value) {
  return index < row.ItemValues.size() ? row.ItemValues[index] : default_value;
}

// Only exactly 1 counts as set: a missing entry, 0 and 2 all read as off.
bool RowFlag(const TOptionRow& row, size_t index) { return RowItemValue(row, index, 0) == 1; }

// Missing entries are filled one by one from the defaults, then the three are checked together; if
// the mix is no valid range, the row's own numbers are all dropped rather than partly kept.
TNumberRange NumberRowRange(const TOptionRow& row) {
  const TNumberRange defaults;
  const TNumberRange range{RowItemValue(row, 0, defaults.Min), RowItemValue(row, 1, defaults.Max),
                           RowItemValue(row, 2, defaults.Step)};
  return IsValidNumberRange(range) ? range : defaults;
}

int KeyedItemIndexOfKey(const TOptionRow& row, std::string_view key) {
  for (int index = 0; index < KeyedItemCount(row); ++index) {
    if (row.ItemCaptions[index] == key) return index;
  }
  return -1;
}

int KeyedItemIndexOfValue(const TOptionRow& row, int32_t value) {
  for (int index = 0; index < KeyedItemCount(row); ++index) {
    if (row.ItemValues[index] == value) return index;
  }
  return -1;
}

std::string RowLabelText(const TOptionRow& row) {
  // Slot 0 is a real slot; only a negative number means none.
  if (row.CaptionSlot < 0) return row.Caption;
  return UIText(row.CaptionSlot) + lang::kLabelSuffix;
}

std::string RowCaptionText(const TOptionRow& row) {
  const std::string text = row.CaptionSlot >= 0 ? UIText(row.CaptionSlot) : row.TextDefault;
  if (row.Kind == TOptionRowKind::rkCheckBox || IsRadioKind(row.Kind)) return EscapeAmpersands(text);
  return text;
}

TCaptionBarTexts RowCaptionBarTexts(const TOptionRow& row) {
  TCaptionBarTexts texts;
  if (const int32_t left = RowItemValue(row, 0, -1); left >= 0) texts.Left = UIText(left) + lang::kLabelSuffix;
  texts.Right = UIText(RowItemValue(row, 1, -1));
  return texts;
}

std::string EscapeAmpersands(std::string_view text) { return ReplaceAll(text, kAmpersand, kEscapedAmpersand); }

// The range is tested while the value still has 64 bits, so that a huge number cannot be cut down
// to one that looks valid. 0 gives kFirstExtensionSlot itself.
int32_t ExtensionSlot(int64_t value) {
  constexpr int64_t kExtensionSlotCount = UIStringCountExt - kFirstExtensionSlot;
  return value >= 0 && value < kExtensionSlotCount ? static_cast<int32_t>(kFirstExtensionSlot + value) : -1;
}

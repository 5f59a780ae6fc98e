// The open options window's controls kept in step with the registry: values shown after a
// load or a reset (without raising anything), and a user's change read back.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

#include "app/settings/option_control_names.h"
#include "text/strings/value_text.h"
#include "app/settings/options_controller.h"
#include "app/settings/three_value_combo_box.h"
#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/three_choice_combo_box.h"
#include "controls/support/layout_helpers.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/color_edit.h"
#include "controls/widgets/text_field.h"
#include "text/strings/char_conversions.h"

namespace {

// Holds what one control shows, in the shape of an item's own pair, so that OptionControlChanged
// can copy both fields across unaltered.
struct TReadBack {
  std::string Text;
  int32_t Value = 0;
};

// The control the window built for the item, when it is of that class.
template <typename TControl>
TControl* ControlOf(const TOptionItem& item) {
  // The result is null both when the control is gone or was never made and when it is of another
  // class, so most callers below test it before use.
  return qobject_cast<TControl*>(item.Control.data());
}

// A text that an integer may be read from; anything else gives the default value.
TReadBack TextValue(const TOptionItem& item, const std::string& text) {
  // The text is kept as typed even when no integer can be read from it: with a DefaultValue of 5,
  // "12" gives ("12", 12) and "abc" gives ("abc", 5).
  return {text, IntegerOr(text, item.DefaultValue)};
}

// ShowItemValue checks a box or radio button only for a Value of exactly 1, so these numbers must
// stay in step with it.
TReadBack CheckedValue(bool checked) { return {checked ? "1" : "0", checked ? 1 : 0}; }

// What the sender shows for the item, read as its kind reads; none when the kind reads
// nothing, the sender is not of the kind's class, or a radio button is not checked.
std::optional<TReadBack> ReadControl(const TOptionItem& item, QWidget* sender) {
  // A cast that fails leaves the switch through its break and ends at the empty result, so a
  // sender that does not fit its item changes nothing.
  switch (item.Kind) {
    case okCheckBox:
      if (auto* box = qobject_cast<QCheckBox*>(sender)) return CheckedValue(box->isChecked());
      break;
    case okRadioButton:
    case okChoice:
      // When one radio button of a set goes on, another goes off; only the checked one gives a
      // pair, so the one going off cannot overwrite the new value. A choice gives its own registry
      // index as the number: a choice at index 7 with the text "left" gives ("left", 7).
      if (auto* radio = qobject_cast<QRadioButton*>(sender); radio && radio->isChecked())
        return TReadBack{item.Kind == okChoice ? item.ChoiceText : "1", item.Kind == okChoice ? item.Index : 1};
      break;
    case okEdit:
    case okEditCaptionRight:
    case okEditCaptionAbove:
      if (auto* edit = qobject_cast<QLineEdit*>(sender)) return TextValue(item, FromQString(edit->text()));
      break;
    case okCombo:
    case okComboCaptionRight:
    case okComboCaptionAbove:
      if (auto* box = qobject_cast<QComboBox*>(sender)) return TextValue(item, FromQString(box->currentText()));
      break;
    // The text comes from the item and not from the button, because EditTextClick has already put
    // the dialog's text there.
    case okTextButton: return TextValue(item, item.Text);
    case okColorRight:
    case okColorAbove:
      // A text that is no hex colour becomes empty, which OptionControlChanged drops, so a
      // half-typed colour leaves the stored pair alone.
      if (auto* edit = qobject_cast<TColorEdit*>(sender))
        return TReadBack{IsHexColorText(edit->Text()) ? edit->Text() : std::string(), edit->ColorValue()};
      break;
    case okFieldRight:
    case okFieldAbove:
      // A field has no number of its own, so the item's present Value is handed back unchanged.
      if (auto* field = qobject_cast<TTextField*>(sender)) return TReadBack{field->Text(), item.Value};
      break;
    case okCodePageRight:
    case okCodePageAbove:
      if (auto* box = qobject_cast<TCodePageComboBox*>(sender)) return TReadBack{box->GetCodePageName(), box->CodePage()};
      break;
    case okThreeChoiceRight:
    case okThreeChoiceAbove:
      if (auto* box = qobject_cast<TThreeChoiceComboBox*>(sender)) return TReadBack{box->GetValueText(), box->Value()};
      break;
    case okThreeValueRight:
    case okThreeValueAbove:
      if (auto* box = qobject_cast<TThreeValueComboBox*>(sender)) return TReadBack{box->GetValueText(), box->Value()};
      break;
    // Choice groups and character flags end up here too: a group changes through its choices, and
    // a flag through CharFlagClick.
    default: break;
  }
  return std::nullopt;
}

}  // namespace

// The index comes from the tag on the widget and is range-checked. The pointer leads into Items,
// so it must not be kept across a call that adds an option.
TOptionItem* TOptionsController::ItemOf(const QObject* sender) {
  const int32_t index = TagOf(sender);
  return IsItem(index) ? &Items[index] : nullptr;
}

// The three-choice and three-value boxes are set from Value, which a reset and a load
// always give, while their Text may be a default that names no choice.
void TOptionsController::ShowItemValue(const TOptionItem& item) const {
  // A single choice has no case of its own, since its group decides which button is checked.
  switch (item.Kind) {
    case okCheckBox:
    case okRadioButton: SetCheckedSilently(ControlOf<QAbstractButton>(item), item.Value == 1); break;
    case okEdit:
    case okEditCaptionRight:
    case okEditCaptionAbove:
      if (auto* edit = ControlOf<QLineEdit>(item)) edit->setText(ToQString(item.Text));
      break;
    case okCombo:
    case okComboCaptionRight:
    case okComboCaptionAbove:
      // Qt applies setEditText only to an editable combo box; the text need not be one of the
      // list's entries.
      if (auto* box = ControlOf<QComboBox>(item)) box->setEditText(ToQString(item.Text));
      break;
    case okChoiceGroup:
      // Value holds the registry index of the chosen item: with Choices 4, 5, 6 and a Value of 5,
      // the button of Items[5] is checked. Nothing is unchecked here; that is left to the radio
      // buttons' own exclusivity.
      for (int32_t choice : item.Choices)
        if (choice == item.Value && IsItem(choice))
          SetCheckedSilently(ControlOf<QRadioButton>(Items[choice]), true);
      break;
    case okColorRight:
    case okColorAbove:
      if (auto* edit = ControlOf<TColorEdit>(item)) edit->SetText(item.Text);
      break;
    case okFieldRight:
    case okFieldAbove:
      if (auto* field = ControlOf<TTextField>(item)) field->SetText(item.Text);
      break;
    case okCodePageRight:
    case okCodePageAbove:
      if (auto* box = ControlOf<TCodePageComboBox>(item)) box->SelectCodePageName(item.Text);
      break;
    case okThreeChoiceRight:
    case okThreeChoiceAbove:
      if (auto* box = ControlOf<TThreeChoiceComboBox>(item)) box->SetValue(item.Value);
      break;
    case okThreeValueRight:
    case okThreeValueAbove:
      if (auto* box = ControlOf<TThreeValueComboBox>(item)) box->SetValue(item.Value);
      break;
    case okCharFlag:
      // A flag's state is not stored; it is worked out from the linked item's text and the flag's
      // own characters each time it is shown.
      if (IsItem(item.Linked))
        SetCheckedSilently(ControlOf<QCheckBox>(item), AllCharsIn(Items[item.Linked].Text, item.Text));
      break;
    default: break;
  }
}

// Several flags may edit the same text, so the whole registry is searched. This has to run after
// the linked item's Text has changed, as the flags are worked out from it.
void TOptionsController::ShowCharFlagsOf(int32_t index) const {
  for (const TOptionItem& item : Items)
    if (item.Kind == okCharFlag && item.Linked == index) ShowItemValue(item);
}

void TOptionsController::ShowFixedPageValues() const {
  const QWidget* window = Window.data();
  if (ShowEncodingsPage) {
    // These pages have no option items behind them, so their controls are found by name. For code
    // page 1252 the name is made from the prefix and 1252.
    SetCheckedSilently(FindNamed<QRadioButton>(window, NumberedName(kCodePageRadioPrefix, DefaultCodePage)), true);
    SetCheckedSilently(FindNamed<QCheckBox>(window, std::string(kBomCheckBoxName)), DefaultBom);
  }
  if (ShowSettingsPage) {
    SetCheckedSilently(FindNamed<QCheckBox>(window, std::string(kAutoSaveCheckBoxName)), AutoSave);
    SetCheckedSilently(FindNamed<QCheckBox>(window, std::string(kRememberLayoutCheckBoxName)), RememberLayout);
    const std::string_view storage = Portable ? kPortableRadioName : kPerUserRadioName;
    SetCheckedSilently(FindNamed<QRadioButton>(window, std::string(storage)), true);
  }
}

void TOptionsController::UpdateWindowControls() {
  // Loads and resets call this whether or not the window is open, so a missing window is a normal
  // case.
  if (!Window) return;
  for (const TOptionItem& item : Items) ShowItemValue(item);
  ShowFixedPageValues();
}

// Expects the item's new pair to be in the registry already. With no window it returns before
// notifying, so no change event is raised then.
void TOptionsController::UpdateOptionControl(int32_t index, bool notify) {
  if (!IsItem(index) || !Window) return;
  const TOptionItem& item = Items[index];
  ShowItemValue(item);
  ShowCharFlagsOf(index);
  // Neither kind can be read back from a control of its own, so there is nothing to report for
  // them.
  if (!notify || item.Kind == okChoiceGroup || item.Kind == okCharFlag) return;
  // Notifying takes the same path as a user's change: the pair is read back from the control,
  // stored and then reported.
  if (QWidget* control = item.Control.data()) OptionControlChanged(control);
}

// An empty text is never stored, so it is not reported either.
void TOptionsController::OptionControlChanged(QWidget* sender) {
  TOptionItem* item = ItemOf(sender);
  if (item == nullptr) return;
  const std::optional<TReadBack> read = ReadControl(*item, sender);
  if (!read || read->Text.empty()) return;
  TOptionItem* stored = item;
  // A choice stores nothing in itself. If the choice at index 7 has parent 4, Items[4] receives
  // its ChoiceText and the Value 7, and the event names index 4.
  if (item->Kind == okChoice) {
    if (!IsItem(item->Parent)) return;
    stored = &Items[item->Parent];
  }
  stored->Text = read->Text;
  stored->Value = read->Value;
  ShowCharFlagsOf(stored->Index);
  // Raised last, so that a handler that looks at the registry or the window finds the new pair and
  // the matching flags.
  if (OnOptionChanged) OnOptionChanged(stored->Index, stored->Text, stored->Value);
}

/*
 * Builds control names from a prefix and a number and stores an item's index on its control. The
 * same kind and index give the same name each time, which is what lets a control be found again
 * later.
 */
#include "app/settings/option_control_names.h"

#include <QVariant>

namespace {

constexpr const char* kTagProperty = "tag";

// Kinds that differ only in where their caption stands share a prefix; the index keeps their names
// apart.
std::string_view ControlPrefix(TOptionItemKind kind) {
  switch (kind) {
    case okHeading:
    case okText: return "Label";
    case okCheckBox:
    case okCharFlag: return "CheckBox";
    case okRadioButton:
    case okChoice: return "RadioButton";
    case okEdit:
    case okEditCaptionRight:
    case okEditCaptionAbove: return "Edit";
    case okCombo:
    case okComboCaptionRight:
    case okComboCaptionAbove: return "ComboBox";
    case okColorRight:
    case okColorAbove: return "ColorEdit";
    case okFieldRight:
    case okFieldAbove: return "TextField";
    case okCodePageRight:
    case okCodePageAbove: return "CodePageCombo";
    case okThreeChoiceRight:
    case okThreeChoiceAbove: return "ThreeChoiceCombo";
    case okThreeValueRight:
    case okThreeValueAbove: return "ThreeValueCombo";
    case okTextButton:
    case okEventButton:
    case okResetButton:
    case okColumnsButton: return "Button";
    // Leaves the switch for the empty prefix below.
    case okChoiceGroup: break;
  }
  return {};
}

}  // namespace

std::string NumberedName(std::string_view prefix, int32_t number) {
  return std::string(prefix) + std::to_string(number);
}

std::string GroupPageName(int32_t group) { return NumberedName("OptionPage", group); }

std::string ItemControlName(TOptionItemKind kind, int32_t index) {
  // A check box with index 12 becomes "CheckBox12"; an empty prefix gives an empty name, not a
  // bare "12".
  const std::string_view prefix = ControlPrefix(kind);
  return prefix.empty() ? std::string() : NumberedName(prefix, index);
}

// Kinds 0 and 1 are labels without a caption label, so the two never share a name.
std::string ItemCaptionName(int32_t index) { return NumberedName("Label", index); }

void SetTag(QObject& object, int32_t tag) { object.setProperty(kTagProperty, tag); }

int32_t TagOf(const QObject* object) {
  if (object == nullptr) return -1;
  bool ok = false;
  // A missing property does not convert, so ok tells it from a real tag of 0.
  const int32_t tag = object->property(kTagProperty).toInt(&ok);
  return ok ? tag : -1;
}

#pragma once
// How the options window names its pages and controls, and the item index each control
// carries: the controller finds a control again by its name, and a handler learns from
// the control which item it shows.
#include <QObject>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/option_items.h"

// The fixed pages' ids, which the shell's menu items open too.
inline constexpr int32_t kEncodingsPageId = 7000;
inline constexpr int32_t kLanguagesPageId = 7001;
inline constexpr int32_t kSettingsPageId = 7002;
inline constexpr int32_t kIntegrationPageId = 7003;

inline constexpr std::string_view kOptionPagesName = "OptionPages";
inline constexpr std::string_view kEncodingsPageName = "EncodingsPage";
inline constexpr std::string_view kLanguagesPageName = "LanguagesPage";
inline constexpr std::string_view kSettingsPageName = "SettingsPage";
inline constexpr std::string_view kIntegrationPageName = "IntegrationPage";

// Fixed controls of the fixed pages that the controller sets after a load or a reset.
inline constexpr std::string_view kCodePageRadioPrefix = "CodePageRadio";
inline constexpr std::string_view kLanguageRadioPrefix = "LanguageRadio";
inline constexpr std::string_view kBomCheckBoxName = "BomCheckBox";
inline constexpr std::string_view kStoreLanguageButtonName = "StoreLanguageButton";
inline constexpr std::string_view kAutoSaveCheckBoxName = "AutoSaveCheckBox";
inline constexpr std::string_view kPortableRadioName = "PortableRadio";
inline constexpr std::string_view kPerUserRadioName = "PerUserRadio";
inline constexpr std::string_view kRememberLayoutCheckBoxName = "RememberLayoutCheckBox";
inline constexpr std::string_view kDeleteUserSettingsButtonName = "DeleteUserSettingsButton";

// "OptionPage" and the group index.
std::string GroupPageName(int32_t group);
// The prefix of the kind's control class and the item index; empty for a choice group,
// which has no control of its own.
std::string ItemControlName(TOptionItemKind kind, int32_t index);
// The caption label placed beside or above the item's control.
std::string ItemCaptionName(int32_t index);
std::string NumberedName(std::string_view prefix, int32_t number);

// Qt has no tag: the item index (or code page, or language) rides in a property.
void SetTag(QObject& object, int32_t tag);
// -1 for an object without one, and for none.
int32_t TagOf(const QObject* object);

// Connects a radio button's becoming checked; the window sets them in code silently.
template <typename THandler>
void OnChecked(QRadioButton* radio, THandler handler) {
  QObject::connect(radio, &QRadioButton::toggled, radio, [radio, handler](bool on) {
    if (on) handler(radio);
  });
}

// The window's control of that name and class, else null.
template <typename TControl>
TControl* FindNamed(const QWidget* window, const std::string& name) {
  return window ? window->findChild<TControl*>(QString::fromStdString(name)) : nullptr;
}

#pragma once
// The options window's own fixed texts: the information lines of the fixed pages (in
// English, German, French and Dutch; other languages share the English), the texts of
// the integration blocks that only explain, and the marks it adds to captions.
#include <cstdint>
#include <string>
#include <string_view>

// After the captions of buttons that open a dialog.
inline constexpr std::string_view kCommandSuffix = "...";
// Between an information label's first part and the text chosen by language.
inline constexpr std::string_view kInfoSeparator = "<br>";
// Links of information labels that hold it get the help address appended.
inline constexpr std::string_view kInfoLinkMatch = "HELP";
// An item whose caption goes above its control cannot share a row.
inline constexpr std::string_view kSameRowDiagnostic =
    "An option with its caption above the control cannot share a row with the previous one; it is not shown.";

// An information label's markup: the first part bold, the text below it.
std::string InfoCaption(const std::string& first, const std::string& text);

std::string EncodingsInfoText(int32_t language_id);
std::string LanguagesInfoText(int32_t language_id);
std::string SettingsInfoText(int32_t language_id);
std::string IntegrationInfoText(int32_t language_id);
// Integration blocks C and D have nothing to register here: they tell the user the way.
std::string SendToText(int32_t language_id);
std::string DesktopShortcutText(int32_t language_id);

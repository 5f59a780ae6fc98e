#pragma once
// What the settings commands tell the user when asked to: an information message on
// success, an error message on failure, each a table text.
#include <cstdint>
#include <string>

// The texts that saves and loads end with.
inline constexpr int32_t kSettingsSavedSlot = 140;
inline constexpr int32_t kSettingsNotSavedSlot = 115;
inline constexpr int32_t kSettingsLoadedSlot = 141;
inline constexpr int32_t kSettingsNotLoadedSlot = 116;
// Also what a failed load of the default file says.
inline constexpr int32_t kNoProfileSlot = 685;

void ShowSettingsInformation(int32_t text_slot);
// The text after the slot's, when given, says what it was about (a refused name, say).
void ShowSettingsError(int32_t text_slot, const std::string& detail = {});
void ShowSettingsOutcome(bool succeeded, int32_t success_slot, int32_t failure_slot);
// A text of its own, captioned as information or as an error.
void ShowSettingsMessage(bool succeeded, const std::string& text);

#pragma once
// The texts that settings files keep for the choice boxes' values. They are ASCII and never
// translated or reworded, so that a settings file reads back in every language and version.
// (The six-choice texts are the engine's SixChoiceText, the mode box keeps the value part of
// its entries, the selectors the engine's alternative names.)
#include <array>
#include <string_view>

// By value 0, 1, 2 of a three-choice box; none of them reads as a number.
inline constexpr std::array<std::string_view, 3> kThreeChoiceStoredTexts = {"on", "off", "auto"};

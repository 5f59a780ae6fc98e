#pragma once
// The texts that settings files keep for the choice boxes' values. They are ASCII and never
// translated or reworded, so that a settings file reads back in every language and version.
// (The six-choice texts are the engine's SixChoiceText, the mode box keeps the value part of
// its entries, the selectors the engine's alternative names.)
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// By value 0, 1, 2 of a three-choice box; none of them reads as a number.
inline constexpr std::array<std::string_view, 3> kThreeChoiceStoredTexts = {"on", "off", "auto"};

// The value whose stored text equals `text` exactly; none for any other text. The texts are
// compared in the order of the values 1, 0, 2.
constexpr std::optional<int32_t> ThreeChoiceFromText(std::string_view text) {
  for (int32_t value : {1, 0, 2}) {
    if (text == kThreeChoiceStoredTexts[value]) return value;
  }
  return std::nullopt;
}

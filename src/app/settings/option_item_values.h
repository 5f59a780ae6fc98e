#pragma once
// How an option item's value pair (Text, Value) follows from a text: read back from the
// options window, and read from a settings file. No widget is needed for either.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/option_items.h"
#include "controls/choices/choice_stored_texts.h"

// The stored texts of the three-value kinds (22, 23) for the values 0, 1 and 2; the second
// is the three-choice kinds' third (kThreeChoiceStoredTexts).
inline constexpr std::array<std::string_view, 3> kThreeValueTexts = {"yes", "auto", "no"};

// The index of the text among the three, else the fallback.
int32_t ThreeTextValue(const std::array<std::string_view, 3>& texts, std::string_view text, int32_t fallback);
// The value an item takes from a text read from a settings file: the trimmed text as an
// integer when it is one, otherwise by kind (a choice group's choice, a code page's name,
// a three-choice or three-value text), else 0. `items` are the registry's, for choices.
int32_t LoadedItemValue(const TOptionItem& item, const std::vector<TOptionItem>& items, std::string_view text);

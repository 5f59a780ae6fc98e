#pragma once
// Conversions between values and their texts.
#include <cstdint>
#include <string>
#include <string_view>

// True when the whole text is an optional sign and decimal digits within the
// signed 32-bit range; then *value (when given) receives it. Never raises.
bool IsIntegerText(std::string_view text, int32_t* value = nullptr);
// The trimmed text as an integer when it is one, else the fallback.
int32_t IntegerOr(std::string_view text, int32_t fallback);

// True when the trimmed text is a finite number written with either decimal
// separator (the first '.' or ',' is exchanged for the locale's separator, see
// DefaultFormatSettings()); value is 0 when false.
bool TryTextToFloat(std::string_view text, long double& value);

int32_t BoolToInt(bool b);
// "1" or "0": stored lists read these back as integers.
std::string BoolToText(bool b);

// The stored text of a six-choice value 0..5; any other value leaves `text` as it was.
void SixChoiceText(int32_t value, std::string& text);
// The value whose stored text equals `text` byte for byte, else `default_value`.
int32_t SixChoiceFromText(std::string_view text, int32_t default_value);

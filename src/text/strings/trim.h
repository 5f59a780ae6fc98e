#pragma once
// Trimming as the run-time library does it: every byte from 0 to 32 counts as blank.
#include <string>
#include <string_view>

std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

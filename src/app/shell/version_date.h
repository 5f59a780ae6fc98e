#pragma once
// The release date and the texts derived from it: the year shown in the guide, and the
// two version texts of the web addresses and the guide. A date reads as year-month-day
// ("2026-12-27") or day-month-year ("27.12.2026"); anything else stands for itself.
#include <string>
#include <string_view>

// The program's release date.
inline constexpr std::string_view kVersionDate = "2026-12-27";
// The first year of the program, before the release year on the guide's last page.
inline constexpr std::string_view kFirstYear = "2024";

// The first four characters when they are a number, else the last four; empty for a date
// of five characters or fewer.
std::string VersionYear(std::string_view date);
// "yy.m.d" without leading zeros.
std::string DottedVersion(std::string_view date);
// "yymmdd".
std::string CompactVersion(std::string_view date);

/*
 * Takes release dates apart for display by testing fixed character positions for digits. The two
 * version texts share ReadDate and hand the date back unchanged when it fits neither order, while
 * VersionYear looks for the year on its own and gives an empty text instead.
 */
#include "app/shell/version_date.h"

#include <algorithm>
#include <optional>

namespace {

struct TDateParts {
  std::string_view Year;  // two digits
  std::string_view Month;
  std::string_view Day;
};

bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The two characters at a 1-based position.
std::string_view Pair(std::string_view date, size_t position) { return date.substr(position - 1, 2); }

// Year-month-day first, then day-month-year; only dates of ten characters or more.
std::optional<TDateParts> ReadDate(std::string_view date) {
  if (date.size() <= 9) return std::nullopt;
  // "2026-12-27" has 26, 12 and 27 at positions 3, 6 and 9. "27.12.2026" has ".1" at position 3
  // and so falls to the next test. The separators themselves are not checked.
  if (IsNumber(Pair(date, 3)) && IsNumber(Pair(date, 6)) && IsNumber(Pair(date, 9)))
    return TDateParts{Pair(date, 3), Pair(date, 6), Pair(date, 9)};
  if (IsNumber(Pair(date, 1)) && IsNumber(Pair(date, 4)) && IsNumber(Pair(date, 9)))
    return TDateParts{Pair(date, 9), Pair(date, 4), Pair(date, 1)};
  return std::nullopt;
}

// The conversion needs digits, which ReadDate has made sure of; "05" becomes "5".
std::string WithoutLeadingZero(std::string_view digits) { return std::to_string(std::stoi(std::string(digits))); }

}  // namespace

std::string VersionYear(std::string_view date) {
  if (date.size() <= 5) return {};
  if (IsNumber(date.substr(0, 4))) return std::string(date.substr(0, 4));
  if (IsNumber(date.substr(date.size() - 4))) return std::string(date.substr(date.size() - 4));
  return {};
}

std::string DottedVersion(std::string_view date) {
  const std::optional<TDateParts> parts = ReadDate(date);
  if (!parts) return std::string(date);
  return std::string(parts->Year) + "." + WithoutLeadingZero(parts->Month) + "." + WithoutLeadingZero(parts->Day);
}

std::string CompactVersion(std::string_view date) {
  const std::optional<TDateParts> parts = ReadDate(date);
  if (!parts) return std::string(date);
  return std::string(parts->Year) + std::string(parts->Month) + std::string(parts->Day);
}

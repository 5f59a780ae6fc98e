/*
 * Copies the text once from left to right, writing the counter where a placeholder stood and
 * moving it on after each full group.
 */
#include "text/strings/running_numbers.h"

#include <algorithm>

std::string NumberPlaceholders(std::string_view text, std::string_view placeholder, int32_t start, int32_t step,
                               int32_t repeat) {
  if (placeholder.empty()) return std::string(text);
  const int64_t group = std::max<int32_t>(repeat, 1);
  std::string result;
  result.reserve(text.size());
  // Unsigned, because signed overflow is undefined: 2147483647 with a step of 1 becomes
  // -2147483648 after the cast back.
  uint32_t number = static_cast<uint32_t>(start);
  int64_t in_group = 0;
  size_t copied = 0;
  for (size_t found = text.find(placeholder); found != std::string_view::npos;
       found = text.find(placeholder, copied)) {
    result.append(text.substr(copied, found - copied));
    result.append(std::to_string(static_cast<int32_t>(number)));
    copied = found + placeholder.size();
    if (++in_group == group) {
      in_group = 0;
      number += static_cast<uint32_t>(step);
    }
  }
  result.append(text.substr(copied));
  return result;
}

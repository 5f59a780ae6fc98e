/*
 * Stateless helpers that edit and search the arrays they are given. Text searches share one
 * first-match loop, and integer additions share one wrapping addition, so lookup order and
 * overflow behave alike throughout.
 */
#include "text/strings/array_helpers.h"

#include <algorithm>
#include <optional>

#include "platform/case_mapping.h"
#include "text/strings/trim.h"

namespace {

// Below this count the first-occurrence search is cheaper than sorting.
constexpr size_t kDistinctBySortingFrom = 75;

// Signed overflow is undefined, so the addition runs on unsigned values: 2147483647 + 1 gives
// -2147483648.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

bool Contains(std::string_view haystack, std::string_view needle) {
  // find reports an empty needle at position 0, which would make it match every item.
  return !needle.empty() && haystack.find(needle) != std::string_view::npos;
}

// Items are converted one by one, so those behind the first match cost nothing.
template <typename Match>
std::optional<int32_t> FirstIndexWhere(const TStringArray& items, bool ignore_case, Match match) {
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string item = ignore_case ? UTF8UpperCase(items[i]) : items[i];
    if (match(item)) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

}  // namespace

// A negative count gives an empty array.
TBooleanArray FillBoolArray(int32_t count, bool value) { return TBooleanArray(std::max(count, 0), value); }

int32_t AppendString(TStringArray& arr, std::string s) {
  arr.push_back(std::move(s));
  return static_cast<int32_t>(arr.size() - 1);
}

int32_t AppendInt(TIntegerArray& arr, int32_t value) {
  arr.push_back(value);
  return static_cast<int32_t>(arr.size() - 1);
}

// dest and src must be different arrays: insert does not accept a range from the container it
// changes.
void AppendStrings(TStringArray& dest, const TStringArray& src) { dest.insert(dest.end(), src.begin(), src.end()); }

void AppendInts(TIntegerArray& dest, const TIntegerArray& src) { dest.insert(dest.end(), src.begin(), src.end()); }

void AppendRow(TStringRows& rows, const TStringArray& row) { rows.push_back(row); }

void OffsetInts(TIntegerArray& arr, int32_t delta) {
  for (int32_t& value : arr) value = WrappingAdd(value, delta);
}

int32_t IndexOfText(std::string_view text, bool whole_item, bool ignore_case, const TStringArray& items,
                    bool substring_fallback) {
  const std::string wanted = ignore_case ? UTF8UpperCase(text) : std::string(text);
  std::optional<int32_t> found;
  if (whole_item) {
    found = FirstIndexWhere(items, ignore_case, [&](const std::string& item) { return item == wanted; });
  } else {
    found = FirstIndexWhere(items, ignore_case, [&](const std::string& item) { return Contains(item, wanted); });
    // The second pass runs only when the first found nothing, so containing the text outranks
    // being contained in it. For "ab" in {"a", "abc"} the result is 1, not 0.
    if (!found && substring_fallback)
      found = FirstIndexWhere(items, ignore_case, [&](const std::string& item) { return Contains(wanted, item); });
  }
  return found.value_or(-1);
}

int32_t IndexOfInt(int32_t value, const TIntegerArray& arr) {
  auto it = std::find(arr.begin(), arr.end(), value);
  return it == arr.end() ? -1 : static_cast<int32_t>(it - arr.begin());
}

TIntegerArray DistinctInts(const TIntegerArray& arr) {
  TIntegerArray result;
  // The small case searches the result for each value, which is quadratic but keeps the order: {3,
  // 1, 3} gives {3, 1}.
  if (arr.size() < kDistinctBySortingFrom) {
    for (int32_t value : arr)
      if (IndexOfInt(value, result) < 0) result.push_back(value);
    return result;
  }
  result = arr;
  // unique removes only neighbouring duplicates, so equal values must first be brought together.
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

void ReplaceInAll(TStringArray& arr, std::string_view old_text, std::string_view new_text) {
  // An empty text is found at every position and would never move start forward, so the loop below
  // would not end.
  if (old_text.empty()) return;
  for (std::string& element : arr) {
    std::string replaced;
    size_t start = 0;
    // The search continues in the original element behind each hit, so inserted text is not
    // searched again. Replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t hit = element.find(old_text); hit != std::string::npos; hit = element.find(old_text, start)) {
      replaced.append(element, start, hit - start).append(new_text);
      start = hit + old_text.size();
    }
    // Every hit moves start past at least one byte, so 0 means there was none and the element
    // stays untouched.
    if (start == 0) continue;
    replaced.append(element, start);
    element = std::move(replaced);
  }
}

void TrimAll(TStringArray& arr) {
  for (std::string& element : arr) element = Trim(element);
}

int32_t SumInts(const TIntegerArray& arr) {
  int32_t sum = 0;
  // An overflow part way does no harm if later values bring the sum back into range: 2147483647, 1
  // and -1 add up to 2147483647.
  for (int32_t value : arr) sum = WrappingAdd(sum, value);
  return sum;
}

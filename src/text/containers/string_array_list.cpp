/*
 * Searches the list front to back; when case is ignored, the wanted text is converted once and
 * each visited item again on every call.
 */
#include "text/containers/string_array_list.h"

#include "platform/case_mapping.h"

int32_t TStringArrayList::Count() const { return static_cast<int32_t>(Items.size()); }

int32_t TStringArrayList::IndexOf(std::string_view text, bool ignore_case) const {
  const std::string wanted = ignore_case ? UTF8UpperCase(text) : std::string(text);
  for (size_t i = 0; i < Items.size(); ++i) {
    const bool equal = ignore_case ? UTF8UpperCase(Items[i]) == wanted : Items[i] == wanted;
    if (equal) return static_cast<int32_t>(i);
  }
  return -1;
}

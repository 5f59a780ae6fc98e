#pragma once
// A list of strings with a linear lookup.
#include <cstdint>
#include <string_view>

#include "text/text_types.h"

class TStringArrayList {
 public:
  TStringArray Items;

  int32_t Count() const;
  // First index whose string equals `text`; with ignore_case the UTF8UpperCase
  // forms are compared. -1 when there is none.
  int32_t IndexOf(std::string_view text, bool ignore_case) const;
};

#pragma once
// A fixed text of the guide in its four variants: German, French and Dutch have their own,
// every other language reads the first.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/language_variant.h"
#include "text/strings/replace_all.h"

// Stands in a fixed text for the value the program fills in.
inline constexpr std::string_view kGuideValueMark = "%1";

struct TGuideText : TLanguageVariants {
  // The variant with the value in place of its mark.
  std::string With(int32_t language_id, std::string_view value) const {
    return ReplaceAll(In(language_id), kGuideValueMark, value);
  }
};

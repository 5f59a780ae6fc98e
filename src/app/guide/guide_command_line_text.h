#pragma once
// The guide's page on the command line: the program's real switches, the key=value options
// of an unattended run by group, its exit statuses and an example, in the given language.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The option keys the page lists under one group caption.
struct TGuideOptionGroup {
  std::span<const std::string_view> Keys;
};
// Output, scan and conversion, in the order the page shows them.
std::span<const TGuideOptionGroup> GuideOptionGroups();

// The page's markup after its heading.
std::string GuideCommandLineText(int32_t language_id);

#pragma once
// The address a markup link opens. Only web and mail addresses are opened: a target of
// any other scheme (a file, a script) becomes a web address, which the browser cannot
// turn into anything but a page request.
#include <string>
#include <string_view>

inline constexpr std::string_view kMailLinkScheme = "mailto:";

// The target itself when it starts with "https://", "http://" or "mailto:" (in any case),
// else "https://" and the target; then `suffix` appended when `suffix_match` is not empty
// and the target holds it (compared in upper case).
std::string MarkupLinkTarget(std::string_view url, std::string_view suffix, std::string_view suffix_match);

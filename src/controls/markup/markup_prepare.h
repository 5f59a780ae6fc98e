#pragma once
// Turning plain texts into markup for the markup label: line breaks into paragraph breaks,
// and web addresses, "www." and "ftp." names and e-mail addresses into links. Nothing inside a tag or
// inside an existing link is touched.
#include <string>
#include <string_view>

std::string PrepareMarkup(std::string_view text, bool convert_line_breaks, bool convert_patterns);

/*
 * Builds the address a link opens, testing the given address against a short list of schemes and
 * completing it before looking for the suffix text.
 */
#include "controls/markup/markup_link_target.h"

#include <array>

#include "platform/case_mapping.h"

namespace {

constexpr std::string_view kWebScheme = "https://";
constexpr std::array<std::string_view, 3> kOpenedSchemes{kWebScheme, "http://", kMailLinkScheme};

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  return url.size() >= scheme.size() && AsciiLowerCase(url.substr(0, scheme.size())) == scheme;
}

}  // namespace

std::string MarkupLinkTarget(std::string_view url, std::string_view suffix, std::string_view suffix_match) {
  std::string target(url);
  bool opened_as_is = false;
  for (const std::string_view scheme : kOpenedSchemes) opened_as_is = opened_as_is || StartsWithScheme(url, scheme);
  if (!opened_as_is) target.insert(0, kWebScheme);
  // Searching the completed target means "HTTPS" also matches an address that just received its
  // scheme; an empty match text would be found everywhere.
  if (!suffix_match.empty() && UTF8UpperCase(target).find(UTF8UpperCase(suffix_match)) != std::string::npos) {
    target += suffix;
  }
  return target;
}

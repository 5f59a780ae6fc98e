#pragma once
// The few shapes the guide's pages are written in, as markup label texts: a bold heading
// with a short gap after it, paragraphs with a wider one, runs of lines and links.
#include <string>
#include <string_view>

#include "controls/markup/markup_tags.h"
#include "text/text_types.h"

inline std::string GuideHeading(std::string_view text) {
  return std::string(markup::kBoldOn) + std::string(text) + std::string(markup::kBoldOff) +
         std::string(markup::kSectionBreak);
}

inline std::string GuideParagraph(std::string_view text) { return std::string(text) + std::string(markup::kParagraphBreak); }

// Lines close together, the last ending the paragraph.
inline std::string GuideLines(const TStringArray& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += markup::kLineBreak;
    text += line;
  }
  return text + std::string(markup::kParagraphBreak);
}

inline std::string GuideBold(std::string_view text) {
  return std::string(markup::kBoldOn) + std::string(text) + std::string(markup::kBoldOff);
}

// Every guide link opens the label's one address, so the target only has to make a link.
inline constexpr std::string_view kGuideLinkTarget = "documentation";

inline std::string GuideLink(std::string_view text) {
  return std::string(markup::kLinkPrefix) + std::string(kGuideLinkTarget) + markup::kTagClose + std::string(text) +
         std::string(markup::kLinkEnd);
}

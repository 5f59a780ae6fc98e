#pragma once
// The tools of a Linux system that a user of a batch text converter meets beside it, for the
// guide's list: each under a fixed upper-case id (the command in capitals) with a short
// description, in German and in one text every other language shares.
#include <span>
#include <string_view>

#include "app/guide/guide_text.h"

struct TGuideTool {
  std::string_view Id;
  std::string_view Other;
  std::string_view German;
};

// The eighteen tools in the order the guide lists them.
std::span<const TGuideTool> GuideTools();
// What the list is about.
extern const TGuideText kGuideToolsIntro;

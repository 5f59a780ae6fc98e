#pragma once
// How to report a problem, in nine blocks: a heading, then what a useful report holds.
#include <array>

#include "app/guide/guide_text.h"

extern const std::array<TGuideText, 9> kGuideReportBlocks;
// The caption of the link to the documentation that comes with the program.
extern const TGuideText kGuideDocumentationLink;

#pragma once
// The fixed texts of the guide's page on the program's terms and authors.
#include "app/guide/guide_text.h"

extern const TGuideText kGuideLicenseText;
// Begins the copyright line; the years follow.
extern const TGuideText kGuideCopyrightPrefix;
// Ends the copyright line; %1 is the program's name.
extern const TGuideText kGuideCopyrightHolder;
// %1 is the program's date.
extern const TGuideText kGuideDateLine;
extern const TGuideText kGuideExtraLinesHeading;

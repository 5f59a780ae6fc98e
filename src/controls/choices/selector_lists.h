#pragma once
// The values the code-page and line-break selectors list, in list order: the entries their
// flags put in front, then the engine's. Kept apart from the widgets so that an options row
// can tell, without a control, whether its selector shows a value.
#include "text/text_types.h"

struct TSelectorValues {
  TIntegerArray Values;
  // The index of the first of the engine's values, after the flagged entries.
  int FirstOffered = 0;
};

// Detection, same as input, then the code pages the engine converts, less those whose BOM is
// chosen apart from the code page.
TSelectorValues SelectorCodePages(bool show_detect, bool show_same_as_input);
// Detection, keep as input, the other break, then the engine's kinds (all of them when extended).
TSelectorValues SelectorLineBreakKinds(bool show_detect, bool show_keep, bool show_kind4, bool extended);

#pragma once
// A settings file that switches on a replace, a line filter and a sort, with a text it
// turns into another; shared by the tests of the options and of the program's batch.
#include <string>

#include "text/settings/ini_store.h"

// Colours spelt anew, the lines holding a term of the filter gone, the rest in descending
// order; the final break stays at the end.
inline const std::string kOperationInput = "red colour\r\n# note\r\nblue colour\r\ngreen\r\nskip me\r\n";
inline const std::string kOperatedOutput = "red color\r\ngreen\r\nblue color\r\n";

// As a file holds it: written and read back, so the terms' line break goes through its escape.
inline TIniStore OperationSettings() {
  TIniStore written;
  written.WriteString("OperationsReplace", "DoReplace", "1");
  written.WriteString("OperationsReplace", "ReplaceText", "colour");
  written.WriteString("OperationsReplace", "ReplaceWith", "color");
  written.WriteString("OperationsFilter", "DoFilterLines", "1");
  written.WriteString("OperationsFilter", "FilterTerms", "#\nskip");
  written.WriteString("OperationsSort", "DoSortLines", "1");
  written.WriteString("OperationsSort", "SortOrder", "descending");
  TIniStore read;
  read.ParseText(written.BuildText());
  return read;
}

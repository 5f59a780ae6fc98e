#pragma once
// What the settings commands' dialogs said, for tests that answer them.
#include <string>

#include "support/gui/modal_answers.h"
#include "text/strings/trim.h"
#include "text/text_types.h"

// The texts of the answered dialogs; the message form pads its text with blanks.
inline TStringArray Said(const TModalAnswers& answers) {
  TStringArray texts;
  for (const std::string& text : answers.Texts()) texts.push_back(Trim(text));
  return texts;
}

/*
 * Applies one edit step by building a new string, so the caller's text stays as it was, even for
 * unlisted kinds.
 */
#include "text/job/edit_step_list.h"

#include "text/strings/replace_all.h"

std::string ApplyEditStep(const TEditStep& step, const std::string& text) {
  switch (step.Kind) {
    case esReplace:
      return ReplaceAll(text, step.Text, step.Replacement);
    case esDelete:
      return ReplaceAll(text, step.Text, "");
    case esAppend:
      return text + step.Text;
    case esPrepend:
      return step.Text + text;
    default:
      return text;
  }
}

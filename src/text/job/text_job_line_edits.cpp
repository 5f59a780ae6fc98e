// The job's edits of single lines.
#include <functional>

#include "text/strings/array_helpers.h"
#include "text/strings/char_conversions.h"
#include "text/strings/string_sort.h"
#include "text/job/text_job.h"
#include "text/strings/text_match_rules.h"
#include "text/strings/trim.h"

namespace {

using TLineEdit = std::function<void(std::string&)>;

// The edit on every listed line; indexes outside the lines are skipped.
void EditListedLines(TStringArray& lines, const TIntegerArray& indexes, const TLineEdit& edit) {
  // A repeated index runs the edit on its line again, which matters for edits that insert text, so
  // callers pass lists with distinct entries.
  for (int32_t index : indexes)
    if (index >= 0 && static_cast<size_t>(index) < lines.size()) edit(lines[static_cast<size_t>(index)]);
}

void EditAllLines(TStringArray& lines, const TLineEdit& edit) {
  for (std::string& line : lines) edit(line);
}

// With `all` set the list is ignored, so a line that is also listed is still edited once.
void EditAllOrListedLines(TStringArray& lines, bool all, const TIntegerArray& indexes, const TLineEdit& edit) {
  if (all)
    EditAllLines(lines, edit);
  else
    EditListedLines(lines, indexes, edit);
}

void TrimLineStart(std::string& line) { line = TrimLeft(line); }
void TrimLineEnd(std::string& line) { line = TrimRight(line); }

// The listed indexes and those of the lines that contain `needle`, ascending, each once.
TIntegerArray ListedOrContaining(const TStringArray& lines, const TIntegerArray& listed, const std::string& needle) {
  TIntegerArray indexes = listed;
  // An empty needle is found in every string, so without this check an unset condition would pick
  // all lines.
  if (!needle.empty())
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(needle) != std::string::npos) indexes.push_back(static_cast<int32_t>(i));
  SortInts(indexes);
  return DistinctInts(indexes);
}

}  // namespace

void TTextJob::ApplyTransformLines() {
  if (CaseMode != cmKeep) {
    // The case change runs on the whole text, so Text must be the current holder first;
    // capitalising then switches to lines holding the changed text.
    if (!SetRepresentation(trText)) return;
    Text = ChangeCase(Text, CaseMode);
  }
  // Upper case and title case have already capitalised every line.
  if (!CapitalizeLines || CaseMode == cmUpper || CaseMode == cmTitle) return;
  if (!SetRepresentation(trLines)) return;
  EditAllLines(Lines, [](std::string& line) { line = CapitalizeFirstChar(line); });
}

void TTextJob::ApplyReplaceLines() {
  if (ReplaceLineNumbers.empty() && ReplaceLinesMatch.empty()) return;
  if (!SetRepresentation(trLines)) return;
  if (!ReplaceLinesMatch.empty()) {
    const TMatchRule rule{ReplaceLinesIsRegex, ReplaceLinesCaseSensitive,
                          ReplaceLinesWholeLine ? TMatchPlace::WholeText : TMatchPlace::Anywhere};
    EditAllLines(Lines, [&](std::string& line) {
      if (MatchesRule(line, ReplaceLinesMatch, rule)) line = ReplaceMatchingLinesWith;
    });
  }
  // Runs after the matching pass, so a line that both matches and is listed ends up as
  // ReplaceLinesWith, and that text is never tested against ReplaceLinesMatch.
  EditListedLines(Lines, ReplaceLineNumbers, [&](std::string& line) { line = ReplaceLinesWith; });
}

void TTextJob::ApplyReplaceInLines() {
  if (ReplaceInLineNumbers.empty() && !ReplaceInAllLines) return;
  if (!SetRepresentation(trLines)) return;
  const TMatchRule rule{ReplaceInLinesIsRegex, ReplaceInLinesCaseSensitive};
  EditAllOrListedLines(Lines, ReplaceInAllLines, ReplaceInLineNumbers, [&](std::string& line) {
    line = ReplaceByRule(line, ReplaceInLinesText, ReplaceInLinesWith, rule);
  });
}

// Cuts the matching text out of the listed lines and needs both settings. The lines themselves
// stay, even when left empty, so later line numbers still fit.
void TTextJob::ApplyDeleteLines() {
  if (DeleteLineNumbers.empty() || DeleteLinesText.empty()) return;
  if (!SetRepresentation(trLines)) return;
  const TMatchRule rule{DeleteLinesIsRegex, DeleteLinesCaseSensitive};
  EditListedLines(Lines, DeleteLineNumbers,
                  [&](std::string& line) { line = ReplaceByRule(line, DeleteLinesText, "", rule); });
}

void TTextJob::ApplyTrimLines() {
  if (!SetRepresentation(trLines)) return;
  if (TrimAllLinesLeft && TrimAllLinesRight) {
    EditAllLines(Lines, [](std::string& line) { line = Trim(line); });
    return;
  }
  // The two sides are independent: all lines may be trimmed on the left while only the listed ones
  // are trimmed on the right.
  EditAllOrListedLines(Lines, TrimAllLinesLeft, TrimLeftLineNumbers, TrimLineStart);
  EditAllOrListedLines(Lines, TrimAllLinesRight, TrimRightLineNumbers, TrimLineEnd);
}

void TTextJob::ApplyAddToLines() {
  if (LineStartText.empty() && LineEndText.empty()) return;
  if (!SetRepresentation(trLines)) return;
  const TLineEdit add_start = [&](std::string& line) { line.insert(0, LineStartText); };
  const TLineEdit add_end = [&](std::string& line) { line += LineEndText; };
  // Filled only when a side is limited to certain lines. These inserts wait until both lists are
  // chosen, so text added at the start of selected lines cannot make them match LineEndIfContains.
  TIntegerArray starts;
  TIntegerArray ends;
  if (!LineStartText.empty()) {
    if (LineStartAllLines)
      EditAllLines(Lines, add_start);
    else
      starts = ListedOrContaining(Lines, LineStartNumbers, LineStartIfContains);
  }
  if (!LineEndText.empty()) {
    if (LineEndAllLines)
      EditAllLines(Lines, add_end);
    else
      ends = ListedOrContaining(Lines, LineEndNumbers, LineEndIfContains);
  }
  EditListedLines(Lines, starts, add_start);
  EditListedLines(Lines, ends, add_end);
}

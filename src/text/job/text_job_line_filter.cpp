// The job's operations on the lines as a whole: filter, join and wrap, sort, number.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/utf8.h"
#include "text/encoding/line_breaks.h"
#include "text/strings/string_sort.h"
#include "text/job/text_job.h"
#include "text/job/text_job_constants.h"
#include "text/strings/text_match_rules.h"
#include "text/strings/text_transforms.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

namespace {

// From this many lines on, duplicates are removed through a sort.
constexpr size_t kSortedDedupeMinLines = 75;

template <class Predicate>
void RemoveLinesIf(TStringArray& lines, Predicate remove) {
  lines.erase(std::remove_if(lines.begin(), lines.end(), remove), lines.end());
}

// Keeps the lines whose flag is set, in order.
void KeepFlaggedLines(TStringArray& lines, const std::vector<bool>& keep) {
  size_t kept = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!keep[i]) continue;
    if (kept != i) lines[kept] = std::move(lines[i]);
    ++kept;
  }
  lines.resize(kept);
}

// Removes the lines at the given 0-based indexes, each once; others are skipped.
void RemoveLinesAt(TStringArray& lines, const TIntegerArray& indexes) {
  std::vector<bool> keep(lines.size(), true);
  for (int32_t index : indexes)
    if (index >= 0 && static_cast<size_t>(index) < lines.size()) keep[static_cast<size_t>(index)] = false;
  KeepFlaggedLines(lines, keep);
}

bool IsBlankNonEmptyLine(const std::string& line) {
  return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 32;
  });
}

// The first occurrence of each line stays, in place.
void KeepFirstOccurrences(TStringArray& lines) {
  std::vector<bool> first(lines.size());
  std::unordered_set<std::string_view> seen;
  seen.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) first[i] = seen.insert(lines[i]).second;
  KeepFlaggedLines(lines, first);
}

// One line of each text, in sorted order. The sort's order is total (equal keys go
// by their bytes), so sorting the distinct lines gives what sorting them all and
// keeping one of each run of identical lines gives, whatever case variants lie
// between them, with far fewer lines to sort.
void KeepOneOfEachSorted(TStringArray& lines) {
  KeepFirstOccurrences(lines);
  SortStrings(lines);
}

// The empty piece after the text's final line break is no line: reordering the lines, or
// keeping one of each, leaves it where it is, at the end.
template <class Reorder>
void ReorderLinesBeforeFinalBreak(TStringArray& lines, Reorder reorder) {
  const bool final_break = lines.size() > 1 && lines.back().empty();
  if (final_break) lines.pop_back();
  reorder(lines);
  if (final_break) lines.emplace_back();
}

void RemoveDuplicates(TStringArray& lines) {
  ReorderLinesBeforeFinalBreak(lines, [](TStringArray& body) {
    if (body.size() < kSortedDedupeMinLines)
      KeepFirstOccurrences(body);
    else
      KeepOneOfEachSorted(body);
  });
}

// The 0-based indexes of the lines numbered from the first and from the last line.
TIntegerArray NumberedLineIndexes(const TTextJob& job) {
  const auto line_count = static_cast<int64_t>(job.Lines.size());
  TIntegerArray indexes;
  for (int32_t number : job.FilterLineNumbers)
    if (number >= 1) indexes.push_back(number - 1);
  for (int32_t from_last : job.FilterLastLineNumbers)
    if (line_count - from_last + 1 >= 1) indexes.push_back(static_cast<int32_t>(line_count - from_last));
  return indexes;
}

// How many lines KeepLinesUntil keeps: its number, or up to the first line holding
// its text; -1 when no line holds it.
int32_t LinesToKeep(TTextJob& job) {
  int32_t keep = 0;
  if (IsIntegerText(job.KeepLinesUntil, &keep)) return keep;
  const int32_t index = job.IndexOfLineContaining(job.KeepLinesUntil);
  return index < 0 ? -1 : index + 1;
}

void RemoveNumberedLinesAndCut(TTextJob& job) {
  // The numbers count the lines as they were before the cut.
  const TIntegerArray indexes = NumberedLineIndexes(job);
  if (!job.KeepLinesUntil.empty()) {
    const int32_t keep = LinesToKeep(job);
    if (keep >= 0 && static_cast<size_t>(keep) < job.Lines.size()) job.Lines.resize(static_cast<size_t>(keep));
  }
  RemoveLinesAt(job.Lines, indexes);
}

void RemoveEmptyOrBlankLines(TTextJob& job) {
  RemoveLinesIf(job.Lines, [&job](const std::string& line) {
    return (job.RemoveEmptyLines && line.empty()) || (job.RemoveBlankLines && IsBlankNonEmptyLine(line));
  });
}

void RemoveLinesByLength(TTextJob& job) {
  RemoveLinesIf(job.Lines, [&job](const std::string& line) {
    const size_t length = Utf8Length(line);
    return (job.MaxLineLength >= 0 && length > static_cast<size_t>(job.MaxLineLength)) ||
           (job.MinLineLength >= 0 && length < static_cast<size_t>(job.MinLineLength));
  });
}

// Removes the lines that match a filter term, or with FilterInvert those that match none.
void RemoveLinesByTerms(TTextJob& job) {
  TStringArray terms = SplitByLineBreak(job.FilterTerms);
  RemoveLinesIf(terms, [](const std::string& term) { return term.empty(); });
  const TMatchRule rule{job.FilterIsRegex, job.FilterCaseSensitive,
                        job.FilterWholeLine     ? TMatchPlace::WholeText
                        : job.FilterAtLineStart ? TMatchPlace::AtStart
                                                : TMatchPlace::Anywhere};
  RemoveLinesIf(job.Lines, [&](const std::string& line) {
    const bool matched = std::any_of(terms.begin(), terms.end(),
                                     [&](const std::string& term) { return MatchesRule(line, term, rule); });
    return matched != job.FilterInvert;
  });
}

int32_t DecimalDigits(size_t n) {
  int32_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

}  // namespace

void TTextJob::ApplyFilterLines() {
  if (!SetRepresentation(trLines)) return;
  if (!FilterLineNumbers.empty() || !FilterLastLineNumbers.empty() || !KeepLinesUntil.empty())
    RemoveNumberedLinesAndCut(*this);
  if (RemoveEmptyLines || RemoveBlankLines) RemoveEmptyOrBlankLines(*this);
  if (MinLineLength >= 0 || MaxLineLength >= 0) RemoveLinesByLength(*this);
  if (!FilterTerms.empty()) RemoveLinesByTerms(*this);
  if (RemoveDuplicateLines) RemoveDuplicates(Lines);
}

void TTextJob::ApplyJoinLines() {
  const bool wrap = WrapLines && WrapWidth >= 1;
  if (!JoinLines && !wrap) return;
  if (!SetRepresentation(trLines)) return;
  if (JoinLines) Lines = {JoinTexts(Lines, JoinWithSeparator ? kJobSeparatorText : "")};
  if (wrap) Lines = WrapToWidth(WrapWidth, kWrapBreakChars, Lines);
}

void TTextJob::ApplySortLines() {
  if (SortOrder == 0 || !SetRepresentation(trLines)) return;
  if (SortOrder != 1 && SortOrder != 2) return;
  const bool keyed = SortTrimKey || (SortByKey && !SortKeySpec.empty());
  int32_t column = 1;
  std::string delimiter;
  if (keyed && SortByKey && !IsIntegerText(Trim(SortKeySpec), &column)) {
    column = 1;
    delimiter = SortKeySpec;
  }
  const bool ascending = SortOrder == 1;
  ReorderLinesBeforeFinalBreak(Lines, [&](TStringArray& lines) {
    if (!keyed)
      ascending ? SortStrings(lines) : SortStringsDesc(lines);
    else if (ascending)
      SortLinesByKey(lines, SortTrimKey, column, delimiter);
    else
      SortLinesByKeyDesc(lines, SortTrimKey, column, delimiter);
  });
}

void TTextJob::ApplyNumberLines() {
  if (!SetRepresentation(trLines) || Lines.empty()) return;
  const int64_t every = NumberEvery < 2 ? 1 : NumberEvery;
  const int32_t width = DecimalDigits(Lines.size());
  const std::string blank(static_cast<size_t>(width) + kJobSeparatorText.size(), ' ');
  for (size_t i = 0; i < Lines.size(); ++i) {
    std::string& line = Lines[i];
    if ((static_cast<int64_t>(i) + 1) % every != 0) {
      line.insert(0, blank);
      continue;
    }
    const std::string number = std::to_string(static_cast<int64_t>(i) + NumberFrom);
    std::string prefix = PadUtf8(number, ' ', width);
    prefix += kJobSeparatorText;
    line.insert(0, prefix);
  }
}

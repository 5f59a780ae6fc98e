/*
 * Takes a job's content through its pipeline and joins or splits texts around it. RunOperations
 * goes from early placeholders through the switched-on operations, custom edits and edit lists to
 * line breaks and late placeholders. The content lives in one of Text, Lines, Table or Document,
 * with Representation telling which, so a step calls SetRepresentation before it touches its form
 * and gives up when that fails. AppendInput gathers several inputs into Text, optionally running
 * the pipeline on each; SaveSplit cuts the finished text into numbered files.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/date_format.h"
#include "platform/utf8.h"
#include "text/strings/case_insensitive_search.h"
#include "text/strings/file_paths.h"
#include "text/strings/placeholders.h"
#include "text/strings/regex_helpers.h"
#include "text/strings/replace_all.h"
#include "text/encoding/text_file.h"
#include "text/job/text_job.h"
#include "text/strings/text_split.h"
#include "text/strings/trim.h"

namespace {

// Sets a flag for one scope and gives it back its value afterwards.
class TFlagOverride {
 public:
  // The exchange stores the new value and hands back the old one in a single step, so the
  // destructor restores the flag however the scope is left, an exception included. The flag must
  // outlive this object, which holds only a reference.
  TFlagOverride(bool& flag, bool value) : flag_(flag), saved_(std::exchange(flag, value)) {}
  ~TFlagOverride() { flag_ = saved_; }
  TFlagOverride(const TFlagOverride&) = delete;
  TFlagOverride& operator=(const TFlagOverride&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

std::string TrimmedAsAsked(std::string_view text, bool left, bool right) {
  if (left && right) return Trim(text);
  if (left) return TrimLeft(text);
  if (right) return TrimRight(text);
  return std::string(text);
}

// Puts the separator back on the pieces the split cut apart, but not at the outer ends of the
// text. With "a,b,c" cut at ",", keep_at_start gives "a", ",b", ",c" and keep_at_end gives "a,",
// "b,", "c"; with both, a separator appears on either side of its cut.
TStringArray PiecesAtSeparator(std::string_view text, const std::string& separator, bool keep_at_start,
                               bool keep_at_end) {
  TStringArray pieces = SplitText(separator, text);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (keep_at_start && i > 0) pieces[i].insert(0, separator);
    if (keep_at_end && i + 1 < pieces.size()) pieces[i] += separator;
  }
  return pieces;
}

}  // namespace

// The order of the rows is the order in which RunOperations applies the operations, each working
// on the result of those before it. Moving a row therefore changes the output of jobs that switch
// on several.
std::array<TTextJob::TSwitchedOperation, 25> TTextJob::Operations() const {
  return {{
      {DoReplace, &TTextJob::ApplyReplace},
      {DoDelete, &TTextJob::ApplyDelete},
      {DoTrimText, &TTextJob::ApplyTrimText},
      {DoPrefixSuffix, &TTextJob::ApplyPrefixSuffix},
      {DoNumbering, &TTextJob::ApplyNumbering},
      {DoConvertText, &TTextJob::ApplyConvertText},
      {DoTransformLines, &TTextJob::ApplyTransformLines},
      {DoDeleteLines, &TTextJob::ApplyDeleteLines},
      {DoReplaceLines, &TTextJob::ApplyReplaceLines},
      {DoReplaceInLines, &TTextJob::ApplyReplaceInLines},
      {DoTrimLines, &TTextJob::ApplyTrimLines},
      {DoAddToLines, &TTextJob::ApplyAddToLines},
      {DoFilterLines, &TTextJob::ApplyFilterLines},
      {DoJoinLines, &TTextJob::ApplyJoinLines},
      {DoSortLines, &TTextJob::ApplySortLines},
      {DoNumberLines, &TTextJob::ApplyNumberLines},
      {DoReplaceCells, &TTextJob::ApplyReplaceCells},
      {DoDeleteColumns, &TTextJob::ApplyDeleteColumns},
      {DoEraseInCells, &TTextJob::ApplyEraseInCells},
      {DoTrimCells, &TTextJob::ApplyTrimCells},
      {DoTransformCells, &TTextJob::ApplyTransformCells},
      {DoCalculateCells, &TTextJob::ApplyCalculateCells},
      {DoDocumentEdit, &TTextJob::ApplyDocumentEdit},
      {DoDocumentSelect, &TTextJob::ApplyDocumentSelect},
      {DoExternalConvert, &TTextJob::ApplyExternalConvert},
  }};
}

bool TTextJob::ConvertsFilesApart() const {
  // Operations and edits are left to one job at a time: several reach for tables that tell
  // the user when they cannot read a text, or for outside programs; placeholders count files.
  const auto operations = Operations();
  const bool operation_on =
      std::any_of(operations.begin(), operations.end(), [](const TSwitchedOperation& op) { return op.SwitchedOn; });
  // An edit list without steps does nothing in RunOperations, so it does not count as an edit here
  // either.
  const bool edits = UseCustomEdits || std::any_of(EditLists.begin(), EditLists.end(),
                                                   [](const TEditStepList& list) { return list.Count() > 0; });
  return !operation_on && !edits && !AppendMode && !SplitOutput && !PlaceholdersEnabled;
}

// The order is part of the result: early placeholders are expanded before any operation sees the
// text, while late ones also catch markers that operations or edits put in. Both may be on, and
// then the text is expanded twice.
bool TTextJob::RunOperations() {
  if (PlaceholdersEnabled && PlaceholdersEarly) ExpandPlaceholders();
  for (const auto& [switched_on, operation] : Operations())
    if (switched_on) (this->*operation)();
  if (UseCustomEdits) ApplyEditSteps(CustomEdits);
  for (const TEditStepList& list : EditLists)
    if (list.Count() > 0) ApplyEditSteps(list);
  if (OutputLineBreakKind != lbKeep) ConvertLineBreaks();
  if (PlaceholdersEnabled && PlaceholdersLate) ExpandPlaceholders();
  return true;
}

// The scope of a step follows the form held: once per line, once per cell, or once over the whole
// text. A document is saved to text, edited and loaded again, as the step works on strings only.
void TTextJob::ApplyEditStepToHolder(const TEditStep& step) {
  switch (Representation) {
    case trLines:
      for (std::string& line : Lines) line = ApplyEditStep(step, line);
      break;
    case trTable:
      for (TStringArray& row : Table.Rows)
        for (std::string& cell : row) cell = ApplyEditStep(step, cell);
      break;
    case trDocument:
      Document.LoadText(ApplyEditStep(step, Document.SaveText()));
      break;
    default:
      Text = ApplyEditStep(step, Text);
      break;
  }
}

void TTextJob::ApplyEditSteps(const TEditStepList& list) {
  // Each step names the form it wants, so the content may change form between steps. A step whose
  // form cannot be reached is skipped and the following ones still run.
  for (const TEditStep& step : list.Steps)
    if (SetRepresentation(step.Representation)) ApplyEditStepToHolder(step);
}

void TTextJob::ExpandPlaceholders() {
  if (!SetRepresentation(trText)) return;
  // Looking for '%' first spares the clock query and the passes over a text without placeholders.
  if (Text.find('%') != std::string::npos) Text = ExpandTextPlaceholders(Text);
}

std::string TTextJob::ExpandTextPlaceholders(const std::string& text) const {
  if (text.find('%') == std::string::npos) return text;
  // The passes are chained, each reading the output of the one before: date and time, file name,
  // counter, then job number. Dates are expanded before the file name is put in, so that pass does
  // not read the name.
  std::string result = ExpandDateTimePlaceholders(text, Now());
  result = ExpandFileNamePlaceholders(result, FileName);
  if (result.find(kJobCounterMarker) != std::string::npos)
    result = ExpandCounterPlaceholders(result, PlaceholderCounter);
  return StringReplace(result, kJobNumberToken, std::to_string(PlaceholderNumber), rfReplaceAll | rfIgnoreCase);
}

// True only when a conversion would change something: it is not suspended by
// SkipLineBreakConversion, a definite output kind is asked for, and that kind differs from the one
// detected in the input.
bool TTextJob::ConvertsLineBreaks() const {
  return !SkipLineBreakConversion && OutputLineBreakKind != lbKeep && OutputLineBreakKind != DetectedLineBreak;
}

void TTextJob::ConvertLineBreaks() {
  if (!ConvertsLineBreaks()) return;
  // Lines are joined with the output break straight away, which saves building a text with input
  // breaks only to replace them. Text is then current, so Representation must be switched by hand.
  if (Representation == trLines) {
    Text = JoinTexts(Lines, OutputLineBreak());
    Representation = trText;
    return;
  }
  if (!SetRepresentation(trText)) return;
  // Cutting at the input break and joining with the output break, in one pass.
  ReplaceAllInPlace(Text, InputLineBreakText(), OutputLineBreak());
}

void TTextJob::AppendInput(std::string piece) {
  if (!SetRepresentation(trText)) return;
  piece = TrimmedAsAsked(piece, AppendTrimLeft, AppendTrimRight);
  if (RunOnEachInput) {
    // The joined text's own run converts the breaks; converting here too would do it twice.
    const TFlagOverride skip(SkipLineBreakConversion, SkipLineBreakConversion || RunOnJoinedText);
    // The pipeline works on the member Text, so the text joined so far is set aside while the new
    // piece takes its place.
    std::string joined = std::move(Text);
    Text = std::move(piece);
    RunOperations();
    // Operations may leave the content as lines, table or document; the result has to be back in
    // Text before the exchange takes it out and restores the joined text.
    SetRepresentation(trText);
    piece = std::exchange(Text, std::move(joined));
  }
  // Nothing is put before the first input, nor as long as the joined text is still empty.
  // Otherwise the break comes first and the separator second, so "A" and "B" with separator "--"
  // give "A", a break, then "--B".
  if (!Text.empty()) {
    // A break the joined text's pipeline converts must be of the input's kind.
    if (AppendLineBreak) Text += RunOnJoinedText ? InputLineBreakText() : OutputLineBreak();
    if (AppendUseSeparator) Text += AppendSeparator;
  }
  Text += piece;
}

bool TTextJob::MayWriteSplitPiece(const std::string& piece_name) const {
  std::error_code error;
  if (!std::filesystem::exists(piece_name, error)) return true;
  // Compares the files themselves, not their names, so the source is recognised under another
  // spelling of its path and is refused without asking.
  if (!FileName.empty() && std::filesystem::equivalent(piece_name, FileName, error)) return false;
  return !ConfirmOverwrite || ConfirmOverwrite(piece_name);
}

TJobStatus TTextJob::SaveSplit(const std::string& out_name, TCodePageId code_page, bool with_bom) {
  SetRepresentation(trText);
  // Without a separator there is nothing to cut at, and the whole text goes to out_name with no
  // number added.
  if (SplitSeparator.empty()) return WriteTextFile(Text, out_name, code_page, with_bom, false) ? jsWritten : jsWriteFailed;
  TStringArray pieces;
  if (SplitIsRegex)
    RegexSplit(pieces, SplitSeparator, Text, SplitKeepAtStart, SplitKeepAtEnd);
  else
    pieces = PiecesAtSeparator(Text, SplitSeparator, SplitKeepAtStart, SplitKeepAtEnd);
  int32_t number = 1;
  int32_t written = 0;
  bool refused = false;
  for (const std::string& untrimmed : pieces) {
    // Trimming comes before the length check, so surrounding blanks don't count: with a minimum of
    // 3, " ab " trimmed on both sides has length 2 and is dropped.
    const std::string piece = TrimmedAsAsked(untrimmed, SplitTrimLeft, SplitTrimRight);
    if (SplitMinLength > 0 && Utf8Length(piece) < static_cast<size_t>(SplitMinLength)) continue;
    // The number advances only for pieces that pass the length check. Pieces of length 5, 1 and 4
    // with a minimum of 3 are numbered 1 and 2, without a gap; a refused piece does use up its
    // number.
    const std::string piece_name = InsertBeforeExt(out_name, std::to_string(number++));
    if (!MayWriteSplitPiece(piece_name)) {
      // A refusal does not stop the loop, so the remaining pieces are still offered and written. A
      // failed write ends it at once and leaves the earlier pieces on disk.
      refused = true;
    } else if (WriteTextFile(piece, piece_name, code_page, with_bom, false)) {
      ++written;
    } else {
      return jsWriteFailed;
    }
  }
  // A refused piece exists nowhere else: the run must not take the source for done.
  if (refused) return jsOverwriteRefused;
  // Nothing written and nothing refused means that no piece reached the minimum length, or that
  // there were no pieces.
  return written > 0 ? jsWritten : jsNothingWritten;
}

/*
 * Takes a text file through load, operations and save. LoadFile decodes it and starts in plain
 * text form; code that needs lines, a table or a document asks SetRepresentation, and
 * ProcessAndSave goes back to plain text, picks the encoding and writes. Text is the hub between
 * the forms: leaving one writes its holder into Text, and entering the next parses Text again. The
 * setters at the end parse number lists given as text.
 */
#include "text/job/text_job.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/utf8.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/strings/text_split.h"

namespace {

// Line and cell numbers are 1-based in the options and 0-based in the lists, except
// the line filter's, which counts lines itself.
constexpr int32_t kToIndexes = -1;
constexpr int32_t kKeepNumbers = 0;

// Buffers serve the next file too, but do not keep the room a much larger file left in them.
void GiveBackLeftoverRoom(std::string& buffer) {
  constexpr size_t kKeptRoom = 16u << 20;
  // With 1 MiB used and 40 MiB reserved, the 39 MiB to spare exceed 16 MiB and are released; with
  // 100 MiB used and 180 MiB reserved, the spare 80 MiB stay.
  if (buffer.capacity() - buffer.size() > std::max(kKeptRoom, buffer.size())) buffer.shrink_to_fit();
}

}  // namespace

std::string JoinTexts(const TStringArray& texts, std::string_view separator) {
  // Counts one separator more than is written, which is enough for the appends to need no
  // reallocation.
  size_t size = 0;
  for (const std::string& text : texts) size += text.size() + separator.size();
  std::string joined;
  joined.reserve(size);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += texts[i];
  }
  return joined;
}

TTextJob::TTextJob() = default;

// Copies the whole job first, so each holder of file content must be emptied here; a new one needs
// its own line. clear() alone would keep the capacity.
std::unique_ptr<TTextJob> TTextJob::CopySettings() const {
  std::unique_ptr<TTextJob> copy(new TTextJob(*this));
  for (std::string* text : {&copy->LoadedText, &copy->Text, &copy->InputBytes, &copy->OutputBytes}) {
    text->clear();
    text->shrink_to_fit();
  }
  copy->Lines.clear();
  copy->Document.Clear();
  copy->Table.Clear();
  copy->Representation = trText;
  copy->HolderUnfilled = false;
  // The hooks belong to the caller of this job, on its thread.
  copy->ConfirmOverwrite = nullptr;
  copy->WriteResult = nullptr;
  return copy;
}

void TTextJob::LeaveRepresentation() {
  // The holder could not be built from Text, so Text is still the good copy and must not be
  // overwritten from it.
  if (HolderUnfilled) return;
  switch (Representation) {
    case trLines:
      // Lines go back with the input's break: the final conversion turns every break of
      // that kind, these included, into the output break.
      Text = JoinTexts(Lines, InputLineBreakText());
      break;
    case trTable:
      Text = Table.GetText();
      break;
    case trDocument:
      Text = Document.SaveText();
      break;
    default:
      break;
  }
}

// Parses Text into the holder of the new form and gives false when that fails. Text itself is left
// in place, which is what lets a failed switch be undone.
bool TTextJob::EnterRepresentation(TTextRepresentation next) {
  switch (next) {
    case trLines:
      Lines = SplitText(InputLineBreakText(), Text);
      return true;
    case trTable:
      Table.Clear();
      // The table reads and writes the input's breaks, so it leaves them as they are.
      Table.LineBreak = InputLineBreakText();
      return Table.AppendText(Text);
    case trDocument:
      Document.Clear();
      Document.LoadText(Text);
      return DocumentItemCount(Document.Items) > 0;
    default:
      return true;
  }
}

bool TTextJob::SetRepresentation(TTextRepresentation next) {
  // A form that failed before fails again here without a second parse.
  if (next == Representation) return !HolderUnfilled;
  // Leaving comes first: it reads the old HolderUnfilled and brings Text up to date for the parse.
  // After a failed trDocument, a switch to trLines therefore splits the untouched Text.
  LeaveRepresentation();
  HolderUnfilled = !EnterRepresentation(next);
  Representation = next;
  return !HolderUnfilled;
}

// LoadedText serves as the reference for spotting changes and as the input in append mode.
// LoadFile acts on this answer, so both options must be set before it and stay until the save.
bool TTextJob::KeepsLoadedText() const { return AppendMode || OutputCodePage == cpSameAsInput; }

// Without a kept copy this is the working text, which matches the file only until something
// changes it.
const std::string& TTextJob::TextAsLoaded() const { return KeepsLoadedText() ? LoadedText : Text; }

bool TTextJob::LoadFile(const std::string& file_name) {
  if (!RegularFileExistsUTF8(file_name)) return false;
  // Without a copy to compare with, the text is decoded straight into its holder.
  const bool keeps_loaded_text = KeepsLoadedText();
  std::string& loaded = keeps_loaded_text ? LoadedText : Text;
  TakeLoadedFile(file_name, ReadDetectedText(file_name, InputCodePage, InputBytes, loaded));
  GiveBackLeftoverRoom(InputBytes);
  GiveBackLeftoverRoom(loaded);
  DetectedLineBreak = DetectLineBreakKind(loaded);
  if (!keeps_loaded_text) {
    LoadedText.clear();
    GiveBackLeftoverRoom(LoadedText);
  } else if (AppendMode) {
    Text.clear();
    AppendInput(LoadedText);
  } else {
    Text = LoadedText;
    GiveBackLeftoverRoom(Text);
  }
  return true;
}

void TTextJob::TakeLoadedFile(const std::string& file_name, TCodePageId detected) {
  FileName = file_name;
  SplitBomMarker(detected, DetectedCodePage, DetectedBom);
  ReadCodePage = InputCodePage == cpAutoDetect ? DetectedCodePage : InputCodePage;
  // Drops the previous file's holder without writing it back; otherwise the next switch would put
  // its old lines or table over the new Text.
  Representation = trText;
  HolderUnfilled = false;
}

TCodePageId TTextJob::ResolvedOutputCodePage() const {
  // Only the detected page goes through SplitBomMarker, so cpUtf8Bom can still arrive here by way
  // of InputCodePage.
  if (OutputCodePage != cpSameAsInput) return OutputCodePage;
  // The BOM mode decides whether UTF-8 is written with a BOM.
  if (ReadCodePage == cpUtf8Bom) return cpUtf8;
  // Needs Text up to date. A byte E9 in a file read as ASCII becomes U+00E9: with the text
  // unchanged it is written as E9 again, after an edit as C3 A9.
  if (ReadCodePage == cpAscii && !IsAsciiText(Text)) {
    // ASCII cannot hold what the operations added; UTF-8 keeps the ASCII bytes. Bytes the
    // operations left alone came in through the Latin-1 table and go back the same way.
    return Text == LoadedText ? cpIso8859_1 : cpUtf8;
  }
  return ReadCodePage;
}

TJobStatus TTextJob::ProcessAndSave(const std::string& out_name) {
  if (!(AppendMode && !RunOnJoinedText) && !RunOperations()) return jsOperationFailed;
  // Everything below reads Text, which is stale while lines, a table or a document are in use.
  SetRepresentation(trText);
  const TCodePageId code_page = ResolvedOutputCodePage();
  const bool with_bom = WritesBom();
  const bool encoding_changed = OutputCodePage != cpSameAsInput || BomMode != bmAsInput;
  // LoadedText is compared only when the output page follows the input, the case in which LoadFile
  // kept it. A BOM mode other than bmAsInput counts as a change even if the file already matches
  // it.
  const bool changed = encoding_changed || Text != LoadedText;
  if (WriteOnlyWhenChanged && !changed) return jsNothingWritten;
  const TJobStatus written = SplitOutput ? SaveSplit(out_name, code_page, with_bom)
                             : WriteWhole(out_name, code_page, with_bom) ? jsWritten
                                                                         : jsWriteFailed;
  GiveBackLeftoverRoom(OutputBytes);
  if (written != jsWritten) return written;
  // jsUnchanged means the output was written with the same content, jsNothingWritten that no write
  // took place.
  return changed ? jsWritten : jsUnchanged;
}

bool TTextJob::WriteWhole(const std::string& out_name, TCodePageId code_page, bool with_bom) {
  // The view owns no bytes, so the buffers must stay untouched until the write returns, and a
  // WriteResult hook must use the source before returning.
  const std::string_view bytes = EncodedForFile(Text, code_page, with_bom, OutputBytes);
  return WriteResultBytes(out_name, [bytes](const TBytePut& put) { return put(bytes); });
}

bool TTextJob::WriteResultBytes(const std::string& out_name, const TByteSource& bytes) {
  return WriteResult ? WriteResult(out_name, bytes) : ReplaceTextFile(out_name, bytes);
}

bool TTextJob::WritesBom() const { return BomMode == bmWithoutBom ? false : BomMode == bmAsInput ? DetectedBom : true; }

std::string TTextJob::OutputLineBreak() const {
  // lbKeep follows the break found in the file, even when InputLineBreak names another.
  return LineBreakText(OutputLineBreakKind == lbKeep ? DetectedLineBreak : OutputLineBreakKind);
}

// Splitting and joining lines both use this break, so InputLineBreak must not change while the job
// is in trLines.
std::string TTextJob::InputLineBreakText() const {
  return LineBreakText(InputLineBreak == lbAutoDetect ? DetectedLineBreak : InputLineBreak);
}

int32_t TTextJob::IndexOfLineContaining(std::string_view needle) {
  // An empty needle leaves the representation alone; any other search leaves the job in trLines,
  // and the result is a 0-based index.
  if (needle.empty() || !SetRepresentation(trLines)) return -1;
  for (size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i].find(needle) != std::string::npos) return static_cast<int32_t>(i);
  return -1;
}

void TTextJob::SetOptionList(std::string& stored_text, TIntegerArray& list, const std::string& text, int32_t offset) {
  // The stored text tells whether the list is current, so the two must change together. With
  // kToIndexes "3" is stored as 2, with kKeepNumbers as 3.
  if (text == stored_text) return;
  stored_text = text;
  list = ParseIntList(text, true, true, offset);
}

void TTextJob::SetFilterLineNumbersText(const std::string& text) {
  SetOptionList(FilterLineNumbersText, FilterLineNumbers, text, kKeepNumbers);
}
void TTextJob::SetFilterLastLineNumbersText(const std::string& text) {
  SetOptionList(FilterLastLineNumbersText, FilterLastLineNumbers, text, kKeepNumbers);
}
void TTextJob::SetDeleteLineNumbersText(const std::string& text) {
  SetOptionList(DeleteLineNumbersText, DeleteLineNumbers, text, kToIndexes);
}
void TTextJob::SetReplaceLineNumbersText(const std::string& text) {
  SetOptionList(ReplaceLineNumbersText, ReplaceLineNumbers, text, kToIndexes);
}
void TTextJob::SetReplaceInLineNumbersText(const std::string& text) {
  SetOptionList(ReplaceInLineNumbersText, ReplaceInLineNumbers, text, kToIndexes);
}
void TTextJob::SetTrimLeftLineNumbersText(const std::string& text) {
  SetOptionList(TrimLeftLineNumbersText, TrimLeftLineNumbers, text, kToIndexes);
}
void TTextJob::SetTrimRightLineNumbersText(const std::string& text) {
  SetOptionList(TrimRightLineNumbersText, TrimRightLineNumbers, text, kToIndexes);
}
void TTextJob::SetLineEndNumbersText(const std::string& text) {
  SetOptionList(LineEndNumbersText, LineEndNumbers, text, kToIndexes);
}
void TTextJob::SetLineStartNumbersText(const std::string& text) {
  SetOptionList(LineStartNumbersText, LineStartNumbers, text, kToIndexes);
}
// Column lists are shifted like line lists: column 1 is stored as 0.
void TTextJob::SetReplaceCellsColumnsText(const std::string& text) {
  SetOptionList(ReplaceCellsColumnsText, ReplaceCellsColumns, text, kToIndexes);
}
void TTextJob::SetCalculateCellsColumnsText(const std::string& text) {
  SetOptionList(CalculateCellsColumnsText, CalculateCellsColumns, text, kToIndexes);
}
void TTextJob::SetDeleteColumnsText(const std::string& text) {
  SetOptionList(DeleteColumnsText, DeleteColumns, text, kToIndexes);
}
void TTextJob::SetEraseInCellsColumnsText(const std::string& text) {
  SetOptionList(EraseInCellsColumnsText, EraseInCellsColumns, text, kToIndexes);
}
void TTextJob::SetTrimCellsLeftColumnsText(const std::string& text) {
  SetOptionList(TrimCellsLeftColumnsText, TrimCellsLeftColumns, text, kToIndexes);
}
void TTextJob::SetTrimCellsRightColumnsText(const std::string& text) {
  SetOptionList(TrimCellsRightColumnsText, TrimCellsRightColumns, text, kToIndexes);
}
void TTextJob::SetLowerCaseColumnsText(const std::string& text) {
  SetOptionList(LowerCaseColumnsText, LowerCaseColumns, text, kToIndexes);
}
void TTextJob::SetUpperCaseColumnsText(const std::string& text) {
  SetOptionList(UpperCaseColumnsText, UpperCaseColumns, text, kToIndexes);
}
void TTextJob::SetFirstUpperColumnsText(const std::string& text) {
  SetOptionList(FirstUpperColumnsText, FirstUpperColumns, text, kToIndexes);
}
void TTextJob::SetTitleCaseColumnsText(const std::string& text) {
  SetOptionList(TitleCaseColumnsText, TitleCaseColumns, text, kToIndexes);
}

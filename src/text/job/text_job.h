#pragma once
// The conversion job: carries one text from an input file to an output file through
// the operation pipeline, in one of four representations, and holds every setting.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "text/table/csv_table.h"
#include "text/job/edit_step_list.h"
#include "text/strings/fixed_tokens.h"
#include "text/markup/text_document.h"
#include "text/text_types.h"

// 0 and 1 write a BOM, 2 writes none, 3 writes one exactly when the input had one.
using TBomMode = int32_t;
constexpr TBomMode bmWithBom = 0;
constexpr TBomMode bmWithBomToo = 1;
constexpr TBomMode bmWithoutBom = 2;
constexpr TBomMode bmAsInput = 3;

// The texts with the separator between them and none after the last.
std::string JoinTexts(const TStringArray& texts, std::string_view separator);

// Asked before a split piece replaces an existing file; true allows it.
using TOverwriteQuery = std::function<bool(const std::string& file_name)>;
// Takes a whole result's bytes for the file named, as the source gives them; false when they
// cannot be written.
using TResultWriter = std::function<bool(const std::string& file_name, const TByteSource& bytes)>;

class TTextJob {
 public:
  TTextJob();
  virtual ~TTextJob() = default;
  TTextJob& operator=(const TTextJob&) = delete;

  // A job with these settings and none of the texts or hooks, to convert files beside this one.
  std::unique_ptr<TTextJob> CopySettings() const;
  // Whether each file's result depends on that file alone, so that files may be converted
  // side by side by copies of the job: nothing is carried from one file to the next, split
  // or asked about, and no operation runs that could show a message.
  bool ConvertsFilesApart() const;

  // Makes `next` the current holder. False when the table cannot read the text or the
  // document has no element; the text then stays as it was.
  bool SetRepresentation(TTextRepresentation next);
  // False only when no regular file exists under the name (a FIFO or device is never read).
  bool LoadFile(const std::string& file_name);
  // Runs the pipeline and writes out_name: jsWritten, jsUnchanged (written, nothing
  // changed), jsNothingWritten (nothing had to be written), jsOverwriteRefused (a split
  // piece was refused), jsWriteFailed.
  TJobStatus ProcessAndSave(const std::string& out_name);
  // LoadFile and ProcessAndSave in one pass over a large file, its text never held whole, for
  // a job that only changes the encoding and the line breaks. Nothing when the job or the
  // file needs the whole text. With `refuse_binary`, text that only a binary file holds
  // gives jsBinarySkipped and nothing written. Throws EFileOpenError as LoadFile does.
  std::optional<TJobStatus> ConvertInPieces(const std::string& file_name, const std::string& out_name,
                                            bool refuse_binary);
  std::string OutputLineBreak() const;
  std::string InputLineBreakText() const;
  // Index of the first line containing the needle; -1 when none does or it is empty.
  int32_t IndexOfLineContaining(std::string_view needle);
  // The code page ProcessAndSave writes in.
  TCodePageId ResolvedOutputCodePage() const;
  // The text as the last LoadFile decoded it, until the pipeline runs.
  const std::string& TextAsLoaded() const;

  // The pipeline.
  bool RunOperations();
  void ApplyEditSteps(const TEditStepList& list);
  void ExpandPlaceholders();
  std::string ExpandTextPlaceholders(const std::string& text) const;
  void ConvertLineBreaks();
  // Whether ConvertLineBreaks changes anything: breaks of the input's kind become the output's.
  bool ConvertsLineBreaks() const;
  void AppendInput(std::string piece);
  // Writes the text whole, or cut at SplitSeparator into numbered pieces: jsWritten when
  // every piece was written; jsOverwriteRefused when one was refused (the others are
  // written); jsWriteFailed when one could not be written (later ones are not tried);
  // jsNothingWritten when no piece was long enough.
  TJobStatus SaveSplit(const std::string& out_name, TCodePageId code_page, bool with_bom);

  // Option setters: each keeps the text and the sorted, distinct list parsed from it.
  void SetFilterLineNumbersText(const std::string& text);
  void SetFilterLastLineNumbersText(const std::string& text);
  void SetDeleteLineNumbersText(const std::string& text);
  void SetReplaceLineNumbersText(const std::string& text);
  void SetReplaceInLineNumbersText(const std::string& text);
  void SetTrimLeftLineNumbersText(const std::string& text);
  void SetTrimRightLineNumbersText(const std::string& text);
  void SetLineEndNumbersText(const std::string& text);
  void SetLineStartNumbersText(const std::string& text);
  void SetReplaceCellsColumnsText(const std::string& text);
  void SetCalculateCellsColumnsText(const std::string& text);
  void SetDeleteColumnsText(const std::string& text);
  void SetEraseInCellsColumnsText(const std::string& text);
  void SetTrimCellsLeftColumnsText(const std::string& text);
  void SetTrimCellsRightColumnsText(const std::string& text);
  void SetLowerCaseColumnsText(const std::string& text);
  void SetUpperCaseColumnsText(const std::string& text);
  void SetFirstUpperColumnsText(const std::string& text);
  void SetTitleCaseColumnsText(const std::string& text);

  // The operations, in pipeline order.
  void ApplyReplace();
  void ApplyDelete();
  void ApplyTrimText();
  void ApplyPrefixSuffix();
  void ApplyNumbering();
  void ApplyConvertText();
  void ApplyTransformLines();
  void ApplyDeleteLines();
  void ApplyReplaceLines();
  void ApplyReplaceInLines();
  void ApplyTrimLines();
  void ApplyAddToLines();
  void ApplyFilterLines();
  void ApplyJoinLines();
  void ApplySortLines();
  void ApplyNumberLines();
  void ApplyReplaceCells();
  void ApplyDeleteColumns();
  void ApplyEraseInCells();
  void ApplyTrimCells();
  void ApplyTransformCells();
  void ApplyCalculateCells();
  void ApplyDocumentEdit();
  void ApplyDocumentSelect();
  void ApplyExternalConvert();

  // The input text as decoded, kept only where the job compares with it or appends it: with
  // an output code page of its own and no append mode, it stays empty and a large file is
  // held once.
  std::string LoadedText;
  std::string Text;
  TStringArray Lines;
  TTextDocument Document;
  TCsvTable Table;
  TTextRepresentation Representation = trText;
  bool SkipLineBreakConversion = false;
  std::string FileName;
  int32_t PlaceholderCounter = 1;
  int32_t PlaceholderNumber = 1;
  TCodePageId DetectedCodePage = 4;
  TLineBreakKind DetectedLineBreak = lbNone;
  TCodePageId InputCodePage = cpAutoDetect;
  TCodePageId OutputCodePage = cpSameAsInput;
  TBomMode BomMode = bmAsInput;
  bool DetectedBom = false;
  TLineBreakKind InputLineBreak = lbAutoDetect;
  TLineBreakKind OutputLineBreakKind = lbKeep;
  bool WriteOnlyWhenChanged = false;

  bool DoReplace = false;
  bool DoDelete = false;
  bool DoTrimText = false;
  bool DoPrefixSuffix = false;
  bool DoNumbering = false;
  bool DoConvertText = false;
  bool DoTransformLines = false;
  bool DoExternalConvert = false;
  bool DoTrimLines = false;
  bool DoAddToLines = false;
  bool DoReplaceLines = false;
  bool DoReplaceInLines = false;
  bool DoFilterLines = false;
  bool DoDeleteLines = false;
  bool DoSortLines = false;
  bool DoJoinLines = false;
  bool DoNumberLines = false;
  bool DoReplaceCells = false;
  bool DoDeleteColumns = false;
  bool DoEraseInCells = false;
  bool DoTrimCells = false;
  bool DoTransformCells = false;
  bool DoCalculateCells = false;
  bool DoDocumentEdit = false;
  bool DoDocumentSelect = false;

  bool AppendMode = false;
  bool SplitOutput = false;

  // Whole-text operations.
  std::string ReplaceText;
  std::string ReplaceWith;
  bool ReplaceCaseSensitive = true;
  bool ReplaceIsRegex = false;
  bool DeleteCaseSensitive = true;
  bool DeleteIsRegex = false;
  std::string DeleteText;
  bool TrimTextLeft = false;
  bool TrimTextRight = false;
  std::string TextSuffix;
  std::string TextPrefix;
  int32_t NumberingStep = 1;
  std::string NumberingPlaceholder{kDefaultNumberingPlaceholder};
  int32_t NumberingStart = 1;
  int32_t NumberingRepeat = 1;
  bool ConvertSpecialLetters = false;
  bool ConvertTransliterate = false;
  bool ConvertSplitCapitals = false;
  bool ConvertA = false;
  bool ConvertC = false;
  bool ConvertD = false;
  bool ConvertB = false;
  bool UnescapeChars = false;
  bool EscapeChars = false;
  bool ConvertE = false;
  bool CollapseSpaces = false;
  bool CollapseTabs = false;
  bool CollapseLineBreaks = false;
  int32_t SubstitutionTableId = 0;
  bool SubstitutionVariantA = false;
  bool SubstitutionVariantB = false;
  bool SubstitutionTransliterate = false;
  bool SubstitutionSpecialLetters = false;
  bool SubstitutionOption = false;

  // Line edits.
  int32_t CaseMode = 0;
  bool CapitalizeLines = false;
  TIntegerArray TrimLeftLineNumbers;
  TIntegerArray TrimRightLineNumbers;
  bool TrimAllLinesLeft = false;
  bool TrimAllLinesRight = false;
  TIntegerArray ReplaceLineNumbers;
  std::string ReplaceLinesWith;
  std::string ReplaceLinesMatch;
  bool ReplaceLinesCaseSensitive = true;
  bool ReplaceLinesIsRegex = false;
  bool ReplaceLinesWholeLine = false;
  std::string ReplaceMatchingLinesWith;
  TIntegerArray ReplaceInLineNumbers;
  std::string ReplaceInLinesText;
  std::string ReplaceInLinesWith;
  bool ReplaceInLinesCaseSensitive = true;
  bool ReplaceInLinesIsRegex = false;
  bool ReplaceInAllLines = false;
  bool DeleteLinesCaseSensitive = true;
  TIntegerArray DeleteLineNumbers;
  bool DeleteLinesIsRegex = false;
  std::string DeleteLinesText;
  std::string LineStartText;
  TIntegerArray LineStartNumbers;
  bool LineStartAllLines = false;
  std::string LineStartIfContains;
  std::string LineEndText;
  TIntegerArray LineEndNumbers;
  bool LineEndAllLines = false;
  std::string LineEndIfContains;

  // Line filter, joining, sorting and line numbers.
  int32_t SortOrder = 0;
  bool SortTrimKey = true;
  bool SortByKey = false;
  std::string SortKeySpec;
  TIntegerArray FilterLineNumbers;
  TIntegerArray FilterLastLineNumbers;
  std::string KeepLinesUntil;
  int32_t MinLineLength = -1;
  int32_t MaxLineLength = -1;
  bool RemoveDuplicateLines = false;
  bool RemoveEmptyLines = false;
  bool RemoveBlankLines = false;
  std::string FilterTerms;
  bool FilterCaseSensitive = true;
  bool FilterIsRegex = false;
  bool FilterAtLineStart = false;
  bool FilterWholeLine = false;
  bool FilterInvert = false;
  bool JoinLines = false;
  bool JoinWithSeparator = true;
  bool WrapLines = false;
  int32_t WrapWidth = 50;
  int32_t NumberEvery = 5;
  int32_t NumberFrom = 1;

  // Table and document operations.
  TIntegerArray ReplaceCellsColumns;
  std::string ReplaceCellsWith;
  std::string ReplaceCellsText;
  bool ReplaceCellsAllColumns = false;
  bool ReplaceCellsCaseSensitive = true;
  bool ReplaceCellsIsRegex = false;
  bool ReplaceCellsWholeCell = false;
  TIntegerArray DeleteColumns;
  TIntegerArray EraseInCellsColumns;
  bool EraseInCellsCaseSensitive = true;
  bool EraseInCellsIsRegex = false;
  bool EraseInCellsWholeCell = false;
  bool EraseInCellsAllColumns = false;
  std::string EraseInCellsText;
  TIntegerArray TrimCellsLeftColumns;
  TIntegerArray TrimCellsRightColumns;
  bool TrimAllCellsLeft = false;
  bool TrimAllCellsRight = false;
  TIntegerArray LowerCaseColumns;
  TIntegerArray UpperCaseColumns;
  TIntegerArray FirstUpperColumns;
  TIntegerArray TitleCaseColumns;
  TIntegerArray CalculateCellsColumns;
  int32_t CalculateCellsOperation = 1;
  double CalculateCellsOperand = 0;
  std::string DocumentEditText;
  bool DocumentEditE = false;
  bool DocumentEditEFlag = false;
  bool DocumentSelectAll = false;
  std::string DocumentSelectList;
  std::string DocumentSelectText;

  // The texts behind the integer lists above; written through the setters.
  std::string FilterLineNumbersText;
  std::string FilterLastLineNumbersText;
  std::string DeleteLineNumbersText;
  std::string ReplaceLineNumbersText;
  std::string ReplaceInLineNumbersText;
  std::string TrimLeftLineNumbersText;
  std::string TrimRightLineNumbersText;
  std::string LineEndNumbersText;
  std::string LineStartNumbersText;
  std::string ReplaceCellsColumnsText;
  std::string CalculateCellsColumnsText;
  std::string DeleteColumnsText;
  std::string EraseInCellsColumnsText;
  std::string TrimCellsLeftColumnsText;
  std::string TrimCellsRightColumnsText;
  std::string LowerCaseColumnsText;
  std::string UpperCaseColumnsText;
  std::string FirstUpperColumnsText;
  std::string TitleCaseColumnsText;

  // Append mode.
  bool RunOnEachInput = false;
  bool RunOnJoinedText = true;
  bool AppendLineBreak = true;
  bool AppendUseSeparator = false;
  std::string AppendSeparator;
  bool AppendTrimLeft = true;
  bool AppendTrimRight = true;

  // Split output.
  std::string SplitSeparator;
  bool SplitIsRegex = false;
  bool SplitKeepAtStart = false;
  bool SplitKeepAtEnd = false;
  bool SplitTrimLeft = true;
  bool SplitTrimRight = true;
  int32_t SplitMinLength = 1;
  // Asked before a split piece replaces an existing file; unset: replace, as unattended
  // runs do. The source file itself is never replaced by a piece.
  TOverwriteQuery ConfirmOverwrite;
  // Where ProcessAndSave puts a whole result; unset: it replaces the file at once.
  TResultWriter WriteResult;

  bool UseCustomEdits = false;
  TEditStepList CustomEdits;
  std::array<TEditStepList, 4> EditLists;
  bool PlaceholdersEnabled = false;
  bool PlaceholdersLate = false;
  bool PlaceholdersEarly = false;

 private:
  using TOperation = void (TTextJob::*)();
  struct TSwitchedOperation {
    bool SwitchedOn;
    TOperation Apply;
  };
  // The operations in pipeline order, with whether each is switched on.
  std::array<TSwitchedOperation, 25> Operations() const;

  TTextJob(const TTextJob&) = default;
  bool WriteWhole(const std::string& out_name, TCodePageId code_page, bool with_bom);
  // Through WriteResult, or straight to the file.
  bool WriteResultBytes(const std::string& out_name, const TByteSource& bytes);
  bool KeepsLoadedText() const;
  bool WritesInPieces() const;
  bool WritesBom() const;
  void TakeLoadedFile(const std::string& file_name, TCodePageId detected);
  void SetOptionList(std::string& stored_text, TIntegerArray& list, const std::string& text, int32_t offset);
  void LeaveRepresentation();
  bool EnterRepresentation(TTextRepresentation next);
  void ApplyEditStepToHolder(const TEditStep& step);
  bool MayWriteSplitPiece(const std::string& piece_name) const;

  // The bytes of the loaded file and those written; the buffers, like those of the texts,
  // serve the next file too.
  std::string InputBytes;
  std::string OutputBytes;
  // The code page the loaded file was read as.
  TCodePageId ReadCodePage = cpAutoDetect;
  // The last switch failed: the holder is not filled and the text stays current.
  bool HolderUnfilled = false;
};

/*
 * Describes the text operations' options in one constant table and uses the same table to carry
 * their values into a TTextJob. The constexpr builders fill in rows, so that rows of one sort
 * share their control kind, indent and defaults. A row's Apply points to a setter made for one job
 * field or one group of fields, and a lookup by section and key can therefore write a value
 * without a switch over the options. Each row's Page picks an entry of the page table, whose
 * section name the lookup compares. Both tables are constants, so callers receive views of them
 * and never copies.
 */
#include "app/operations/text_operation_options.h"

#include "text/strings/value_text.h"
#include "text/job/text_job.h"
#include "text/strings/trim.h"

namespace {

// The values are positions in kPages and in the list of groups built at registration: kReplacePage
// is 0, kTablePage is 4. A page added or moved here needs the same place in kPages, or its options
// end up in another page's section.
enum TTextOperationPageIndex : int32_t { kReplacePage, kLinesPage, kFilterPage, kSortPage, kTablePage, kMarkupPage };

// A name without a number takes the one before it plus 1, so kFindTextSlot is 314 and kRegexSlot
// 317. A name inserted in the middle shifts the ones after it up to the next explicit number, and
// their captions with them. The order follows the numbers and not the pages; several captions,
// such as kFindTextSlot, serve more than one page.
enum TTextOperationSlot : int32_t {
  kReplacePageSlot = 312,
  kReplaceSlot,
  kFindTextSlot,
  kReplaceWithSlot,
  kMatchCaseSlot,
  kRegexSlot,
  kDeleteSlot,
  kDeleteTextSlot,
  kLinesPageSlot,
  kTrimLinesSlot,
  kAtStartSlot,
  kAtEndSlot,
  kAddToLinesSlot,
  kLineStartTextSlot,
  // The run breaks off here: without the explicit number this would be 326. The two names after it
  // continue as 361 and 362.
  kLineEndTextSlot = 360,
  kEveryLineSlot,
  kReplaceInLinesSlot,
  kLineNumbersSlot = 366,
  kReplaceLinesSlot = 573,
  kLinesContainingSlot,
  kWholeLineSlot,
  kFilterPageSlot = 580,
  kFilterLinesSlot,
  kFilterTermsSlot,
  kOneTermPerLineSlot = 587,
  // 720 is left out, so this name and the next both need their own number. From 721 on the names
  // count up without a gap.
  kAtLineStartSlot = 719,
  kKeepMatchingSlot = 721,
  kRemoveEmptySlot,
  kRemoveBlankSlot,
  kRemoveDuplicatesSlot,
  kMinLengthSlot,
  kMaxLengthSlot,
  kSortPageSlot,
  kSortLinesSlot,
  kAscendingSlot,
  kDescendingSlot,
  kSortTrimmedSlot,
  kJoinWrapSlot,
  kJoinAllSlot,
  kJoinWithSpaceSlot,
  kWrapSlot,
  kLineWidthSlot,
  kNumberLinesSlot,
  kNumberEverySlot,
  kFirstNumberSlot,
  kTablePageSlot,
  kDeleteColumnsSlot,
  kColumnsSlot,
  kTrimCellsSlot,
  kReplaceInCellsSlot,
  kEveryColumnSlot,
  kWholeCellSlot,
  kColumnCaseSlot,
  kUpperCaseColumnsSlot,
  kLowerCaseColumnsSlot,
  kTitleCaseColumnsSlot,
  kFirstUpperColumnsSlot,
  kMarkupPageSlot,
  kRemoveFromDocumentsSlot,
  kMatchingElementsSlot,
  kCommentsSlot,
  kCommentsScriptsStylesSlot,
  kKeepPartsSlot,
  kTextWithoutMarkupSlot,
  kTagNamesSlot,
  // This comes to 760. It belongs to the lines page but stands last, because a place among that
  // page's names would renumber its neighbours.
  kLinesContainingOtherwiseSlot,
};

// Parameters sit under their operation's switch.
constexpr int32_t kParameterIndent = 20;

// The field is a template argument, so each instantiation is a plain function that fits
// TApplyTextOperationOption and needs no captured state.
template <bool TTextJob::*Field>
void SetFlag(TTextJob& job, const std::string&, int32_t value, int32_t) {
  // Only 1 counts as on; 0, -1 or 2 all clear the flag. The text is not looked at, so a caller has
  // to pass a value that agrees with it.
  job.*Field = value == 1;
}

// For options whose text is the setting itself; the number and the default are ignored.
template <std::string TTextJob::*Field>
void SetText(TTextJob& job, const std::string& text, int32_t, int32_t) {
  // The text goes in as it is, untrimmed, since leading or trailing spaces can be part of what is
  // searched for or inserted. An empty text empties the field.
  job.*Field = text;
}

// From the text: a settings file gives a text that is no number the value 0, which would
// switch a length limit on.
template <int32_t TTextJob::*Field>
void SetNumber(TTextJob& job, const std::string& text, int32_t, int32_t default_value) {
  // The passed value is ignored even when it is a number. With WrapWidth, "72" gives 72 and "abc"
  // gives the row's default of 50; with MinLineLength, an empty text gives -1.
  job.*Field = IntegerOr(text, default_value);
}

// Lists of numbers go through a member function of the job instead of straight into a field, so
// reading the text is left to the job. No default is handed on: the setter gets whatever text
// there is, also an empty one.
template <void (TTextJob::*Setter)(const std::string&)>
void SetNumberList(TTextJob& job, const std::string& text, int32_t, int32_t) {
  (job.*Setter)(text);
}

// One check box stands for two job fields, so the text at a line's start and the one at its end
// cannot be set to different lines from here.
void SetAddToEveryLine(TTextJob& job, const std::string&, int32_t value, int32_t) {
  // Both fields get the same result, true for 1 and false for any other value.
  job.LineStartAllLines = job.LineEndAllLines = value == 1;
}

// The counterpart of SetAddToEveryLine for the lines chosen by their content: one edit field fills
// the condition for both ends.
void SetAddToLinesContaining(TTextJob& job, const std::string& text, int32_t, int32_t) {
  // Assigned from right to left, so the end's condition is set first and then copied to the
  // start's.
  job.LineStartIfContains = job.LineEndIfContains = text;
}

// Reads the text and not the value, because the value of a choice group is the item index of its
// chosen choice, which depends on how many items were registered before it. The stored word stays
// the same when options are added.
void SetSortOrder(TTextJob& job, const std::string& text, int32_t, int32_t) {
  // Spaces around the word do not matter, but its case does: " descending " gives 2, while
  // "Descending", an empty text or an unknown word gives 1, the ascending order.
  job.SortOrder = Trim(text) == kSortDescendingText ? 2 : 1;
}

// A heading has neither Key nor Apply, so it must never be reached by the lookup; the test for an
// empty key in ApplyTextOperationOption sees to that.
constexpr TTextOperationOption Heading(int32_t page, int32_t slot) {
  return {.Page = page, .Kind = okHeading, .CaptionSlot = slot};
}

// An operation's own switch.
constexpr TTextOperationOption Switch(int32_t page, int32_t slot, std::string_view key,
                                      TApplyTextOperationOption apply) {
  // The default value stays 0 and the indent 0: the operation starts switched off, and its
  // parameters stand indented below it.
  return {.Page = page, .Kind = okCheckBox, .CaptionSlot = slot, .Key = key, .Apply = apply};
}

// A check box that refines an operation. Unlike a switch it may start on, which has no effect on
// the output while the operation's switch is off.
constexpr TTextOperationOption Flag(int32_t page, int32_t slot, std::string_view key, TApplyTextOperationOption apply,
                                    bool on = false, bool same_row = false) {
  // The default is given twice, as number and as text, and the two must agree: the setter reads
  // the number, while the text is what the item keeps beside it. A flag on the row of the control
  // before it gets no indent, since that control already has it.
  return {.Page = page,
          .Kind = okCheckBox,
          .CaptionSlot = slot,
          .Key = key,
          .DefaultValue = on ? 1 : 0,
          .DefaultText = on ? "1" : "0",
          .SameRow = same_row,
          .Indent = same_row ? 0 : kParameterIndent,
          .Apply = apply};
}

// A text that may be long: as wide as the page, its caption above it.
constexpr TTextOperationOption LongText(int32_t page, int32_t slot, std::string_view key,
                                        TApplyTextOperationOption apply) {
  // With no default given, the field starts empty.
  return {.Page = page,
          .Kind = okEditCaptionAbove,
          .CaptionSlot = slot,
          .Key = key,
          .Indent = kParameterIndent,
          .Width = -1,
          .Apply = apply};
}

// A number or a list of numbers, its caption to the right.
constexpr TTextOperationOption ShortText(int32_t page, int32_t slot, std::string_view key,
                                         TApplyTextOperationOption apply, int32_t default_value = 0,
                                         std::string_view default_text = {}) {
  // The two defaults may differ on purpose. The length limits use -1 with an empty text, so the
  // field looks blank and the job gets -1; WrapWidth uses 50 and "50", so the field shows what
  // applies. For lists of numbers neither is given.
  return {.Page = page,
          .Kind = okEditCaptionRight,
          .CaptionSlot = slot,
          .Key = key,
          .DefaultValue = default_value,
          .DefaultText = default_text,
          .Indent = kParameterIndent,
          .Apply = apply};
}

// One radio button of the choice group registered last before it. It has no key and no setter,
// because the group holds the value and applies it.
constexpr TTextOperationOption Choice(int32_t page, int32_t slot, std::string_view choice_text, bool same_row) {
  // DefaultText does not preset this button; it is the word compared with the group's own default
  // at registration.
  return {.Page = page,
          .Kind = okChoice,
          .CaptionSlot = slot,
          .DefaultText = choice_text,
          .SameRow = same_row,
          .Indent = same_row ? 0 : kParameterIndent};
}

// Starts on, so a search is case-sensitive until the user clears it.
constexpr TTextOperationOption MatchCase(int32_t page, std::string_view key, TApplyTextOperationOption apply) {
  return Flag(page, kMatchCaseSlot, key, apply, true);
}

// Beside the match-case flag.
constexpr TTextOperationOption Regex(int32_t page, std::string_view key, TApplyTextOperationOption apply) {
  // Shares a row with the control before it, so in kOptions it has to follow its MatchCase entry
  // directly.
  return Flag(page, kRegexSlot, key, apply, false, true);
}

// In the order of TTextOperationPageIndex, which is used as the index without a range check. The
// section names are also the lookup's first half of an option's address, so a renamed one no
// longer matches values stored under the old name.
constexpr TTextOperationPage kPages[] = {
    {kReplacePageSlot, "OperationsReplace"}, {kLinesPageSlot, "OperationsLines"},
    {kFilterPageSlot, "OperationsFilter"},   {kSortPageSlot, "OperationsSort"},
    {kTablePageSlot, "OperationsTable"},     {kMarkupPageSlot, "OperationsMarkup"},
};

using T = TTextJob;

// In the pipeline's order; the keys are the job's own names for what they set.
constexpr TTextOperationOption kOptions[] = {
    Heading(kReplacePage, kReplacePageSlot),
    Switch(kReplacePage, kReplaceSlot, "DoReplace", &SetFlag<&T::DoReplace>),
    LongText(kReplacePage, kFindTextSlot, "ReplaceText", &SetText<&T::ReplaceText>),
    LongText(kReplacePage, kReplaceWithSlot, "ReplaceWith", &SetText<&T::ReplaceWith>),
    MatchCase(kReplacePage, "ReplaceCaseSensitive", &SetFlag<&T::ReplaceCaseSensitive>),
    Regex(kReplacePage, "ReplaceIsRegex", &SetFlag<&T::ReplaceIsRegex>),
    Switch(kReplacePage, kDeleteSlot, "DoDelete", &SetFlag<&T::DoDelete>),
    LongText(kReplacePage, kDeleteTextSlot, "DeleteText", &SetText<&T::DeleteText>),
    MatchCase(kReplacePage, "DeleteCaseSensitive", &SetFlag<&T::DeleteCaseSensitive>),
    Regex(kReplacePage, "DeleteIsRegex", &SetFlag<&T::DeleteIsRegex>),

    Heading(kLinesPage, kLinesPageSlot),
    Switch(kLinesPage, kReplaceLinesSlot, "DoReplaceLines", &SetFlag<&T::DoReplaceLines>),
    LongText(kLinesPage, kLinesContainingSlot, "ReplaceLinesMatch", &SetText<&T::ReplaceLinesMatch>),
    LongText(kLinesPage, kReplaceWithSlot, "ReplaceMatchingLinesWith", &SetText<&T::ReplaceMatchingLinesWith>),
    MatchCase(kLinesPage, "ReplaceLinesCaseSensitive", &SetFlag<&T::ReplaceLinesCaseSensitive>),
    Regex(kLinesPage, "ReplaceLinesIsRegex", &SetFlag<&T::ReplaceLinesIsRegex>),
    Flag(kLinesPage, kWholeLineSlot, "ReplaceLinesWholeLine", &SetFlag<&T::ReplaceLinesWholeLine>),
    Switch(kLinesPage, kReplaceInLinesSlot, "DoReplaceInLines", &SetFlag<&T::DoReplaceInLines>),
    LongText(kLinesPage, kFindTextSlot, "ReplaceInLinesText", &SetText<&T::ReplaceInLinesText>),
    LongText(kLinesPage, kReplaceWithSlot, "ReplaceInLinesWith", &SetText<&T::ReplaceInLinesWith>),
    MatchCase(kLinesPage, "ReplaceInLinesCaseSensitive", &SetFlag<&T::ReplaceInLinesCaseSensitive>),
    Regex(kLinesPage, "ReplaceInLinesIsRegex", &SetFlag<&T::ReplaceInLinesIsRegex>),
    Flag(kLinesPage, kEveryLineSlot, "ReplaceInAllLines", &SetFlag<&T::ReplaceInAllLines>, true),
    ShortText(kLinesPage, kLineNumbersSlot, "ReplaceInLineNumbers", &SetNumberList<&T::SetReplaceInLineNumbersText>),
    Switch(kLinesPage, kTrimLinesSlot, "DoTrimLines", &SetFlag<&T::DoTrimLines>),
    Flag(kLinesPage, kAtStartSlot, "TrimAllLinesLeft", &SetFlag<&T::TrimAllLinesLeft>, true),
    Flag(kLinesPage, kAtEndSlot, "TrimAllLinesRight", &SetFlag<&T::TrimAllLinesRight>, true, true),
    Switch(kLinesPage, kAddToLinesSlot, "DoAddToLines", &SetFlag<&T::DoAddToLines>),
    LongText(kLinesPage, kLineStartTextSlot, "LineStartText", &SetText<&T::LineStartText>),
    LongText(kLinesPage, kLineEndTextSlot, "LineEndText", &SetText<&T::LineEndText>),
    Flag(kLinesPage, kEveryLineSlot, "AddToAllLines", &SetAddToEveryLine, true),
    LongText(kLinesPage, kLinesContainingOtherwiseSlot, "AddToLinesContaining", &SetAddToLinesContaining),

    Heading(kFilterPage, kFilterPageSlot),
    Switch(kFilterPage, kFilterLinesSlot, "DoFilterLines", &SetFlag<&T::DoFilterLines>),
    {.Page = kFilterPage,
     .Kind = okTextButton,
     .CaptionSlot = kFilterTermsSlot,
     .Key = "FilterTerms",
     .Indent = kParameterIndent,
     .PromptSlot = kOneTermPerLineSlot,
     .Apply = &SetText<&T::FilterTerms>},
    MatchCase(kFilterPage, "FilterCaseSensitive", &SetFlag<&T::FilterCaseSensitive>),
    Regex(kFilterPage, "FilterIsRegex", &SetFlag<&T::FilterIsRegex>),
    Flag(kFilterPage, kAtLineStartSlot, "FilterAtLineStart", &SetFlag<&T::FilterAtLineStart>),
    Flag(kFilterPage, kWholeLineSlot, "FilterWholeLine", &SetFlag<&T::FilterWholeLine>, false, true),
    Flag(kFilterPage, kKeepMatchingSlot, "FilterInvert", &SetFlag<&T::FilterInvert>),
    Flag(kFilterPage, kRemoveEmptySlot, "RemoveEmptyLines", &SetFlag<&T::RemoveEmptyLines>),
    Flag(kFilterPage, kRemoveBlankSlot, "RemoveBlankLines", &SetFlag<&T::RemoveBlankLines>),
    Flag(kFilterPage, kRemoveDuplicatesSlot, "RemoveDuplicateLines", &SetFlag<&T::RemoveDuplicateLines>),
    ShortText(kFilterPage, kMinLengthSlot, "MinLineLength", &SetNumber<&T::MinLineLength>, -1),
    ShortText(kFilterPage, kMaxLengthSlot, "MaxLineLength", &SetNumber<&T::MaxLineLength>, -1),

    Heading(kSortPage, kSortPageSlot),
    Switch(kSortPage, kJoinWrapSlot, "DoJoinLines", &SetFlag<&T::DoJoinLines>),
    Flag(kSortPage, kJoinAllSlot, "JoinLines", &SetFlag<&T::JoinLines>),
    Flag(kSortPage, kJoinWithSpaceSlot, "JoinWithSeparator", &SetFlag<&T::JoinWithSeparator>, true, true),
    Flag(kSortPage, kWrapSlot, "WrapLines", &SetFlag<&T::WrapLines>),
    ShortText(kSortPage, kLineWidthSlot, "WrapWidth", &SetNumber<&T::WrapWidth>, 50, "50"),
    Switch(kSortPage, kSortLinesSlot, "DoSortLines", &SetFlag<&T::DoSortLines>),
    {.Page = kSortPage,
     .Kind = okChoiceGroup,
     .Key = "SortOrder",
     .DefaultText = kSortAscendingText,
     .Apply = &SetSortOrder},
    Choice(kSortPage, kAscendingSlot, kSortAscendingText, false),
    Choice(kSortPage, kDescendingSlot, kSortDescendingText, true),
    Flag(kSortPage, kSortTrimmedSlot, "SortTrimKey", &SetFlag<&T::SortTrimKey>, true),
    Switch(kSortPage, kNumberLinesSlot, "DoNumberLines", &SetFlag<&T::DoNumberLines>),
    ShortText(kSortPage, kNumberEverySlot, "NumberEvery", &SetNumber<&T::NumberEvery>, 1, "1"),
    ShortText(kSortPage, kFirstNumberSlot, "NumberFrom", &SetNumber<&T::NumberFrom>, 1, "1"),

    Heading(kTablePage, kTablePageSlot),
    Switch(kTablePage, kReplaceInCellsSlot, "DoReplaceCells", &SetFlag<&T::DoReplaceCells>),
    LongText(kTablePage, kFindTextSlot, "ReplaceCellsText", &SetText<&T::ReplaceCellsText>),
    LongText(kTablePage, kReplaceWithSlot, "ReplaceCellsWith", &SetText<&T::ReplaceCellsWith>),
    MatchCase(kTablePage, "ReplaceCellsCaseSensitive", &SetFlag<&T::ReplaceCellsCaseSensitive>),
    Regex(kTablePage, "ReplaceCellsIsRegex", &SetFlag<&T::ReplaceCellsIsRegex>),
    Flag(kTablePage, kWholeCellSlot, "ReplaceCellsWholeCell", &SetFlag<&T::ReplaceCellsWholeCell>),
    Flag(kTablePage, kEveryColumnSlot, "ReplaceCellsAllColumns", &SetFlag<&T::ReplaceCellsAllColumns>, true),
    ShortText(kTablePage, kColumnsSlot, "ReplaceCellsColumns", &SetNumberList<&T::SetReplaceCellsColumnsText>),
    Switch(kTablePage, kDeleteColumnsSlot, "DoDeleteColumns", &SetFlag<&T::DoDeleteColumns>),
    ShortText(kTablePage, kColumnsSlot, "DeleteColumns", &SetNumberList<&T::SetDeleteColumnsText>),
    Switch(kTablePage, kTrimCellsSlot, "DoTrimCells", &SetFlag<&T::DoTrimCells>),
    Flag(kTablePage, kAtStartSlot, "TrimAllCellsLeft", &SetFlag<&T::TrimAllCellsLeft>, true),
    Flag(kTablePage, kAtEndSlot, "TrimAllCellsRight", &SetFlag<&T::TrimAllCellsRight>, true, true),
    Switch(kTablePage, kColumnCaseSlot, "DoTransformCells", &SetFlag<&T::DoTransformCells>),
    ShortText(kTablePage, kUpperCaseColumnsSlot, "UpperCaseColumns", &SetNumberList<&T::SetUpperCaseColumnsText>),
    ShortText(kTablePage, kLowerCaseColumnsSlot, "LowerCaseColumns", &SetNumberList<&T::SetLowerCaseColumnsText>),
    ShortText(kTablePage, kTitleCaseColumnsSlot, "TitleCaseColumns", &SetNumberList<&T::SetTitleCaseColumnsText>),
    ShortText(kTablePage, kFirstUpperColumnsSlot, "FirstUpperColumns",
              &SetNumberList<&T::SetFirstUpperColumnsText>),

    Heading(kMarkupPage, kMarkupPageSlot),
    Switch(kMarkupPage, kRemoveFromDocumentsSlot, "DoDocumentEdit", &SetFlag<&T::DoDocumentEdit>),
    LongText(kMarkupPage, kMatchingElementsSlot, "DocumentEditText", &SetText<&T::DocumentEditText>),
    Flag(kMarkupPage, kCommentsSlot, "DocumentEditE", &SetFlag<&T::DocumentEditE>),
    Flag(kMarkupPage, kCommentsScriptsStylesSlot, "DocumentEditEFlag", &SetFlag<&T::DocumentEditEFlag>),
    Switch(kMarkupPage, kKeepPartsSlot, "DoDocumentSelect", &SetFlag<&T::DoDocumentSelect>),
    Flag(kMarkupPage, kTextWithoutMarkupSlot, "DocumentSelectAll", &SetFlag<&T::DocumentSelectAll>),
    LongText(kMarkupPage, kMatchingElementsSlot, "DocumentSelectText", &SetText<&T::DocumentSelectText>),
    LongText(kMarkupPage, kTagNamesSlot, "DocumentSelectList", &SetText<&T::DocumentSelectList>),
};

}  // namespace

// The span views a constant array that lives as long as the program, so it can be kept.
std::span<const TTextOperationPage> TextOperationPages() { return kPages; }

// The order of the rows is part of the result: a row placed on the line of its predecessor and a
// choice belonging to a group both depend on it.
std::span<const TTextOperationOption> TextOperationOptions() { return kOptions; }

// Section and key must both match exactly. For example, "OperationsSort" with "WrapWidth" and the
// text "72" sets the job's WrapWidth to 72, while the same key under "OperationsLines" changes
// nothing and gives false.
bool ApplyTextOperationOption(std::string_view section, std::string_view key, const std::string& text,
                              int32_t value, TTextJob& job) {
  // Headings and choices have an empty key and a null Apply. Without this test an empty key would
  // match the section's heading, and the call below would go through a null pointer.
  if (key.empty()) return false;
  // A plain search from the top; the first match ends it, so a key must occur only once within its
  // section.
  for (const TTextOperationOption& option : kOptions)
    if (option.Key == key && kPages[option.Page].Section == section) {
      // Each row with a key also has a setter, so Apply needs no test here; a new row with a key
      // must keep to that.
      option.Apply(job, text, value, option.DefaultValue);
      // True says that the option was found, not that its text was usable: a number that could not
      // be read has been replaced by its default.
      return true;
    }
  // The usual outcome for items that belong to other parts of the settings; the job is left as it
  // was.
  return false;
}

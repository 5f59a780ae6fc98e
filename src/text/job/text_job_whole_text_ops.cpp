// The job's operations on the whole text.
#include "platform/case_mapping.h"
#include "text/strings/char_conversions.h"
#include "text/markup/markup_escapes.h"
#include "text/strings/running_numbers.h"
#include "text/markup/substitution_tables.h"
#include "text/markup/text_converters.h"
#include "text/job/text_job.h"
#include "text/job/text_job_constants.h"
#include "text/strings/text_match_rules.h"
#include "text/strings/text_transforms.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

void TTextJob::ApplyReplace() {
  // An empty search text leaves the operation before SetRepresentation, so the content keeps its
  // form.
  if (ReplaceText.empty() || !SetRepresentation(trText)) return;
  Text = ReplaceByRule(Text, ReplaceText, ReplaceWith, {ReplaceIsRegex, ReplaceCaseSensitive});
}

void TTextJob::ApplyDelete() {
  if (!SetRepresentation(trText) || DeleteText.empty()) return;
  Text = ReplaceByRule(Text, DeleteText, "", {DeleteIsRegex, DeleteCaseSensitive});
}

void TTextJob::ApplyTrimText() {
  if (!SetRepresentation(trText)) return;
  if (TrimTextLeft && TrimTextRight) {
    Text = Trim(Text);
    return;
  }
  if (TrimTextLeft) Text = TrimLeft(Text);
  if (TrimTextRight) Text = TrimRight(Text);
}

void TTextJob::ApplyPrefixSuffix() {
  if (!SetRepresentation(trText)) return;
  // Prefix and suffix go once around the whole text, not around each line.
  Text = TextPrefix + Text + TextSuffix;
}

void TTextJob::ApplyNumbering() {
  // A number as placeholder would be found again among the numbers put in.
  if (NumberingPlaceholder.empty() || IsIntegerText(NumberingPlaceholder)) return;
  if (!SetRepresentation(trText)) return;
  Text = NumberPlaceholders(Text, NumberingPlaceholder, NumberingStart, NumberingStep, NumberingRepeat);
}

// Each conversion reads the result of those above it, so the order of the lines is part of the
// outcome when several are on.
void TTextJob::ApplyConvertText() {
  if (!SetRepresentation(trText)) return;
  if (ConvertA) Text = ConvertTextA(Text, cpUtf8);
  if (ConvertB) Text = ConvertTextB(Text);
  if (ConvertSplitCapitals) Text = InsertBeforeCapitals(Text, kJobSeparatorText);
  if (ConvertSpecialLetters) Text = ReplaceSpecialLetters(Text, true);
  if (ConvertTransliterate) Text = TransliterateChars(Text);
  // With both switches on, unescaping undoes the escaping: "<" becomes "&lt;" and then "<" again,
  // while an "&lt;" already in the text becomes "&amp;lt;" and returns to "&lt;".
  if (EscapeChars) EscapeMarkupChars(Text);
  if (UnescapeChars) UnescapeMarkupChars(Text);
  if (ConvertC) Text = ConvertTextC(Text);
  if (ConvertD) Text = ConvertTextD(Text);
  if (ConvertE) Text = ConvertTextE(Text);
  // Spaces alone have their own function. As soon as tabs or line breaks are included,
  // SqueezeWhitespace takes over, with its flags in the order line breaks, spaces, tabs.
  if (CollapseSpaces && !CollapseTabs && !CollapseLineBreaks)
    Text = SqueezeSpaces(Text);
  else if (CollapseSpaces || CollapseTabs || CollapseLineBreaks)
    Text = SqueezeWhitespace(Text, CollapseLineBreaks, CollapseSpaces, CollapseTabs);
}

void TTextJob::ApplyExternalConvert() {
  if (SubstitutionTableId == 0 || !SetRepresentation(trText)) return;
  // The preparing steps work on a copy, and Text is assigned only once the table has been applied.
  std::string converted = Text;
  TReplacementPairArray table = GetSubstitutionTable(SubstitutionTableId, SubstitutionOption);
  // The keys of such a table are lower case, so capitals in the text would not match them. The
  // lowering covers the whole text, including parts that no pair replaces.
  if (IsLowerCaseKeyedTable(SubstitutionTableId)) converted = UTF8LowerCase(converted);
  if (SubstitutionSpecialLetters) converted = ReplaceSpecialLetters(converted, true);
  if (SubstitutionTransliterate) converted = TransliterateChars(converted);
  // The variants change only this run's local table, before any pair is applied.
  if (SubstitutionVariantA || SubstitutionVariantB)
    table = AdjustSubstitutionTable(SubstitutionVariantA, SubstitutionVariantB, table);
  Text = ApplyReplacementPairs(std::move(converted), table);
}

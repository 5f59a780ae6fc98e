/*
 * Fills an options panel with two sections, one for line breaks and one for the encoding. Each
 * section is added before the rows that name it, then gets its input row, its output row and, at
 * its end, a note. The encoding section also has a byte order mark row with three choices.
 */
#include "app/window/conversion_choices.h"

#include <string>

#include "controls/options_panel/options_panel_model.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"

namespace {

constexpr uint16_t kLineBreakSectionSlot = 102;
constexpr uint16_t kEncodingSectionSlot = 242;
// The input and output slots are shared by the rows of both sections.
constexpr int32_t kInputSlot = 167;
constexpr int32_t kOutputSlot = 158;
constexpr uint16_t kBomSlot = 257;
constexpr uint16_t kAsInputSlot = 94;
constexpr uint16_t kWithBomSlot = 147;
constexpr uint16_t kWithoutBomSlot = 148;
// The language extension's texts of the two notes.
constexpr int64_t kLineBreakNote = 2;
constexpr int64_t kEncodingNote = 3;

// A string_view does not convert to std::string implicitly, so the keys go through this.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

void AddConversionChoices(TOptionsPanelModel& panel) {
  panel.AddSectionFromSlot(kLineBreakSectionSlot, Text(kLineBreakSectionKey), kLineBreakSection, false, false, 0, 0,
                           0, false, false, false);
  // The input row is given automatic detection, the output row below lbKeep; the code page rows
  // follow the same pairing with cpSameAsInput.
  panel.AddLineBreakRow(kLineBreakSection, Text(kInputRowKey), lbAutoDetect, true, false, true, true, kInputSlot,
                        kRowInputLineBreak, false);
  panel.AddLineBreakRow(kLineBreakSection, Text(kOutputRowKey), lbKeep, false, true, true, true, kOutputSlot,
                        kRowOutputLineBreak, true);
  panel.AddVariantRow(kLineBreakSection, kLineBreakNote, true);

  panel.AddSectionFromSlot(kEncodingSectionSlot, Text(kEncodingSectionKey), kEncodingSection, false, false, 0, 0, 0,
                           false, false, false);
  panel.AddCodePageRow(kEncodingSection, Text(kInputRowKey), cpAutoDetect, true, false, kInputSlot, kRowInputCodePage,
                       false);
  panel.AddCodePageRow(kEncodingSection, Text(kOutputRowKey), cpSameAsInput, false, true, kOutputSlot,
                       kRowOutputCodePage, true);
  // One text serves both the row and its first item, so the two cannot differ.
  const std::string as_input = CodePageName(cpSameAsInput, false);
  panel.AddKeyedChoiceRow(kEncodingSection, Text(kBomRowKey), bmAsInput, as_input, kBomSlot, kRowBomMode, false, true);
  // The items refer to the row by kRowBomMode, the id it was given just above, so they follow it.
  panel.AddRowItem(kRowBomMode, bmAsInput, as_input, kAsInputSlot);
  panel.AddRowItem(kRowBomMode, bmWithBomToo, Text(kWithBomKey), kWithBomSlot);
  panel.AddRowItem(kRowBomMode, bmWithoutBom, Text(kWithoutBomKey), kWithoutBomSlot);
  panel.AddVariantRow(kEncodingSection, kEncodingNote, true);
}

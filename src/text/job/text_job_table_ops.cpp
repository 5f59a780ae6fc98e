// The job's operations on the table and on the document.
#include "text/strings/char_conversions.h"
#include "text/job/text_job.h"
#include "text/job/text_job_constants.h"
#include "text/strings/text_split.h"

void TTextJob::ApplyReplaceCells() {
  // The settings are checked before SetRepresentation, so an operation with nothing to do does not
  // turn the content into a table. The column list matters only when not all columns are asked
  // for.
  if (ReplaceCellsText.empty() || (!ReplaceCellsAllColumns && ReplaceCellsColumns.empty())) return;
  if (!SetRepresentation(trTable)) return;
  if (ReplaceCellsAllColumns)
    Table.ReplaceInAllColumns(ReplaceCellsText, ReplaceCellsWith, ReplaceCellsCaseSensitive, ReplaceCellsIsRegex,
                              ReplaceCellsWholeCell);
  else
    Table.ReplaceInColumns(ReplaceCellsText, ReplaceCellsWith, ReplaceCellsCaseSensitive, ReplaceCellsIsRegex,
                           ReplaceCellsWholeCell, ReplaceCellsColumns);
}

void TTextJob::ApplyDeleteColumns() {
  if (DeleteColumns.empty() || !SetRepresentation(trTable)) return;
  Table.DeleteColumns(DeleteColumns);
}

void TTextJob::ApplyEraseInCells() {
  if (EraseInCellsColumns.empty() || EraseInCellsText.empty()) return;
  if (!SetRepresentation(trTable)) return;
  // Erasing is replacing with an empty text, so the case, regex and whole-cell settings are passed
  // on just as in ApplyReplaceCells.
  if (EraseInCellsAllColumns)
    Table.ReplaceInAllColumns(EraseInCellsText, "", EraseInCellsCaseSensitive, EraseInCellsIsRegex,
                              EraseInCellsWholeCell);
  else
    Table.ReplaceInColumns(EraseInCellsText, "", EraseInCellsCaseSensitive, EraseInCellsIsRegex,
                           EraseInCellsWholeCell, EraseInCellsColumns);
}

void TTextJob::ApplyTrimCells() {
  if (!TrimAllCellsLeft && !TrimAllCellsRight && TrimCellsLeftColumns.empty() && TrimCellsRightColumns.empty())
    return;
  if (!SetRepresentation(trTable)) return;
  // Both sides of every cell are done in one call, and the column lists have nothing to add.
  if (TrimAllCellsLeft && TrimAllCellsRight) {
    Table.TrimCells();
    return;
  }
  // Each side is decided on its own, and its all-cells flag overrides its column list. With
  // TrimAllCellsLeft on and column 2 in TrimCellsRightColumns, every cell is trimmed left and only
  // column 2 is trimmed right.
  if (TrimAllCellsLeft)
    Table.TrimCellsLeft();
  else if (!TrimCellsLeftColumns.empty())
    Table.TrimColumnsLeft(TrimCellsLeftColumns);
  if (TrimAllCellsRight)
    Table.TrimCellsRight();
  else if (!TrimCellsRightColumns.empty())
    Table.TrimColumnsRight(TrimCellsRightColumns);
}

void TTextJob::ApplyTransformCells() {
  if (UpperCaseColumns.empty() && LowerCaseColumns.empty() && TitleCaseColumns.empty() && FirstUpperColumns.empty())
    return;
  if (!SetRepresentation(trTable)) return;
  // Pointers avoid copying the column lists. The order decides for a column named in several: one
  // in both the upper and the lower list goes from "Ab" to "AB" to "ab".
  const std::pair<TCaseMode, const TIntegerArray*> transforms[] = {
      {cmUpper, &UpperCaseColumns},
      {cmLower, &LowerCaseColumns},
      {cmTitle, &TitleCaseColumns},
      {cmFirstUpper, &FirstUpperColumns},
  };
  for (const auto& [mode, columns] : transforms)
    if (!columns->empty()) Table.ChangeColumnsCase(mode, *columns);
}

void TTextJob::ApplyCalculateCells() {
  if (CalculateCellsColumns.empty() || !SetRepresentation(trTable)) return;
  // The setting counts the operations from 1 to 4 while CalculateColumns is given 0 to 3, so 3 is
  // passed as 2. Values outside the range leave the cells as they are.
  if (CalculateCellsOperation < 1 || CalculateCellsOperation > 4) return;
  Table.CalculateColumns(CalculateCellsOperation - 1, CalculateCellsColumns,
                         static_cast<long double>(CalculateCellsOperand));
}

void TTextJob::ApplyDocumentEdit() {
  if (!DocumentEditE && !DocumentEditEFlag && DocumentEditText.empty()) return;
  if (!SetRepresentation(trDocument)) return;
  // This runs before DocumentOpE, which therefore works on the items it leaves behind.
  if (!DocumentEditText.empty()) DocumentItemsOpD(Document.Items, DocumentEditText);
  // DocumentEditEFlag wins when both switches are on; DocumentOpE runs at most once, and its last
  // argument tells which switch chose it.
  if (DocumentEditEFlag)
    DocumentOpE(Document, kDocumentEditReplacement, true);
  else if (DocumentEditE)
    DocumentOpE(Document, kDocumentEditReplacement, false);
}

void TTextJob::ApplyDocumentSelect() {
  if (!DocumentSelectAll && DocumentSelectList.empty() && DocumentSelectText.empty()) return;
  if (!SetRepresentation(trDocument)) return;
  // Selecting all overrides the other two settings, which are not looked at then.
  if (DocumentSelectAll) {
    DocumentItemsOpA(Document.Items, true);
    return;
  }
  // The text and the list may both be set; the list is then applied to the items as the text
  // selection left them.
  if (!DocumentSelectText.empty()) DocumentItemsOpB(Document.Items, DocumentSelectText, true);
  if (!DocumentSelectList.empty())
    DocumentItemsOpC(Document.Items, true, SplitText(kDocumentListSeparator, DocumentSelectList));
}

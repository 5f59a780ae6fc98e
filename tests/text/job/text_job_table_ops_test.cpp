/*
 * Cell operations run on small comma-separated tables, and the document operations on a short
 * piece of markup, each checked by the text that comes back. The table separator follows the
 * decimal separator in the shared format settings, so the fixture fixes that setting before each
 * test and restores it afterwards. Column numbers in the option texts count from 1. Some rows
 * check that an operation without a usable column list leaves the text alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/format_settings.h"
#include "support/job_operation.h"
#include "text/job/text_job.h"

namespace {

// Tables in these tests are cut at commas: the separator for a decimal point.
class TextJobTableOpsTest : public testing::Test {
 protected:
  // The old value has to be saved before it is overwritten. DefaultFormatSettings is shared, so a
  // value left behind would change how later tests cut their tables.
  void SetUp() override {
    saved_ = DefaultFormatSettings().DecimalSeparator;
    DefaultFormatSettings().DecimalSeparator = '.';
  }
  void TearDown() override { DefaultFormatSettings().DecimalSeparator = saved_; }

 private:
  char saved_ = '.';
};

TEST_F(TextJobTableOpsTest, ReplaceAndEraseInCells) {
  const std::string table = "ab,ab,ab\nAB,x,ab\n";
  // The all-columns switch works without a list here, unlike in ApplyEraseInCells below. A 0 in
  // the list ends the operation before column 1 is reached, so the table stays whole.
  ExpectCases(&TTextJob::ApplyReplaceCells, {
      {"listed column", [](TTextJob& j) { j.ReplaceCellsText = "ab"; j.ReplaceCellsWith = "#";
                                          j.SetReplaceCellsColumnsText("2"); },
       table, "ab,#,ab\nAB,x,ab\n"},
      {"all columns without a list",
       [](TTextJob& j) { j.ReplaceCellsText = "ab"; j.ReplaceCellsWith = "#"; j.ReplaceCellsAllColumns = true;
                         j.ReplaceCellsCaseSensitive = false; },
       table, "#,#,#\n#,x,#\n"},
      {"whole cells by regex",
       [](TTextJob& j) { j.ReplaceCellsText = "[a-z]"; j.ReplaceCellsWith = "#"; j.ReplaceCellsIsRegex = true;
                         // The regex must match the entire cell, so the one-letter x is replaced
                         // while ab, where [a-z] would match only a part, is not.
                         j.ReplaceCellsWholeCell = true; j.SetReplaceCellsColumnsText("1-3"); },
       table, "ab,ab,ab\nAB,#,ab\n"},
      {"column 0 of the options stops at once",
       [](TTextJob& j) { j.ReplaceCellsText = "ab"; j.ReplaceCellsWith = "#"; j.SetReplaceCellsColumnsText("0,1"); },
       table, table},
      {"no list, no all switch", [](TTextJob& j) { j.ReplaceCellsText = "ab"; }, "a b", "a b"},
  });
  // Erasing removes text inside a cell but never the cell, so an erased ab leaves an empty first
  // column and the comma stays. The all-columns switch takes effect only when a list is set too;
  // that list may then name fewer columns.
  ExpectCases(&TTextJob::ApplyEraseInCells, {
      {"listed", [](TTextJob& j) { j.EraseInCellsText = "b"; j.SetEraseInCellsColumnsText("1,3"); }, table,
       "a,ab,a\nAB,x,a\n"},
      {"whole cell only, ignoring case",
       [](TTextJob& j) { j.EraseInCellsText = "ab"; j.EraseInCellsWholeCell = true;
                         j.EraseInCellsCaseSensitive = false; j.SetEraseInCellsColumnsText("1"); },
       table, ",ab,ab\n,x,ab\n"},
      {"all columns with a list",
       [](TTextJob& j) { j.EraseInCellsText = "a"; j.EraseInCellsAllColumns = true; j.SetEraseInCellsColumnsText("1"); },
       table, "b,b,b\nAB,x,b\n"},
      {"all columns need a list too", [](TTextJob& j) { j.EraseInCellsText = "a"; j.EraseInCellsAllColumns = true; },
       "a b", "a b"},
  });
}

TEST_F(TextJobTableOpsTest, DeleteTrimAndCaseColumns) {
  // Both numbers mean columns of the original table: "3,1" on a,b,c leaves b. Removing column 1
  // first and then counting again would hit the wrong one.
  ExpectCases(&TTextJob::ApplyDeleteColumns, {
      {"two columns", [](TTextJob& j) { j.SetDeleteColumnsText("3,1"); }, "a,b,c\nd,e,f\n", "b\ne\n"},
      {"beyond the table", [](TTextJob& j) { j.SetDeleteColumnsText("9"); }, "a,b\n", "a,b\n"},
  });
  const std::string padded = " a , b \n c , d \n";
  // As with lines, a switch overrules only the list of its own side. With left list 2 and right
  // list 1, " a , b " becomes " a,b ", its outer spaces kept.
  ExpectCases(&TTextJob::ApplyTrimCells, {
      {"both switches ignore the lists",
       [](TTextJob& j) { j.TrimAllCellsLeft = j.TrimAllCellsRight = true; j.SetTrimCellsLeftColumnsText("1"); },
       padded, "a,b\nc,d\n"},
      {"left switch, right list",
       [](TTextJob& j) { j.TrimAllCellsLeft = true; j.SetTrimCellsRightColumnsText("2"); }, padded, "a ,b\nc ,d\n"},
      {"lists", [](TTextJob& j) { j.SetTrimCellsLeftColumnsText("2"); j.SetTrimCellsRightColumnsText("1"); }, padded,
       " a,b \n c,d \n"},
  });
  // The lower-case list is applied after the upper-case one, so a column in both ends lower.
  // First-upper changes one letter per cell, title one per word.
  ExpectCases(&TTextJob::ApplyTransformCells, {
      {"upper then lower ends lower",
       [](TTextJob& j) { j.SetUpperCaseColumnsText("1,2"); j.SetLowerCaseColumnsText("2"); }, "ab,CD\n", "AB,cd\n"},
      {"title and first upper",
       [](TTextJob& j) { j.SetTitleCaseColumnsText("1"); j.SetFirstUpperColumnsText("2"); }, "ab cd,ef gh\n",
       "Ab Cd,Ef gh\n"},
  });
}

TEST_F(TextJobTableOpsTest, CalculateCells) {
  // Adding is the default operation, and 4 divides. A cell that holds no number stays as it is, so
  // word passes through the addition.
  ExpectCases(&TTextJob::ApplyCalculateCells, {
      {"add", [](TTextJob& j) { j.SetCalculateCellsColumnsText("2"); j.CalculateCellsOperand = 0.5; },
       "x,1\ny,word\nz,2.25\n", "x,1.5\ny,word\nz,2.75\n"},
      {"divide", [](TTextJob& j) { j.SetCalculateCellsColumnsText("1"); j.CalculateCellsOperation = 4;
                                   j.CalculateCellsOperand = 4; },
       "1\n", "0.25\n"},
  });
  // Other operations switch to the table and change nothing.
  for (int32_t operation : {0, 5}) {
    TTextJob job;
    job.DetectedLineBreak = lbLF;
    job.Text = "1\n";
    job.SetCalculateCellsColumnsText("1");
    job.CalculateCellsOperation = operation;
    job.CalculateCellsOperand = 4;
    job.ApplyCalculateCells();
    EXPECT_EQ(job.Representation, trTable);
    // Going back to text joins the table again, which is what makes Text comparable here.
    job.SetRepresentation(trText);
    EXPECT_EQ(job.Text, "1\n") << operation;
  }
}

TEST_F(TextJobTableOpsTest, CalculatedCellsUseTheSettingsDecimalSeparator) {
  // SetUp has put in a point; this replaces it for one test, and TearDown still restores the saved
  // value. The cell 2.5 is read as a number as well, but every result is written with a comma.
  DefaultFormatSettings().DecimalSeparator = ',';
  // With a decimal comma the table is cut at semicolons.
  EXPECT_EQ(RunJobOperation(&TTextJob::ApplyCalculateCells,
                            [](TTextJob& j) { j.SetCalculateCellsColumnsText("1"); j.CalculateCellsOperand = 1; },
                            "1,5;x\n2.5;y\n"),
            "2,5;x\n3,5;y\n");
}

TEST_F(TextJobTableOpsTest, DocumentEditAndSelect) {
  const std::string page = "<div><p class=\"k\">one</p><!-- note --><b>two</b></div>";
  const std::string without_p = "<div><!-- note --><b>two</b></div>";
  ExpectCases(&TTextJob::ApplyDocumentEdit, {
      {"remove by selector", [](TTextJob& j) { j.DocumentEditText = "p"; }, page, without_p},
      {"remove comments", [](TTextJob& j) { j.DocumentEditE = true; }, page,
       "<div><p class=\"k\">one</p><b>two</b></div>"},
      {"nothing asked", nullptr, page, page},
  });
  // The result for the class selector serves below as the expected text for the tag list, as both
  // pick the same element.
  const std::string selected_p = RunJobOperation(&TTextJob::ApplyDocumentSelect,
                                                 [](TTextJob& j) { j.DocumentSelectText = ".k"; }, page);
  EXPECT_EQ(selected_p, "<p class=\"k\">one</p>");
  // The first expected text comes from a run with only DocumentSelectAll set, so the row proves
  // that the selector and the tag list are ignored, not what selecting all returns.
  ExpectCases(&TTextJob::ApplyDocumentSelect, {
      {"all wins over the others",
       [](TTextJob& j) { j.DocumentSelectAll = true; j.DocumentSelectText = "b"; j.DocumentSelectList = "p"; }, page,
       RunJobOperation(&TTextJob::ApplyDocumentSelect, [](TTextJob& j) { j.DocumentSelectAll = true; }, page)},
      {"by tag list", [](TTextJob& j) { j.DocumentSelectList = "p"; }, page, selected_p},
      {"a text without markup stays", [](TTextJob& j) { j.DocumentSelectList = "p"; }, "plain", "plain"},
  });
}

}  // namespace

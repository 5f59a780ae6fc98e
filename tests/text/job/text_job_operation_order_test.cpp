#include <gtest/gtest.h>

#include <string>

#include "platform/format_settings.h"
#include "support/temp_folder.h"
#include "text/strings/char_conversions.h"
#include "text/job/text_job.h"

namespace {

// Several operations whose results depend on running in the pipeline's order, on a
// file read and written through the job.
TEST(TextJobOperationOrderTest, OperationsRunInPipelineOrder) {
  // The table is cut at commas, the separator that goes with a decimal point.
  const TFormatSettings saved = DefaultFormatSettings();
  struct Restore {
    const TFormatSettings& settings;
    ~Restore() { DefaultFormatSettings() = settings; }
  } restore{saved};
  DefaultFormatSettings().DecimalSeparator = '.';
  TempFolder folder;
  WriteBytes(folder / "in.txt", "b,2\na,1\nb,2\na,1");
  TTextJob job;
  job.DoPrefixSuffix = true;  // after the replace, before the escaping
  job.TextPrefix = "<";
  job.DoReplace = true;
  job.ReplaceText = "2";
  job.ReplaceWith = "5";
  job.DoConvertText = true;  // escapes the prefix before the case change sees it
  job.EscapeChars = true;
  job.DoTransformLines = true;
  job.CaseMode = cmUpper;
  job.DoAddToLines = true;  // adds a third column before the table cuts it off
  job.LineEndText = ",x";
  job.LineEndAllLines = true;
  job.DoFilterLines = true;
  job.RemoveDuplicateLines = true;
  job.DoSortLines = true;
  job.SortOrder = 1;
  job.DoNumberLines = true;  // numbers the sorted lines
  job.NumberEvery = 1;
  job.DoDeleteColumns = true;
  job.SetDeleteColumnsText("3");
  job.DoCalculateCells = true;
  job.SetCalculateCellsColumnsText("2");
  job.CalculateCellsOperation = 3;
  job.CalculateCellsOperand = 10;
  ASSERT_TRUE(job.LoadFile(folder / "in.txt"));
  EXPECT_EQ(job.ProcessAndSave(folder / "out.txt"), jsWritten);
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "1 &LT;B,50\n2 A,10\n3 B,50\n");
}

}  // namespace

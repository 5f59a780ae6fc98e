// A run as the main window makes it: names from the panel for each row, the engine's job
// writes them. The preview asks the same way without making folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filelist/widgets/output_panel.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"
#include "text/strings/char_conversions.h"
#include "text/strings/fixed_tokens.h"

namespace {

// Preview fills source and target; ConvertRows reads both and sets the status.
struct RunRow {
  std::string source;
  std::string target;
  TJobStatus status = 0;
};

// FileCount is set before the first name, because the width of %PADINDEX% depends on it. The last
// argument, false, asks for the name without making its folder.
std::vector<RunRow> Preview(TOutputPanel& panel, const std::vector<std::string>& sources) {
  std::vector<RunRow> rows;
  panel.FileCount = static_cast<int32_t>(sources.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    panel.FileIndex = static_cast<int32_t>(i + 1);
    RunRow& row = rows.emplace_back(RunRow{sources[i], {}, 0});
    EXPECT_TRUE(panel.GetOutputFileName(row.source, row.target, false));
  }
  return rows;
}

// Takes rows that Preview has filled and gives the panel the same count and indexes, so that the
// name asked for again can be compared with the one shown. Passing true lets the panel make the
// folder before the job saves into it.
void ConvertRows(TOutputPanel& panel, std::vector<RunRow>& rows) {
  TTextJob job;
  panel.FileCount = static_cast<int32_t>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    panel.FileIndex = static_cast<int32_t>(i + 1);
    std::string target;
    // Without a name there is nowhere to save, so the source is not even loaded; the other rows go
    // on.
    if (!panel.GetOutputFileName(rows[i].source, target, true)) {
      rows[i].status = jsNamingFailed;
      continue;
    }
    EXPECT_EQ(target, rows[i].target);
    rows[i].status = job.LoadFile(rows[i].source) ? job.ProcessAndSave(target) : jsLoadFailed;
  }
}

}  // namespace

TEST(OutputNamingRun, FilesOnDiskBearTheNamesThePreviewShowed) {
  TempFolder temp;
  const std::vector<std::string> sources = {temp / "alpha.TXT", temp / "beta.md", temp / "c%DIR1%"};
  for (const std::string& source : sources) WriteBytes(source, "line one\r\nline two\r\n");
  TOutputPanel panel;
  panel.SetOutputFolder("converted/%DATE%");
  panel.SetNameTemplate("%NAME%_%PADINDEX%");
  // A fixed clock keeps %DATE% the same in preview and run, even across midnight.
  panel.Clock = [] { return EncodeDate(2024, 3, 5); };

  std::vector<RunRow> rows = Preview(panel, sources);
  EXPECT_FALSE(std::filesystem::exists(temp / "converted"));  // the preview makes no folder
  const std::string folder = temp / "converted/2024-03-05/";
  EXPECT_EQ(rows[0].target, folder + "alpha_1.txt");
  EXPECT_EQ(rows[1].target, folder + "beta_2.md");
  EXPECT_EQ(rows[2].target, folder + "c%DIR1%_3");  // a name is never expanded

  ConvertRows(panel, rows);
  for (const RunRow& row : rows) {
    EXPECT_FALSE(IsFailedStatus(row.status)) << row.target << " status " << row.status;
    EXPECT_EQ(ReadBytes(row.target), "line one\r\nline two\r\n") << row.target;
  }
  // Three files for three sources: no target replaced another, and nothing else was left in the
  // folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
  for (const std::string& source : sources) EXPECT_TRUE(std::filesystem::exists(source));
}

TEST(OutputNamingRun, ANameTooLongForTheFileSystemIsAWriteFailure) {
  TempFolder temp;
  const std::string source = temp / "a.txt";
  WriteBytes(source, "text");
  TOutputPanel panel;
  // Longer than the 255 bytes that common file systems allow for a name. Naming itself succeeds,
  // so the failure comes from saving.
  panel.SetNameTemplate(std::string(300, 'n'));
  std::vector<RunRow> rows = Preview(panel, {source});
  ConvertRows(panel, rows);
  EXPECT_EQ(rows[0].status, jsWriteFailed);
  // Just the source is there: the failed save leaves no partial or temporary file.
  EXPECT_EQ(temp.EntryCount(), 1u);
}

TEST(OutputNamingRun, AFolderThatCannotBeMadeIsANamingFailure) {
  TempFolder temp;
  const std::string source = temp / "a.txt";
  WriteBytes(source, "text");
  // A file named "taken" bars a folder of that name. Preview still gives a name, since it makes no
  // folder; the failure comes with the second call.
  WriteBytes(temp / "taken", "");
  TOutputPanel panel;
  panel.SetOutputFolder("taken/sub");
  std::vector<RunRow> rows = Preview(panel, {source});
  ConvertRows(panel, rows);
  EXPECT_EQ(rows[0].status, jsNamingFailed);
}

// In place, a file with an upper- or mixed-case extension is its own target; a twin whose
// name differs only in that case is not touched, and no file is added.
TEST(OutputNamingRun, InPlaceEachSourceIsItsOwnTargetWhateverTheCaseOfItsExtension) {
  const struct {
    std::string source;
    std::string twin;  // empty: none
  } cases[] = {{"notes.TXT", ""}, {"notes.TXT", "notes.txt"}, {"Mixed.TxT", ""}, {"Mixed.TxT", "Mixed.txt"}};
  for (const auto& c : cases) {
    TempFolder temp;
    WriteBytes(temp / c.source, "source\r\n");
    // Two entries need a file system that tells names apart by case. Were the target's extension
    // lower-cased, notes.TXT would be written to notes.txt and replace the twin's text.
    if (!c.twin.empty()) WriteBytes(temp / c.twin, "twin\n");
    TOutputPanel panel;
    panel.SetNameTemplate(kSameAsSourceToken);
    std::vector<RunRow> rows = Preview(panel, {temp / c.source});
    EXPECT_EQ(rows[0].target, temp / c.source);
    ConvertRows(panel, rows);
    EXPECT_FALSE(IsFailedStatus(rows[0].status)) << c.source << " status " << rows[0].status;
    EXPECT_EQ(temp.EntryCount(), c.twin.empty() ? 1u : 2u) << c.source;
    if (!c.twin.empty()) {
      EXPECT_EQ(ReadBytes(temp / c.twin), "twin\n") << c.twin;
    }
  }
}

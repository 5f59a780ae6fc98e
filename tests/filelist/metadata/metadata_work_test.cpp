/*
 * Checks the steps around the metadata workers without starting a thread: choosing the rows that
 * still need a record, and putting finished results back. A list row refers to its record by slot,
 * and a record's Done flag or filled text decides whether it is listed again. Publishing takes a
 * batch of slot and record pairs and two generation numbers that must agree.
 */
#include "filelist/metadata/metadata_work.h"

#include <gtest/gtest.h>

#include "filelist/file_entries.h"

namespace {

// Rows are named after their index, so a path in the work list tells which row it came from.
void AddRowsOfSizes(TFileList& list, const std::vector<int64_t>& sizes) {
  for (size_t i = 0; i < sizes.size(); ++i)
    list.AppendRow("/f/" + std::to_string(i) + ".png", FileEntryOfSize(sizes[i]), false);
}

TEST(MetadataWork, CategoryRowsWaitingGetRecordsOthersNone) {
  TFileList list;
  list.AppendRow("/f/a.png", FileEntryOfSize(1), false);
  list.AppendRow("/f/b.txt", FileEntryOfSize(1), false);
  list.AppendRow("/f/c.jpg", FileEntryOfSize(1), false);
  ASSERT_EQ(list.Item(0).ImageSlot, kRecordPending);
  const TMetadataWorkList work = CollectMetadataWork(list, TMetadataKind::Image, false);
  ASSERT_EQ(work.size(), 2u);
  EXPECT_EQ(work[0].Path, "/f/a.png");
  EXPECT_EQ(work[1].Path, "/f/c.jpg");
  EXPECT_EQ(list.Item(1).ImageSlot, kNoRecord);
  EXPECT_EQ(list.Results.Image.size(), 2u);
  // Records not filled yet are listed again; filled ones are not.
  list.Results.Image[0].Done = true;
  EXPECT_EQ(CollectMetadataWork(list, TMetadataKind::Image, true).size(), 1u);
  list.Results.Image[1].Done = true;
  EXPECT_TRUE(CollectMetadataWork(list, TMetadataKind::Image, false).empty());
}

TEST(MetadataWork, PropertyWorkTakesSmallFilesFirstAndOnlyShownValues) {
  TFileList list;
  AddRowsOfSizes(list, {250, 50, 120, 99});
  // The name column is no file property and yields no request; the other two keep the order in
  // which they were given.
  const auto requests = FilePropertyRequests({fcName, fcProperty1 + 3, fcProperty1});
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].PropertyId, kPropertyPermissions);
  EXPECT_EQ(requests[1].PropertyId, kPropertyMimeType);
  const auto work = CollectFilePropertyWork(list, requests, false);
  std::vector<std::string> order;
  for (const auto& entry : work) order.push_back(entry.Path);
  // By size the rows are 50, 99, 120 and 250, which are rows 1, 3, 2 and 0.
  EXPECT_EQ(order, (std::vector<std::string>{"/f/1.png", "/f/3.png", "/f/2.png", "/f/0.png"}));
  // Values fetched already are not asked for again.
  for (auto& record : list.Results.FileProps) record.Texts[3] = record.Texts[0] = "x";
  EXPECT_TRUE(CollectFilePropertyWork(list, requests, true).empty());
  // Another property is still missing in all four records, so the filled texts do not hold it
  // back.
  EXPECT_EQ(CollectFilePropertyWork(list, FilePropertyRequests({fcProperty8}), true).size(), 4u);
}

TEST(MetadataWork, ResultsLandOnlyInWaitingRecordsOfTheirGeneration) {
  std::vector<TTextStatsRecord> records(3);
  records[1].Done = true;
  records[1].Lines = 7;
  // Slot 0 is waiting, slot 1 is done already and slot 5 lies beyond the three records.
  TMetadataResultBatch<TTextStatsRecord> batch{{0, {.Lines = 1}}, {1, {.Lines = 2}}, {5, {.Lines = 3}}};
  // Generations 2 and 1 differ, so nothing may be stored; the same batch is then accepted when
  // both are 2.
  EXPECT_FALSE(PublishMetadataResults(records, 2, 1, batch));
  EXPECT_FALSE(records[0].Done);
  EXPECT_TRUE(PublishMetadataResults(records, 2, 2, batch));
  EXPECT_TRUE(records[0].Done);
  EXPECT_EQ(records[0].Lines, 1);
  EXPECT_EQ(records[1].Lines, 7);  // a refreshed record stays
}

}  // namespace

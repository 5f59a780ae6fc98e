/*
 * Checks how a reader of regular files classifies a path on opening, and then how its reads and
 * seeks behave. ReadInto and SeekTo share one position, so the order of the calls decides which
 * bytes come next. A failed read also changes what State reports afterwards.
 */
#include "platform/regular_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace {

TEST(RegularFileReader, OpensRegularFilesOnly) {
  TempFolder folder;
  WriteBytes(folder / "file", "abc");
  // Nobody opens the fifo for writing, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  const struct {
    std::string path;
    TRegularFileState state;
  } cases[] = {
      {folder / "file", TRegularFileState::Open},
      {folder / "missing", TRegularFileState::Missing},
      {folder / "file/below", TRegularFileState::Missing},
      {"", TRegularFileState::Missing},
      {folder.path().string(), TRegularFileState::NotRegular},
      {folder / "fifo", TRegularFileState::NotRegular},
      {"/dev/null", TRegularFileState::NotRegular},
  };
  for (const auto& c : cases) EXPECT_EQ(TRegularFileReader(c.path).State(), c.state) << c.path;
}

TEST(RegularFileReader, ReadsInPiecesAndReportsReadErrors) {
  TempFolder folder;
  WriteBytes(folder / "file", "abcdefg");
  TRegularFileReader file(folder / "file");
  EXPECT_EQ(file.Size(), 7u);
  // The marker shows that ReadInto appends. Reads of 4 yield 4, 3 and 0 bytes, and meeting the end
  // still counts as success.
  std::string bytes = ">";
  ASSERT_TRUE(file.ReadInto(bytes, 4));
  ASSERT_TRUE(file.ReadInto(bytes, 4));
  ASSERT_TRUE(file.ReadInto(bytes, 4));
  EXPECT_EQ(bytes, ">abcdefg");

  TRegularFileReader failing("/proc/self/mem");  // nothing is mapped at its offset 0
  ASSERT_EQ(failing.State(), TRegularFileState::Open);
  EXPECT_FALSE(failing.ReadInto(bytes, 16));
  EXPECT_EQ(bytes, ">abcdefg");
  EXPECT_EQ(failing.State(), TRegularFileState::Unreadable);
}

TEST(RegularFileReader, SeeksWithinAndPastTheEnd) {
  TempFolder folder;
  WriteBytes(folder / "file", "abcdefg");
  TRegularFileReader file(folder / "file");
  std::string bytes;
  ASSERT_TRUE(file.ReadInto(bytes, 2));
  ASSERT_TRUE(file.SeekTo(5));
  ASSERT_TRUE(file.ReadInto(bytes, 4));
  ASSERT_TRUE(file.SeekTo(1));
  ASSERT_TRUE(file.ReadInto(bytes, 1));
  EXPECT_EQ(bytes, "abfgb");
  ASSERT_TRUE(file.SeekTo(100));
  ASSERT_TRUE(file.ReadInto(bytes, 4));
  EXPECT_EQ(bytes, "abfgb");
  // This offset does not fit a signed 64-bit file offset, while 100 above was accepted although it
  // lies past the end.
  EXPECT_FALSE(file.SeekTo(UINT64_MAX));
  EXPECT_FALSE(TRegularFileReader(folder / "missing").SeekTo(0));
}

}  // namespace

/*
 * Measures small files of each kind and compares encoding, line break, counts and byte order mark
 * with a table. Paths that cannot be read as files must give the same values as an empty file.
 */
#include "filelist/metadata/text_stats_analyser.h"

#include <gtest/gtest.h>

#include "filelist/folder_tree.h"

namespace {

struct StatsCase {
  const char* entry;
  TCodePageId code_page;
  TLineBreakKind line_break;
  int32_t lines;
  int32_t chars;
  int32_t words;
  bool has_bom;
};

TEST(FileTextStatsAnalyser, EveryKindOfFileGivesAWaitingRecordOfItsMeasurement) {
  FolderTree tree{"folder/"};
  // The literal is split because "ca" would otherwise be read as more digits of the hex escape. Of
  // its characters é counts once, CR and LF count one each and the mark not at all: 7 + 2 + 4 =
  // 13.
  WriteBytes(tree.Path("marked.txt"), "\xEF\xBB\xBF" "caf\xC3\xA9 au\r\nlait");
  WriteBytes(tree.Path("plain.txt"), "one two\nthree");
  WriteBytes(tree.Path("empty.txt"), "");
  WriteBytes(tree.Path("binary.dat"), std::string("\x89PNG\0\0\0\r", 8));
  tree.Fifo("pipe");
  const StatsCase cases[] = {
      {"marked.txt", cpUtf8Bom, lbCRLF, 2, 13, 3, true},
      {"plain.txt", cpAscii, lbLF, 2, 13, 3, false},
      {"empty.txt", cpAscii, lbNone, 0, 0, 0, false},
      {"binary.dat", cpBinary, lbBinary, 0, 0, 0, false},
      {"gone.txt", cpAscii, lbNone, 0, 0, 0, false},
      {"folder", cpAscii, lbNone, 0, 0, 0, false},
      {"pipe", cpAscii, lbNone, 0, 0, 0, false},
  };
  // One analyser serves all cases, so nothing may carry over from the file before.
  TFileTextStatsAnalyser analyser;
  for (const StatsCase& c : cases) {
    SCOPED_TRACE(c.entry);
    const TTextStatsRecord record = analyser.Analyse(tree.Path(c.entry));
    EXPECT_FALSE(record.Done);
    EXPECT_EQ(record.CodePage, c.code_page);
    EXPECT_EQ(record.LineBreak, c.line_break);
    EXPECT_EQ(record.Lines, c.lines);
    EXPECT_EQ(record.Chars, c.chars);
    EXPECT_EQ(record.Words, c.words);
    EXPECT_EQ(record.HasBom, c.has_bom);
  }
}

}  // namespace

#pragma once
// The measurement of one text file for the file list: encoding, byte-order mark, line-break
// kind and the numbers of lines, characters and words.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"

class TTextFileStats {
 public:
  // Measures the file when a name is given.
  explicit TTextFileStats(const std::string& file_name = "");

  // The six measured fields become 0 and false; Tag stays.
  void Clear();
  // True when the counts were taken. Never throws a file error and never blocks; the
  // outcomes when it is false:
  // - nothing or a folder exists under the name: every field keeps its value;
  // - a binary file: CodePage and LineBreakKind are cpBinary (5), the counts 0, HasBom as found;
  // - a FIFO, device or socket (never opened), or a file that cannot be opened or read (or
  //   is gone by then): the fields are cleared as by Clear.
  bool LoadFromFile(const std::string& file_name);
  // Fills the counts and the line-break kind from a UTF-8 text; always true.
  bool Compute(std::string_view text);

  TCodePageId CodePage = cpAscii;
  TLineBreakKind LineBreakKind = lbNone;
  int32_t LineCount = 0;
  int32_t CharCount = 0;  // UTF-8 characters
  int32_t WordCount = 0;
  bool HasBom = false;  // a byte-order mark or UTF-7 signature
  int32_t Tag = 0;      // the caller's; the measurement never touches it
};

#pragma once
// One pass over a file for the binary-file test and the text statistics: only regular files
// are read, in pieces, and reading stops at the first sign of binary content.
#include <string>

#include "text/text_types.h"

enum class TContentScan {
  Missing,      // nothing exists under the name
  NotReadable,  // a folder, FIFO, device or socket, or a file that cannot be opened or read
  Binary,       // IsBinaryText holds for the text LoadTextFile would give
  Text,
};

struct TScannedFile {
  TContentScan outcome = TContentScan::Missing;
  // Binary and Text: the file begins with a byte-order mark or UTF-7 signature.
  bool has_bom = false;
  // Text with the bytes kept: the file's encoding as DetectFileCodePage gives it; otherwise
  // what the file's first bytes tell.
  TCodePageId code_page = cpAscii;
  std::string bytes;  // Text, when asked for: the whole file
};

// Never throws a file error.
TScannedFile ScanFileContent(const std::string& file_name, bool keep_bytes);

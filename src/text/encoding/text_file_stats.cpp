#include "text/encoding/text_file_stats.h"

#include <algorithm>
#include <limits>

#include "platform/file_system.h"
#include "platform/utf8.h"
#include "text/encoding/file_content_scan.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/strings/text_transforms.h"

namespace {

// Files past 2 GiB can hold more than a count field takes; such counts show as its largest value.
int32_t SaturatedCount(int64_t count) {
  return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

}  // namespace

TTextFileStats::TTextFileStats(const std::string& file_name) {
  if (!file_name.empty()) LoadFromFile(file_name);
}

void TTextFileStats::Clear() {
  CodePage = cpAscii;
  LineBreakKind = lbNone;
  LineCount = 0;
  CharCount = 0;
  WordCount = 0;
  HasBom = false;
}

bool TTextFileStats::LoadFromFile(const std::string& file_name) {
  // A folder is no file either: its name leaves the measurement as it was.
  if (!FileExistsUTF8(file_name)) return false;
  TScannedFile scanned = ScanFileContent(file_name, true);
  Clear();
  switch (scanned.outcome) {
    case TContentScan::Binary:
      CodePage = cpBinary;
      LineBreakKind = lbBinary;
      HasBom = scanned.has_bom;
      return false;
    case TContentScan::Text:
      CodePage = scanned.code_page;
      HasBom = scanned.has_bom;
      return Compute(DecodeText(scanned.bytes, CodePage));
    default: return false;
  }
}

bool TTextFileStats::Compute(std::string_view text) {
  CharCount = SaturatedCount(static_cast<int64_t>(Utf8Length(text)));
  WordCount = CountWords(text);
  LineBreakKind = DetectLineBreakKind(text);
  LineCount = text.empty() ? 0 : SaturatedCount(int64_t{CountLineBreaks(text, LineBreakKind)} + 1);
  return true;
}

#include "filelist/scan/list_file.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/file_system.h"
#include "platform/regular_file_reader.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/strings/trim.h"

namespace {

// One byte more than the size the open found is asked for, so that a file that grew past
// the limit since is refused as well.
bool ReadListBytes(const std::string& file_name, std::string& bytes) {
  TRegularFileReader reader(file_name);
  if (reader.State() != TRegularFileState::Open || reader.Size() > kMaxListFileSize) return false;
  return reader.ReadInto(bytes, static_cast<size_t>(reader.Size()) + 1) && bytes.size() <= kMaxListFileSize;
}

// Encodings in which every ASCII byte, and so every line break and "/", stands for itself:
// their lines can be tried as raw bytes.
bool KeepsAsciiBytes(TCodePageId code_page) {
  return code_page == cpAscii || code_page == cpUtf8 || code_page == cpAnsi;
}

// The line as it stands first, so that a name with blanks at its ends or in no encoding
// at all is found; then decoded and trimmed, for lists that people write.
void AddLinePath(std::string_view line, TCodePageId raw_code_page, bool raw, TStringArray& paths) {
  if (line.size() > kMaxListLineLength) return;
  std::string path(line);
  if (!FileExistsUTF8(path)) {
    path = Trim(raw ? DecodeText(line, raw_code_page) : path);
    if (path.empty() || !FileExistsUTF8(path)) return;
  }
  paths.push_back(std::move(path));
}

std::string CanonicalPath(const std::string& file_name) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(file_name.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

}  // namespace

bool ReadListFile(const std::string& file_name, TStringArray& paths) {
  paths.clear();
  std::string bytes;
  if (!ReadListBytes(file_name, bytes)) return false;
  TCodePageId code_page = cpAscii;
  bool has_bom = false;
  SplitBomMarker(DetectEncoding(bytes, true), code_page, has_bom);
  const bool raw = !has_bom && KeepsAsciiBytes(code_page);
  const std::string text = raw ? std::move(bytes) : DecodeText(bytes, code_page);
  if (text.find('\0') != std::string::npos) return false;
  for (const std::string& line : SplitByLineBreak(text)) AddLinePath(line, code_page, raw, paths);
  return true;
}

void TListFileText::Add(std::string_view path) {
  if (path.find_first_of("\r\n") != std::string_view::npos) {
    ++left_out_;
    return;
  }
  text_.append(path);
  text_ += '\n';
}

bool TListImportGuard::Enter(const std::string& file_name, const std::string& row_path) {
  if (open_.size() >= kMaxListNesting) return false;
  std::string canonical = CanonicalPath(file_name);
  if (canonical.empty() || std::ranges::find(open_, canonical, &TOpenList::CanonicalPath) != open_.end())
    return false;
  open_.push_back({std::move(canonical), row_path});
  return true;
}

void TListImportGuard::Leave() {
  if (!open_.empty()) open_.pop_back();
}

bool TListImportGuard::RowFollows(const std::string& row_path) const {
  return !row_path.empty() && std::ranges::find(open_, row_path, &TOpenList::RowPath) != open_.end();
}

#pragma once
// List files: one full path per line and nothing else, no header, no comments.
//
// Written as UTF-8 without a byte-order mark, each path followed by LF, the path's bytes
// as the file system has them; so a name that is not UTF-8, or that begins or ends with
// blanks, comes back as it went out. A path holding CR or LF cannot be written: it would
// come back as two other paths, so it is left out and counted for the caller to report.
//
// Read in any encoding the text layer detects and at any line break it splits at. A file
// that cannot be a list is refused whole: anything but a regular file, one over
// kMaxListFileSize (read into memory at once) or one holding a zero byte after decoding
// (no path can hold one). A line is tried first as it stands (its raw bytes, when the
// file has no byte-order mark and an encoding that keeps ASCII bytes as they are), then
// decoded and trimmed; lines over kMaxListLineLength bytes (longer than any path the
// system opens) and lines that name no existing file are passed over.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_types.h"

inline constexpr uint64_t kMaxListFileSize = uint64_t{256} * 1024 * 1024;
inline constexpr size_t kMaxListLineLength = 4096;
// Lists naming lists are read this deep, and no deeper.
inline constexpr size_t kMaxListNesting = 32;

// The paths of the lines that name existing files (not folders), in line order. False,
// with `paths` empty, when the file is refused.
bool ReadListFile(const std::string& file_name, TStringArray& paths);

// The text of a list file, made row by row.
class TListFileText {
 public:
  // Appends the path and its line break, or counts it as left out.
  void Add(std::string_view path);
  const std::string& Text() const { return text_; }
  // Paths holding CR or LF, which a list cannot hold.
  int32_t LeftOut() const { return left_out_; }

 private:
  std::string text_;
  int32_t left_out_ = 0;
};

// The list files being read while one names another, by their canonical paths, so that a
// ring of lists (through links and other spellings too) is read once and a long chain ends.
class TListImportGuard {
 public:
  // True when the list may be read now, and then it stays under way until Leave; false for
  // a list under way already, one too deep or one whose path cannot be resolved.
  // `row_path`: the path under which the list gets its own row once it was read, empty when
  // it gets none.
  bool Enter(const std::string& file_name, const std::string& row_path);
  void Leave();
  size_t Depth() const { return open_.size(); }
  // Whether a list under way gets its row under this path once it was read: named so again
  // inside its ring, it needs no second row.
  bool RowFollows(const std::string& row_path) const;

 private:
  struct TOpenList {
    std::string CanonicalPath;
    std::string RowPath;
  };

  std::vector<TOpenList> open_;
};

// One list under way for the scope's lifetime.
class TListImportScope {
 public:
  TListImportScope(TListImportGuard& guard, const std::string& file_name, const std::string& row_path)
      : guard_(guard), entered_(guard.Enter(file_name, row_path)) {}
  ~TListImportScope() {
    if (entered_) guard_.Leave();
  }
  TListImportScope(const TListImportScope&) = delete;
  TListImportScope& operator=(const TListImportScope&) = delete;

  bool Entered() const { return entered_; }

 private:
  TListImportGuard& guard_;
  bool entered_;
};

// The settings-file text of a store, and saving and loading it.
#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "text/settings/ini_store.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/strings/trim.h"

// The first ']' must also be the last character, so "[a]b]" and "[a] x" are no headers; the size
// test turns away "[]".
bool IsIniSectionHeader(std::string_view trimmed) {
  return trimmed.size() > 2 && trimmed.front() == '[' && trimmed.find(']') == trimmed.size() - 1;
}

// Rows differ in length, so a position outside them counts as having no comment. The view points
// into Comments and holds only until that matrix changes.
std::string_view TIniStore::CommentAt(size_t row, size_t column) const {
  const TStringRows& cells = Comments.Cells;
  return row < cells.size() && column < cells[row].size() ? std::string_view(cells[row][column]) : "";
}

void TIniStore::AppendComment(size_t row, size_t column, std::string_view line) {
  // The cell has to exist before it is indexed below.
  Comments.EnsureSize(static_cast<int32_t>(row), static_cast<int32_t>(column));
  std::string& cell = Comments.Cells[row][column];
  // Several comment lines at one position share a cell, and BuildText writes the cell out in one
  // piece.
  if (!cell.empty()) cell += IniLineBreak;
  cell += line;
}

std::string TIniStore::BuildText() const {
  const bool with_comments = KeepComments && Comments.CountNonEmpty() > 0;
  std::string text;
  auto add_line = [&text](std::string_view a, std::string_view b = "", std::string_view c = "") {
    text.append(a).append(b).append(c).append(IniLineBreak);
  };
  auto add_comment = [&](size_t row, size_t column) {
    if (!with_comments) return;
    const std::string_view comment = CommentAt(row, column);
    if (!comment.empty()) add_line(comment);
  };
  // The positions here must match those ParseText assigns, or comments move to other lines after a
  // save and a load.
  add_comment(0, 0);
  for (size_t s = 0; s < Sections.size(); ++s) {
    add_line("[", Sections[s].Name, "]");
    add_comment(s + 1, 0);
    for (size_t k = 0; k < Sections[s].Pairs.size(); ++k) {
      add_line(Sections[s].Pairs[k].Key, "=", Sections[s].Pairs[k].Value);
      add_comment(s + 1, k + 1);
    }
  }
  return text;
}

bool TIniStore::ParseText(std::string_view text) {
  if (text.empty()) return false;
  // Decided once, before parsing adds sections: a file read into an empty store keeps repeated
  // names as separate sections.
  const bool always_append = Sections.empty();
  TNameValueMap pending;
  std::string name;
  size_t row = 0;
  size_t column = 0;

  auto store_pending = [&] {
    const int32_t index = SetSectionPairs(name, pending, always_append);
    pending.Pairs.clear();
    return static_cast<size_t>(index);
  };

  for (const std::string& line : SplitByLineBreak(text)) {
    // Even the shortest key line, such as "a=", has two bytes.
    if (line.size() < 2) continue;
    const std::string trimmed = Trim(line);
    if (trimmed.empty()) continue;
    // Pairs are stored only when the next header or the end of the text is reached, so a header
    // without key lines adds no section.
    if (IsIniSectionHeader(trimmed)) {
      // Behind a header without key lines, the row of the section the next key lines make,
      // so that an emptied section does not shift the comments of those after it.
      if (pending.Count() > 0)
        row = store_pending() + 2;
      else
        row = always_append ? Sections.size() + 1 : 1;
      column = 0;
      name = trimmed.substr(1, trimmed.size() - 2);
      continue;
    }
    const size_t equals = line.find('=');
    // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c". Lines before any
    // header, lines starting with '=' and lines starting with CommentChar are kept as comments
    // instead, if comments are kept at all.
    if (equals != std::string::npos && equals >= 1 && !name.empty() && line.front() != CommentChar) {
      // After pair 0 the column is 1, so the comments that follow land behind that pair.
      column = static_cast<size_t>(pending.Add(line.substr(0, equals), line.substr(equals + 1))) + 1;
    } else if (KeepComments) {
      AppendComment(row, column, line);
    }
  }
  // No header follows the last section to trigger its storing.
  if (pending.Count() > 0) store_pending();
  return true;
}

TIniStore TIniStore::CreateFromFile(const std::string& file_name) {
  TIniStore store;
  store.LoadFromFile(file_name);
  return store;
}

bool TIniStore::SaveToFile(const std::string& file_name) const {
  const std::string folder = std::filesystem::path(file_name).parent_path().string();
  // A bare file name has no folder part and skips this step.
  if (!folder.empty() && !DirectoryExistsUTF8(folder) && !ForceDirectoriesUTF8(folder)) return false;
  // The writer's own result: a failed replace leaves the old file, which must not count as saved.
  return WriteTextFile(BuildText(), file_name, cpUtf8, false, false);
}

bool TIniStore::LoadFromFile(const std::string& file_name) {
  if (!FileExistsUTF8(file_name)) return false;
  return ParseText(ReadTextFileAs(file_name, cpUtf8));
}

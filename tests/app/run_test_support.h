#pragma once
// What the window's run tests share: a namer with targets chosen by the test, and a main
// window whose rows are given paths, whether or not a file is there.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "filelist/file_entry.h"
#include "filelist/file_list_view.h"
#include "filelist/output_namer.h"
#include "support/base_language.h"

class TFakeNamer : public TOutputNamer {
 public:
  // Target per source; a source without one cannot be named.
  std::map<std::string, std::string> Targets;
  bool DeleteSource = false;
  bool OpenOutput = false;
  int32_t FileCount = 0;
  int32_t FileIndex = 0;
  std::vector<bool> CreateFolderAsked;
  // Called with the 1-based index of every row a run or the target column names.
  std::function<void(int32_t index)> OnNaming;

  void SetFileCount(int32_t count) override { FileCount = count; }
  void SetFileIndex(int32_t index) override { FileIndex = index; }
  bool GetOutputFileName(const std::string& source, std::string& target, bool create_folder) override {
    CreateFolderAsked.push_back(create_folder);
    if (OnNaming) OnNaming(FileIndex);
    const auto found = Targets.find(source);
    if (found == Targets.end()) return false;
    target = found->second;
    return true;
  }
  bool DeleteSourceAfterWrite() const override { return DeleteSource; }
  bool OpenOutputAfterWrite() const override { return OpenOutput; }
};

// A row for the path as the list would make it; a path with nothing there still gets one.
inline int32_t AddRowFor(TMainForm& form, const std::string& path) {
  TFileEntry entry;
  ReadFileEntry(path, entry);
  return form.FileList->AppendRow(path, entry, false);
}

inline std::string StatusCell(TMainForm& form, int32_t row) {
  TFileListView& list = *form.FileList;
  for (int32_t position = 0; list.ColumnTable.VisibleColumn(position) != nullptr; ++position)
    if (list.ColumnTable.VisibleColumn(position)->Id == fcStatus) return list.CellText(row, position);
  return "no status column";
}

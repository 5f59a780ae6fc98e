#pragma once
// What the window's run tests share: rows for given paths, whether or not a file is there,
// the texts of a row's cells, a look at the window's naming as it happens, a language change.
#include <functional>
#include <string>
#include <vector>

#include "app/startup/app_shell.h"
#include "app/window/main_form.h"
#include "filelist/scan/file_entry.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "support/base_language.h"

// A row for the path as the list would make it; a path with nothing there still gets one.
inline int32_t AddRowFor(TMainForm& form, const std::string& path) {
  TFileEntry entry;
  ReadFileEntry(path, entry);
  return form.FileList->AppendRow(path, entry, false);
}

inline std::string CellOf(TMainForm& form, int32_t row, TFileColumnId id) {
  TFileListView& list = *form.FileList;
  for (int32_t position = 0; list.ColumnTable.VisibleColumn(position) != nullptr; ++position)
    if (list.ColumnTable.VisibleColumn(position)->Id == id) return list.CellText(row, position);
  return "column not shown";
}

inline std::vector<TJobStatus> RowStatuses(const TMainForm& form) {
  std::vector<TJobStatus> statuses;
  for (const TFileItem& item : form.FileList->FileItems) statuses.push_back(item.Status);
  return statuses;
}

inline std::string StatusCell(TMainForm& form, int32_t row) { return CellOf(form, row, fcStatus); }

// Calls `hook` with the 1-based index of each row the window names from now on, the run's
// and the target column's alike: the output panel asks its clock once for every name it
// makes from its templates.
inline void WhenNaming(TMainForm& form, std::function<void(int32_t index)> hook) {
  TOutputPanel* panel = form.OutputNaming;
  panel->Clock = [panel, hook = std::move(hook)] {
    hook(panel->FileIndex);
    return Now();
  };
}

// A language change as the window gets it: the shell's controls first, then its own captions.
inline void SwitchLanguage(TMainForm& form, TUILanguageId language) {
  form.Shell->ApplyLanguage(language);
  form.ApplyLanguage(language);
}

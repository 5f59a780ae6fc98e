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
  return form.FileList->Model().AppendRow(path, entry, false);
}

inline std::string CellOf(TMainForm& form, int32_t row, TFileColumnId id) {
  TFileListView& list = *form.FileList;
  for (int32_t position = 0; list.Model().Columns().VisibleColumn(position) != nullptr; ++position)
    if (list.Model().Columns().VisibleColumn(position)->Id == id) return list.CellText(row, position);
  return "column not shown";
}

inline std::vector<TJobStatus> RowStatuses(const TMainForm& form) {
  std::vector<TJobStatus> statuses;
  for (const TFileItem& item : form.FileList->List().Items()) statuses.push_back(item.Status);
  return statuses;
}

inline std::string StatusCell(TMainForm& form, int32_t row) { return CellOf(form, row, fcStatus); }

// Calls `hook` for each row the window names from now on, the run's and the target
// column's alike: every name the window makes from its templates asks the panel's clock.
inline void WhenNaming(TMainForm& form, std::function<void()> hook) {
  form.OutputNaming->Clock = [hook = std::move(hook)] {
    hook();
    return Now();
  };
}

// A language change as the window gets it: the shell's controls first, then its own captions.
inline void SwitchLanguage(TMainForm& form, TUILanguageId language) {
  form.Shell->ApplyLanguage(language);
  form.ApplyLanguage(language);
}

// The list commands of the file-list view.
#include "filelist/widgets/file_list_view.h"

void TFileListView::RemoveSelected() {}
void TFileListView::RemoveUnselected() {}
void TFileListView::RemoveItems(bool) {}
void TFileListView::RemoveAll() {}
void TFileListView::RemoveByStatus(TJobStatus, bool) {}
void TFileListView::RemoveFilteredOut() {}
bool TFileListView::PassesFilters(int32_t) const { return true; }
bool TFileListView::HasFilteredOut() const { return false; }
void TFileListView::AskRemoveFiltered() {}
void TFileListView::OpenItem(int32_t) {}
void TFileListView::OpenSelected() {}
std::string TFileListView::ItemFolder(int32_t) const { return {}; }
void TFileListView::OpenSelectedFolders() {}
void TFileListView::ShellActionOnSelected() {}
void TFileListView::ShellActionOnRow(int32_t) {}
void TFileListView::CopySelectedToClipboard() {}
void TFileListView::ExecuteAddFiles() {}
void TFileListView::ExecuteImportList() {}
void TFileListView::ExecuteExportList() {}

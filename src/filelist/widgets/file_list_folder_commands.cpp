// The file list's commands that run the folder and scan-options dialogs.
#include "filelist/widgets/file_list_view.h"

void TFileListView::ExecuteAddFolder() { RunFolderDialog(true); }
bool TFileListView::RunFolderDialog(bool) { return false; }
void TFileListView::ExecuteScanOptions() {}

// The list commands of the file-list view.
#include "filelist/widgets/file_list_view.h"

#include <algorithm>
#include <exception>
#include <set>

#include "controls/support/desktop_services.h"
#include "controls/support/qt_text.h"
#include "filelist/widgets/file_url.h"
#include "filelist/widgets/file_clipboard.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "platform/case_mapping.h"
#include "platform/file_system.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/file_paths.h"

namespace {

constexpr int kFilterTitleSlot = 4;
constexpr int kAttentionSlot = 7;
constexpr int kNotWrittenSlot = 113;
constexpr int kNotReadSlot = 116;
constexpr int kYesSlot = 147;
constexpr int kNoSlot = 148;
constexpr int kListFilesExportSlot = 206;
constexpr int kListFilesImportSlot = 207;
constexpr int kImportTitleSlot = 212;
constexpr int kExportTitleSlot = 213;
constexpr int kSomeFilteredOutSlot = 286;
constexpr int kRemoveFilteredQuestionSlot = 287;
constexpr int kAddFilesTitleSlot = 432;
constexpr int kFilesSkippedSlot = 448;
constexpr int kPlainTextSlot = 479;
constexpr int kTextFilesSlot = 480;
constexpr int kAllFilesSlot = 500;
constexpr const char* kTextFileExt = "TXT";
constexpr const char* kFilterJoin = ";;";
// Up to this many spans of neighbouring rows are removed one by one; each costs a pass
// over the rows behind it.
constexpr size_t kAnnouncedRemovalSpans = 32;

// The folder that holds `path`; the root holds itself.
std::string ParentFolder(const std::string& path) {
  // A file in the root, such as "/b", gives "/", which is kept whole because stripping its
  // delimiter would leave an empty name; "/a/b" gives "/a/" and then "/a".
  const std::string folder = ExtractFilePath(path);
  return folder.size() > 1 ? ExcludeTrailingPathDelimiter(folder) : folder;
}

// The break goes in front of a line once there is text, so the result has no trailing newline.
std::string JoinLines(const TStringArray& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

QString ImportFilter(const std::string& list_ext) {
  return ToQString(AppendFilterEntry(UIText(kListFilesImportSlot), {UTF8UpperCase(list_ext)}) + kFilterJoin +
                   AppendFilterEntry(UIText(kTextFilesSlot), {kTextFileExt}) + kFilterJoin +
                   AppendFilterEntry(UIText(kAllFilesSlot), {}));
}

QString ExportFilter(const std::string& list_ext) {
  return ToQString(AppendFilterEntry(UIText(kListFilesExportSlot), {UTF8UpperCase(list_ext)}) + kFilterJoin +
                   AppendFilterEntry(UIText(kPlainTextSlot), {kTextFileExt}));
}

// A file that cannot be read is no binary file to refuse.
bool IsBinaryFileSafely(const std::string& path) {
  try {
    return IsBinaryFile(path);
  } catch (const std::exception&) {
    // With SkipBinary on, such a file passes the last test of PassesFilters and its row stays.
    return false;
  }
}

QString DialogFolder(const TFileListSettings& settings) {
  // Until a folder has been remembered in LastFolder, the dialogs start in the working folder.
  return PathToQString(settings.LastFolder.empty() ? WorkingFolder() : settings.LastFolder);
}

}  // namespace

void TFileListView::RemoveSelected() { RemoveItems(false); }

void TFileListView::RemoveUnselected() { RemoveItems(true); }

// With nothing selected both modes do nothing, so removing the unselected rows without a selection
// does not empty the list.
void TFileListView::RemoveItems(bool invert) {
  const TIntegerArray selected = SelectedItems();
  if (selected.empty()) return;
  // Against the items, not the shown rows: with the row filter on, hidden rows must stay.
  if (!invert && !OnRemoveItem && static_cast<int32_t>(selected.size()) == GetCount()) {
    // The shortcut is left out when OnRemoveItem is set, since RemoveAll asks no handler and would
    // take items the handler wants to keep.
    RemoveAll();
    return;
  }
  const std::set<int32_t> chosen(selected.begin(), selected.end());
  // The comparison flips the choice when invert is set. With item 2 selected and invert true, item
  // 2 gives true != true and stays, while item 3 gives false != true and goes.
  RemoveShownRowsWhere([&](int32_t item) { return chosen.contains(item) != invert; });
}

void TFileListView::RemoveAll() {
  clearSelection();
  model_->RemoveRows(0, GetCount());
  AfterRemove();
}

void TFileListView::RemoveByStatus(TJobStatus status, bool equal) {
  // With equal false the test is reversed: items whose status differs from the given one are
  // removed.
  RemoveShownRowsWhere([&](int32_t item) { return (List().Item(item).Status == status) == equal; });
}

void TFileListView::RemoveFilteredOut() {
  RemoveShownRowsWhere([&](int32_t item) { return !PassesFilters(item); });
}

// Shared path of the conditional removals. It walks the shown rows, so items hidden by the row
// filter are neither tested nor removed. The item indices are collected first and removed
// afterwards, because a removal during the walk would shift the rows still to be visited.
void TFileListView::RemoveShownRowsWhere(const std::function<bool(int32_t item)>& wanted) {
  // Every handler is asked before anything goes, so that the indices it sees hold.
  TIntegerArray doomed;
  for (int32_t row = 0; row < List().RowCount(); ++row) {
    const int32_t item = List().ItemIndex(row);
    bool remove = wanted(item);
    // The flag is looked at again after the call, so a handler that clears it keeps the item.
    if (remove && OnRemoveItem) OnRemoveItem(this, item, List().Item(item).State, remove);
    if (remove) doomed.push_back(item);
  }
  // RemoveItemRuns finds neighbours by comparing an index with the one before it, which needs
  // ascending order.
  std::sort(doomed.begin(), doomed.end());
  clearSelection();
  RemoveItemRuns(doomed);
  AfterRemove();
}

// Expects ascending item indices without duplicates. Items 2, 3 and 7 give run starts 0 and 2: the
// first span removes two rows at 2, then the second removes one row at 7 - 2 = 5.
void TFileListView::RemoveItemRuns(const TIntegerArray& ascending_items) {
  TIntegerArray run_starts;
  for (size_t i = 0; i < ascending_items.size(); ++i)
    if (i == 0 || ascending_items[i] != ascending_items[i - 1] + 1) run_starts.push_back(static_cast<int32_t>(i));
  // Many spans are taken in one pass, which the views see as a reset: they lose their
  // scroll position, which a few removals keep.
  if (run_starts.size() > kAnnouncedRemovalSpans) {
    model_->RemoveItems(ascending_items);
    return;
  }
  // The spans before have moved the later items down by what they took.
  int32_t taken = 0;
  for (size_t run = 0; run < run_starts.size(); ++run) {
    const auto start = static_cast<size_t>(run_starts[run]);
    // A run ends where the next one starts; the last has no successor and ends with the array.
    const size_t end = run + 1 < run_starts.size() ? static_cast<size_t>(run_starts[run + 1]) : ascending_items.size();
    const auto count = static_cast<int32_t>(end - start);
    model_->RemoveRows(ascending_items[start] - taken, count);
    taken += count;
  }
}

// Tests one item against the current settings, with the cheap tests ahead of the one that looks
// into the file. Folders skip the extension and binary tests but must still pass the expression
// and the hidden test.
bool TFileListView::PassesFilters(int32_t index) const {
  if (!IsValidIndex(index)) return false;
  const TFileItem& item = List().Item(index);
  const TFileListSettings& settings = List().Settings;
  if (!(item.IsFolder ? settings.AcceptFolders : settings.AcceptFiles)) return false;
  // Matching is not const; the model owns the filter.
  TRegexNameFilter& regex = model_->Settings().RegexFilter;
  try {
    // The expression is matched against the full path, so a folder name in it can decide too.
    // Without an expression nothing is refused here.
    if (regex.HasExpression() && !regex.Matches(item.FullPath())) return false;
  } catch (const std::exception&) {
    // A name the engine cannot decide on keeps its row: nothing is lost over it.
  }
  // The extension is upper-cased before matching, so "a.Txt" is looked up as "TXT".
  if (!item.IsFolder && !settings.NameFilter.PassAll() &&
      !settings.NameFilter.Matches(UTF8UpperCase(ExtractExtNoDot(item.FullPath())), false))
    return false;
  if (!settings.IncludeHidden && item.Hidden) return false;
  return item.IsFolder || !settings.SkipBinary || !IsBinaryFileSafely(item.FullPath());
}

bool TFileListView::HasFilteredOut() const {
  // Looks at the same shown rows as RemoveFilteredOut and stops at the first one that fails, so a
  // true result can come quickly while a false one has tested the whole list.
  for (int32_t row = 0; row < List().RowCount(); ++row)
    if (!PassesFilters(List().ItemIndex(row))) return true;
  return false;
}

void TFileListView::AskRemoveFiltered() {
  // Without this check the user would be asked about a removal that has nothing to remove.
  if (!HasFilteredOut()) return;
  if (DesktopServices().Confirm(UIText(kFilterTitleSlot),
                                UIText(kSomeFilteredOutSlot) + lang::kMessagePartBreak +
                                    UIText(kRemoveFilteredQuestionSlot),
                                UIText(kYesSlot), UIText(kNoSlot)))
    RemoveFilteredOut();
}

void TFileListView::OpenItem(int32_t index) {
  if (!IsValidIndex(index)) return;
  const TFileItem& item = List().Item(index);
  // The item may have gone from the disk since it was listed; it is then skipped without a
  // message.
  const bool exists = item.IsFolder ? DirectoryExistsUTF8(item.FullPath()) : FileExistsUTF8(item.FullPath());
  if (exists) DesktopServices().OpenUrl(FileUrl(item.FullPath()));
}

void TFileListView::OpenSelected() {
  for (const int32_t item : SelectedItems()) OpenItem(item);
}

std::string TFileListView::ItemFolder(int32_t index) const {
  if (!IsValidIndex(index)) return {};
  const TFileItem& item = List().Item(index);
  // A folder's own trailing delimiter must go first: "/a/b/" would otherwise yield "/a/b", the
  // folder itself, instead of its parent "/a".
  return ParentFolder(item.IsFolder ? ExcludeTrailingPathDelimiter(item.FullPath()) : item.FullPath());
}

void TFileListView::OpenSelectedFolders() {
  std::set<std::string> opened;
  for (const int32_t item : SelectedItems()) {
    const std::string folder = ItemFolder(item);
    // The insert reports whether the folder is new, so ten selected files of one folder open it
    // once.
    if (!folder.empty() && opened.insert(folder).second) DesktopServices().OpenUrl(FileUrl(folder));
  }
}

void TFileListView::ShellActionOnSelected() {
  for (const int32_t item : SelectedItems()) ShellActionOnRow(item);
}

void TFileListView::ShellActionOnRow(int32_t index) {
  if (!IsValidIndex(index)) return;
  DesktopServices().ShowInFileManager(FileUrl(List().Item(index).FullPath()), FileUrl(ItemFolder(index)));
}

void TFileListView::CopySelectedToClipboard() {
  TStringArray paths;
  for (const int32_t item : SelectedItems()) paths.push_back(List().Item(item).FullPath());
  CopyFilesToClipboard(paths, kClipboardEffectNone);
}

void TFileListView::ExecuteAddFiles() {
  const QStringList files = DesktopServices().ChooseFilesToOpen(
      this, {.Title = ToQString(UIText(kAddFilesTitleSlot)),
             .Folder = DialogFolder(Settings()),
             .Filter = ToQString(Settings().NameFilter.BuildDialogFilter())});
  if (files.isEmpty()) return;
  // The folder of the first chosen file becomes the start folder of the next dialog, through
  // DialogFolder.
  Settings().LastFolder = ParentFolder(PathFromQString(files.first()));
  AddFileStrings(files, true);
}

void TFileListView::ExecuteImportList() {
  const QStringList files = DesktopServices().ChooseFilesToOpen(
      this, {.Title = ToQString(UIText(kImportTitleSlot)),
             .Folder = DialogFolder(Settings()),
             .Filter = ImportFilter(Settings().ListFileExt)});
  if (files.isEmpty()) return;
  // One by one, so that a list that could not be read is named to the user.
  TStringArray unread;
  {
    // The inner block limits the life of this object, so the update is over before the metadata is
    // started and before a message can open.
    const TFileListUpdate update(*this);
    for (const QString& file : files)
      if (!ImportList(PathFromQString(file), false)) unread.push_back(PathFromQString(file));
  }
  StartMetadata();
  if (!unread.empty())
    DesktopServices().ShowMessage(UIText(kAttentionSlot),
                                  UIText(kNotReadSlot) + lang::kMessagePartBreak + JoinLines(unread));
}

void TFileListView::ExecuteExportList() {
  const QString chosen = DesktopServices().ChooseFileToSave(
      this, {.Title = ToQString(UIText(kExportTitleSlot)),
             .Folder = DialogFolder(Settings()),
             .FileName = ToQString(UIText(kListFilesExportSlot)),
             .Filter = ExportFilter(Settings().ListFileExt),
             .DefaultSuffix = ToQString(Settings().ListFileExt)});
  if (chosen.isEmpty()) return;
  const std::string file_name = PathFromQString(chosen);
  int32_t left_out = 0;
  // On success left_out holds the number of paths that were not written, which is reported below;
  // a failed export reports the file name instead.
  if (!ExportList(file_name, left_out)) {
    DesktopServices().ShowMessage(UIText(kAttentionSlot),
                                  UIText(kNotWrittenSlot) + lang::kMessagePartBreak + file_name);
    return;
  }
  // A path with a line break cannot be a line of the list.
  if (left_out > 0)
    DesktopServices().ShowMessage(UIText(kExportTitleSlot),
                                  UIText(kFilesSkippedSlot) + lang::kLabelSuffix + " " + std::to_string(left_out));
}

/*
 * Walks a folder tree depth first and filters, counts, collects and reports what it meets. Execute
 * prepares the filter flags and the read-ahead, then Walk takes each folder's listing and hands
 * its entries to VisitFolder, which leads back into Walk, or to VisitFile. The counters, the size
 * total and Stop are members shared by these steps, so a callback that sets Stop is noticed at
 * every depth as the recursion unwinds. Sorting comes last, once the lists hold all that the walk
 * found.
 */
#include "filelist/scan/directory_scanner.h"

#include <algorithm>
#include <numeric>

#include "filelist/scan/folder_read_ahead.h"
#include "platform/case_mapping.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/file_paths.h"

namespace {

bool IsHiddenName(const std::string& name) { return !name.empty() && name[0] == '.'; }

TScanRecord RecordOf(const std::string& full_name, const TFileEntry& entry) {
  return {full_name, ExtractFilePath(full_name), FileNameWithoutExt(full_name), entry.Size, entry.Modified};
}

}  // namespace

TDirectoryScanner::TDirectoryScanner(std::string path, bool recursive) : Path(std::move(path)), Recursive(recursive) {}

TDirectoryScanner::~TDirectoryScanner() = default;

// Stop and the counters are cleared before the folder test, so a false return leaves zero counts,
// not those of an earlier walk.
bool TDirectoryScanner::Execute() {
  Stop = false;
  counters_ = {};
  if (!FolderExists(Path)) return false;
  // Must be set before the read-ahead exists: WantsEntry reads this flag through ExtensionPasses
  // on other threads.
  extension_test_ = !NameFilter.PassAll();
  expression_test_ = RegexFilter.HasExpression();
  // The two predicates have to agree with the walk: the first picks the files whose entries are
  // wanted, the second the folders that VisitFolder will enter.
  TFolderReadAhead read_ahead([this](const TListedName& item) { return WantsEntry(item); },
                              [this](const TListedName& item) { return Recursive && Shows(item); });
  Walk(read_ahead, Path, [&] { return read_ahead.EnterStart(Path); });
  // Also reached after a stopped walk, so a partial list is sorted too.
  SortFileRecords();
  return true;
}

bool TDirectoryScanner::Shows(const TListedName& item) const { return IncludeHidden || !IsHiddenName(item.Name); }

// What every file the walk may report needs: it runs on the read-ahead threads.
bool TDirectoryScanner::WantsEntry(const TListedName& item) const {
  // Holds only tests on the name and on settings. The expression and binary tests stay in
  // VisitFile, on the caller's thread.
  return ReportFiles && Shows(item) && ExtensionPasses(item.Name);
}

void TDirectoryScanner::Walk(TFolderReadAhead& read_ahead, const std::string& folder_path,
                             const std::function<TAheadFolderPtr()>& enter) {
  if (Stop) return;
  const std::string folder = IncludeTrailingPathDelimiter(folder_path);
  Raise(OnFolderEnter, folder, counters_);
  // OnFolderEnter may have set Stop; the listing is then not fetched at all.
  if (Stop) return;
  // This shared pointer keeps the listing alive for the loop, including the subtree walks that
  // hold references into it.
  const TAheadFolderPtr ahead = enter();
  if (!ahead->Listing()) {
    ++counters_.FoldersNotOpened;
    return;
  }
  const std::vector<TListedName>& names = ahead->Listing()->Names();
  for (size_t index = 0; index < names.size(); ++index) {
    if (Stop) return;
    const TListedName& item = names[index];
    // Hidden entries are left out before any counting, so they appear in none of the counters.
    if (!Shows(item)) continue;
    switch (item.Kind) {
      case TFileEntryKind::Folder:
        VisitFolder(read_ahead, *ahead, folder, index);
        break;
      case TFileEntryKind::File:
        VisitFile(read_ahead, *ahead, folder, index);
        break;
      case TFileEntryKind::Other:
        continue;  // linked folders, dangling links, FIFOs, sockets, devices
    }
    // The full name is built only for a listener: most walks have none.
    if (OnEntryChecked) Raise(OnEntryChecked, folder, folder + item.Name, counters_);
  }
}

void TDirectoryScanner::VisitFolder(TFolderReadAhead& read_ahead, TAheadFolder& ahead, const std::string& folder,
                                    size_t index) {
  const TListedName& item = ahead.Listing()->Names()[index];
  ++counters_.FoldersSeen;
  const std::string full_name = folder + item.Name;
  TFileEntry entry;
  // A folder whose entry cannot be read is not reported, but it is still entered below.
  if (ReportFolders && ahead.Listing()->ReadEntry(item, entry)) {
    ++counters_.FoldersMatched;
    Collect(folder_names_, folder_records_, full_name, entry);
    Report(full_name, entry, true);
  }
  if (Recursive) Walk(read_ahead, full_name, [&] { return read_ahead.EnterSubfolder(ahead, index); });
}

void TDirectoryScanner::VisitFile(TFolderReadAhead& read_ahead, TAheadFolder& ahead, const std::string& folder,
                                  size_t index) {
  const TListedName& item = ahead.Listing()->Names()[index];
  ++counters_.FilesSeen;
  // The name tests come before the full name is built and before the binary test. A file refused
  // here has raised FilesSeen but not FilesMatched.
  if (!read_ahead.WantsEntry(ahead, index) || (expression_test_ && !RegexFilter.Matches(item.Name))) return;
  const std::string full_name = folder + item.Name;
  if (SkipBinary && IsBinaryFile(full_name)) return;
  TFileEntry entry;
  // Gone, or no longer a regular file, since the folder was listed.
  if (!read_ahead.ReadEntry(ahead, index, entry) || entry.Kind != TFileEntryKind::File) return;
  // Counts and total are raised before Report, so the callbacks receive figures that include this
  // file.
  ++counters_.FilesMatched;
  total_size_ += entry.Size;
  Collect(file_names_, file_records_, full_name, entry);
  Report(full_name, entry, false);
}

bool TDirectoryScanner::ExtensionPasses(const std::string& name) const {
  if (!extension_test_) return true;
  const std::string ext = ExtractExtNoDot(name);
  return NameFilter.Matches(UpperCaseExt ? UTF8UpperCase(ext) : ext, false);
}

void TDirectoryScanner::Collect(TStringArray& names, std::vector<TScanRecord>& records, const std::string& full_name,
                                const TFileEntry& entry) {
  if (!CollectLists) return;
  names.push_back(full_name);
  if (CollectRecords) records.push_back(RecordOf(full_name, entry));
}

// Each Raise checks Stop again, so a Stop set by the first event suppresses the other two. Collect
// has already run: changes OnFileFound makes to the entry do not reach the stored record.
void TDirectoryScanner::Report(const std::string& full_name, TFileEntry& entry, bool is_folder) {
  Raise(OnEntryFound, full_name, counters_, is_folder);
  Raise(OnEntryFoundEx, full_name, entry.Size, entry.Modified, total_size_, counters_, is_folder);
  Raise(OnFileFound, full_name, entry, total_size_, counters_, is_folder);
}

void TDirectoryScanner::SortFileRecords() {
  if (!(SortByName || SortByDate || SortBySize) || file_records_.size() < 2) return;
  struct TSortKey {
    std::string folder;
    std::string name;
  };
  std::vector<TSortKey> keys;
  keys.reserve(file_records_.size());
  for (const TScanRecord& record : file_records_) {
    keys.push_back({GroupByFolder ? UTF8UpperCase(record.Folder) : std::string(),
                    SortByName ? UTF8UpperCase(record.NameOnly) : std::string()});
  }
  // Only one key decides inside a folder group, name before date before size. Grouped and sorted
  // by size, a 9-byte file in "/a/" precedes a 1-byte file in "/B/", because "/A/" is less than
  // "/B/".
  auto less = [&](size_t a, size_t b) {
    if (GroupByFolder && keys[a].folder != keys[b].folder) return keys[a].folder < keys[b].folder;
    if (SortByName) return keys[a].name < keys[b].name;
    if (SortByDate) return file_records_[a].Modified < file_records_[b].Modified;
    return file_records_[a].Size < file_records_[b].Size;
  };
  // Indexes are sorted instead of records, since keys[i] belongs to file_records_[i] and both must
  // stay in place while comparing.
  std::vector<size_t> order(file_records_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  if (SortAscending) {
    std::sort(order.begin(), order.end(), less);
  } else {
    // Swapping the arguments keeps equal elements equal, as std::sort demands; negating the result
    // would not. The folder order is reversed as well.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(b, a); });
  }
  std::vector<TScanRecord> sorted;
  sorted.reserve(order.size());
  for (size_t index : order) sorted.push_back(std::move(file_records_[index]));
  file_records_ = std::move(sorted);
  // The names are rebuilt from the sorted records so that both lists keep the same order.
  file_names_.clear();
  for (const TScanRecord& record : file_records_) file_names_.push_back(record.FullPath);
}

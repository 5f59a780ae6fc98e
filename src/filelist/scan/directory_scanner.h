#pragma once
// The folder walk behind every scan: reports each file and folder that passes the
// extension, base-name and binary filters through callbacks, and optionally collects
// name lists and records it can sort. Entries come in the order of their name bytes;
// linked folders are never entered, special files never reported (see folder_listing.h).
// A callback ends the walk by setting Stop; after that no callback runs at all. Callbacks
// run on the caller's thread; folders and entries are read ahead on others.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filelist/scan/file_entry.h"
#include "filelist/scan/name_filter.h"
#include "filelist/scan/regex_name_filter.h"
#include "text/text_types.h"

class TAheadFolder;
class TFolderReadAhead;
struct TListedName;

struct TScanRecord {
  std::string FullPath;
  std::string Folder;    // with its trailing "/"
  std::string NameOnly;  // without folder and extension
  int64_t Size = 0;
  TDateTime Modified = 0;
};

// The counts of one walk so far, as every callback receives them.
struct TScanCounters {
  int32_t FilesMatched = 0;
  int32_t FilesSeen = 0;
  int32_t FoldersMatched = 0;
  int32_t FoldersSeen = 0;
  // Folders met that could not be opened (no access, too deep a path, no handle left);
  // nothing below them was seen.
  int32_t FoldersNotOpened = 0;
};

class TDirectoryScanner {
 public:
  // At the start of each folder (the start folder too), before its entries are read.
  using TFolderEnterEvent =
      std::function<void(TDirectoryScanner& sender, const std::string& folder, const TScanCounters& counters)>;
  // For each reported entry: first, second and third.
  using TEntryFoundEvent = std::function<void(TDirectoryScanner& sender, const std::string& full_name,
                                              const TScanCounters& counters, bool is_folder)>;
  using TEntryFoundExEvent =
      std::function<void(TDirectoryScanner& sender, const std::string& full_name, int64_t size, TDateTime modified,
                         int64_t total_size, const TScanCounters& counters, bool is_folder)>;
  using TFileFoundEvent = std::function<void(TDirectoryScanner& sender, const std::string& full_name,
                                             TFileEntry& entry, int64_t total_size, const TScanCounters& counters,
                                             bool is_folder)>;
  // After each examined entry, reported or not; for a folder after its subtree.
  using TEntryCheckedEvent = std::function<void(TDirectoryScanner& sender, const std::string& folder,
                                                const std::string& full_name, const TScanCounters& counters)>;

  TDirectoryScanner(std::string path, bool recursive);
  ~TDirectoryScanner();
  TDirectoryScanner(const TDirectoryScanner&) = delete;
  TDirectoryScanner& operator=(const TDirectoryScanner&) = delete;

  // False when Path is no existing folder (a link to one is followed); true after a
  // completed or stopped walk. Errors of the filters (an expression over the engine's
  // limits) and of the callbacks end the walk and reach the caller.
  bool Execute();
  // Sorts the file records by the first set key of name, date and size; no key, no sort.
  void SortFileRecords();

  const TStringArray& FolderNames() const { return folder_names_; }
  const TStringArray& FileNames() const { return file_names_; }
  const std::vector<TScanRecord>& FolderRecords() const { return folder_records_; }
  const std::vector<TScanRecord>& FileRecords() const { return file_records_; }
  // The sum of the reported files' sizes.
  int64_t TotalSize() const { return total_size_; }
  // The counts of the last walk, also after its last callback.
  const TScanCounters& Counters() const { return counters_; }

  std::string Path;
  bool Stop = false;  // set by a callback; Execute clears it
  bool CollectLists = true;
  bool SkipBinary = false;
  bool ReportFiles = true;
  bool ReportFolders = false;
  bool Recursive = true;
  bool UpperCaseExt = true;  // the extension is upper-cased before the name filter sees it
  bool IncludeHidden = false;
  TNameFilter NameFilter;
  TRegexNameFilter RegexFilter;

  TFolderEnterEvent OnFolderEnter;
  TEntryFoundEvent OnEntryFound;
  TEntryFoundExEvent OnEntryFoundEx;
  TFileFoundEvent OnFileFound;
  TEntryCheckedEvent OnEntryChecked;

  bool SortAscending = true;
  bool SortByDate = false;
  bool GroupByFolder = true;
  bool SortByName = false;
  bool CollectRecords = true;  // only together with CollectLists
  bool SortBySize = false;

 private:
  using TAheadFolderPtr = std::shared_ptr<TAheadFolder>;
  // `enter` gives the folder's listing.
  void Walk(TFolderReadAhead& read_ahead, const std::string& folder_path,
            const std::function<TAheadFolderPtr()>& enter);
  void VisitFolder(TFolderReadAhead& read_ahead, TAheadFolder& ahead, const std::string& folder, size_t index);
  void VisitFile(TFolderReadAhead& read_ahead, TAheadFolder& ahead, const std::string& folder, size_t index);
  bool Shows(const TListedName& item) const;
  bool WantsEntry(const TListedName& item) const;
  bool ExtensionPasses(const std::string& name) const;
  void Collect(TStringArray& names, std::vector<TScanRecord>& records, const std::string& full_name,
               const TFileEntry& entry);
  void Report(const std::string& full_name, TFileEntry& entry, bool is_folder);

  template <class TEvent, class... TArgs>
  void Raise(const TEvent& event, TArgs&&... args) {
    if (event && !Stop) event(*this, std::forward<TArgs>(args)...);
  }

  TScanCounters counters_;
  int64_t total_size_ = 0;
  bool extension_test_ = false;
  bool expression_test_ = false;
  TStringArray folder_names_;
  std::vector<TScanRecord> folder_records_;
  TStringArray file_names_;
  std::vector<TScanRecord> file_records_;
};

#pragma once
// A walk's folders and their files' entries, read on other threads ahead of the walk:
// once a folder is listed, the subfolders the walk will enter (`enters_folder`) are listed
// and the files it wants (`wants_entry`) have their entries read, in groups, in the order
// of their names. The walk itself stays on its thread and meets everything in the same
// order as without reading ahead; what no thread read yet, it reads itself. Unused reads
// are dropped with the object.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filelist/scan/file_entry.h"
#include "filelist/scan/folder_listing.h"
#include "filelist/scan/read_ahead_pool.h"

// A folder of the walk and the reading ahead that concerns it.
class TAheadFolder {
 public:
  // Null when the folder could not be opened.
  const std::shared_ptr<TFolderListing>& Listing() const { return listing_; }

 private:
  friend class TFolderReadAhead;
  struct TEntryGroup;  // the entries one task reads
  struct TGroupTask {
    std::shared_ptr<TEntryGroup> Group;
    TReadAheadPool::TTaskHandle Task;
  };
  struct TNamePlace {
    int32_t Group = -1;  // none: the entry is read when asked
    uint32_t Place = 0;
  };
  struct TPendingFolder {
    std::shared_ptr<TAheadFolder> Folder;
    TReadAheadPool::TTaskHandle Task;
  };

  std::shared_ptr<TFolderListing> listing_;
  std::vector<TGroupTask> groups_;
  std::vector<TNamePlace> places_;            // per name, once groups were made
  std::vector<TPendingFolder> subfolders_;    // per name, once subfolders were scheduled
};

class TFolderReadAhead {
 public:
  using TNameTest = std::function<bool(const TListedName&)>;

  // The tests run on the pool's threads, several at once.
  TFolderReadAhead(TNameTest wants_entry, TNameTest enters_folder);

  // The folder a path names, listed now.
  std::shared_ptr<TAheadFolder> EnterStart(const std::string& path);
  // The subfolder at `index` of a folder entered before.
  std::shared_ptr<TAheadFolder> EnterSubfolder(TAheadFolder& parent, size_t index);
  // Whether `wants_entry` passed the name at `index` (a file's name only); it was asked once,
  // when the folder was listed.
  bool WantsEntry(const TAheadFolder& folder, size_t index) const;
  // The entry of a wanted name, as TFolderListing::ReadEntry gives it; once per name.
  bool ReadEntry(TAheadFolder& folder, size_t index, TFileEntry& entry);

 private:
  // Lists the folder and schedules what lies in it.
  void List(TAheadFolder& folder, const std::function<std::unique_ptr<TFolderListing>()>& open);
  void ListSubfolder(TAheadFolder& folder, const TFolderListing& parent, size_t index);
  static void ReadGroup(const TFolderListing& listing, TAheadFolder::TEntryGroup& group);

  TNameTest wants_entry_;
  TNameTest enters_folder_;
  TReadAheadPool pool_;  // last: its threads stop before the tests go
};

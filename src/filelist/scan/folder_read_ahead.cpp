#include "filelist/scan/folder_read_ahead.h"

#include <sys/resource.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// Few enough that a walk's own thread keeps them busy, and no more than scans gain from.
constexpr int kMaxThreads = 4;
// Folders read ahead and not yet entered keep their handles open: this many at most, and
// never more than a small share of the handles the process may open, so that the walk and
// the program keep theirs.
constexpr int kMaxFoldersAhead = 32;
constexpr rlim_t kHandleShare = 32;
// Entries one task reads: enough to outweigh handing the task over.
constexpr size_t kEntriesPerGroup = 32;

int FoldersAhead() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur / kHandleShare, kMaxFoldersAhead));
}

int ThreadCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMaxThreads);
}

}  // namespace

struct TAheadFolder::TEntryGroup {
  std::vector<size_t> Names;  // indices into the listing
  std::vector<TFileEntry> Entries;
  std::vector<char> Found;
};

void TFolderReadAhead::ReadGroup(const TFolderListing& listing, TAheadFolder::TEntryGroup& group) {
  group.Entries.resize(group.Names.size());
  group.Found.resize(group.Names.size());
  for (size_t k = 0; k < group.Names.size(); ++k) {
    group.Found[k] = listing.ReadEntry(listing.Names()[group.Names[k]], group.Entries[k]);
  }
}

TFolderReadAhead::TFolderReadAhead(TNameTest wants_entry, TNameTest enters_folder)
    : wants_entry_(std::move(wants_entry)),
      enters_folder_(std::move(enters_folder)),
      pool_(ThreadCount(), FoldersAhead()) {}

std::shared_ptr<TAheadFolder> TFolderReadAhead::EnterStart(const std::string& path) {
  auto folder = std::make_shared<TAheadFolder>();
  List(*folder, [&] { return TFolderListing::Open(path); });
  return folder;
}

std::shared_ptr<TAheadFolder> TFolderReadAhead::EnterSubfolder(TAheadFolder& parent, size_t index) {
  TAheadFolder::TPendingFolder pending;
  if (index < parent.subfolders_.size()) pending = std::move(parent.subfolders_[index]);
  // A folder a pool thread could not open is tried once more here: the reading ahead
  // itself may have used up the handles it lacked.
  if (pending.Folder) {
    const bool by_pool = pool_.Claim(pending.Task);
    if (pending.Folder->listing_ || !by_pool) return pending.Folder;
  }
  auto folder = std::make_shared<TAheadFolder>();
  ListSubfolder(*folder, *parent.listing_, index);
  return folder;
}

bool TFolderReadAhead::WantsEntry(const TAheadFolder& folder, size_t index) const {
  return index < folder.places_.size() && folder.places_[index].Group >= 0;
}

bool TFolderReadAhead::ReadEntry(TAheadFolder& folder, size_t index, TFileEntry& entry) {
  const TAheadFolder::TNamePlace place = folder.places_[index];
  TAheadFolder::TEntryGroup& group = *folder.groups_[static_cast<size_t>(place.Group)].Group;
  pool_.Claim(folder.groups_[static_cast<size_t>(place.Group)].Task);
  if (!group.Found[place.Place]) return false;
  entry = std::move(group.Entries[place.Place]);
  return true;
}

void TFolderReadAhead::ListSubfolder(TAheadFolder& folder, const TFolderListing& parent, size_t index) {
  List(folder, [&] { return parent.OpenFolder(parent.Names()[index].Name); });
}

void TFolderReadAhead::List(TAheadFolder& folder, const std::function<std::unique_ptr<TFolderListing>()>& open) {
  folder.listing_ = open();
  if (!folder.listing_) return;
  const std::shared_ptr<TFolderListing> listing = folder.listing_;
  const std::vector<TListedName>& names = listing->Names();
  std::vector<TReadAheadPool::TTaskHandle> tasks;
  TAheadFolder::TEntryGroup* open_group = nullptr;
  for (size_t index = 0; index < names.size(); ++index) {
    const TListedName& item = names[index];
    if (item.Kind == TFileEntryKind::Folder && enters_folder_(item)) {
      auto subfolder = std::make_shared<TAheadFolder>();
      tasks.push_back(TReadAheadPool::MakeTask(
          [this, subfolder, listing, index] { ListSubfolder(*subfolder, *listing, index); },
          true));
      if (folder.subfolders_.empty()) folder.subfolders_.resize(names.size());
      folder.subfolders_[index] = {std::move(subfolder), tasks.back()};
      open_group = nullptr;  // the entries after a subfolder are needed only after its tree
    } else if (item.Kind == TFileEntryKind::File && wants_entry_(item)) {
      if (open_group == nullptr || open_group->Names.size() == kEntriesPerGroup) {
        auto group = std::make_shared<TAheadFolder::TEntryGroup>();
        tasks.push_back(TReadAheadPool::MakeTask([group, listing] { ReadGroup(*listing, *group); }, false));
        folder.groups_.push_back({group, tasks.back()});
        open_group = group.get();
      }
      if (folder.places_.empty()) folder.places_.resize(names.size());
      folder.places_[index] = {static_cast<int32_t>(folder.groups_.size() - 1),
                               static_cast<uint32_t>(open_group->Names.size())};
      open_group->Names.push_back(index);
    }
  }
  pool_.ScheduleFirst(tasks);
}

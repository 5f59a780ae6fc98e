/*
 * Counts files, folders, bytes and depth by walking a tree depth first, with one recursive call
 * per subfolder opened. Each call returns its own tally; the parent adds the tree totals from it
 * and ignores the direct counts, which therefore describe the starting folder alone.
 */
#include "filelist/scan/folder_statistics.h"

#include <algorithm>

#include "filelist/scan/folder_listing.h"
#include "text/strings/file_paths.h"

namespace {

struct TTally {
  TFolderTreeCount tree;
  int32_t direct_files = 0;
  int32_t direct_folders = 0;
};

TTally CountListing(const TFolderListing& listing, bool recursive, bool include_hidden) {
  TTally tally;
  int32_t deepest_subfolder = 0;
  for (const TListedName& item : listing.Names()) {
    // Skipping a hidden folder also leaves out everything below it, whatever the names there.
    if (!include_hidden && item.Name[0] == '.') continue;
    switch (item.Kind) {
      case TFileEntryKind::Folder: {
        ++tally.direct_folders;
        ++tally.tree.Folders;
        if (!recursive) break;
        // A subfolder that cannot be opened still counts, with nothing below it.
        if (const auto sub = listing.OpenFolder(item.Name)) {
          const TFolderTreeCount below = CountListing(*sub, true, include_hidden).tree;
          tally.tree.Files += below.Files;
          tally.tree.Folders += below.Folders;
          tally.tree.Size += below.Size;
          deepest_subfolder = std::max(deepest_subfolder, below.Depth);
        }
        break;
      }
      case TFileEntryKind::File: {
        TFileEntry entry;
        // The kind is checked again because the name may stand for something else since the
        // listing; such an entry, or one that vanished, adds nothing.
        if (!listing.ReadEntry(item, entry) || entry.Kind != TFileEntryKind::File) break;
        ++tally.direct_files;
        ++tally.tree.Files;
        tally.tree.Size += entry.Size;
        break;
      }
      case TFileEntryKind::Other:
        break;
    }
  }
  // For nested subfolders a/b/c, c gives 0, b gives 1, a gives 2 and the starting folder 3.
  // Without recursion the result is 1 as soon as there is a subfolder.
  tally.tree.Depth = tally.direct_folders > 0 ? deepest_subfolder + 1 : 0;
  return tally;
}

}  // namespace

std::optional<TFolderStatistics> GetFolderStatistics(const std::string& folder, bool include_hidden) {
  // Tested separately because Open returns null both for a missing folder and for one that cannot
  // be read.
  if (!FolderExists(folder)) return std::nullopt;
  TFolderStatistics statistics;
  const auto listing = TFolderListing::Open(folder);
  if (!listing) return statistics;
  const TTally tally = CountListing(*listing, true, include_hidden);
  statistics.TotalFiles = tally.tree.Files;
  statistics.DirectFiles = tally.direct_files;
  statistics.TotalFolders = tally.tree.Folders;
  statistics.DirectFolders = tally.direct_folders;
  statistics.TotalSize = tally.tree.Size;
  statistics.Depth = tally.tree.Depth;
  return statistics;
}

std::optional<TFolderTreeCount> CountFolderTree(const std::string& folder, bool recursive, bool include_hidden) {
  const auto listing = TFolderListing::Open(folder);
  if (!listing) return std::nullopt;
  return CountListing(*listing, recursive, include_hidden).tree;
}

#pragma once
// Figures about the tree below a folder row: files and folders directly in it and in
// total, the bytes of all files and how deep it goes. Regular files and links to them
// count; linked folders are neither counted nor entered (see folder_listing.h).
#include <cstdint>
#include <optional>
#include <string>

struct TFolderStatistics {
  int32_t TotalFiles = 0;
  int32_t DirectFiles = 0;
  int32_t TotalFolders = 0;
  int32_t DirectFolders = 0;
  int64_t TotalSize = 0;
  int32_t Depth = 0;  // 0 without subfolders, else 1 + the deepest subfolder's depth
};

// Nothing when the folder does not exist; an existing folder that cannot be read gives zeros.
std::optional<TFolderStatistics> GetFolderStatistics(const std::string& folder, bool include_hidden);

struct TFolderTreeCount {
  int32_t Files = 0;
  int32_t Folders = 0;
  int64_t Size = 0;
  int32_t Depth = 0;
};

// The whole tree's figures with `recursive`, else the folder's own entries alone.
// Nothing when the folder cannot be opened.
std::optional<TFolderTreeCount> CountFolderTree(const std::string& folder, bool recursive, bool include_hidden);

#pragma once
// The subfolders of a folder as the folder tree lists them: direct ones only, dot-folders
// left out as hidden, sorted by name ignoring case (a directory read has no order). A
// folder that is missing, unreadable or leads back to one of its own parents (a link
// loop) lists nothing, so that a tree never offers to expand it.
#include <string>
#include <string_view>
#include <vector>

struct TSubfolderInfo {
  std::string Name;
  std::string FullPath;
  bool HasSubfolders = false;
};

std::vector<TSubfolderInfo> ListSubfolders(const std::string& folder);
// True when ListSubfolders would list at least one folder; stops at the first one found.
bool HasSubfolders(const std::string& folder);

// `folder` and `name` joined with one "/" ("/" and "a" give "/a").
std::string JoinFolderPath(std::string_view folder, std::string_view name);
// Repeated and trailing "/" removed; "." and ".." parts resolved without asking the disk.
std::string NormalFolderPath(std::string_view path);
// True when `path` is `folder` or lies inside it; both in normal form.
bool IsInFolder(std::string_view path, std::string_view folder);

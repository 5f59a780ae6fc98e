/*
 * Lists the visible subfolders of a folder for a tree that opens level by level, and handles
 * folder paths as text. ListSubfolders and HasSubfolders share one directory walk, which decides
 * what counts as a subfolder and stops at links that loop. The path routines below the walk do not
 * touch the disk, so they do not resolve links.
 */
#include "controls/support/subfolders.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/case_mapping.h"

namespace {

using TDirHandle = std::unique_ptr<DIR, int (*)(DIR*)>;

TDirHandle OpenFolder(const std::string& folder) { return {opendir(folder.c_str()), closedir}; }

// Also drops "." and "..", which would lead the walk back to the folder itself or its parent.
bool IsHiddenName(const char* name) { return name[0] == '.'; }

// A link or an entry of a file system that does not say its type is asked with stat,
// which follows links: a link to a folder is a folder.
bool IsFolderEntry(const std::string& folder, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  // A link whose target is gone fails here and is not listed.
  return stat(JoinFolderPath(folder, entry.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string RealPath(const std::string& path) {
  // Given null, realpath allocates the result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> real(realpath(path.c_str(), nullptr), std::free);
  return real ? std::string(real.get()) : std::string();
}

// Only links can close a loop; the parents are compared by their real paths.
bool LeadsBackToParent(const std::string& path) {
  const std::string real = RealPath(path);
  // A path that cannot be resolved is not taken for a loop; opening it decides.
  if (real.empty()) return false;
  std::string parent = NormalFolderPath(path);
  while (true) {
    const size_t slash = parent.find_last_of('/');
    if (slash == std::string::npos) return false;
    parent = slash == 0 ? std::string("/") : parent.substr(0, slash);
    // For /a/b/up linking to /a, the parents tried are /a/b and then /a, which matches.
    if (RealPath(parent) == real) return true;
    if (parent == "/") return false;
  }
}

bool IsLink(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Calls `visit` with each listed subfolder's name until it returns false.
void VisitSubfolders(const std::string& folder, const std::function<bool(const char* name)>& visit) {
  // Such a link still appears in its parent's list, but has no subfolders of its own, so a tree
  // cannot be expanded through it without end.
  if (IsLink(folder) && LeadsBackToParent(folder)) return;
  const TDirHandle dir = OpenFolder(folder);
  if (!dir) return;
  while (const dirent* entry = readdir(dir.get())) {
    if (IsHiddenName(entry->d_name) || !IsFolderEntry(folder, *entry)) continue;
    if (!visit(entry->d_name)) return;
  }
}

}  // namespace

std::vector<TSubfolderInfo> ListSubfolders(const std::string& folder) {
  std::vector<TSubfolderInfo> found;
  VisitSubfolders(folder, [&](const char* name) {
    found.push_back({name, JoinFolderPath(folder, name), false});
    return true;
  });
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(found.size());
  // Lower-cased once per name instead of in each comparison; the index leads back to the entry.
  for (size_t i = 0; i < found.size(); ++i) keys.emplace_back(UTF8LowerCase(found[i].Name), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    // Names that differ only in case fall back on their bytes, so Docs comes before docs in a
    // fixed order.
    return a.first != b.first ? a.first < b.first : found[a.second].Name < found[b.second].Name;
  });
  std::vector<TSubfolderInfo> sorted;
  sorted.reserve(found.size());
  for (const auto& key : keys) {
    // Moving is possible only now, as the comparison above still reads the names in found.
    TSubfolderInfo info = std::move(found[key.second]);
    info.HasSubfolders = HasSubfolders(info.FullPath);
    sorted.push_back(std::move(info));
  }
  return sorted;
}

bool HasSubfolders(const std::string& folder) {
  bool any = false;
  VisitSubfolders(folder, [&](const char*) {
    any = true;
    // The first hit settles the answer and ends the walk.
    return false;
  });
  return any;
}

std::string JoinFolderPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  // Joining "/" and "usr" gives "/usr", without a doubled slash.
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

std::string NormalFolderPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The last part ends at path.size(), which puts start one past it and ends the loop.
  // "/a/./b//../c/" becomes "/a/c".
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      // With no part left to drop, ".." is ignored, so the result cannot climb above the root.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  const bool absolute = !path.empty() && path.front() == '/';
  std::string normal = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) normal += '/';
    normal += parts[i];
  }
  return normal;
}

bool IsInFolder(std::string_view path, std::string_view folder) {
  // The root already ends in a slash, so the test for a slash after the prefix would fail.
  if (folder == "/") return !path.empty() && path.front() == '/';
  if (path.substr(0, folder.size()) != folder) return false;
  // The folder itself counts as inside, while /a/bc is not in /a/b. The folder must come without a
  // trailing slash, as NormalFolderPath gives it.
  return path.size() == folder.size() || path[folder.size()] == '/';
}

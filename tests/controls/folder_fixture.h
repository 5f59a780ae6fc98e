#pragma once
// A small folder tree for the folder functions and the folder tree: subfolders that sort
// by name ignoring case, a hidden one, one that cannot be read, a link back to the top
// (a loop), a link to itself, a link to a sibling, a name that is not UTF-8 and a file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

struct TFolderFixture {
  TFolderFixture() {
    namespace fs = std::filesystem;
    for (const char* folder : {"a/b", "Beta", "c", ".hidden/x", "locked/inside", "\xff\xfe/z"})
      fs::create_directories(temp.path() / folder);
    WriteBytes(temp / "file.txt", "x");
    fs::create_directory_symlink(temp.path(), temp.path() / "loop");
    fs::create_directory_symlink(temp.path() / "c", temp.path() / "cLink");
    symlink((temp / "self").c_str(), (temp / "self").c_str());
    chmod((temp / "locked").c_str(), 0);
  }
  ~TFolderFixture() { chmod((temp / "locked").c_str(), 0700); }

  std::string Root() const { return temp.path().string(); }
  std::string Path(const std::string& name) const { return temp / name; }
  // Whoever may read a folder of mode 0 (root may) sees its subfolders.
  bool LockedIsReadable() const { return access(Path("locked").c_str(), R_OK | X_OK) == 0; }

  TempFolder temp;
};

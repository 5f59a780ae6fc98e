#pragma once
// One file-system entry as the file list keeps it, in place of the platform's search
// record: what a folder listing or a path's metadata give. Names are the file system's
// own bytes, which need not be UTF-8; times are local date-times.
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/date_format.h"

enum class TFileEntryKind { File, Folder, Other };

struct TFileEntry {
  std::string Name;  // the entry's own name, without its folder
  TFileEntryKind Kind = TFileEntryKind::Other;
  int64_t Size = 0;  // 0 for folders
  TDateTime Modified = 0;
  TDateTime Accessed = 0;
  TDateTime Created = 0;  // the birth time where the file system keeps one, else 0
  bool Hidden = false;    // the name begins with "."
  bool ReadOnly = false;  // this user may not write it
  dev_t Device = 0;       // with Inode, tells whether two paths name one file
  ino_t Inode = 0;

  bool IsFolder() const { return Kind == TFileEntryKind::Folder; }
};

// The kind of an entry of this file mode.
TFileEntryKind EntryKindOfMode(mode_t mode);

// Reads the entry a path names, following links to their target (the name stays the
// path's own). False when nothing is there, a link dangles or the path cannot be read.
// FIFOs, sockets and devices give true with kind Other: callers decide to pass them over.
bool ReadFileEntry(const std::string& path, TFileEntry& entry);

// The same from an open folder: `name` inside the folder `folder_fd`. With
// on_writable_mount the caller vouches that the entry lies on a mount that is not read-only,
// which lets the mode tell whether the user may write it.
bool ReadFileEntryAt(int folder_fd, const std::string& name, TFileEntry& entry, bool on_writable_mount);

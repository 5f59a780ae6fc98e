#pragma once
// A directory entry as a regular file of a given size would give, for rows made without a
// file on disk.
#include <cstdint>

#include "filelist/scan/file_entry.h"

inline TFileEntry FileEntryOfSize(int64_t size) {
  TFileEntry entry;
  entry.Kind = TFileEntryKind::File;
  entry.Size = size;
  return entry;
}

#pragma once
// How a path and its directory entry become a file-list row: the row's fields, its
// category and the slots of its metadata records.
#include <cstdint>
#include <string>
#include <string_view>

#include "filelist/scan/file_entry.h"
#include "filelist/rows/file_item.h"
#include "filelist/rows/file_metadata.h"

struct TRowFillSettings {
  TMetadataKinds Kinds;
  int32_t ExtraTextCount = 0;
  int32_t ExtraValueCount = 0;
};

// The row for `path`; records it needs at once are appended to `results`. Folder rows get
// no statistics here (their slot stays pending).
TFileItem MakeFileItem(const std::string& path, const TFileEntry& entry, bool is_folder,
                       const TRowFillSettings& settings, TMetadataResults& results);

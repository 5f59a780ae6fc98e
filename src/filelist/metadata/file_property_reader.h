#pragma once
// File properties from the file system: the MIME type by content, owner and group names,
// the permission bits, inode, link count, status-change time and a link's target. Links
// are followed but for the link target. Safe on a worker thread: the user and group
// look-ups are the reentrant ones, and the MIME database's functions are thread-safe.
#include "filelist/metadata/metadata_analysers.h"

class TPosixFilePropertyReader : public TFilePropertyReader {
 public:
  std::string GetFileProperty(const std::string& path, int32_t property_id) override;
};

#pragma once
// Subject, author and page count from the metadata members of ZIP packages: office documents
// (docProps/core.xml and app.xml), OpenDocument files (meta.xml) and EPUB books (the package
// file that META-INF/container.xml names). A member that is missing, corrupt or larger than
// metadata ever is leaves its fields empty; an archive of another kind gives an empty record.
#include <cstdint>
#include <string>

#include "filelist/rows/file_metadata.h"

// Far above any real metadata member, far below what would strain memory.
inline constexpr uint64_t kMaxMetadataMemberSize = uint64_t{4} << 20;

TCat57Record PackageMetadata(const std::string& path);

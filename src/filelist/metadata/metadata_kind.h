#pragma once
// The kinds of metadata the file list gathers in the background, and which columns need
// which kind.
#include <array>
#include <cstdint>

#include "filelist/rows/file_columns.h"
#include "filelist/rows/file_metadata.h"

enum class TMetadataKind { TextStats, Image, Audio, Video, Cat57, Pair, FileProps, FolderInfo };

inline constexpr int kMetadataKindCount = 8;
// The order in which kinds are switched after the shown columns changed.
inline constexpr std::array<TMetadataKind, kMetadataKindCount> kMetadataKindOrder{
    TMetadataKind::Pair,  TMetadataKind::TextStats, TMetadataKind::Image,     TMetadataKind::Audio,
    TMetadataKind::Video, TMetadataKind::Cat57,     TMetadataKind::FileProps, TMetadataKind::FolderInfo};

// The kind's switch among the list's kinds.
bool& KindFlag(TMetadataKinds& kinds, TMetadataKind kind);
bool KindFlag(const TMetadataKinds& kinds, TMetadataKind kind);

// `base` with every kind a shown column reads switched on; folder statistics too for their
// columns.
TMetadataKinds NeededMetadataKinds(const TMetadataKinds& base, const TIntegerArray& shown_ids);

/*
 * Maps columns to kinds and kinds to their switches. NeededMetadataKinds copies the base switches
 * and passes each shown column through a chain of id ranges that only turns switches on, so the
 * order of the ids and repeated ids make no difference. KindFlag gives access to one switch by
 * kind.
 */
#include "filelist/metadata/metadata_kind.h"

namespace {

// The range tests rely on the order of the column ids. One column can need two kinds:
// fcMediaDuration turns on both Audio and Video. An id outside all the ranges changes nothing.
void SwitchOnForColumn(TMetadataKinds& kinds, TFileColumnId id) {
  if ((id >= fcTotalFiles && id <= fcDirectFolders) || id == fcFolderDepth) kinds.FolderStats = true;
  else if (id == fcFolderInfo) kinds.FolderInfo = true;
  else if (id >= fcEncoding && id <= fcWords) kinds.TextStats = true;
  else if (id >= fcImageWidth && id <= fcImageValue) kinds.Image = true;
  else if (id >= fcAudioText1 && id <= fcAudioValue3) kinds.Audio = true;
  else if (id >= fcVideoWidth && id <= fcVideoValue) kinds.Video = true;
  else if (id >= fcCat57Text1 && id <= fcCat57Number) kinds.Cat57 = true;
  else if (id == fcPairNumber || id == fcPairText) kinds.Pair = true;
  else if (id >= fcProperty1 && id <= fcProperty8) kinds.FileProps = true;
  else if (id >= fcMediaWidth && id <= fcMediaAspect) kinds.Image = kinds.Video = true;
  else if (id == fcMediaDuration) kinds.Audio = kinds.Video = true;
}

}  // namespace

bool& KindFlag(TMetadataKinds& kinds, TMetadataKind kind) {
  switch (kind) {
    case TMetadataKind::TextStats: return kinds.TextStats;
    case TMetadataKind::Image: return kinds.Image;
    case TMetadataKind::Audio: return kinds.Audio;
    case TMetadataKind::Video: return kinds.Video;
    case TMetadataKind::Cat57: return kinds.Cat57;
    case TMetadataKind::Pair: return kinds.Pair;
    case TMetadataKind::FileProps: return kinds.FileProps;
    case TMetadataKind::FolderInfo: return kinds.FolderInfo;
  }
  return kinds.TextStats;
}

bool KindFlag(const TMetadataKinds& kinds, TMetadataKind kind) {
  // The cast only lets both overloads share one switch statement; the flag is read and returned by
  // value, so the const kinds stay unchanged.
  return KindFlag(const_cast<TMetadataKinds&>(kinds), kind);
}

TMetadataKinds NeededMetadataKinds(const TMetadataKinds& base, const TIntegerArray& shown_ids) {
  TMetadataKinds kinds = base;
  for (TFileColumnId id : shown_ids) SwitchOnForColumn(kinds, id);
  return kinds;
}

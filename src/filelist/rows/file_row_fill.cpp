#include "filelist/rows/file_row_fill.h"

#include "platform/utf8.h"
#include "text/strings/file_paths.h"

namespace {

// A kind that applies to the row gets its record at once when the kind is on, and waits
// for it otherwise.
int32_t CategorySlot(bool applies, bool kind_on, int32_t (TMetadataResults::*add)(),
                     TMetadataResults& results) {
  if (!applies) return kNoRecord;
  return kind_on ? (results.*add)() : kRecordPending;
}

// Audio and video records are made only for the extensions their analysis reads.
int32_t MediaSlot(bool applies, bool analysed, bool kind_on,
                  int32_t (TMetadataResults::*add)(), TMetadataResults& results) {
  if (!applies) return kNoRecord;
  if (!kind_on) return kRecordPending;
  return analysed ? (results.*add)() : kNoRecord;
}

void AssignMetadataSlots(TFileItem& item, const TMetadataKinds& kinds, TMetadataResults& results) {
  const TFileCategory category = item.Category;
  const std::string ext = item.Ext();
  item.AudioSlot = MediaSlot(category == ctAudio, category == ctAudio && IsAnalysedAudioExtension(ext), kinds.Audio,
                             &TMetadataResults::AddAudioRecord, results);
  item.VideoSlot = MediaSlot(category == ctVideo, category == ctVideo && IsAnalysedVideoExtension(ext), kinds.Video,
                             &TMetadataResults::AddVideoRecord, results);
  item.ImageSlot = CategorySlot(category == ctImage, kinds.Image, &TMetadataResults::AddImageRecord, results);
  item.Cat57Slot = CategorySlot(category == ctDocument || category == ctArchive, kinds.Cat57,
                                &TMetadataResults::AddCat57Record, results);
  // The kinds of every file get their records from their worker: a million rows of a list
  // that shows none of them carry no records.
  item.TextStatsSlot = kNoRecord;
  item.PairSlot = kNoRecord;
  item.FolderInfoSlot = kNoRecord;
  item.FilePropsSlot = kNoRecord;
}

}  // namespace

TFileItem MakeFileItem(const std::string& path, const TFileEntry& entry, bool is_folder,
                       const TRowFillSettings& settings, TMetadataResults& results) {
  TFileItem item;
  item.SetFullPath(path, is_folder);
  item.PathLength = static_cast<int32_t>(Utf8Length(path));
  item.Depth = CountPathDelimiters(path);
  item.Size = entry.Size;
  item.IsFolder = is_folder;
  if (is_folder) {
    item.Category = ctFolder;
    item.FolderStatsSlot = kRecordPending;
  } else {
    item.Category = ExtensionCategory(item.Ext());
    item.FolderStatsSlot = kNoRecord;
  }
  item.Modified = entry.Modified;
  item.Hidden = entry.Hidden;
  item.ReadOnly = entry.ReadOnly;
  // The entry that made the row was read once; its times are kept with it.
  item.Accessed = entry.Accessed;
  item.Written = entry.Modified;
  item.Created = entry.Created;
  item.SizeExtras(settings.ExtraTextCount, settings.ExtraValueCount);
  AssignMetadataSlots(item, settings.Kinds, results);
  return item;
}

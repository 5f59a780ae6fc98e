/*
 * Works out the order of the rows for one column without moving the rows themselves. MakeSortKeys
 * reads one key per row into the vector that fits the column's kind, so comparisons need not go
 * back to the rows and records. SortedOrder pairs those keys with their row indices, sorts the
 * pairs and returns the indices. The kind chosen by SortKeyKindOf steers both steps, and the key
 * readers rely on being given only ids of their kind.
 */
#include "filelist/rows/sort_keys.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "filelist/rows/file_cell_text.h"
#include "filelist/rows/file_list_display.h"
#include "platform/case_mapping.h"

namespace {

// In ascending order this puts a row without a record ahead of one whose record holds 0 or is
// still unfilled.
constexpr int64_t kNoRecordNumber = -1;

// The record a key reads: nullptr without one, a record of zero values while it is not
// filled yet.
template <class Record>
const Record* KeyRecord(const std::vector<Record>& records, int32_t slot, const Record& unfilled) {
  const Record* record = RecordAt(records, slot);
  if (record == nullptr) return nullptr;
  // The fields of a record that is not done are not read, so partial values cannot affect the
  // order. The result may point at `unfilled`, which must therefore outlive it; a temporary passed
  // here would leave the pointer dangling.
  return record->Done ? record : &unfilled;
}

const TTextStatsRecord kUnfilledTextStats{};
const TImageRecord kUnfilledImage{};
const TVideoRecord kUnfilledVideo{};
const TCat57Record kUnfilledCat57{};
const TPairRecord kUnfilledPair{};
const TFolderInfoRecord kUnfilledFolderInfo{};
// A new audio record's bitrate starts above 0.
const TAudioRecord kUnfilledAudio = [] {
  TAudioRecord record;
  record.Bitrate = 0;
  return record;
}();

bool IsFolderStatsKind(TFileColumnId id) { return (id >= fcTotalFiles && id <= fcDirectFolders) || id == fcFolderDepth; }

// A row without statistics gets 0 here, not kNoRecordNumber, so it ties with a folder whose count
// is 0.
int64_t FolderStatsKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  const TFolderStatistics* stats = RecordAt(results.FolderStats, item.FolderStatsSlot);
  if (stats == nullptr) return 0;
  switch (id) {
    case fcTotalFiles: return stats->TotalFiles;
    case fcTotalFolders: return stats->TotalFolders;
    case fcDirectFiles: return stats->DirectFiles;
    case fcDirectFolders: return stats->DirectFolders;
    default: return stats->Depth;
  }
}

int64_t TextStatsKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  const TTextStatsRecord* stats = KeyRecord(results.TextStats, item.TextStatsSlot, kUnfilledTextStats);
  if (stats == nullptr) return kNoRecordNumber;
  switch (id) {
    case fcEncoding: return stats->CodePage;
    // Puts the byte order mark in the last decimal digit, so rows group by code page first: 65001
    // gives 650010 without the mark and 650011 with it. Widening first keeps the product from
    // overflowing 32 bits.
    case fcEncodingBom: return int64_t{stats->CodePage} * 10 + (stats->HasBom ? 1 : 0);
    case fcBom: return stats->HasBom ? 1 : 0;
    case fcLineBreak: return stats->LineBreak;
    case fcLines: return stats->Lines;
    case fcChars: return stats->Chars;
    default: return stats->Words;
  }
}

int64_t ImageKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  const TImageRecord* image = KeyRecord(results.Image, item.ImageSlot, kUnfilledImage);
  if (image == nullptr) return kNoRecordNumber;
  switch (id) {
    case fcImageWidth: return image->Width;
    case fcImageHeight: return image->Height;
    case fcImageBits: return image->Bits;
    case fcImageResX: return image->ResolutionX;
    case fcImageResY: return image->ResolutionY;
    default: return image->Value;
  }
}

int64_t AudioValueKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  const TAudioRecord* audio = KeyRecord(results.Audio, item.AudioSlot, kUnfilledAudio);
  // Only the channel count tells a missing record apart with -1. For the bitrate a missing record
  // and an unfilled one both give 0, which is why kUnfilledAudio resets that field.
  if (audio == nullptr) return id == fcAudioValue3 ? kNoRecordNumber : 0;
  if (id == fcAudioValue1) return audio->Bitrate;
  if (id == fcAudioValue2) return audio->SampleRate;
  return audio->Channels;
}

// Width and height from the image record when the row has one, else the video record.
int64_t MediaSizeKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  // An unfilled image record still counts as a record, so such a row gets the zero record's size
  // and the video record is not consulted.
  if (const TImageRecord* image = KeyRecord(results.Image, item.ImageSlot, kUnfilledImage))
    return id == fcMediaWidth ? image->Width : image->Height;
  if (const TVideoRecord* video = KeyRecord(results.Video, item.VideoSlot, kUnfilledVideo))
    return id == fcMediaWidth ? video->Width : video->Height;
  return kNoRecordNumber;
}

int64_t ExtraValueKey(const TFileItem& item, int32_t sub_key) {
  const std::vector<int64_t>& values = item.ExtraValues();
  // An index outside the row's values sorts like a stored 0.
  return sub_key >= 0 && static_cast<size_t>(sub_key) < values.size() ? values[static_cast<size_t>(sub_key)] : 0;
}

// The range tests depend on the order of the column ids: an id placed inside one of these ranges
// goes to that range's reader, whose default branch returns its last field.
int64_t NumberKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id, int32_t sub_key) {
  if (IsFolderStatsKind(id)) return FolderStatsKey(item, results, id);
  if (id >= fcEncoding && id <= fcWords) return TextStatsKey(item, results, id);
  if (id >= fcImageWidth && id <= fcImageValue) return ImageKey(item, results, id);
  if (id >= fcAudioValue1 && id <= fcAudioValue3) return AudioValueKey(item, results, id);
  switch (id) {
    case fcPathLength: return item.PathLength;
    case fcPathDepth: return item.Depth;
    case fcStatus: return item.Status;
    case fcCategory: return item.Category;
    case fcRowNumber: return 0;  // the previous order stays, as far as the sort is stable
    case fcSize: return item.Size;
    case fcExtraValue: return ExtraValueKey(item, sub_key);
    case fcHidden: return item.Hidden ? 1 : 0;
    case fcReadOnly: return item.ReadOnly ? 1 : 0;
    case fcMediaWidth:
    case fcMediaHeight: return MediaSizeKey(item, results, id);
    default: break;
  }
  if (id == fcVideoWidth || id == fcVideoHeight) {
    const TVideoRecord* video = KeyRecord(results.Video, item.VideoSlot, kUnfilledVideo);
    if (video == nullptr) return kNoRecordNumber;
    return id == fcVideoWidth ? video->Width : video->Height;
  }
  if (id == fcCat57Number) {
    const TCat57Record* record = KeyRecord(results.Cat57, item.Cat57Slot, kUnfilledCat57);
    return record ? record->PageCount : kNoRecordNumber;
  }
  // Whatever number column was not handled above ends here and sorts by the pair's group, so a new
  // number column needs its own case before this point.
  const TPairRecord* pair = KeyRecord(results.Pair, item.PairSlot, kUnfilledPair);
  return pair ? pair->Group : kNoRecordNumber;
}

double MediaDurationKey(const TFileItem& item, const TMetadataResults& results) {
  // Audio takes precedence, and a row with neither record sorts as 0.
  if (const TAudioRecord* audio = KeyRecord(results.Audio, item.AudioSlot, kUnfilledAudio)) return audio->Duration;
  const TVideoRecord* video = KeyRecord(results.Video, item.VideoSlot, kUnfilledVideo);
  return video ? video->Duration : 0;
}

double MediaAspectKey(const TFileItem& item, const TMetadataResults& results) {
  if (const TImageRecord* image = KeyRecord(results.Image, item.ImageSlot, kUnfilledImage)) return image->Aspect;
  const TVideoRecord* video = KeyRecord(results.Video, item.VideoSlot, kUnfilledVideo);
  return video ? video->Aspect : 0;
}

double FloatKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  switch (id) {
    case fcModified: return item.Modified;
    case fcWritten: return item.Written;
    case fcAccessed: return item.Accessed;
    case fcCreated: return item.Created;
    case fcMediaDuration: return MediaDurationKey(item, results);
    case fcMediaAspect: return MediaAspectKey(item, results);
    case fcImageAspect: {
      const TImageRecord* image = KeyRecord(results.Image, item.ImageSlot, kUnfilledImage);
      return image ? image->Aspect : 0;
    }
    case fcAudioDuration: {
      const TAudioRecord* audio = KeyRecord(results.Audio, item.AudioSlot, kUnfilledAudio);
      return audio ? audio->Duration : 0;
    }
    default: break;
  }
  // The remaining float columns all read the video record, and an id that is neither its duration
  // nor its aspect gets the frame rate.
  const TVideoRecord* video = KeyRecord(results.Video, item.VideoSlot, kUnfilledVideo);
  if (video == nullptr) return 0;
  if (id == fcVideoDuration) return video->Duration;
  if (id == fcVideoAspect) return video->Aspect;
  return video->FrameRate;
}

// The texts of records, as stored.
std::string RecordTextKey(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  if (id == fcFolderInfo) {
    const TFolderInfoRecord* info = KeyRecord(results.FolderInfo, item.FolderInfoSlot, kUnfilledFolderInfo);
    return info ? info->Text : std::string();
  }
  // The duration's id lies among the audio text ids but is sorted as a float, so it is left out
  // here and the ids after it shift down by one: fcAudioText5 reads text 4.
  if (id >= fcAudioText1 && id <= fcAudioText7 && id != fcAudioDuration) {
    const TAudioRecord* audio = KeyRecord(results.Audio, item.AudioSlot, kUnfilledAudio);
    if (audio == nullptr) return {};
    const int text = id < fcAudioDuration ? id - fcAudioText1 : id - fcAudioText5 + 4;
    return audio->Texts[static_cast<size_t>(text)];
  }
  if (id == fcCat57Text1 || id == fcCat57Text2) {
    const TCat57Record* record = KeyRecord(results.Cat57, item.Cat57Slot, kUnfilledCat57);
    if (record == nullptr) return {};
    return id == fcCat57Text1 ? record->Subject : record->Author;
  }
  if (id == fcPairText) {
    const TPairRecord* pair = KeyRecord(results.Pair, item.PairSlot, kUnfilledPair);
    return pair ? pair->First : std::string();
  }
  // The last resort for text columns. SortKeyKindOf lets only fcProperty1 to fcProperty8 get this
  // far, which keeps the index within 0 to 7. Unlike the records above, this one is read without
  // testing whether it is done.
  const TFilePropsRecord* props = RecordAt(results.FileProps, item.FilePropsSlot);
  return props ? props->Texts[static_cast<size_t>(id - fcProperty1)] : std::string();
}

// Names, paths, folders, extra texts and target names are upper-cased so that they sort without
// regard to case. The extension and the record texts are used as they come.
std::string TextKey(const TFileItem& item, int32_t index, const TMetadataResults& results, TFileColumnId id,
                    int32_t sub_key, const TSortKeyContext& context) {
  switch (id) {
    case fcName: return UTF8UpperCase(item.Name());
    case fcFullPath: return UTF8UpperCase(item.FullPath());
    case fcExtension: return item.Ext();
    case fcFolder: return UTF8UpperCase(FolderText(item.FullPath(), context.FolderLevel));
    case fcExtraText: {
      const TStringArray& texts = item.ExtraTexts();
      const bool present = sub_key >= 0 && static_cast<size_t>(sub_key) < texts.size();
      return present ? UTF8UpperCase(texts[static_cast<size_t>(sub_key)]) : std::string();
    }
    case fcTargetName:
      // Without the callback all rows get the same key, so a stable sort leaves them in their old
      // order.
      return context.TargetName ? UTF8UpperCase(context.TargetName(index, sub_key)) : std::string(kNotAvailableText);
    default: return RecordTextKey(item, results, id);
  }
}

// A key beside the index of its row: the sort moves these small entries, not the rows.
template <class Key>
struct TKeyEntry {
  Key Value;
  int32_t Index;
};

int CompareNumbers(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A strict order, so that the sort stays well defined: NaN before every number.
int CompareFloats(double a, double b) {
  // If only a is NaN this gives 0 - 1 = -1, and if both are it gives 0, so they count as equal.
  // Plain `<` would make NaN equal to every number, which breaks the ordering std::sort requires.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(b) - std::isnan(a);
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The text's first sixteen bytes in an order that compares as the bytes do: most
// comparisons end there, without reaching into the texts scattered over the heap.
struct TTextPrefix {
  uint64_t High = 0;
  uint64_t Low = 0;
  const std::string* Text = nullptr;
};

// Packs bytes with the first one highest, padding short texts with zeros: "ab" gives High
// 0x6162000000000000 and Low 0. The cast to unsigned char keeps bytes from 0x80 up above ASCII, as
// std::string::compare has them. Text points at the argument, which must outlive the prefix.
TTextPrefix PrefixOf(const std::string& text) {
  TTextPrefix prefix{.Text = &text};
  for (size_t at = 0; at < 16; ++at) {
    const uint64_t byte = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    uint64_t& half = at < 8 ? prefix.High : prefix.Low;
    half = half << 8 | byte;
  }
  return prefix;
}

int CompareTexts(const TTextPrefix& a, const TTextPrefix& b) {
  if (a.High != b.High) return a.High < b.High ? -1 : 1;
  if (a.Low != b.Low) return a.Low < b.Low ? -1 : 1;
  // Equal prefixes do not prove equal texts: they may differ after byte 16, or one may hold real
  // zero bytes where the other was padded. The full comparison settles both.
  return a.Text->compare(*b.Text);
}

// With `stable`, equal keys fall back to the rows' old order, which makes the one sort both
// fast and stable.
template <class Key, class Compare>
TIntegerArray OrderBy(std::vector<TKeyEntry<Key>> entries, bool ascending, bool stable, Compare compare) {
  std::sort(entries.begin(), entries.end(), [&](const TKeyEntry<Key>& a, const TKeyEntry<Key>& b) {
    // Descending swaps the operands instead of reversing the finished order, so the tie-break on
    // Index still keeps equal rows in their old order. Without `stable`, the order of equal rows
    // is unspecified.
    const int order = ascending ? compare(a.Value, b.Value) : compare(b.Value, a.Value);
    return order < 0 || (order == 0 && stable && a.Index < b.Index);
  });
  TIntegerArray order;
  order.reserve(entries.size());
  for (const TKeyEntry<Key>& entry : entries) order.push_back(entry.Index);
  return order;
}

// Takes the values by reference because PrefixOf keeps a pointer to each text; the vector must
// stay alive and unchanged until the sort is over.
template <class Key, class Value, class Make>
std::vector<TKeyEntry<Key>> EntriesOf(const std::vector<Value>& values, Make make) {
  std::vector<TKeyEntry<Key>> entries;
  entries.reserve(values.size());
  for (size_t row = 0; row < values.size(); ++row) entries.push_back({make(values[row]), static_cast<int32_t>(row)});
  return entries;
}

}  // namespace

TSortKeyKind SortKeyKindOf(TFileColumnId id) {
  switch (id) {
    case fcName:
    case fcFullPath:
    case fcExtension:
    case fcFolder:
    case fcExtraText:
    case fcTargetName:
    case fcFolderInfo:
    case fcAudioText1:
    case fcAudioText2:
    case fcAudioText3:
    case fcAudioText4:
    case fcAudioText5:
    case fcAudioText6:
    case fcAudioText7:
    case fcCat57Text1:
    case fcCat57Text2:
    case fcPairText: return TSortKeyKind::Text;
    case fcModified:
    case fcWritten:
    case fcAccessed:
    case fcCreated:
    case fcAudioDuration:
    case fcVideoDuration:
    case fcVideoValue:
    case fcImageAspect:
    case fcVideoAspect:
    case fcMediaAspect:
    case fcMediaDuration: return TSortKeyKind::Float;
    default: break;
  }
  if (id >= fcProperty1 && id <= fcProperty8) return TSortKeyKind::Text;
  // Takes in every id between these two that was not listed above, so a new text or float column
  // in this range has to be added to the switch or it will be sorted as a number.
  if (id >= fcName && id <= fcTargetName) return TSortKeyKind::Number;
  return TSortKeyKind::None;
}

// Fills only the vector of the chosen kind, with key k belonging to item k. SortedOrder returns
// those positions, so its result fits `items` only while the rows keep the order they had here.
TSortKeys MakeSortKeys(const std::deque<TFileItem>& items, const TMetadataResults& results, TFileColumnId id,
                       int32_t sub_key, const TSortKeyContext& context) {
  TSortKeys keys;
  keys.Kind = SortKeyKindOf(id);
  const size_t count = items.size();
  switch (keys.Kind) {
    case TSortKeyKind::Number:
      keys.Numbers.reserve(count);
      for (const TFileItem& item : items) keys.Numbers.push_back(NumberKey(item, results, id, sub_key));
      break;
    case TSortKeyKind::Text:
      keys.Texts.reserve(count);
      for (size_t row = 0; row < count; ++row)
        keys.Texts.push_back(TextKey(items[row], static_cast<int32_t>(row), results, id, sub_key, context));
      break;
    case TSortKeyKind::Float:
      keys.Floats.reserve(count);
      for (const TFileItem& item : items) keys.Floats.push_back(FloatKey(item, results, id));
      break;
    case TSortKeyKind::None: break;
  }
  return keys;
}

// Position k of the result holds the old index of the row that belongs there. Keys 30, 10, 30
// sorted stably give 1, 0, 2 ascending and 0, 2, 1 descending. A column that cannot be sorted
// gives an empty order, not the unchanged one, so callers must tell that case apart.
TIntegerArray SortedOrder(const TSortKeys& keys, bool ascending, bool stable) {
  const auto same = [](auto value) { return value; };
  switch (keys.Kind) {
    case TSortKeyKind::Number:
      return OrderBy(EntriesOf<int64_t>(keys.Numbers, same), ascending, stable, CompareNumbers);
    case TSortKeyKind::Text:
      return OrderBy(EntriesOf<TTextPrefix>(keys.Texts, PrefixOf), ascending, stable, CompareTexts);
    case TSortKeyKind::Float: return OrderBy(EntriesOf<double>(keys.Floats, same), ascending, stable, CompareFloats);
    case TSortKeyKind::None: return {};
  }
  return {};
}

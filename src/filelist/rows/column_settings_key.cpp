/*
 * Translates between column ids and their names in the settings file, in both directions. Built-in
 * kinds use their position in a table of fixed keys, while kinds with sub keys join a prefix and a
 * number. Reading tries the fixed keys first and the prefixes after that.
 */
#include "filelist/rows/column_settings_key.h"

#include <array>

#include "text/strings/value_text.h"

namespace {

// By id, from fcName (1) to fcStatus (69).
constexpr std::array<std::string_view, 69> kFixedKeys{
    "Name",         "Extension",     "Category",     "Size",          "Modified",     "FullPath",
    "Folder",       "RowNumber",     "TotalFiles",   "TotalFolders",  "DirectFiles",  "DirectFolders",
    "PathLength",   "PathDepth",     "FolderDepth",  "FolderInfo",    "Written",      "Accessed",
    "Created",      "Encoding",      "Bom",          "EncodingBom",   "LineBreak",    "Lines",
    "Chars",        "Words",         "ImageWidth",   "ImageHeight",   "ImageAspect",  "ImageBits",
    "ImageResX",    "ImageResY",     "ImageValue",   "AudioText1",    "AudioText2",   "AudioText3",
    "AudioText4",   "AudioDuration", "AudioText5",   "AudioText6",    "AudioText7",   "AudioValue1",
    "AudioValue2",  "AudioValue3",   "VideoWidth",   "VideoHeight",   "VideoAspect",  "VideoDuration",
    "VideoValue",   "DocText1",      "DocText2",     "DocNumber",     "Hidden",       "ReadOnly",
    "PairNumber",   "PairText",      "Property1",    "Property2",     "Property3",    "Property4",
    "Property5",    "Property6",     "Property7",    "Property8",     "MediaWidth",   "MediaHeight",
    "MediaAspect",  "MediaDuration", "Status",
};

// Ties a kind that can occur many times to the prefix of its keys.
struct TPrefixedKind {
  TFileColumnId id;
  std::string_view prefix;  // exactly three characters
};

constexpr std::array<TPrefixedKind, 3> kPrefixedKinds{{
    {fcExtraText, "Txt"},
    {fcExtraValue, "Val"},
    {fcTargetName, "Tgt"},
}};

constexpr std::string_view kFallbackKey = "Unknown";
constexpr size_t kPrefixLength = 3;

}  // namespace

std::string ColumnSettingsKey(TFileColumnId id, int32_t sub_key) {
  // The position in the table is the id less 1, so fcStatus (69) reads the entry at 68. Reordering
  // the names would give stored settings to other columns.
  if (id >= fcName && id <= fcStatus) return std::string(kFixedKeys[static_cast<size_t>(id - fcName)]);
  for (const TPrefixedKind& kind : kPrefixedKinds)
    if (kind.id == id) return std::string(kind.prefix) + std::to_string(sub_key);
  return std::string(kFallbackKey);
}

bool ColumnIdFromSettingsKey(std::string_view key, TFileColumnId& id, int32_t& sub_key) {
  id = 0;
  sub_key = 0;
  // The reverse of the lookup by id: a match at position 3 gives id 4, which is fcSize.
  for (size_t i = 0; i < kFixedKeys.size(); ++i) {
    if (kFixedKeys[i] != key) continue;
    id = fcName + static_cast<TFileColumnId>(i);
    return true;
  }
  int32_t value = 0;
  // The length test must come first, as substr throws when it starts beyond the end of the text. A
  // bare "Txt" is refused too, having no sub key. "Txt12" leaves "12" to parse and gives
  // fcExtraText with sub key 12. The fallback key fails here, because "nown" is no integer.
  if (key.size() <= kPrefixLength || !IsIntegerText(key.substr(kPrefixLength), &value)) return false;
  for (const TPrefixedKind& kind : kPrefixedKinds) {
    if (kind.prefix != key.substr(0, kPrefixLength)) continue;
    id = kind.id;
    sub_key = value;
    return true;
  }
  return false;
}

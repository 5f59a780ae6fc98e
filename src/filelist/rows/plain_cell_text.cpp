/*
 * Reads one cell's value as text by switching on the column kind. Values come from the row itself,
 * from a metadata record reached through the row's slot, or from the display object, which words
 * statuses, categories and sizes. A missing record or extra element gives an empty text, which
 * stays distinct from the not-available text of an unhandled column.
 */
#include "filelist/rows/plain_cell_text.h"

#include "filelist/rows/cell_fixed_texts.h"
#include "filelist/rows/file_cell_text.h"
#include "platform/date_format.h"

namespace {

// The sign is tested before the cast, since a negative sub_key would turn into a huge size_t. The
// pointer refers into the row's own vector.
template <class Element>
const Element* ElementAt(const std::vector<Element>& elements, int32_t sub_key) {
  return sub_key >= 0 && static_cast<size_t>(sub_key) < elements.size() ? &elements[static_cast<size_t>(sub_key)]
                                                                        : nullptr;
}

std::string AudioText(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  const TAudioRecord* audio = RecordAt(results.Audio, item.AudioSlot);
  if (audio == nullptr) return {};
  // The column ids of the audio texts are not contiguous: another id sits between the fourth and
  // the fifth. The second branch closes that gap, so fcAudioText5 gives index 4 and fcAudioText7
  // gives 6.
  const size_t text = id <= fcAudioText4 ? static_cast<size_t>(id - fcAudioText1)
                                         : static_cast<size_t>(id - fcAudioText5) + 4;
  return audio->Texts[text];
}

}  // namespace

std::string PlainCellText(const TFileItem& item, int32_t index, const TMetadataResults& results, TFileColumnId id,
                          int32_t sub_key, const TFileListDisplay& display) {
  switch (id) {
    case fcName: return std::string(item.Name());
    case fcFullPath: return item.FullPath();
    case fcPathLength: return std::to_string(item.PathLength);
    case fcPathDepth: return std::to_string(item.Depth);
    case fcFolder: return FolderText(item.FullPath(), display.FolderLevel);
    // Row numbers count from 1; widening before the addition keeps the largest index from
    // overflowing.
    case fcRowNumber: return std::to_string(int64_t{index} + 1);
    case fcStatus: return display.GetStatusText(item.Status);
    case fcModified: return FormatDateTime("c", item.Modified);
    case fcExtension: return item.Ext();
    case fcCategory: return display.CategoryTextOf(item.Category, false);
    case fcSize: return item.IsFolder ? std::string(kBlankText) : display.SizeText(item.Size);
    case fcFolderInfo: {
      const TFolderInfoRecord* info = RecordAt(results.FolderInfo, item.FolderInfoSlot);
      return info ? info->Text : std::string();
    }
    case fcAudioText1:
    case fcAudioText2:
    case fcAudioText3:
    case fcAudioText4:
    case fcAudioText5:
    case fcAudioText6:
    case fcAudioText7: return AudioText(item, results, id);
    case fcExtraText: {
      const std::string* text = ElementAt(item.ExtraTexts(), sub_key);
      return text ? *text : std::string();
    }
    case fcExtraValue: {
      const int64_t* value = ElementAt(item.ExtraValues(), sub_key);
      return value ? std::to_string(*value) : std::string();
    }
    default: return kNotAvailableText;
  }
}

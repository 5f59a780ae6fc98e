/*
 * Produces the text of one cell from a row, a column and the metadata results. FileCellText
 * answers the kinds the row holds itself and passes the others to MetadataText, which uses the id
 * to pick a record type, finds the row's record by its slot and hands it to the formatter for that
 * type. A missing or unfinished record gives a blank, a placeholder or an empty text, so a cell
 * can be asked for before its metadata is there. The display settings choose among the formats,
 * and nothing here changes the row or the results.
 */
#include "filelist/rows/file_cell_text.h"

#include <optional>
#include <string_view>

#include "filelist/rows/audio_value_texts.h"
#include "filelist/rows/cell_fixed_texts.h"
#include "filelist/rows/extra_value_text.h"
#include "filelist/rows/image_value_texts.h"
#include "platform/number_format.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/dates.h"
#include "text/strings/file_paths.h"

namespace {

// A std::string and not the string_view itself, so that both arms of the conditional expressions
// below have the same type.
const std::string kBlank(kBlankText);

// A record the row has and its worker has filled; nullptr otherwise.
template <class Record>
const Record* FilledRecord(const std::vector<Record>& records, int32_t slot) {
  const Record* record = RecordAt(records, slot);
  // A record can exist before it is filled. Without the test of Done its initial values would show
  // as if they were results.
  return record != nullptr && record->Done ? record : nullptr;
}

std::string DateText(TDateTime value, const TFileListDisplay& display) {
  // 0 is a time the entry did not give, such as a birth time the file system keeps none of.
  return value == 0 ? kBlank : FormatDateTime(display.DateTimeFormat, value);
}

std::string YesNo(bool value, const TFileListDisplay& display) { return value ? display.YesText : display.NoText; }

std::string RatioText(int32_t width, int32_t height, int32_t mode) {
  return FormatRatio(width, height, mode, true, kRatioSeparator);
}

// The parameters are in the opposite order to FormatDuration's. Bool and double convert to each
// other silently, so a swapped call would still compile.
std::string DurationText(double seconds, bool with_millis) { return FormatDuration(with_millis, seconds, kRatioSeparator); }

std::string ExtraText(const TFileItem& item, int32_t sub_key) {
  const TStringArray& texts = item.ExtraTexts();
  // A row may hold fewer texts than the column's sub key asks for; the cell is then empty.
  return sub_key >= 0 && static_cast<size_t>(sub_key) < texts.size() ? texts[static_cast<size_t>(sub_key)]
                                                                      : std::string();
}

std::string ExtraValue(const TFileItem& item, const TFileColumn& column, const TFileListDisplay& display) {
  const std::vector<int64_t>& values = item.ExtraValues();
  // A value the row does not have gives an empty cell, which keeps it apart from a real 0.
  if (column.SubKey < 0 || static_cast<size_t>(column.SubKey) >= values.size()) return {};
  return ExtraValueText(values[static_cast<size_t>(column.SubKey)], column.NumberFormat, column.ValueTexts, display);
}

std::string FolderStatsText(const TFileItem& item, const TMetadataResults& results, TFileColumnId id) {
  // Fetched with RecordAt, so the figures show as soon as the record exists, without a test of
  // Done.
  const TFolderStatistics* stats = RecordAt(results.FolderStats, item.FolderStatsSlot);
  if (stats == nullptr) return kBlank;
  switch (id) {
    case fcTotalFiles: return std::to_string(stats->TotalFiles);
    case fcTotalFolders: return std::to_string(stats->TotalFolders);
    case fcDirectFiles: return std::to_string(stats->DirectFiles);
    case fcDirectFolders: return std::to_string(stats->DirectFolders);
    // Only fcFolderDepth gets here, because MetadataText lets no other id through.
    default: return std::to_string(stats->Depth);
  }
}

// Takes a pointer that may be null, unlike the image, audio and video formatters, because the
// placeholder for a missing record depends on the column. The first switch deals with the kinds
// that have their own placeholder; the rest share one.
std::string TextStatsText(const TTextStatsRecord* stats, TFileColumnId id, const TFileListDisplay& display) {
  switch (id) {
    case fcEncoding:
      if (stats == nullptr) return std::string(kEncodingPlaceholder);
      // The plain encoding column adds the byte order mark only when the display asks for it; the
      // column after it does so in every case.
      return display.EncodingShowsBom ? CodePageAltNameWithSuffix(stats->CodePage, stats->HasBom)
                                      : CodePageAltName(stats->CodePage);
    case fcEncodingBom:
      return stats ? CodePageAltNameWithSuffix(stats->CodePage, stats->HasBom) : std::string(kEncodingPlaceholder);
    case fcLineBreak: return stats ? LineBreakAltName(stats->LineBreak) : std::string(kLineBreakPlaceholder);
    default: break;
  }
  // Has to stand before the second switch, which reads the record without testing it.
  if (stats == nullptr) return std::string(kCountPlaceholder);
  switch (id) {
    case fcBom: return YesNo(stats->HasBom, display);
    case fcLines: return std::to_string(stats->Lines);
    case fcChars: return std::to_string(stats->Chars);
    default: return std::to_string(stats->Words);
  }
}

std::string ImageText(const TImageRecord& image, TFileColumnId id, const TFileListDisplay& display) {
  switch (id) {
    case fcImageWidth: return std::to_string(image.Width);
    case fcImageHeight: return std::to_string(image.Height);
    case fcImageAspect: return RatioText(image.Width, image.Height, display.ImageAspectMode);
    case fcImageBits: return ColourDepthText(image.Bits, display.ImageBitsMode, display.ImageBitsSuffix, display.ColoursText);
    case fcImageResX:
      // Horizontal resolution goes with the width and vertical with the height, each with its own
      // mode and unit setting; the unit of the record serves both.
      return ResolutionText(image.ResolutionX, image.ResolutionUnit, image.Width, display.ResolutionXMode,
                            display.ResolutionXShowUnit);
    case fcImageResY:
      return ResolutionText(image.ResolutionY, image.ResolutionUnit, image.Height, display.ResolutionYMode,
                            display.ResolutionYShowUnit);
    default: return std::to_string(image.Value);
  }
}

std::string AudioText(const TAudioRecord& audio, TFileColumnId id, const TFileListDisplay& display) {
  switch (id) {
    // The fourth text is kept apart from its neighbours because it alone can be cut to its first
    // value.
    case fcAudioText4: return FormatAudioText(audio.Texts[3], display.AudioText4Option);
    case fcAudioDuration: return DurationText(audio.Duration, display.AudioDurationMillis);
    case fcAudioValue1: return FormatAudioValueC(audio.Bitrate, display.AudioValue1Option);
    case fcAudioValue2: return FormatAudioValueB(audio.SampleRate, display.AudioValue2Option);
    case fcAudioValue3: return FormatAudioValueA(audio.Channels);
    case fcAudioText1:
    case fcAudioText2:
    // Three consecutive ids map to indexes 0 to 2.
    case fcAudioText3: return audio.Texts[static_cast<size_t>(id - fcAudioText1)];
    // The ids of texts 5 to 7 do not follow that of text 4, as the duration lies between them.
    // They are therefore counted from fcAudioText5: that id gives index 4 and fcAudioText7 gives
    // 6. A new audio id without a case of its own would end up here and index the texts wrongly.
    default: return audio.Texts[static_cast<size_t>(id - fcAudioText5 + 4)];
  }
}

std::string VideoText(const TVideoRecord& video, TFileColumnId id, const TFileListDisplay& display) {
  switch (id) {
    case fcVideoWidth: return std::to_string(video.Width);
    case fcVideoHeight: return std::to_string(video.Height);
    case fcVideoAspect: return RatioText(video.Width, video.Height, display.VideoAspectMode);
    case fcVideoDuration: return DurationText(video.Duration, display.VideoDurationMillis);
    // At most two decimals, without trailing zeros: 23.976 shows as "23.98" and 25 as "25".
    default: return FormatFloat(kVideoValueFormat, video.FrameRate);
  }
}

std::string Cat57Text(const TCat57Record& record, TFileColumnId id) {
  switch (id) {
    case fcCat57Text1: return record.Subject;
    case fcCat57Text2: return record.Author;
    default: return std::to_string(record.PageCount);
  }
}

std::string PairText(const TPairRecord& pair, TFileColumnId id) {
  if (id == fcPairNumber) return std::to_string(pair.Group);
  // A finished record can still have no text; the cell then shows the blank used for missing
  // records.
  return pair.First.empty() ? kBlank : pair.First;
}

// Width, height and ratio from the image record when the row has one, else the video
// record; the duration from the audio record, else the video record.
std::string MediaText(const TFileItem& item, const TMetadataResults& results, TFileColumnId id,
                      const TFileListDisplay& display) {
  // Fetched before the branches because both the duration and the dimensions fall back on it. It
  // is null for an unfinished record as well as for none.
  const TVideoRecord* video = FilledRecord(results.Video, item.VideoSlot);
  if (id == fcMediaDuration) {
    // RecordAt asks whether the row has an audio record at all, FilledRecord whether it is
    // finished. An unfinished one gives a blank and not the video's duration, so the cell does not
    // show one source first and switch to the other later.
    if (RecordAt(results.Audio, item.AudioSlot) != nullptr) {
      const TAudioRecord* audio = FilledRecord(results.Audio, item.AudioSlot);
      return audio ? DurationText(audio->Duration, display.MediaDurationMillis) : kBlank;
    }
    return video ? DurationText(video->Duration, display.MediaDurationMillis) : kBlank;
  }
  int32_t width = 0;
  int32_t height = 0;
  // The same rule as for the duration: once the row has an image record, the video record is not
  // consulted, even while the image is still unread.
  if (RecordAt(results.Image, item.ImageSlot) != nullptr) {
    const TImageRecord* image = FilledRecord(results.Image, item.ImageSlot);
    if (image == nullptr) return kBlank;
    width = image->Width;
    height = image->Height;
  } else if (video != nullptr) {
    width = video->Width;
    height = video->Height;
  } else {
    return kBlank;
  }
  if (id == fcMediaWidth) return std::to_string(width);
  if (id == fcMediaHeight) return std::to_string(height);
  // Only the ratio is left, as the duration returned above and the two dimensions just before.
  return RatioText(width, height, display.MediaAspectMode);
}

// The kinds read from a metadata record; nothing for the row's own kinds.
std::optional<std::string> MetadataText(const TFileItem& item, const TMetadataResults& results, TFileColumnId id,
                                        const TFileListDisplay& display) {
  // fcFolderDepth is named separately because the path length and path depth ids lie between it
  // and the range.
  if ((id >= fcTotalFiles && id <= fcDirectFolders) || id == fcFolderDepth)
    return FolderStatsText(item, results, id);
  if (id == fcFolderInfo) {
    const TFolderInfoRecord* info = FilledRecord(results.FolderInfo, item.FolderInfoSlot);
    return info ? info->Text : kBlank;
  }
  // The null pointer of an unfinished record is passed on deliberately, since TextStatsText
  // chooses the placeholder.
  if (id >= fcEncoding && id <= fcWords) return TextStatsText(FilledRecord(results.TextStats, item.TextStatsSlot), id, display);
  if (id >= fcImageWidth && id <= fcImageValue) {
    const TImageRecord* image = FilledRecord(results.Image, item.ImageSlot);
    return image ? ImageText(*image, id, display) : kBlank;
  }
  if (id >= fcAudioText1 && id <= fcAudioValue3) {
    const TAudioRecord* audio = FilledRecord(results.Audio, item.AudioSlot);
    return audio ? AudioText(*audio, id, display) : kBlank;
  }
  if (id >= fcVideoWidth && id <= fcVideoValue) {
    const TVideoRecord* video = FilledRecord(results.Video, item.VideoSlot);
    return video ? VideoText(*video, id, display) : kBlank;
  }
  if (id >= fcCat57Text1 && id <= fcCat57Number) {
    const TCat57Record* record = FilledRecord(results.Cat57, item.Cat57Slot);
    return record ? Cat57Text(*record, id) : kBlank;
  }
  if (id == fcPairNumber || id == fcPairText) {
    const TPairRecord* pair = FilledRecord(results.Pair, item.PairSlot);
    return pair ? PairText(*pair, id) : kBlank;
  }
  if (id >= fcProperty1 && id <= fcProperty8) {
    const TFilePropsRecord* props = RecordAt(results.FileProps, item.FilePropsSlot);
    // The eight property ids map to indexes 0 to 7. A row without this record gives the empty
    // text, not the blank the other records use.
    return props ? props->Texts[static_cast<size_t>(id - fcProperty1)] : std::string();
  }
  if (id >= fcMediaWidth && id <= fcMediaDuration) return MediaText(item, results, id, display);
  // No value means that the id belongs to no record type, which differs from a record with an
  // empty text.
  return std::nullopt;
}

}  // namespace

std::string FolderText(const std::string& full_path, int32_t level) {
  std::string folder = PathComponent(full_path, level);
  // At level 0 an empty component is shown as the path delimiter, so the cell is not left empty;
  // at other levels it stays empty.
  if (folder.empty() && level == 0) folder = std::string(1, kPathDelimiter);
  return folder;
}

std::string FileCellText(const TFileItem& item, int32_t index, const TMetadataResults& results,
                         const TFileColumn& column, const TFileListDisplay& display) {
  switch (column.Id) {
    case fcName: return std::string(item.Name());
    case fcExtension: return item.Ext();
    case fcCategory: return display.CategoryTextOf(item.Category, false);
    case fcSize: return display.SizeText(item.Size);
    case fcModified: return DateText(item.Modified, display);
    case fcWritten: return DateText(item.Written, display);
    case fcAccessed: return DateText(item.Accessed, display);
    case fcCreated: return DateText(item.Created, display);
    case fcFullPath: return item.FullPath();
    case fcFolder: return FolderText(item.FullPath(), display.FolderLevel);
    // Rows count from 0 and the display from 1. Widening before the addition keeps the largest
    // 32-bit index from overflowing.
    case fcRowNumber: return std::to_string(int64_t{index} + 1);
    case fcPathLength: return std::to_string(item.PathLength);
    case fcPathDepth: return std::to_string(item.Depth);
    case fcHidden: return YesNo(item.Hidden, display);
    case fcReadOnly: return YesNo(item.ReadOnly, display);
    case fcStatus: return display.GetStatusText(item.Status);
    case fcExtraText: return ExtraText(item, column.SubKey);
    case fcExtraValue: return ExtraValue(item, column, display);
    // The target name depends on the naming templates, which are not among the parameters, so the
    // cell text is empty here.
    case fcTargetName: return {};
    // An id that no branch knows ends as an empty cell and not as an error.
    default: return MetadataText(item, results, column.Id, display).value_or(std::string());
  }
}

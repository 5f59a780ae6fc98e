/*
 * Maps a column id to the name of its group in the loaded interface texts. Ids of mixed groups are
 * picked out one by one in a switch; what is left is matched against id ranges, each standing for
 * one metadata record. The ranges rely on the order of the ids, so a new id placed inside one
 * joins its group without any change here.
 */
#include "filelist/rows/column_kind_text.h"

#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"

namespace {

// Slots are positions in the interface texts, so each must stay in step with the text stored
// there.
constexpr int kPathSlot = 234;
constexpr int kFolderSlot = 200;
constexpr int kDatesSlot = 237;
constexpr int kFolderTreeSlot = 238;
constexpr int kAttributesSlot = 253;
constexpr int kMediaSlot = 289;
constexpr int kDuplicatesSlot = 269;
constexpr int kStatusSlot = 194;
constexpr int kExtrasSlot = 14;
constexpr int kMiscellaneousSlot = 557;
constexpr int kPlainTextSlot = 479;
constexpr int kImageSlot = 498;
constexpr int kVideoSlot = 614;
constexpr int kPhotoSlot = 600;
constexpr int kDocumentSlot = 492;
constexpr int kPropertiesSlot = 262;
constexpr int kUnknownKindSlot = 189;

// "<kind> - Properties": the kinds a metadata reader fills.
std::string PropertiesOf(int slot) { return UIText(slot) + lang::kJoinText + UIText(kPropertiesSlot); }

// Both ends belong to the range.
bool Between(TFileColumnId id, TFileColumnId first, TFileColumnId last) { return id >= first && id <= last; }

}  // namespace

std::string ColumnKindText(TFileColumnId id) {
  switch (id) {
    case fcName:
    case fcExtension:
    case fcFullPath:
    case fcFolder:
    case fcPathLength:
    case fcPathDepth: return UIText(kPathSlot);
    case fcFolderInfo: return UIText(kFolderSlot);
    case fcModified:
    case fcWritten:
    case fcAccessed:
    case fcCreated: return UIText(kDatesSlot);
    case fcTotalFiles:
    case fcTotalFolders:
    case fcDirectFiles:
    case fcDirectFolders:
    case fcFolderDepth: return UIText(kFolderTreeSlot);
    case fcCategory:
    case fcSize:
    case fcHidden:
    case fcReadOnly: return UIText(kAttributesSlot);
    case fcPairNumber:
    case fcPairText: return UIText(kDuplicatesSlot);
    case fcStatus: return UIText(kStatusSlot);
    case fcExtraText:
    case fcExtraValue: return UIText(kExtrasSlot);
    case fcRowNumber:
    case fcTargetName: return UIText(kMiscellaneousSlot);
    // Named here because the range of media ids below stops at the ratio: the duration shares the
    // bare media text with the audio kinds, without "Properties".
    case fcMediaDuration: return UIText(kMediaSlot);
    default: break;
  }
  if (Between(id, fcEncoding, fcWords)) return PropertiesOf(kPlainTextSlot);
  if (Between(id, fcImageWidth, fcImageValue)) return PropertiesOf(kImageSlot);
  if (Between(id, fcAudioText1, fcAudioValue3)) return UIText(kMediaSlot);
  if (Between(id, fcVideoWidth, fcVideoValue)) return PropertiesOf(kVideoSlot);
  // The document group covers two separate id ranges, the three Cat57 kinds and the eight
  // properties.
  if (Between(id, fcCat57Text1, fcCat57Number) || Between(id, fcProperty1, fcProperty8))
    return PropertiesOf(kDocumentSlot);
  // Width, height and ratio of a picture, from the image or else the video record.
  if (Between(id, fcMediaWidth, fcMediaAspect)) return PropertiesOf(kPhotoSlot);
  // Reached by an id that neither the switch nor a range knows, so the caller still gets a text to
  // show.
  return UIText(kUnknownKindSlot);
}

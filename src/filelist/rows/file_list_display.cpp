/*
 * Turns the list's raw values into shown text: statuses, file categories and sizes. Construction
 * stores fixed texts first, then ApplyLanguage puts the interface texts over them and can be
 * called again when those change. Status and category lookups read the stored arrays, while sizes
 * are formatted on each call.
 */
#include "filelist/rows/file_list_display.h"

#include "filelist/rows/cell_fixed_texts.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "platform/format_settings.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/replace_all.h"

namespace {

constexpr int32_t kStatusCount = 12;
constexpr int kYesSlot = 147;
constexpr int kNoSlot = 148;
constexpr int kColoursSlot = 518;

// Statuses 0 to 4 have one slot; the failures 5 to 10 are "attention" with their reason; a
// skipped binary file is "skipped" with the encoding name that says why.
constexpr std::array<int, kStatusCount> kStatusSlots{187, 266, 475, 453, 7, 116, 110, 119, 111, 112, 113, 453};
constexpr TJobStatus kFirstReasonStatus = 5;
constexpr int kAttentionSlot = 7;
constexpr int kMissingSourceSlot = 116;

std::string StatusText(TJobStatus status) {
  const int slot = kStatusSlots[status];
  // Its slot, 453, is also that of status 3; the encoding name tells the two apart.
  if (status == jsBinarySkipped) return UIText(slot) + lang::kJoinText + CodePageName(cpBinary, false);
  if (status < kFirstReasonStatus) return UIText(slot);
  std::string reason = UIText(slot);
  // Status 5 is the one that has this slot, and its placeholder is taken out before the reason is
  // joined on.
  if (slot == kMissingSourceSlot) reason = ReplaceAll(reason, lang::kStatusRemovedPlaceholder, "");
  return UIText(kAttentionSlot) + lang::kJoinText + reason;
}

// The unit a size is shown in when none is set: the largest that leaves a whole number.
TSizeUnit UnitForSize(int64_t size) {
  // 1023 stays in unit 1, 1024 moves to 2 and 1048576 to 3; zero and negative sizes stay in 1. The
  // cap at 5 also keeps `limit` within 64 bits.
  TSizeUnit unit = 1;
  for (int64_t limit = 1024; unit < 5 && size >= limit; limit *= 1024) ++unit;
  return unit;
}

}  // namespace

TFileListDisplay::TFileListDisplay()
    : YesText(kDefaultYesText), NoText(kDefaultNoText), ColoursText(kDefaultColoursText) {
  const TFormatSettings& settings = DefaultFormatSettings();
  DateTimeFormat = settings.ShortDateFormat + std::string(kBlankText) + settings.LongTimeFormat;
  for (TFileCategory category = 0; category < kFileCategoryCount; ++category) {
    CategoryTexts[category] = CategoryText(category, false);
    CategoryTextsAlt[category] = CategoryText(category, true);
  }
  // ApplyLanguage writes statuses by index, so the array needs its twelve places first.
  StatusTexts.resize(kStatusCount);
  ApplyLanguage();
}

void TFileListDisplay::ApplyLanguage() {
  // With no interface texts loaded, all texts keep what they had.
  if (UIStrings.empty()) return;
  for (TFileCategory category = 0; category < kFileCategoryCount; ++category) {
    CategoryTexts[category] = CategoryCaption(category);
    CategoryTextsAlt[category] = CategoryCaptionAlt(category);
  }
  for (TJobStatus status = 0; status < kStatusCount; ++status) StatusTexts[status] = StatusText(status);
  YesText = UIText(kYesSlot);
  NoText = UIText(kNoSlot);
  ColoursText = UIText(kColoursSlot);
}

std::string TFileListDisplay::GetStatusText(TJobStatus status) const {
  // Tested against the array's real size, since StatusTexts is public and can be replaced.
  if (status < 0 || static_cast<size_t>(status) >= StatusTexts.size()) return kNotAvailableText;
  return StatusTexts[status];
}

std::string TFileListDisplay::CategoryTextOf(TFileCategory category, bool alternative) const {
  if (category < 0 || category >= kFileCategoryCount) return {};
  return alternative ? CategoryTextsAlt[category] : CategoryTexts[category];
}

std::string TFileListDisplay::SizeText(int64_t size) const {
  // A SizeUnit other than 0 applies to every size. With 0, 1536 gets unit 2 and the suffix at
  // index 1. A unit without a suffix gives an empty text.
  const TSizeUnit unit = SizeUnit != 0 ? SizeUnit : UnitForSize(size);
  if (unit < 1 || unit > static_cast<TSizeUnit>(kFileSizeSuffixes.size())) return {};
  std::string text = FormatByteSize(size, unit, SizeDecimals, false, true);
  if (ShowSizeUnit) text += kFileSizeSuffixes[static_cast<size_t>(unit - 1)];
  return text;
}

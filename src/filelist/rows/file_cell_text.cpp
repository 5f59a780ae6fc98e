#include "filelist/rows/file_cell_text.h"

#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/replace_all.h"

namespace {

constexpr int32_t kStatusCount = 12;

// Statuses 0 to 4 have one slot; the failures 5 to 10 are "attention" with their reason; a
// skipped binary file is "skipped" with the encoding name that says why.
constexpr std::array<int, kStatusCount> kStatusSlots{187, 266, 475, 453, 7, 116, 110, 119, 111, 112, 113, 453};
constexpr TJobStatus kFirstReasonStatus = 5;
constexpr int kAttentionSlot = 7;
constexpr int kMissingSourceSlot = 116;

std::string StatusText(TJobStatus status) {
  const int slot = kStatusSlots[status];
  if (status == jsBinarySkipped) return UIText(slot) + lang::kJoinText + CodePageName(cpBinary, false);
  if (status < kFirstReasonStatus) return UIText(slot);
  std::string reason = UIText(slot);
  if (slot == kMissingSourceSlot) reason = ReplaceAll(reason, lang::kStatusRemovedPlaceholder, "");
  return UIText(kAttentionSlot) + lang::kJoinText + reason;
}

}  // namespace

TFileListDisplay::TFileListDisplay() {
  for (TFileCategory category = 0; category < kFileCategoryCount; ++category) {
    CategoryTexts[category] = CategoryText(category, false);
    CategoryTextsAlt[category] = CategoryText(category, true);
  }
  StatusTexts.resize(kStatusCount);
  ApplyLanguage();
}

void TFileListDisplay::ApplyLanguage() {
  if (UIStrings.empty()) return;
  for (TFileCategory category = 0; category < kFileCategoryCount; ++category) {
    CategoryTexts[category] = CategoryCaption(category);
    CategoryTextsAlt[category] = CategoryCaptionAlt(category);
  }
  for (TJobStatus status = 0; status < kStatusCount; ++status) StatusTexts[status] = StatusText(status);
}

std::string TFileListDisplay::GetStatusText(TJobStatus status) const {
  if (status < 0 || static_cast<size_t>(status) >= StatusTexts.size()) return kNotAvailableText;
  return StatusTexts[status];
}

std::string TFileListDisplay::CategoryTextOf(TFileCategory category, bool alternative) const {
  if (category < 0 || category >= kFileCategoryCount) return {};
  return alternative ? CategoryTextsAlt[category] : CategoryTexts[category];
}

std::string TFileListDisplay::SizeText(int64_t size) const {
  return FormatByteSize(size, SizeUnit, SizeDecimals, ShowSizeUnit, true);
}

std::string FileCellText(const TFileItem& item, TFileColumnId id, const TFileListDisplay& display) {
  switch (id) {
    case fcName: return std::string(item.Name());
    case fcExtension: return item.Ext();
    case fcCategory: return display.CategoryTextOf(item.Category, false);
    case fcSize: return display.SizeText(item.Size);
    case fcFullPath: return item.FullPath();
    case fcStatus: return display.GetStatusText(item.Status);
    default: return {};
  }
}

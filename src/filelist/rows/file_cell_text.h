#pragma once
// The texts the file list shows for a row: per column kind, from the row record and the
// list's display texts. Only the kinds the window shows so far have texts; the others are
// empty until their metadata is gathered.
#include <array>
#include <cstdint>
#include <string>

#include "filelist/scan/file_category.h"
#include "filelist/rows/file_columns.h"
#include "filelist/rows/file_item.h"
#include "text/strings/size_text.h"

// Shown where no value can be produced (a status without a text, an unanswered target name).
inline constexpr const char* kNotAvailableText = "n/a";

struct TFileListDisplay {
  TSizeUnit SizeUnit = 0;  // 0 chooses by size
  int32_t SizeDecimals = 3;
  bool ShowSizeUnit = true;
  TStringArray StatusTexts;  // one per conversion status 0 to 11
  std::array<std::string, kFileCategoryCount> CategoryTexts;
  std::array<std::string, kFileCategoryCount> CategoryTextsAlt;

  // Status texts and category names from the interface texts loaded now (the fixed
  // category names while none are loaded).
  TFileListDisplay();
  void ApplyLanguage();

  std::string GetStatusText(TJobStatus status) const;
  std::string CategoryTextOf(TFileCategory category, bool alternative) const;
  std::string SizeText(int64_t size) const;
};

// The cell text of `item` in a column of kind `id`. The target name is
// the owner's answer, not made here: it gives the empty text.
std::string FileCellText(const TFileItem& item, TFileColumnId id, const TFileListDisplay& display);

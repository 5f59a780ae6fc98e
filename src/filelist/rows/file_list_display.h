#pragma once
// How the file list shows its values: the texts it takes from the interface texts, the
// size and date formats, and the display options of the metadata columns. The options keep
// their defaults unless the owner sets them.
#include <array>
#include <cstdint>
#include <string>

#include "filelist/scan/file_category.h"
#include "text/strings/size_text.h"
#include "text/text_types.h"

// Shown where no value can be produced (a status without a text, an unanswered target name).
inline constexpr const char* kNotAvailableText = "n/a";

struct TFileListDisplay {
  TSizeUnit SizeUnit = 0;  // 0 chooses by size
  int32_t SizeDecimals = 3;
  bool ShowSizeUnit = true;
  // The short date and the long time of the format settings, the blank text between.
  std::string DateTimeFormat;
  TStringArray StatusTexts;  // one per conversion status 0 to 11
  std::array<std::string, kFileCategoryCount> CategoryTexts;
  std::array<std::string, kFileCategoryCount> CategoryTextsAlt;
  std::string YesText;
  std::string NoText;
  std::string ColoursText;

  int32_t FolderLevel = 0;  // the folder column's path component
  bool EncodingShowsBom = false;
  int32_t ImageAspectMode = 0;
  int32_t VideoAspectMode = 0;
  int32_t MediaAspectMode = 0;
  int32_t ImageBitsMode = 0;
  bool ImageBitsSuffix = false;
  int32_t ResolutionXMode = 0;
  bool ResolutionXShowUnit = false;
  int32_t ResolutionYMode = 0;
  bool ResolutionYShowUnit = false;
  bool AudioValue1Option = false;
  bool AudioValue2Option = false;
  bool AudioText4Option = false;
  bool AudioDurationMillis = false;
  bool VideoDurationMillis = false;
  bool MediaDurationMillis = false;

  // Texts from the interface texts loaded now (fixed ones while none are loaded), the date
  // format from the default format settings.
  TFileListDisplay();
  void ApplyLanguage();

  std::string GetStatusText(TJobStatus status) const;
  std::string CategoryTextOf(TFileCategory category, bool alternative) const;
  // In SizeUnit (or the unit the size calls for), with its suffix when ShowSizeUnit.
  std::string SizeText(int64_t size) const;
};

/*
 * A row's path is stored once, and SetFullPath records where the name and extension begin so that
 * the accessors can cut them out of it. The views they return last only while that path is
 * unchanged. Extra columns are allocated on first writable access, and const reads of a row
 * without them get shared empty vectors.
 */
#include "filelist/rows/file_item.h"

#include <algorithm>

#include "platform/case_mapping.h"
#include "text/strings/file_paths.h"

namespace {

const TStringArray kNoTexts;
const std::vector<int64_t> kNoValues;

}  // namespace

void TFileItem::SetFullPath(std::string path, bool is_folder) {
  full_path_ = std::move(path);
  // Both parts end the path, so their lengths give the offsets: "/a/b.txt" has 8 bytes, the name
  // starts at 3 and the extension at 5.
  name_start_ = static_cast<uint32_t>(full_path_.size() - ExtractFileName(full_path_).size());
  ext_start_ = static_cast<uint32_t>(is_folder ? full_path_.size()
                                               : full_path_.size() - ExtractExtNoDot(full_path_).size());
}

std::string_view TFileItem::Name() const { return std::string_view(full_path_).substr(name_start_); }

std::string_view TFileItem::PathExt() const { return std::string_view(full_path_).substr(ext_start_); }

std::string TFileItem::Ext() const {
  return IsFolder ? std::string(kFolderMarkerText) : UTF8UpperCase(std::string(PathExt()));
}

TStringArray& TFileItem::ExtraTexts() {
  if (!extras_.Extras) extras_.Extras = std::make_unique<TFileItemExtras>();
  return extras_.Extras->Texts;
}

std::vector<int64_t>& TFileItem::ExtraValues() {
  if (!extras_.Extras) extras_.Extras = std::make_unique<TFileItemExtras>();
  return extras_.Extras->Values;
}

const TStringArray& TFileItem::ExtraTexts() const { return extras_.Extras ? extras_.Extras->Texts : kNoTexts; }

const std::vector<int64_t>& TFileItem::ExtraValues() const { return extras_.Extras ? extras_.Extras->Values : kNoValues; }

void TFileItem::SizeExtras(int32_t texts, int32_t values) {
  if (texts <= 0 && values <= 0) {
    extras_.Extras.reset();
    return;
  }
  ExtraTexts().resize(static_cast<size_t>(std::max(texts, 0)));
  ExtraValues().resize(static_cast<size_t>(std::max(values, 0)));
}

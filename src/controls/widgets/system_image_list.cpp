/*
 * Turns file names, extensions and paths into indexes of a growing icon list. Lookups go through
 * IconIndex, which asks the source on a miss and stores the icon with Add; only extension lookups
 * fill the cache, under the upper-cased extension.
 */
#include "controls/widgets/system_image_list.h"

#include "platform/case_mapping.h"
#include "text/strings/file_paths.h"

namespace {

constexpr int kCacheBuckets = 263;
// Must differ from -1, which is a cached answer meaning that the extension has no icon.
constexpr int kNotCached = -2;

std::string ExtensionKey(const std::string& extension) { return UTF8UpperCase(extension); }

}  // namespace

TSystemImageList::TSystemImageList(std::unique_ptr<TIconSource> source)
    : source_(std::move(source)), extension_cache_(kCacheBuckets) {}

int TSystemImageList::GetFileIconIndex(const std::string& file_name) {
  return IconIndex(ExtractExtNoDot(ExtractFileName(file_name)), TIconMode::Extension);
}

int TSystemImageList::GetFolderIconIndex(const std::string& path) {
  // A flag of its own, because an index of -1 may also be the answer already received.
  if (!folder_icon_asked_) {
    folder_icon_index_ = IconIndex(path, TIconMode::Path);
    folder_icon_asked_ = true;
  }
  return folder_icon_index_;
}

int TSystemImageList::GetPathIconIndex(const std::string& path) { return IconIndex(path, TIconMode::Path); }

int TSystemImageList::IconIndex(const std::string& name, TIconMode mode) {
  if (mode == TIconMode::Path) return Add(source_->PathIcon(name));
  const std::string extension = mode == TIconMode::Extension ? name : ExtractExtNoDot(ExtractFileName(name));
  const std::string key = ExtensionKey(extension);
  const int cached = extension_cache_.GetValue(key, kNotCached);
  if (cached != kNotCached) return cached;
  // Not cached: this icon was asked for one file, not for its extension.
  if (mode == TIconMode::FileName) return Add(source_->PathIcon(name));
  const int index = Add(source_->ExtensionIcon(extension));
  extension_cache_.Put(key, index);
  return index;
}

int TSystemImageList::CachedIconIndex(const std::string& extension) const {
  return extension_cache_.GetValue(ExtensionKey(extension), -1);
}

QIcon TSystemImageList::Icon(int index) const {
  if (index < 0 || index >= Count()) return {};
  return icons_[static_cast<size_t>(index)];
}

int TSystemImageList::Add(const QIcon& icon) {
  if (icon.isNull()) return -1;
  icons_.push_back(icon);
  return Count() - 1;
}

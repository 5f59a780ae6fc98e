#pragma once
// The 16 x 16 icons of files and folders, each kept once: files share one icon per
// extension (upper-cased, so "a.txt" and "b.TXT" share one), folders one icon for all, and
// an extension that has no icon is remembered too, so its source is never asked twice.
// On this desktop an icon follows the file's type, not the file, so no extension is asked
// file by file.
#include <QIcon>

#include <memory>
#include <string>
#include <vector>

#include "controls/widgets/icon_source.h"
#include "text/containers/string_int_hash.h"

enum class TIconMode : int {
  Extension = 0,  // Name is an extension without dot; the result is cached
  Path = 1,       // Name is a file or folder, asked itself
  FileName = 2,   // Name is a file: a cached extension answers, else the file is asked
};

class TSystemImageList {
 public:
  static constexpr int kIconSize = 16;

  explicit TSystemImageList(std::unique_ptr<TIconSource> source = std::make_unique<TSystemIconSource>());

  int GetFileIconIndex(const std::string& file_name);
  // The icon of the first folder asked serves every folder.
  int GetFolderIconIndex(const std::string& path);
  int GetPathIconIndex(const std::string& path);
  // -1 when the source has no icon.
  int IconIndex(const std::string& name, TIconMode mode);
  // The cached index of an extension (any case), -1 when it is not cached or has no icon.
  int CachedIconIndex(const std::string& extension) const;

  int Count() const { return static_cast<int>(icons_.size()); }
  // A null icon outside 0 .. Count() - 1.
  QIcon Icon(int index) const;

 private:
  int Add(const QIcon& icon);

  std::unique_ptr<TIconSource> source_;
  std::vector<QIcon> icons_;
  TStringIntHash extension_cache_;
  int folder_icon_index_ = -1;
  bool folder_icon_asked_ = false;
};

#pragma once
// Where a file lies: the mount point and file-system type of its folder, as "/home (ext4)".
#include "filelist/metadata/metadata_analysers.h"

class TStorageFolderInfoAnalyser : public TFolderInfoAnalyser {
 public:
  // An empty text when the folder does not exist.
  TFolderInfoRecord Analyse(const std::string& path) override;
};

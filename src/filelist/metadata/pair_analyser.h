#pragma once
// Files of equal contents, found in three steps so that most files are read at most once:
// equal sizes first, then a 64-bit hash of the contents (FNV-1a, read in pieces), then a
// byte comparison that confirms every group, so a hash collision never pairs two files.
// Only regular files (links to them too) take part; one that cannot be read is unique.
#include "filelist/metadata/metadata_analysers.h"

class TContentPairAnalyser : public TPairAnalyser {
 public:
  // Groups are numbered 1, 2, ... in the order their first file comes among the paths;
  // First is that file's path. A file without a twin has group 0 and no First.
  std::vector<TPairRecord> Analyse(const TStringArray& paths) override;
};

#pragma once
// Audio and video facts read by libmediainfo from a file's container headers and tags,
// without decoding. The file is opened here (regular files only, the name's raw bytes) and
// fed to the library piece by piece, with a cap on the bytes read and the seeks followed, so
// that no file can keep a worker reading. Each object may run on its own thread.
#include <string>

#include "filelist/metadata/metadata_analysers.h"

class TMediaInfoAudioAnalyser : public TAudioAnalyser {
 public:
  TAudioRecord Analyse(const std::string& path, bool read_tags) override;
};

class TMediaInfoVideoAnalyser : public TVideoAnalyser {
 public:
  TVideoRecord Analyse(const std::string& path) override;
};

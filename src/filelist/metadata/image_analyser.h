#pragma once
// Image facts from the file's header alone: Qt's readers give the size and pixel format
// without decoding the picture, and the density comes from the first bytes, so a header
// claiming a huge picture costs nothing. Reentrant: every call has its own reader and file,
// so each worker thread may use its own analyser.
#include <string>

#include "filelist/metadata/metadata_analysers.h"

class TQtImageAnalyser : public TImageAnalyser {
 public:
  TImageRecord Analyse(const std::string& path) override;
};

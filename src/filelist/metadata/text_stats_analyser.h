#pragma once
// Text statistics of a file through the engine's measurement. A binary file gives code
// page and line-break kind cpBinary and lbBinary with zero counts; an empty file ASCII
// with no line; a file that is missing or cannot be read all fields zero.
#include "filelist/metadata/metadata_analysers.h"

class TFileTextStatsAnalyser : public TTextStatsAnalyser {
 public:
  TTextStatsRecord Analyse(const std::string& path) override;
};

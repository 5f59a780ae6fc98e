#pragma once
// The analysers the program reads files with, one fresh object per worker run.
#include <memory>

#include "filelist/metadata/metadata_analysers.h"

std::shared_ptr<const TMetadataAnalyserFactory> MakeFileAnalyserFactory();

#include "filelist/metadata/text_stats_analyser.h"

#include "text/encoding/text_file_stats.h"

TTextStatsRecord TFileTextStatsAnalyser::Analyse(const std::string& path) {
  // A fresh measurement, so that a missing file (which leaves the fields as they were)
  // gives the cleared fields too.
  TTextFileStats stats;
  stats.LoadFromFile(path);
  return TextStatsRecordOf(stats);
}

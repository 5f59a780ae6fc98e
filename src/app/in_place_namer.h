#pragma once
// The window's namer until the output panel joins it: every result is written into its
// source file, and neither the delete-source nor the open-result option is on.
#include "filelist/output_namer.h"

class TInPlaceNamer : public TOutputNamer {
 public:
  void SetFileCount(int32_t) override {}
  void SetFileIndex(int32_t) override {}
  // The source itself; false for a row without a name.
  bool GetOutputFileName(const std::string& source, std::string& target, bool) override {
    target = source;
    return !source.empty();
  }
  bool DeleteSourceAfterWrite() const override { return false; }
  bool OpenOutputAfterWrite() const override { return false; }
};

#pragma once
// What a conversion run and the target-name column ask of the output panel: the counters
// of the run, the target path of a source file, and the two options applied after a
// successful write. The window holds its namer through this interface only, so the output
// panel takes the place of the window's own in-place namer without touching the run.
#include <cstdint>
#include <string>

class TOutputNamer {
 public:
  virtual ~TOutputNamer() = default;

  // The number of rows of the list (all rows, also when a run takes only the selected
  // ones) and the 1-based position of the row being named; names may show both.
  virtual void SetFileCount(int32_t count) = 0;
  virtual void SetFileIndex(int32_t index) = 0;
  // The target path for `source` under the current counters; false when no name can be
  // built. Only with `create_folder` is a missing target folder made (a run asks for it,
  // the target-name column does not).
  virtual bool GetOutputFileName(const std::string& source, std::string& target, bool create_folder) = 0;
  // Delete the source after the result was written to another file.
  virtual bool DeleteSourceAfterWrite() const = 0;
  // Open the result with the desktop's program for it after writing.
  virtual bool OpenOutputAfterWrite() const = 0;
};

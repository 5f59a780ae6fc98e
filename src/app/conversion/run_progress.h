#pragma once
// What a conversion run tells and asks while it goes on: the window's progress window, or
// nothing for an unattended run, which writes over existing targets and cannot be cancelled
// but by a signal.
#include <string>

class TRunProgress {
 public:
  virtual ~TRunProgress() = default;
  // The next file and its target.
  virtual void Update(const std::string& source, const std::string& target) = 0;
  // Whether `target` may be written over.
  virtual bool ConfirmOverwrite(const std::string& target) = 0;
  // The run stops after the current file.
  virtual bool Cancelled() const = 0;
};

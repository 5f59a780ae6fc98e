#pragma once
// The handle a wrapped class hands back from reading its source: a UTF-8 text that it
// writes to a target file. Writing goes through the engine's safe writer, so a failed
// write leaves an existing target as it was.
#include <memory>
#include <stdexcept>
#include <string>

// A target that could not be written; the message names it.
class EWrappedWriteError : public std::runtime_error {
 public:
  explicit EWrappedWriteError(const std::string& target);
};

class IWrappedHandle {
 public:
  virtual ~IWrappedHandle() = default;
  // The text as UTF-8, with a byte-order mark when with_bom is set.
  virtual void WriteTo(bool with_bom, const std::string& target) = 0;
  // The text's character data alone, its markup removed, as UTF-8 without a mark.
  virtual void WriteToPlain(const std::string& target) = 0;
};

using TWrappedHandlePtr = std::unique_ptr<IWrappedHandle>;

class TWrappedTextHandle final : public IWrappedHandle {
 public:
  explicit TWrappedTextHandle(std::string text) : text_(std::move(text)) {}
  void WriteTo(bool with_bom, const std::string& target) override;
  void WriteToPlain(const std::string& target) override;

 private:
  std::string text_;
};

#pragma once
// A wrapped class reads a source file into a text, makes its one conversion of it and
// hands the result back as a handle. Every class opens a source in its detected
// encoding; the loading ones also read it in a given encoding.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"
#include "text/wrapped/wrapped_handle.h"

// What a class makes of the text it read.
using TWrappedConversion = std::string (*)(std::string_view text);

class TWrappedClass {
 public:
  explicit TWrappedClass(TWrappedConversion conversion) : conversion_(conversion) {}

  // Reads the source in its detected encoding. The two numbers take no part; callers
  // pass -1. Throws EFileOpenError when the source cannot be read.
  void Open(const std::string& source, TWrappedHandlePtr& handle, int32_t, int32_t) const;

 protected:
  void HandOver(std::string_view text, TWrappedHandlePtr& handle) const;

 private:
  TWrappedConversion conversion_;
};

class TWrappedLoadingClass : public TWrappedClass {
 public:
  using TWrappedClass::TWrappedClass;

  // Reads the source as the given code page. Throws EFileOpenError as Open does.
  void Load(const std::string& source, TCodePageId encoding, TWrappedHandlePtr& handle) const;
};

// One class per conversion, so that each is a type of its own.
template <TWrappedConversion Conversion>
class TWrappedOpening final : public TWrappedClass {
 public:
  TWrappedOpening() : TWrappedClass(Conversion) {}
};

template <TWrappedConversion Conversion>
class TWrappedLoading final : public TWrappedLoadingClass {
 public:
  TWrappedLoading() : TWrappedLoadingClass(Conversion) {}
};

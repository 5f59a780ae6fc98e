#include "text/wrapped/wrapped_class.h"

#include "platform/file_system.h"
#include "text/encoding/text_file.h"

void TWrappedClass::Open(const std::string& source, TWrappedHandlePtr& handle, int32_t, int32_t) const {
  // Read once, unlike the loaders that take a name: a missing source must raise, not read as empty.
  const std::string bytes = ReadWholeFile(source);
  HandOver(DecodeText(bytes, DetectEncoding(bytes, false)), handle);
}

void TWrappedClass::HandOver(std::string_view text, TWrappedHandlePtr& handle) const {
  handle = std::make_unique<TWrappedTextHandle>(conversion_(text));
}

void TWrappedLoadingClass::Load(const std::string& source, TCodePageId encoding, TWrappedHandlePtr& handle) const {
  HandOver(DecodeText(ReadWholeFile(source), encoding), handle);
}

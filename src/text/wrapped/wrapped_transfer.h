#pragma once
// The three fixed sequences that drive a wrapped class from a source to a target: make
// an instance, let it read the source and hand back a handle, let the handle write. The
// instance and the handle are locals, so both are gone before anything they raise
// reaches the caller.
#include <string>

#include "text/text_types.h"
#include "text/wrapped/wrapped_handle.h"

// Opened in the source's detected encoding, written as UTF-8 without a mark.
template <class TClass>
void TransferOpened(const std::string& source, const std::string& target) {
  TClass instance;
  TWrappedHandlePtr handle;
  instance.Open(source, handle, -1, -1);
  handle->WriteTo(false, target);
}

// Loaded as UTF-8, written as UTF-8 without a mark.
template <class TClass>
void TransferLoaded(const std::string& source, const std::string& target) {
  TClass instance;
  TWrappedHandlePtr handle;
  instance.Load(source, cpUtf8, handle);
  handle->WriteTo(false, target);
}

// Loaded as UTF-8, written as its plain text.
template <class TClass>
void TransferLoadedPlain(const std::string& source, const std::string& target) {
  TClass instance;
  TWrappedHandlePtr handle;
  instance.Load(source, cpUtf8, handle);
  handle->WriteToPlain(target);
}

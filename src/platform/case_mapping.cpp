/*
 * Maps the case of UTF-8 texts, with a short path for pure ASCII and ICU for everything else. Both
 * paths agree on ASCII because the root locale has no language-specific rules.
 */
#include "platform/case_mapping.h"

#include <unicode/ucasemap.h>

#include <memory>
#include <stdexcept>

#include "platform/utf8.h"

namespace {

struct CaseMapCloser {
  void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

// One map per thread: the statistics worker and the GUI thread both map case.
UCaseMap* RootCaseMap() {
  // If opening fails, the exception leaves the variable uninitialised, so the thread's next call
  // tries again.
  thread_local std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCaseMap* created = ucasemap_open("", 0, &status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU case map unavailable");
    return std::unique_ptr<UCaseMap, CaseMapCloser>(created);
  }();
  return map.get();
}

using Utf8CaseFunction = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string MapCase(std::string_view text, Utf8CaseFunction function) {
  // Case mapping can lengthen a text. 100 times "ΐ" is 200 bytes and gets a 316-byte buffer, but
  // its upper case needs 600; ICU then reports that length and the second pass fits. An exactly
  // full buffer only yields a "not terminated" warning, which U_FAILURE does not count as an
  // error.
  std::string out(text.size() + text.size() / 2 + 16, '\0');
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = function(RootCaseMap(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                              static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(static_cast<size_t>(length));
      continue;
    }
    if (U_FAILURE(status)) throw std::runtime_error("ICU case mapping failed");
    out.resize(static_cast<size_t>(length));
    return out;
  }
}

}  // namespace

std::string AsciiUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpperChar(c);
  return out;
}

std::string AsciiLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLowerChar(c);
  return out;
}

std::string UTF8UpperCase(std::string_view text) {
  if (IsAsciiText(text)) return AsciiUpperCase(text);
  return MapCase(text, ucasemap_utf8ToUpper);
}

std::string UTF8LowerCase(std::string_view text) {
  if (IsAsciiText(text)) return AsciiLowerCase(text);
  return MapCase(text, ucasemap_utf8ToLower);
}

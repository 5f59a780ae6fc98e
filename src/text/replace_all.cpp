#include "text/replace_all.h"

#include <cstring>

namespace {

// Position of the next occurrence of needle at or after from, or npos.
size_t FindNext(std::string_view text, std::string_view needle, size_t from) {
  if (needle.size() > text.size() - from) return std::string_view::npos;
  const void* hit = memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
  return hit ? static_cast<const char*>(hit) - text.data() : std::string_view::npos;
}

// Same length: one copy of the text, overwritten where the needle stands.
std::string ReplaceInPlace(std::string_view text, std::string_view old_text, std::string_view new_text) {
  std::string result(text);
  if (old_text.size() == 1) {
    const char from = old_text[0];
    const char to = new_text[0];
    for (char* p = result.data(); (p = static_cast<char*>(memchr(p, from, result.data() + result.size() - p)));)
      *p++ = to;
    return result;
  }
  for (size_t pos = FindNext(text, old_text, 0); pos != std::string_view::npos;
       pos = FindNext(text, old_text, pos + old_text.size()))
    memcpy(result.data() + pos, new_text.data(), new_text.size());
  return result;
}

// Different lengths: the text between matches is appended in whole runs.
std::string ReplaceGrowing(std::string_view text, std::string_view old_text, std::string_view new_text) {
  std::string result;
  result.reserve(text.size());
  size_t copied = 0;
  for (size_t pos = FindNext(text, old_text, 0); pos != std::string_view::npos;
       pos = FindNext(text, old_text, copied)) {
    result.append(text.substr(copied, pos - copied));
    result.append(new_text);
    copied = pos + old_text.size();
  }
  result.append(text.substr(copied));
  return result;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text) {
  if (old_text.empty() || old_text.size() > text.size()) return std::string(text);
  if (old_text.size() == new_text.size()) return ReplaceInPlace(text, old_text, new_text);
  return ReplaceGrowing(text, old_text, new_text);
}

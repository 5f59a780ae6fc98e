#pragma once
// glibc iconv(3) as an independent oracle for the encoding tests.
#include <iconv.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The bytes converted from one encoding to another; nullopt when iconv rejects them.
inline std::optional<std::string> IconvConvert(const char* from, const char* to, std::string_view bytes) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from);
  std::string out(bytes.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  char* dst = out.data();
  size_t out_left = out.size();
  const size_t result = iconv(cd, &in, &in_left, &dst, &out_left);
  iconv_close(cd);
  if (result == static_cast<size_t>(-1) || in_left != 0) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

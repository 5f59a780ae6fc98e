#pragma once
// What the fuzz targets share: a hard check and one scratch file per process.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Aborts with the reason, so that libFuzzer keeps the input that broke the rule.
inline void Require(bool condition, const char* rule) {
  if (condition) return;
  std::fprintf(stderr, "rule broken: %s\n", rule);
  std::abort();
}

// A file that each input overwrites; removed when the process ends. It lives in
// memory where it can: rewriting a file on disk thousands of times a second makes
// the file system flush each time.
class ScratchFile {
 public:
  ScratchFile() {
    const std::filesystem::path shared_memory = "/dev/shm";
    const std::filesystem::path folder =
        std::filesystem::is_directory(shared_memory) ? shared_memory : std::filesystem::temp_directory_path();
    std::string pattern = (folder / "textconv-fuzz-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    path_ = pattern;
  }
  ~ScratchFile() { std::remove(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& Write(std::string_view bytes) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path_;
  }

 private:
  std::string path_;
};

inline std::string_view BytesOf(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

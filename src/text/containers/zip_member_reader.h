#pragma once
// Reads one member of a ZIP archive into memory, without writing anything to disk.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The archive cannot be opened or read, or a member's data is corrupt.
class EZipReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The member unpacks to more bytes than the reader accepts.
class EZipMemberTooLarge : public EZipReadError {
 public:
  using EZipReadError::EZipReadError;
};

// Far more than any text member needs; keeps a crafted archive from exhausting memory.
inline constexpr uint64_t kMaxZipMemberSize = uint64_t{256} << 20;

class TZipMemberReader {
 public:
  explicit TZipMemberReader(std::string archive_name, uint64_t max_member_size = kMaxZipMemberSize);

  // The bytes of the member whose stored name equals `member_name` without regard
  // to case (the last such member when several do); empty when there is none.
  std::string ReadMember(std::string_view member_name) const;

  const std::string& ArchiveName() const { return archive_name_; }

 private:
  std::string archive_name_;
  uint64_t max_member_size_;
};

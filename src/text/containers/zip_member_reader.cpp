/*
 * Reads one member of a zip archive into a string through libzip. Each ReadMember call opens the
 * archive anew, finds the member by name regardless of case, checks its stated size and inflates
 * it piece by piece. A missing member gives an empty string, just as an empty member does, while a
 * failed open or read and an exceeded bound throw. The handles release the libzip objects on every
 * way out.
 */
#include "text/containers/zip_member_reader.h"

#include <zip.h>

#include <memory>
#include <optional>

#include "platform/case_mapping.h"

namespace {

struct ArchiveCloser {
  // Nothing is to be written back, so the archive is discarded; unlike zip_close, this reports no
  // failure that a deleter would have to handle.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;
using MemberHandle = std::unique_ptr<zip_file_t, MemberCloser>;

constexpr size_t kReadPiece = 64 * 1024;

[[noreturn]] void ThrowReadError(const std::string& archive_name, const std::string& what) {
  throw EZipReadError("Cannot read the archive \"" + archive_name + "\": " + what);
}

[[noreturn]] void ThrowTooLarge(const std::string& archive_name, std::string_view member_name, uint64_t bound) {
  throw EZipMemberTooLarge("The member \"" + std::string(member_name) + "\" of \"" + archive_name +
                           "\" unpacks to more than " + std::to_string(bound) + " bytes");
}

ArchiveHandle OpenArchive(const std::string& archive_name) {
  int error_code = 0;
  zip_t* archive = zip_open(archive_name.c_str(), ZIP_RDONLY, &error_code);
  if (!archive) {
    // A failed open leaves no archive to ask for the message, so it is built from the code and
    // copied before zip_error_fini releases it.
    zip_error_t error;
    zip_error_init_with_code(&error, error_code);
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    ThrowReadError(archive_name, message);
  }
  return ArchiveHandle(archive);
}

// The index of the last member whose name matches, compared by UTF8UpperCase forms.
std::optional<zip_uint64_t> FindLastMember(zip_t* archive, std::string_view member_name) {
  const std::string wanted = UTF8UpperCase(member_name);
  // The index is signed so that an empty archive starts at -1 and skips the loop.
  for (zip_int64_t i = zip_get_num_entries(archive, 0) - 1; i >= 0; --i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (name && UTF8UpperCase(name) == wanted) return static_cast<zip_uint64_t>(i);
  }
  return std::nullopt;
}

}  // namespace

TZipMemberReader::TZipMemberReader(std::string archive_name, uint64_t max_member_size)
    : archive_name_(std::move(archive_name)), max_member_size_(max_member_size) {}

std::string TZipMemberReader::ReadMember(std::string_view member_name) const {
  // Declared before the member handle and therefore destroyed after it, so the member is closed
  // while its archive still exists.
  const ArchiveHandle archive = OpenArchive(archive_name_);
  const std::optional<zip_uint64_t> index = FindLastMember(archive.get(), member_name);
  if (!index) return {};

  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive.get(), *index, 0, &stat) != 0) ThrowReadError(archive_name_, zip_strerror(archive.get()));
  // Turns an oversized member away before any inflating, and keeps the reservation below within
  // the bound.
  if ((stat.valid & ZIP_STAT_SIZE) && stat.size > max_member_size_)
    ThrowTooLarge(archive_name_, member_name, max_member_size_);

  const MemberHandle member(zip_fopen_index(archive.get(), *index, 0));
  if (!member) ThrowReadError(archive_name_, zip_strerror(archive.get()));

  // The stated size may lie, so the bound is also kept while inflating.
  std::string content;
  if (stat.valid & ZIP_STAT_SIZE) content.reserve(stat.size);
  for (;;) {
    const size_t old_size = content.size();
    // Makes room for a whole piece, then cuts back to the bytes really read. The bound is checked
    // after each piece, so the text exceeds it by at most one piece before the exception.
    content.resize(old_size + kReadPiece);
    const zip_int64_t read = zip_fread(member.get(), content.data() + old_size, kReadPiece);
    if (read < 0) ThrowReadError(archive_name_, zip_file_strerror(member.get()));
    content.resize(old_size + static_cast<size_t>(read));
    if (content.size() > max_member_size_) ThrowTooLarge(archive_name_, member_name, max_member_size_);
    if (read == 0) break;
  }
  return content;
}

/*
 * Picks the folder for the lock and the socket: the runtime folder first, then one of the user's
 * own under the temporary root, both held to the same tests. Helpers return a problem text that is
 * empty on success, and the texts of rejected candidates are joined for the caller.
 */
#include "app/startup/instance_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "text/strings/file_paths.h"
#include "text/strings/text_transforms.h"

namespace {

// Empty when the path is a real folder of this user that no one else can enter.
std::string PrivateFolderProblem(const std::string& path) {
  // lstat looks at a link itself, so a link to a proper folder is refused as not a folder.
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return path + ": " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return path + ": not a folder";
  if (info.st_uid != ::geteuid()) return path + ": belongs to another user";
  // The mode must be exactly 0700 in its permission bits: 0750 fails, and so does 0500.
  if ((info.st_mode & 0777) != 0700) return path + ": others may enter it";
  return {};
}

// A first instance that took the lock where it cannot listen would leave every later start
// without a way to hand over.
std::string SocketPathProblem(const std::string& folder, std::string_view reduced_id) {
  // For example, "/run/user/1000/" with "TEXTCONV.sock" takes 15 + 13 = 28 bytes.
  if (IncludeTrailingPathDelimiter(folder).size() + InstanceSocketName(reduced_id).size() <= kMaxSocketPathSize)
    return {};
  return folder + ": too long a path for a socket";
}

std::string UsableFolderProblem(const std::string& folder, std::string_view reduced_id) {
  std::string problem = PrivateFolderProblem(folder);
  return problem.empty() ? SocketPathProblem(folder, reduced_id) : problem;
}

}  // namespace

std::string ReducedInstanceId(std::string_view app_id) { return FilterChars(app_id, true, true, true, true); }

std::string InstanceLockName(std::string_view reduced_id) { return std::string(reduced_id) + ".lock"; }

std::string InstanceSocketName(std::string_view reduced_id) { return std::string(reduced_id) + ".sock"; }

TInstanceFolder FindInstanceFolder(std::string_view reduced_id, const std::string& temp_root) {
  std::string problems;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An unset, empty or relative value is passed over without adding a problem.
  if (runtime != nullptr && runtime[0] == kPathDelimiter) {
    // With a trailing slash lstat would follow a link, so it is taken off before the check.
    const std::string folder = ExcludeTrailingPathDelimiter(runtime);
    problems = UsableFolderProblem(folder, reduced_id);
    if (problems.empty()) return {.Path = IncludeTrailingPathDelimiter(folder), .Problem = {}};
    problems += "; ";
  }
  const std::string own = IncludeTrailingPathDelimiter(temp_root) + std::string(reduced_id) + "-" +
                          std::to_string(::geteuid());
  // Tested before mkdir, so no folder is made that could not hold the socket.
  if (const std::string problem = SocketPathProblem(own, reduced_id); !problem.empty())
    return {.Path = {}, .Problem = problems + problem};
  // An existing entry may come from an earlier start or from someone else, so the check below
  // decides.
  if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
    problems += own + ": " + std::strerror(errno);
    return {.Path = {}, .Problem = problems};
  }
  const std::string problem = PrivateFolderProblem(own);
  if (problem.empty()) return {.Path = own + "/", .Problem = {}};
  return {.Path = {}, .Problem = problems + problem};
}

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
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return path + ": " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return path + ": not a folder";
  if (info.st_uid != ::geteuid()) return path + ": belongs to another user";
  if ((info.st_mode & 0777) != 0700) return path + ": others may enter it";
  return {};
}

}  // namespace

std::string ReducedInstanceId(std::string_view app_id) { return FilterChars(app_id, true, true, true, true); }

TInstanceFolder FindInstanceFolder(std::string_view reduced_id, const std::string& temp_root) {
  std::string problems;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == kPathDelimiter) {
    const std::string folder = ExcludeTrailingPathDelimiter(runtime);
    problems = PrivateFolderProblem(folder);
    if (problems.empty()) return {.Path = IncludeTrailingPathDelimiter(folder), .Problem = {}};
    problems += "; ";
  }
  const std::string own = IncludeTrailingPathDelimiter(temp_root) + std::string(reduced_id) + "-" +
                          std::to_string(::geteuid());
  if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
    problems += own + ": " + std::strerror(errno);
    return {.Path = {}, .Problem = problems};
  }
  const std::string problem = PrivateFolderProblem(own);
  if (problem.empty()) return {.Path = own + "/", .Problem = {}};
  return {.Path = {}, .Problem = problems + problem};
}

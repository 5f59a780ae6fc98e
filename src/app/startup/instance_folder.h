#pragma once
// The folder that holds the single-instance lock file and socket. Only this user may
// reach it: another user who could put a socket or link there could take the place of
// the first instance and receive every later command line.
#include <sys/un.h>

#include <cstddef>
#include <string>
#include <string_view>

// The longest socket path the local socket classes take: one byte less than the address
// holds beside its terminating NUL.
inline constexpr size_t kMaxSocketPathSize = sizeof(sockaddr_un::sun_path) - 2;

struct TInstanceFolder {
  std::string Path;     // with a trailing "/"; empty when no safe folder was found
  std::string Problem;  // why not, for the one line on standard error
};

// The application id reduced to its ASCII letters and digits, upper-cased: the name of
// the lock and the socket, so ids that differ only in case or punctuation share them.
std::string ReducedInstanceId(std::string_view app_id);
// The names of the two files in the folder.
std::string InstanceLockName(std::string_view reduced_id);
std::string InstanceSocketName(std::string_view reduced_id);

// $XDG_RUNTIME_DIR when it is absolute, not followed through a link a folder of this user
// with mode 0700, and short enough for the socket's path in it; else
// <temp_root>/<reduced id>-<uid>, made with mode 0700 when missing and checked alike; else
// none.
TInstanceFolder FindInstanceFolder(std::string_view reduced_id, const std::string& temp_root = "/tmp");

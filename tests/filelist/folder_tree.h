#pragma once
// Small trees on disk for the walk tests: folders end with "/", everything else is a
// file holding its own name, so every file's size is known.
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

#include "support/temp_folder.h"
#include "support/unix_socket_address.h"

class FolderTree {
 public:
  FolderTree(std::initializer_list<std::string> entries) { Add(entries); }

  void Add(std::initializer_list<std::string> entries) const {
    for (const std::string& entry : entries) {
      if (entry.back() == '/') {
        mkdir(Path(entry).c_str(), 0700);
      } else {
        WriteBytes(Path(entry), entry);
      }
    }
  }
  void Link(const std::string& target, const std::string& name) const {
    if (symlink(target.c_str(), Path(name).c_str()) != 0) throw std::runtime_error("cannot link " + name);
  }
  void Fifo(const std::string& name) const {
    if (mkfifo(Path(name).c_str(), 0600) != 0) throw std::runtime_error("cannot make FIFO " + name);
  }
  // A bound socket; it stays on disk after its descriptor is closed.
  void Socket(const std::string& name) const {
    const sockaddr_un address = UnixSocketAddress(Path(name));
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(fd);
    if (bound != 0) throw std::runtime_error("cannot bind socket " + name);
  }

  // The tree's root with its trailing "/", as walks report folders.
  std::string Root() const { return folder_.path().string() + "/"; }
  std::string Path(const std::string& entry) const { return Root() + entry; }

 private:
  TempFolder folder_;
};

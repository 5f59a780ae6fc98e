/*
 * Checks which folder is chosen for the instance's socket and lock. FindInstanceFolder takes the
 * one in XDG_RUNTIME_DIR when it is private and leaves room for the socket's path; otherwise it
 * makes or reuses one in the given temp root, named by id and user. When that fails too, Path is
 * empty and Problem says why. The fixture keeps candidate runtime folders apart from the temp
 * root, so the temp root's content shows which way was taken.
 */
#include "app/startup/instance_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

class InstanceFolder : public testing::Test {
 protected:
  // With id ID and effective user 1000 this is ID-1000 in the temp root, the name
  // FindInstanceFolder has to arrive at by itself.
  std::string Own() const { return temp_root_ / ("ID-" + std::to_string(::geteuid())); }
  // The mode is set in a second step because the permissions of a newly created folder pass
  // through the umask, while chmod sets exactly the bits asked for.
  std::string MadeFolder(const std::string& name, mode_t mode) const {
    const std::string path = places_ / name;
    std::filesystem::create_directory(path);
    ::chmod(path.c_str(), mode);
    return path;
  }

  TempFolder places_;
  TempFolder temp_root_;
  TScopedEnvironment environment_;
};

}  // namespace

TEST(InstanceId, OnlyLettersAndDigitsUpperCased) {
  EXPECT_EQ(ReducedInstanceId("textconv-2.0 Beta/../x"), "TEXTCONV20BETAX");
  EXPECT_EQ(ReducedInstanceId("TextConv"), ReducedInstanceId("text_conv"));
}

TEST_F(InstanceFolder, APrivateRuntimeFolderIsUsed) {
  const std::string runtime = MadeFolder("runtime", 0700);
  environment_.Set("XDG_RUNTIME_DIR", runtime + "/");
  const TInstanceFolder found = FindInstanceFolder("ID", temp_root_.path().string());
  EXPECT_EQ(found.Path, runtime + "/");
  EXPECT_EQ(found.Problem, "");
  EXPECT_EQ(temp_root_.EntryCount(), 0u);
}

TEST_F(InstanceFolder, OtherwiseAFolderOfItsOwnIsMadePrivate) {
  const std::string open_folder = MadeFolder("open", 0755);
  // The link's target has mode 0700, so it is the link itself that has to be turned down.
  const std::string linked = places_ / "link";
  std::filesystem::create_directory_symlink(MadeFolder("private", 0700), linked);
  // The first round makes the own folder; the later ones find it already there and must accept it
  // again.
  for (const std::optional<std::string>& runtime :
       {std::optional<std::string>(), std::optional<std::string>("relative/run"), std::optional(open_folder),
        std::optional(linked), std::optional(places_ / "missing")}) {
    if (runtime) environment_.Set("XDG_RUNTIME_DIR", *runtime);
    else environment_.Unset("XDG_RUNTIME_DIR");
    const TInstanceFolder found = FindInstanceFolder("ID", temp_root_.path().string());
    EXPECT_EQ(found.Path, Own() + "/") << runtime.value_or("(unset)");
    struct stat info;
    // lstat looks at the entry itself, so a link to a folder would fail the S_ISDIR check below.
    ASSERT_EQ(::lstat(Own().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
}

TEST_F(InstanceFolder, AFolderOfItsOwnThatOthersCouldUseIsRefused) {
  environment_.Unset("XDG_RUNTIME_DIR");
  std::filesystem::create_directory(Own());
  ::chmod(Own().c_str(), 0770);
  TInstanceFolder found = FindInstanceFolder("ID", temp_root_.path().string());
  EXPECT_EQ(found.Path, "");
  EXPECT_NE(found.Problem.find(Own()), std::string::npos) << found.Problem;

  std::filesystem::remove(Own());
  // The target's mode of 0700 must not help, since the entry in the temp root is a link.
  std::filesystem::create_directory_symlink(MadeFolder("planted", 0700), Own());
  found = FindInstanceFolder("ID", temp_root_.path().string());
  EXPECT_EQ(found.Path, "");
  EXPECT_NE(found.Problem.find("not a folder"), std::string::npos) << found.Problem;
}

TEST_F(InstanceFolder, AFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
  // Both candidates get mode 0700 and user 65534, so it is the owner that decides, not the mode.
  environment_.Set("XDG_RUNTIME_DIR", MadeFolder("theirs", 0700));
  ASSERT_EQ(::chown((places_ / "theirs").c_str(), 65534, 65534), 0);
  std::filesystem::create_directory(Own());
  ::chmod(Own().c_str(), 0700);
  ASSERT_EQ(::chown(Own().c_str(), 65534, 65534), 0);
  const TInstanceFolder found = FindInstanceFolder("ID", temp_root_.path().string());
  EXPECT_EQ(found.Path, "");
  EXPECT_NE(found.Problem.find("another user"), std::string::npos) << found.Problem;
}

// Where the socket's path would not fit, the first instance could hold the lock but never
// listen, and every later start would fail to hand over.
TEST_F(InstanceFolder, ARuntimeFolderTooLongForTheSocketGivesWayToAFolderOfItsOwn) {
  const std::string socket_name = InstanceSocketName("ID");
  EXPECT_EQ(socket_name, "ID.sock");
  EXPECT_EQ(InstanceLockName("ID"), "ID.lock");
  // The name that makes the socket's path in the folder exactly as long as a socket takes.
  const size_t fitting = kMaxSocketPathSize - places_.path().string().size() - 2 - socket_name.size();
  // The 2 taken off above are the slashes around the new name. With a limit of 100, a parent of 20
  // bytes and the 7 of ID.sock, the name gets 71: 20 + 1 + 71 + 1 + 7 = 100.
  const std::string longest = MadeFolder(std::string(fitting, 'r'), 0700);
  ASSERT_EQ(longest.size() + 1 + socket_name.size(), kMaxSocketPathSize);
  environment_.Set("XDG_RUNTIME_DIR", longest);
  EXPECT_EQ(FindInstanceFolder("ID", temp_root_.path().string()).Path, longest + "/");

  environment_.Set("XDG_RUNTIME_DIR", MadeFolder(std::string(fitting + 1, 'r'), 0700));
  const TInstanceFolder found = FindInstanceFolder("ID", temp_root_.path().string());
  EXPECT_EQ(found.Path, Own() + "/");
  EXPECT_EQ(found.Problem, "");
  struct stat info;
  ASSERT_EQ(::lstat(Own().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(InstanceFolder, AFolderOfItsOwnTooLongForTheSocketIsNone) {
  environment_.Unset("XDG_RUNTIME_DIR");
  // This name alone is as long as a whole socket path, so no folder below it can fit. The refusal
  // must leave nothing behind in it.
  const std::string deep = MadeFolder(std::string(kMaxSocketPathSize, 't'), 0700);
  const TInstanceFolder found = FindInstanceFolder("ID", deep);
  EXPECT_EQ(found.Path, "");
  EXPECT_NE(found.Problem.find("too long a path for a socket"), std::string::npos) << found.Problem;
  EXPECT_TRUE(std::filesystem::is_empty(deep));
}

/*
 * Checks how the program finds its own folder and reads its command line. Both are state of the
 * whole process, so the tests that replace them put back the real folder or an empty argument list
 * before they end.
 */
#include "text/strings/program_info.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scoped_app_folder.h"

// The test program lives in <build>/tests/.
TEST(ProgramInfo, AppFolderIsTheProgramsFolder) {
  // The link names the running executable; parent_path() drops the final slash, which AppFolder()
  // keeps.
  std::string expected = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
  EXPECT_EQ(AppFolder(), expected);
}

TEST(ProgramInfo, TestsCanPutTheProgramFolderElsewhere) {
  const std::string real = AppFolder();
  {
    // The folder is given without a final slash and still comes back with one; the override lasts
    // until the end of this block.
    const TScopedAppFolder elsewhere("/tmp/somewhere");
    EXPECT_EQ(AppFolder(), "/tmp/somewhere/");
  }
  EXPECT_EQ(AppFolder(), real);
}

TEST(ProgramInfo, AppFolderEndsWith) {
  EXPECT_TRUE(AppFolderEndsWith("tests"));
  EXPECT_TRUE(AppFolderEndsWith("TESTS"));
  EXPECT_TRUE(AppFolderEndsWith("sts"));   // the tail of a longer folder name
  // Only the end of the name counts: "test" starts "tests" but does not end it.
  EXPECT_FALSE(AppFolderEndsWith("test"));
  EXPECT_FALSE(AppFolderEndsWith(std::string(5000, 'x')));
}

TEST(ProgramInfo, HasCmdLineSwitchMatchesWholeParametersExactly) {
  const char* argv[] = {"/usr/bin/textconv", "-batch", "file.txt", "--Tray"};
  SetProgramArguments(4, argv);
  EXPECT_TRUE(HasCmdLineSwitch("-batch"));
  EXPECT_TRUE(HasCmdLineSwitch("--Tray"));
  EXPECT_FALSE(HasCmdLineSwitch("--tray"));
  EXPECT_FALSE(HasCmdLineSwitch("-bat"));
  EXPECT_FALSE(HasCmdLineSwitch("/usr/bin/textconv"));  // the program itself is no parameter
  SetProgramArguments(0, nullptr);
  EXPECT_FALSE(HasCmdLineSwitch("-batch"));
}

TEST(ProgramInfo, ProgramParametersKeepTheirBytesAndLeaveOutTheProgram) {
  // \xE9 alone is not valid UTF-8, so any conversion on the way would change it; the empty
  // parameter must survive too.
  const char* argv[] = {"/usr/bin/textconv", "caf\xE9.txt", "", "out=x"};
  SetProgramArguments(4, argv);
  EXPECT_EQ(ProgramParameters(), (std::vector<std::string>{"caf\xE9.txt", "", "out=x"}));
  SetProgramArguments(1, argv);
  EXPECT_TRUE(ProgramParameters().empty());
  SetProgramArguments(0, nullptr);
  EXPECT_TRUE(ProgramParameters().empty());
}

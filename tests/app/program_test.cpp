// The real program as a user starts it from a shell, with a home, configuration and runtime
// folder of its own and no display: the help, unattended batches (what ends up on disk,
// the exit status, the lines on standard error), and starts while another instance runs.
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/program_start.h"
#include "platform/file_system.h"
#include "app/operations/operation_settings.h"
#include "app/program_process.h"
#include "app/start_test_support.h"
#include "support/unix_socket_address.h"

namespace {

namespace fs = std::filesystem;

class ProgramTest : public testing::Test {
 protected:
  // A start in the home folder, which is also the working folder.
  std::unique_ptr<TProgramProcess> Start(const TStringArray& parameters, bool with_display = false) const {
    std::map<std::string, std::string> environment = user.Variables();
    if (with_display) environment["QT_QPA_PLATFORM"] = "offscreen";
    return std::make_unique<TProgramProcess>(parameters, environment, user.home.path().string());
  }
  // A batch run to its end.
  struct TRun {
    int status;
    std::string errors;
    std::string output;
  };
  TRun Batch(TStringArray parameters) const {
    parameters.insert(parameters.begin(), "--batch");
    const std::unique_ptr<TProgramProcess> program = Start(parameters);
    if (!program->Wait()) return {-2, "did not end", ""};
    return {program->ExitStatus(), program->Errors(), program->Output()};
  }
  std::string Home(const std::string& name) const { return user.home / name; }
  // A first instance with its window; it is ready once it listens. A socket file a killed
  // instance left behind is there but refuses connections.
  std::unique_ptr<TProgramProcess> StartFirst() const {
    std::unique_ptr<TProgramProcess> first = Start({}, true);
    const fs::path socket = user.runtime.path() / "TEXTCONV.sock";
    static_cast<void>(QTest::qWaitFor([&] { return Listening(socket) || !first->Running(); }, 20000));
    return first;
  }
  static bool Listening(const fs::path& socket) {
    const sockaddr_un address = UnixSocketAddress(socket.string());
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
  }

  TStartEnvironment user;
};

TEST_F(ProgramTest, TheHelpNeedsNoDisplayAndNamesSwitchesKeysAndStatuses) {
  const std::unique_ptr<TProgramProcess> program = Start({"a.txt", "-h"});
  ASSERT_TRUE(program->Wait());
  EXPECT_EQ(program->ExitStatus(), 0);
  EXPECT_EQ(program->Errors(), "");
  const std::string help = program->Output();
  for (const char* text : {"Usage: textconv", "--batch, -b", "--hidden", "--tray", "inbreak=", "bom=", "(default AUTO)", "143"})
    EXPECT_NE(help.find(text), std::string::npos) << text;
}

TEST_F(ProgramTest, WithoutADisplayAndWithoutABatchOneLineAndStatusTwo) {
  const std::unique_ptr<TProgramProcess> program = Start({Home("a.txt")});
  ASSERT_TRUE(program->Wait());
  EXPECT_EQ(program->ExitStatus(), 2);
  EXPECT_EQ(program->Errors(), std::string(kNoDisplayLine) + "\n");
}

TEST_F(ProgramTest, ABatchConvertsWithoutADisplayAndSaysNothing) {
  WriteBytes(Home("in.txt"), "p\xF8\xEDli\x9A\r\nk\xF9\xF2\r\n");
  const TRun run = Batch({"in.txt", "incode=cp1250", "outcode=utf-8", "outbreak=LF", "bom=0", "folder=out"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(ReadBytes(Home("out/in.txt")), "p\xC5\x99\xC3\xAD\x6C\x69\xC5\xA1\nk\xC5\xAF\xC5\x88\n");
  EXPECT_EQ(ReadBytes(Home("in.txt")), "p\xF8\xEDli\x9A\r\nk\xF9\xF2\r\n");
}

// In place means the source itself: an upper-case extension is not lower-cased onto the
// name of another file.
TEST_F(ProgramTest, InPlaceAnUpperCaseExtensionIsConvertedAndItsLowerCaseTwinKept) {
  fs::create_directories(Home("up"));
  WriteBytes(Home("up/notes.TXT"), "caf\xE9\r\n");
  WriteBytes(Home("up/notes.txt"), "twin\xE9\r\n");
  const TRun run = Batch({"up/notes.TXT", "incode=latin1", "outcode=UTF-8"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadBytes(Home("up/notes.TXT")), "caf\xC3\xA9\r\n");
  EXPECT_EQ(ReadBytes(Home("up/notes.txt")), "twin\xE9\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Home("up")), {}), 2);
}

// Without a runtime folder Qt has a note to make; a batch's standard error stays the run's.
TEST_F(ProgramTest, ABatchWithoutARuntimeFolderSaysNothingEither) {
  WriteBytes(Home("in.txt"), "a\r\n");
  std::map<std::string, std::string> environment = user.Variables();
  environment.erase("XDG_RUNTIME_DIR");
  TProgramProcess program({"--batch", "in.txt", "outbreak=LF"}, environment, user.home.path().string());
  ASSERT_TRUE(program.Wait());
  EXPECT_EQ(program.ExitStatus(), 0);
  EXPECT_EQ(program.Errors(), "");
  EXPECT_EQ(ReadBytes(Home("in.txt")), "a\n");
}

// The line-break options and the encoding options are apart: a line-break name does not
// set an encoding (an input break of LF once forced UTF-8 input).
TEST_F(ProgramTest, EachConversionOptionSetsItsOwnChoice) {
  WriteBytes(Home("latin.txt"), "caf\xE9\nna\xEFve\n");
  const TRun run = Batch({"latin.txt", "inbreak=LF", "outbreak=CRLF", "outcode=UTF-16LE", "bom=1", "incode=latin1"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadBytes(Home("latin.txt")),
            std::string("\xFF\xFE" "c\0a\0f\0\xE9\0\r\0\n\0n\0a\0\xEF\0v\0e\0\r\0\n\0", 28));
  WriteBytes(Home("utf8.txt"), "\xC3\xA9\n");
  EXPECT_EQ(Batch({"utf8.txt", "inbreak=LF", "outbreak=CRLF"}).status, 0);
  EXPECT_EQ(ReadBytes(Home("utf8.txt")), "\xC3\xA9\r\n");
}

TEST_F(ProgramTest, EachFailedFileGetsALineAndTheRunStatusOne) {
  WriteBytes(Home("good.txt"), "g\r\n");
  WriteBytes(Home("bad.txt"), "b\r\n");
  // Each file's output folder is named after it; for one of them a file is in the way.
  WriteBytes(Home("bad"), "a file where an output folder would be made");
  const TRun run = Batch({"good.txt", "bad.txt", "outbreak=LF", "folder=%NAME%"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, Home("bad.txt") + ": Attention - The output file name could not be built\n");
  EXPECT_EQ(ReadBytes(Home("good/good.txt")), "g\n");
  EXPECT_EQ(ReadBytes(Home("bad.txt")), "b\r\n");
}

// A parameter the run would otherwise ignore could make it write over the sources (a
// misspelt folder option leaves the default: into the source itself).
TEST_F(ProgramTest, WhatARunWouldIgnoreStopsItBeforeAnythingIsConverted) {
  WriteBytes(Home("keep.txt"), "k\r\n");
  WriteBytes(Home("binary.tcsettings"), std::string("PK\3\4\0\0\1", 7));
  fs::create_directories(Home("folder.tcsettings"));
  struct Case {
    TStringArray parameters;
    std::string line;
  } cases[] = {
      {{"fodler=out"}, "textconv: fodler=out: \"fodler\" is no option\n"},
      {{"nothing.txt"}, "textconv: \"nothing.txt\" names no file, folder or option\n"},
      {{"recursive=yes"}, "textconv: recursive=yes: recursive takes 1 or 0\n"},
      {{"=v"}, "textconv: =v: \"\" is no option\n"},
      {{"incode=utf9"}, "textconv: incode=utf9: incode takes one of "},
      {{"missing.tcsettings"}, "textconv: " + Home("missing.tcsettings") + ": no such settings file\n"},
      {{"binary.tcsettings"}, "textconv: " + Home("binary.tcsettings") + ": binary, not a settings file\n"},
      {{"folder.tcsettings"}, "textconv: " + Home("folder.tcsettings") + ": not a settings file but a folder"},
      {{"out=" + Home("noextension")}, "textconv: out=" + Home("noextension") + ": names no file with an extension"},
      // A later good value does not make up for a bad one.
      {{"outcode=UTF-9", "outcode=UTF-16LE"}, "textconv: outcode=UTF-9: outcode takes one of "},
      {{"recursive=yes", "recursive=1"}, "textconv: recursive=yes: recursive takes 1 or 0\n"},
  };
  for (const Case& c : cases) {
    TStringArray parameters{"keep.txt", "outbreak=LF"};
    parameters.insert(parameters.end(), c.parameters.begin(), c.parameters.end());
    const TRun run = Batch(parameters);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_TRUE(run.errors.starts_with(c.line)) << run.errors;
    EXPECT_EQ(ReadBytes(Home("keep.txt")), "k\r\n") << c.line;
  }
  // Every problem is told, not only the first.
  const TRun run = Batch({"keep.txt", "a=1", "b=2", "hidden=2"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 3);
}

// The list would pass them over: the run would say nothing of a name the user gave.
TEST_F(ProgramTest, AFifoOrADeviceNamedInARunStopsIt) {
  WriteBytes(Home("f.txt"), "f\r\n");
  ASSERT_EQ(::mkfifo(Home("pipe").c_str(), 0600), 0);
  struct Case {
    std::string given, path;
  } cases[] = {{"/dev/null", "/dev/null"}, {"pipe", Home("pipe")}, {Home("pipe"), Home("pipe")}};
  for (const Case& c : cases) {
    const TRun run = Batch({"f.txt", c.given, "outbreak=LF"});
    EXPECT_EQ(run.status, 2) << c.given;
    EXPECT_EQ(run.errors, "textconv: " + c.path + ": neither a regular file nor a folder\n") << c.given;
    EXPECT_EQ(ReadBytes(Home("f.txt")), "f\r\n") << c.given;
  }
}

TEST_F(ProgramTest, ASettingsFileOfTheCommandLineCountsButTheDefaultFileDoesNot) {
  WriteBytes(Home("in.txt"), "x\r\n");
  ASSERT_TRUE(ForceDirectoriesUTF8(user.config / "textconv/textconv"));
  WriteBytes(user.config / "textconv/textconv/textconv.tcsettings", "[OutputPanel]\nNameTemplate=from_default\n");
  fs::create_directories(Home("jobs"));
  WriteBytes(Home("jobs/lf.tcsettings"), "[LineBreaks]\nSectionChecked=1\nOutput=LF\n[OutputPanel]\nNameTemplate=%NAME%_job\n");
  // Relative to the working folder; the command line's conversion options come on top.
  const TRun run = Batch({"jobs/lf.tcsettings", "in.txt", "name=%NAME%_job", "outbreak=CR"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadBytes(Home("in_job.txt")), "x\r");
  EXPECT_FALSE(fs::exists(Home("from_default.txt")));
}

TEST_F(ProgramTest, TheTextOperationsOfASettingsFileRunInABatch) {
  WriteBytes(Home("in.txt"), kOperationInput);
  ASSERT_TRUE(OperationSettings().SaveToFile(Home("operations.tcsettings")));
  const TRun run = Batch({"operations.tcsettings", "in.txt", "folder=out"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadBytes(Home("out/in.txt")), kOperatedOutput);
  EXPECT_EQ(ReadBytes(Home("in.txt")), kOperationInput);
}

TEST_F(ProgramTest, AFolderIsScannedWithTheCommandLinesScanOptions) {
  fs::create_directories(Home("tree/sub"));
  WriteBytes(Home("tree/a.txt"), "a\r\n");
  WriteBytes(Home("tree/b.log"), "b\r\n");
  WriteBytes(Home("tree/c.dat"), "c\r\n");
  WriteBytes(Home("tree/.hidden.txt"), "h\r\n");
  WriteBytes(Home("tree/sub/d.txt"), "d\r\n");
  const TRun run = Batch({"tree/", "patterns=txt-log", "recursive=0", "outbreak=LF"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadBytes(Home("tree/a.txt")), "a\n");
  EXPECT_EQ(ReadBytes(Home("tree/b.log")), "b\n");
  EXPECT_EQ(ReadBytes(Home("tree/c.dat")), "c\r\n");
  EXPECT_EQ(ReadBytes(Home("tree/.hidden.txt")), "h\r\n");
  EXPECT_EQ(ReadBytes(Home("tree/sub/d.txt")), "d\r\n");
  // An expression the scan cannot use ends it: said on standard error, and the run failed.
  const TRun broken = Batch({"tree", "useregex=1", "regex=(", "outbreak=LF"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_TRUE(broken.errors.starts_with("textconv: ")) << broken.errors;
}

TEST_F(ProgramTest, ANameThatIsNotUtf8IsConvertedUnderItsOwnBytes) {
  const std::string name = "caf\xE9-\xFF.txt";
  WriteBytes(Home(name), "n\r\n");
  const TRun run = Batch({name, "outbreak=LF", "folder=out"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadBytes(Home("out/" + name)), "n\n");
  // Its failure line holds the same bytes.
  WriteBytes(Home("out2"), "in the way");
  const TRun failed = Batch({name, "outbreak=LF", "folder=" + Home("out2")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.errors.starts_with(Home(name) + ": ")) << failed.errors;
}

// A signal ends the run after the file it is converting: what is on disk is whole.
TEST_F(ProgramTest, SigintAndSigtermStopAfterTheCurrentFile) {
  fs::create_directories(Home("many"));
  constexpr int kFiles = 3000;
  const std::string text(20000, 'x');
  for (int i = 0; i < kFiles; ++i) WriteBytes(Home("many/f" + std::to_string(i) + ".txt"), text + "\r\n");
  for (const int signal : {SIGINT, SIGTERM}) {
    fs::remove_all(Home("out"));
    const std::unique_ptr<TProgramProcess> program = Start({"--batch", "many", "outbreak=LF", "folder=" + Home("out")});
    while (program->Running() && !(fs::exists(Home("out")) && !fs::is_empty(Home("out")))) program->Wait(1);
    program->Signal(signal);
    ASSERT_TRUE(program->Wait());
    EXPECT_EQ(program->ExitStatus(), 128 + signal) << program->Errors();
    int written = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Home("out"))) {
      ++written;
      EXPECT_EQ(ReadBytes(entry.path().string()), text + "\n") << entry.path();
    }
    EXPECT_GT(written, 0);
    EXPECT_LT(written, kFiles);
  }
}

// A batch converts what it was given, whether or not a window runs.
TEST_F(ProgramTest, ABatchWhileAWindowRunsConvertsAndHandsNothingOver) {
  const std::unique_ptr<TProgramProcess> first = StartFirst();
  ASSERT_TRUE(first->Running()) << first->Errors();
  WriteBytes(Home("b.txt"), "b\r\n");
  const TRun run = Batch({"b.txt", "outbreak=LF"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadBytes(Home("b.txt")), "b\n");
  EXPECT_TRUE(first->Running());
}

TEST_F(ProgramTest, ASecondStartHandsOverAndEndsAndAfterAKilledFirstTheNextOneIsFirst) {
  std::unique_ptr<TProgramProcess> first = StartFirst();
  ASSERT_TRUE(first->Running()) << first->Errors();
  WriteBytes(Home("a.txt"), "a\n");
  const std::unique_ptr<TProgramProcess> second = Start({"a.txt"}, true);
  ASSERT_TRUE(second->Wait());
  EXPECT_EQ(second->ExitStatus(), 0);
  EXPECT_EQ(second->Errors(), "");
  EXPECT_TRUE(first->Running());

  first->KillHard();
  const std::unique_ptr<TProgramProcess> next = StartFirst();
  EXPECT_TRUE(next->Running()) << next->Errors();
  const std::unique_ptr<TProgramProcess> after = Start({}, true);
  ASSERT_TRUE(after->Wait());
  EXPECT_EQ(after->ExitStatus(), 0) << after->Errors();
}

TEST_F(ProgramTest, ParallelStartsGiveOneFirstInstance) {
  std::vector<std::unique_ptr<TProgramProcess>> starts;
  for (int i = 0; i < 6; ++i) starts.push_back(Start({}, true));
  const auto ended = [&starts] {
    return std::count_if(starts.begin(), starts.end(), [](const auto& start) { return !start->Running(); });
  };
  static_cast<void>(QTest::qWaitFor([&] { return ended() >= 5; }, 20000));
  // The one left is the first instance: it stays.
  QTest::qWait(300);
  EXPECT_EQ(ended(), 5);
  for (const std::unique_ptr<TProgramProcess>& start : starts) {
    if (start->Running()) continue;
    EXPECT_EQ(start->ExitStatus(), 0) << start->Errors();
  }
}

}  // namespace

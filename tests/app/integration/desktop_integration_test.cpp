/*
 * Runs the file type and autostart integration against a temporary home and a fake process runner,
 * then compares the files written and the tool calls recorded. The fixture points HOME and the XDG
 * variables into one temporary folder, and the integration finds its targets through them. For
 * file types the desktop entry and the MIME package have to be written before the tools are run,
 * while a refused start must leave neither files nor calls. The test of the system runner is the
 * one that starts real processes.
 */
#include "app/integration/desktop_integration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

constexpr std::string_view kProgram = "textconv";
const std::string kExecutable = "/opt/textconv/bin/textconv";

// The defaulted comparison lets whole lists of calls be compared, with their order and arguments.
struct TToolCall {
  std::string Program;
  TStringArray Arguments;
  bool operator==(const TToolCall&) const = default;
};

// Records the tools it is asked to run and answers with the status set for each.
class TFakeRunner {
 public:
  std::map<std::string, int> Statuses;
  std::vector<TToolCall> Calls;

  // The returned function holds a pointer to this object, so it must not be called after the fake
  // is gone. Copies of it all record into the same Calls.
  TProcessRunner Runner() {
    return [this](const std::string& program, const TStringArray& arguments) {
      Calls.push_back({program, arguments});
      // A tool without a set status succeeds with 0. Asking contains first keeps operator[] from
      // adding an entry for each tool.
      return Statuses.contains(program) ? Statuses[program] : 0;
    };
  }
};

TNameValueMap Associations(std::initializer_list<std::pair<std::string, std::string>> pairs) {
  TNameValueMap map;
  for (const auto& [extension, description] : pairs) map.Add(extension, description);
  return map;
}

class DesktopIntegration : public testing::Test {
 protected:
  // Only variables are set and no folder is made, so the code under test has to create the folders
  // it writes into.
  DesktopIntegration() {
    environment_.Set("HOME", home_ / "home");
    environment_.Set("XDG_DATA_HOME", data_home());
    environment_.Set("XDG_CONFIG_HOME", home_ / "config");
  }
  std::string data_home() const { return home_ / "data"; }
  std::string entry_path() const { return data_home() + "/applications/textconv.desktop"; }
  std::string package_path() const { return data_home() + "/mime/packages/textconv-settings.xml"; }
  std::string autostart_path() const { return home_ / "config/autostart/textconv.desktop"; }

  TIntegrationResult IntegrateFileTypes(const std::string& executable, const TNameValueMap& associations) {
    // The leading :: is needed: inside the class the bare name finds this member, which hides the
    // free function.
    return ::IntegrateFileTypes(kProgram, executable, associations, runner_.Runner());
  }
  // The entry's line that begins with key and "=".
  std::string EntryLine(const std::string& key) const {
    const std::string text = ReadBytes(entry_path());
    // The line break in front ties the key to the start of a line, so "Type" does not match within
    // "MimeType=". The first line cannot be found this way, but it is the group's header.
    const size_t start = text.find("\n" + key + "=");
    // start is the line break before the line. In "[Desktop Entry]\nType=Application\n" it is 15
    // and the next break is at 32, so 32 - 15 - 1 = 16 characters are taken from 16 on. Without a
    // closing break the length is huge and substr stops at the end of the text.
    return start == std::string::npos ? std::string() : text.substr(start + 1, text.find('\n', start + 1) - start - 1);
  }

  // Members are destroyed in reverse order, so the folder is still there when environment_ goes.
  // It must also stay first because the constructor builds the variables from its path.
  TempFolder home_;
  TScopedEnvironment environment_;
  TFakeRunner runner_;
};

}  // namespace

TEST_F(DesktopIntegration, FileTypesWriteTheEntryAndPackageThenRegisterThem) {
  // The three extensions take three ways: the program's own settings type, the existing
  // text/plain, and a type made up from the program's name and the extension.
  const TIntegrationResult result =
      IntegrateFileTypes(kExecutable, Associations({{"tcsettings", "Options"}, {"txt", "Texts"}, {"zzqx", "Lists"}}));

  EXPECT_TRUE(result.Ok) << result.Message;
  EXPECT_EQ(ReadBytes(entry_path()),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=textconv\n"
            "Exec=/opt/textconv/bin/textconv %F\n"
            "MimeType=application/x-textconv-settings;text/plain;application/x-textconv-zzqx;\n"
            "Terminal=false\n"
            "NoDisplay=false\n"
            "Categories=Utility;TextTools;\n");
  // text/plain is missing here although the entry lists it, because the package defines just the
  // types that the program brings along.
  EXPECT_EQ(ReadBytes(package_path()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/x-textconv-settings\">\n"
            "    <comment>Options</comment>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            "    <glob pattern=\"*.tcsettings\"/>\n"
            "  </mime-type>\n"
            "  <mime-type type=\"application/x-textconv-zzqx\">\n"
            "    <comment>Lists</comment>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            "    <glob pattern=\"*.zzqx\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n");
  // The order counts: both databases are refreshed before the default is set. Only the settings
  // type gets a default, so the user's choice for plain texts and for zzqx stays untouched.
  const std::vector<TToolCall> expected_calls = {
      {"update-mime-database", {data_home() + "/mime"}},
      {"update-desktop-database", {data_home() + "/applications"}},
      {"xdg-mime", {"default", "textconv.desktop", "application/x-textconv-settings"}},
  };
  EXPECT_EQ(runner_.Calls, expected_calls);
}

// Two layers of escaping lie on top of each other. Within quotes a backslash goes before a quote,
// a dollar, a backtick or a backslash; then the value's own escaping doubles each backslash. So
// a\b becomes a\\b and is written as a\\\\b, and $ becomes \$ and is written as \\$. A percent
// sign is doubled, as one alone would begin a field code, but it does not call for quotes.
TEST_F(DesktopIntegration, ExecQuotesAndEscapesEveryAwkwardPath) {
  struct Case {
    std::string executable, exec_line;
  } cases[] = {
      {"/opt/text conv/tc", R"x(Exec="/opt/text conv/tc" %F)x"},
      {"/opt/100%/tc", R"x(Exec=/opt/100%%/tc %F)x"},
      {"/opt/it's 50%/tc", R"x(Exec="/opt/it's 50%%/tc" %F)x"},
      {"/opt/say \"hi\"/tc", R"x(Exec="/opt/say \\"hi\\"/tc" %F)x"},
      {"/opt/$(rm -rf ~)/tc", R"x(Exec="/opt/\\$(rm -rf ~)/tc" %F)x"},
      {"/opt/a\\b/tc", R"x(Exec="/opt/a\\\\b/tc" %F)x"},
      {"/opt/`id`/tc", R"x(Exec="/opt/\\`id\\`/tc" %F)x"},
      {"/opt/tab\there/tc", R"x(Exec="/opt/tab\there/tc" %F)x"},
      {"/opt/\xC3\x9C" "bersetzer/tc", "Exec=/opt/\xC3\x9C" "bersetzer/tc %F"},
  };
  for (const Case& c : cases) {
    // All cases write to the same path, so each run also has to replace the entry of the run
    // before it.
    EXPECT_TRUE(IntegrateFileTypes(c.executable, Associations({{"tcsettings", "Options"}})).Ok) << c.executable;
    EXPECT_EQ(EntryLine("Exec"), c.exec_line) << c.executable;
  }
}

TEST_F(DesktopIntegration, UnusableExtensionsAndRepeatsAreSkipped) {
  // Unusable extensions do not make the call fail as long as a usable one is left. Repeats are
  // found without regard to case, so ZZ+Q_X-1 counts as zz+q_x-1.
  EXPECT_TRUE(IntegrateFileTypes(kExecutable, Associations({{"tcsettings", "Options"},
                                                            {"../x", "path"},
                                                            {"a b", "blank"},
                                                            {"", "empty"},
                                                            {".zzqx", "dot"},
                                                            {"TCSETTINGS", "repeat in another case"},
                                                            {"zz+q_x-1", "Allowed characters"},
                                                            {"ZZ+Q_X-1", "repeat"}}))
                  .Ok);
  EXPECT_EQ(EntryLine("MimeType"), "MimeType=application/x-textconv-settings;application/x-textconv-zz+q_x-1;");
  const std::string package = ReadBytes(package_path());
  EXPECT_NE(package.find("<glob pattern=\"*.zz+q_x-1\"/>"), std::string::npos);
  // Both repeats have "repeat" in their descriptions. Its absence shows that the first description
  // of an extension is the one kept.
  EXPECT_EQ(package.find("repeat"), std::string::npos);
}

TEST_F(DesktopIntegration, FailingToolsAreReportedAndTheFilesStay) {
  // -1 stands for a tool that could not be started, while 3 is the exit status of one that ran.
  // The message has to tell the two apart.
  runner_.Statuses = {{"update-desktop-database", -1}, {"xdg-mime", 3}};
  const TIntegrationResult result = IntegrateFileTypes(kExecutable, Associations({{"tcsettings", "Options"}}));

  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Message.find("update-desktop-database could not be run"), std::string::npos) << result.Message;
  EXPECT_NE(result.Message.find("xdg-mime ended with status 3"), std::string::npos) << result.Message;
  // A tool that succeeded is not named in the message.
  EXPECT_EQ(result.Message.find("update-mime-database"), std::string::npos) << result.Message;
  // The failure of the second tool does not keep the third from being run.
  EXPECT_EQ(runner_.Calls.size(), 3u);
  EXPECT_TRUE(std::filesystem::is_regular_file(entry_path()));
  EXPECT_TRUE(std::filesystem::is_regular_file(package_path()));
}

TEST_F(DesktopIntegration, RefusedStartsWriteAndRunNothing) {
  struct Case {
    std::string program, executable, first_extension;
    bool data_home_unset = false;
  } cases[] = {
      {"", kExecutable, "tcsettings"},
      {"a/b", kExecutable, "tcsettings"},
      {"two\nlines", kExecutable, "tcsettings"},
      {"textconv", "bin/textconv", "tcsettings"},  // the desktop starts it from anywhere
      {"textconv", "/opt/latin1-\xDC/tc", "tcsettings"},
      {"textconv", kExecutable, "../tcsettings"},
      {"textconv", kExecutable, "tcsettings", true},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so that its changes last for one case.
    TScopedEnvironment environment;
    if (c.data_home_unset) {
      // A relative path does not count as a data home, and without HOME there is nothing to fall
      // back on.
      environment.Set("XDG_DATA_HOME", "relative/data");
      environment.Unset("HOME");
    }
    // Calls the free function because the fixture's wrapper always passes kProgram.
    const TIntegrationResult result =
        ::IntegrateFileTypes(c.program, c.executable, Associations({{c.first_extension, "Options"}}), runner_.Runner());
    EXPECT_FALSE(result.Ok) << c.program << " " << c.executable;
    EXPECT_FALSE(result.Message.empty());
  }
  // No associations at all are refused just like a list without a usable extension.
  EXPECT_FALSE(::IntegrateFileTypes(kProgram, kExecutable, {}, runner_.Runner()).Ok);
  // runner_ is shared by all cases, so one check after the loop covers every call above.
  EXPECT_TRUE(runner_.Calls.empty());
  EXPECT_FALSE(std::filesystem::exists(data_home()));
}

TEST_F(DesktopIntegration, WithoutADataHomeTheFilesGoBelowHome) {
  environment_.Unset("XDG_DATA_HOME");
  EXPECT_TRUE(IntegrateFileTypes(kExecutable, Associations({{"tcsettings", "Options"}})).Ok);
  EXPECT_TRUE(std::filesystem::is_regular_file(home_ / "home/.local/share/applications/textconv.desktop"));
  // The first tool call has to use the same fallback folder as the files, or the database would be
  // refreshed in the wrong place.
  EXPECT_EQ(runner_.Calls.front().Arguments, TStringArray{home_ / "home/.local/share/mime"});
}

TEST_F(DesktopIntegration, AnEntryThatCannotBeReplacedStopsBeforeTheTools) {
  // A file cannot take the place of a folder even for root, whom a write-protected folder would
  // not stop.
  std::filesystem::create_directories(entry_path());  // a folder under the entry's name
  const TIntegrationResult result = IntegrateFileTypes(kExecutable, Associations({{"tcsettings", "Options"}}));
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Message.find(entry_path()), std::string::npos) << result.Message;
  EXPECT_TRUE(runner_.Calls.empty());
  EXPECT_TRUE(std::filesystem::is_directory(entry_path()));
}

TEST_F(DesktopIntegration, AutostartStartsInTheTrayOnlyInModeSeven) {
  // exec_line is the value behind "Exec=" here, without the key. The last case shows that --tray
  // stays outside the quotes, as an argument of its own.
  struct Case {
    int32_t mode;
    bool option;
    std::string executable, exec_line;
  } cases[] = {
      {7, false, kExecutable, "/opt/textconv/bin/textconv --tray"},
      {7, true, kExecutable, "/opt/textconv/bin/textconv --tray"},  // the option changes nothing here
      {3, true, kExecutable, "/opt/textconv/bin/textconv"},
      {7, false, "/opt/text conv/$x/tc", R"x("/opt/text conv/\\$x/tc" --tray)x"},
  };
  for (const Case& c : cases) {
    const TIntegrationResult result = IntegrateAutostart(kProgram, c.executable, c.mode, c.option);
    EXPECT_TRUE(result.Ok) << result.Message;
    // Adjacent literals are joined before + is applied, so the case's text lands between "Exec="
    // and the line break. An autostart entry has no %F and no MimeType, since it opens no files.
    EXPECT_EQ(ReadBytes(autostart_path()), "[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=textconv\n"
                                           "Exec=" + c.exec_line + "\n"
                                           "Terminal=false\n")
        << c.mode;
  }
}

TEST_F(DesktopIntegration, AutostartWithoutAConfigurationHomeIsRefused) {
  // As with the data home, a relative path is not used, and without HOME there is no other place
  // for the entry.
  environment_.Set("XDG_CONFIG_HOME", "relative");
  environment_.Unset("HOME");
  EXPECT_FALSE(IntegrateAutostart(kProgram, kExecutable, 3, false).Ok);
  EXPECT_FALSE(IntegrateAutostart("a/b", kExecutable, 3, false).Ok);
}

TEST(SystemProcessRunner, RunsTheProgramWithItsArgumentsAndNoShell) {
  const TProcessRunner runner = SystemProcessRunner();
  // The bare name is found through PATH, and the program's exit status is handed back unchanged.
  EXPECT_EQ(runner("sh", {"-c", "exit 7"}), 7);
  // Through a shell the left side would become "a".
  EXPECT_EQ(runner("test", {"$(echo a)", "=", "a"}), 1);
  // The blank stays inside one argument; if it were split, test would get too many arguments and
  // fail.
  EXPECT_EQ(runner("test", {"a b", "=", "a b"}), 0);
  // A program that cannot be started gives -1, which no exit status can be, as those run from 0 to
  // 255.
  EXPECT_EQ(runner("/nonexistent/tool", {}), -1);
}

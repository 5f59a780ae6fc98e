// The shell's start-up in the test's own process: the order of its steps, hidden and batch
// starts, the language it picks, the placement it restores, and a second start of the real
// program handing over to it.
#include "app/startup/app_shell.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QScreen>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/window/main_form.h"
#include "app/settings/settings_locations.h"
#include "app/startup/single_instance.h"
#include "app/startup/start_language.h"
#include "app/startup/stored_language.h"
#include "app/shell/web_address.h"
#include "app/window/window_placement.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "platform/file_system.h"
#include "app/program_process.h"
#include "app/start_test_support.h"
#include "support/base_language.h"
#include "support/gui/gui_test_support.h"
#include "text/job/text_job.h"

namespace {

// Unlike the menu tests, this fixture holds no window. Tests build their own, after they have set
// the environment and files that a start reads.
class AppShellTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // The parameters, the splash and the caption table belong to the process and not to a window, so
  // they are reset here for the next test.
  void TearDown() override {
    SetParameters({});
    if (ToastForm) ToastForm->close();
    SetLanguage(0);
  }

  // A settings file of the user, as the last session left it.
  void StoreSettings(const std::string& text) const {
    ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
    WriteBytes(UserConfigFolder("textconv") + "textconv.tcsettings", text);
  }

  TStartEnvironment user;
};

TEST_F(AppShellTest, TheStartRunsItsStepsInOrder) {
  user.environment.Set("LANG", "de_DE.UTF-8");
  StoreSettings("[OutputPanel]\nNameTemplate=stored\n");
  WriteBytes(user.home / "a.txt", "a\n");
  TMainForm form;
  std::vector<std::string> events;
  // Lists what is already in place at the moment of the call, so each event below records how far
  // the start had come.
  const auto state = [&form] {
    return std::string(form.Shell->Instance ? " guard" : "") + (form.Shell->LanguageId == 1 ? " german" : "") +
           (form.windowTitle() == "textconv" ? " title" : "") + (ToastForm ? " splash" : "") +
           (form.isMaximized() ? " maximised" : "");
  };
  form.Shell->OnSettingsLoaded = [&](const TIniStore&) { events.push_back("settings" + state()); };
  form.Shell->OnOpenPaths = [&](const TStringArray& files, const TStringArray&) {
    events.push_back("paths " + std::to_string(files.size()) + state());
  };
  SetParameters({user.home / "a.txt"});
  // Start is called directly because StartWindow closes the splash at once, and the splash is part
  // of the recorded state.
  ASSERT_TRUE(form.Start());
  events.push_back("started" + state());
  // By the time the settings are loaded, the instance guard, language, title and splash are all
  // there. The paths follow the settings, and the window is maximised only after the paths were
  // handed on.
  EXPECT_EQ(events, (std::vector<std::string>{"settings guard german title splash", "paths 1 guard german title splash",
                                              "started guard german title splash maximised"}));
  EXPECT_EQ(form.OutputNaming->NameTemplate(), "stored");
  EXPECT_TRUE(form.Shell->ShowMainForm);
  // The captions are the chosen language's, the window's own ones included.
  EXPECT_EQ(form.ConvertButton->text().toStdString(), UIStrings[170]);
  EXPECT_EQ(form.OutputNaming->LanguageId(), 1);
}

TEST_F(AppShellTest, HiddenAndBatchStartsShowNoWindowAndNoSplash) {
  {
    TMainForm form;
    SetParameters({"--hidden"});
    // A hidden start counts as a success, so the program keeps running; only ShowMainForm says
    // that no window is to appear.
    EXPECT_TRUE(form.Start());
    EXPECT_FALSE(form.Shell->ShowMainForm);
    EXPECT_EQ(ToastForm, nullptr);
    // Gives up the single-instance guard, so that the next start in this process is not taken for
    // a second one.
    form.Shell->Instance.reset();
  }
  const std::string file = user.home / "b.txt";
  WriteBytes(file, "b\r\n");
  TMainForm form;
  SetParameters({"--batch", file, "outbreak=LF"});
  // False means that there is nothing left to run: the batch is already done, and ExitStatus holds
  // its result.
  EXPECT_FALSE(form.Start());
  EXPECT_EQ(form.Shell->ExitStatus, 0);
  EXPECT_EQ(ToastForm, nullptr);
  EXPECT_FALSE(form.isVisible());
  // The option outbreak=LF turned the line end CR LF into LF, so the file itself was converted
  // during the start.
  EXPECT_EQ(ReadBytes(file), "b\n");
  // A batch holds no place for later starts.
  EXPECT_EQ(form.Shell->Instance, nullptr);
}

TEST_F(AppShellTest, TheLanguageIsTheStoredOneElseTheEnvironmentsAmongTheEnabled) {
  // A stored language wins over the environment, as "nl" does over de_DE. The UTF-16 row states
  // its length of 28 bytes because the text contains zero bytes: 2 for the byte order mark and 2
  // for each of 13 characters.
  struct Case {
    std::string stored;  // the stored-language file's content; none when empty
    std::string lang;
    int32_t mask;
    TUILanguageId expected;
  } cases[] = {
      {"", "de_DE.UTF-8", kAllLanguagesMask, 1},
      {"", "fr_CA", kAllLanguagesMask, 4},
      {"", "C", kAllLanguagesMask, 0},
      {"language=nl", "de_DE.UTF-8", kAllLanguagesMask, 6},
      // UTF-16 with CR LF, as another editor may save it.
      {std::string("\xFF\xFEl\0a\0n\0g\0u\0a\0g\0e\0=\0f\0r\0\r\0\n\0", 28), "de_DE", kAllLanguagesMask, 4},
      {"", "fr_FR", 3, 0},
  };
  // In the last row the mask 3 does not include French, so fr_FR falls back to language 0,
  // although the same language is accepted under the full mask.
  for (const Case& c : cases) {
    // Removes the stored language of the row before, which would otherwise win over this row's
    // environment.
    std::filesystem::remove_all(user.config.path() / "textconv");
    if (!c.stored.empty()) {
      ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
      WriteBytes(UserConfigFolder("textconv") + std::string(kStoredLanguageFileName), c.stored);
    }
    user.environment.Set("LANG", c.lang);
    // The shell can choose a language without a window, which keeps the rows independent of a full
    // start.
    TAppShell shell(nullptr);
    shell.LanguageMask = c.mask;
    shell.ChooseLanguage();
    // The size of the stored text is printed in place of the text, which may hold bytes that
    // cannot be shown.
    EXPECT_EQ(shell.LanguageId, c.expected) << c.lang << " " << c.stored.size();
  }
}

TEST_F(AppShellTest, AStoredLanguageFileThatCannotBeReadIsReportedAndTheEnvironmentDecides) {
  ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
  // A file of 200000 bytes is refused by the reader, and that counts as a failure to read, not as
  // an unknown language.
  WriteBytes(UserConfigFolder("textconv") + std::string(kStoredLanguageFileName), std::string(200000, 'x'));
  user.environment.Set("LANG", "de_DE");
  // The list of errors is shared, so it is emptied to make the count below belong to this test.
  RecordedErrors().clear();
  TAppShell shell(nullptr);
  shell.LanguageMask = kAllLanguagesMask;
  shell.ChooseLanguage();
  EXPECT_EQ(shell.LanguageId, 1);
  EXPECT_EQ(RecordedErrors().size(), 1u);
}

TEST_F(AppShellTest, ClosingSavesThePlacementThatTheNextStartRestores) {
  {
    TMainForm form;
    ASSERT_TRUE(StartWindow(form));
    // A start may leave the window maximised, and a geometry set then would not be stored as that
    // of a normal window.
    form.showNormal();
    form.setGeometry(60, 40, 700, 500);
    QCoreApplication::processEvents();
    form.close();
    // The guard has to be free before the second start below, which is meant to be a first
    // instance again.
    form.Shell->Instance.reset();
  }
  TIniStore saved;
  ASSERT_TRUE(saved.LoadFromFile(UserConfigFolder("textconv") + "textconv.tcsettings"));
  // QRect takes x before y, while the stored placement names Top first: x 60 becomes Left, and y
  // 40 becomes Top.
  EXPECT_EQ(ReadPlacement(saved), (TStoredPlacement{.Maximized = false, .Top = 40, .Left = 60, .Width = 700,
                                                    .Height = 500}));
  TMainForm form;
  ASSERT_TRUE(StartWindow(form));
  EXPECT_FALSE(form.isMaximized());
  EXPECT_EQ(form.geometry(), QRect(60, 40, 700, 500));
}

TEST_F(AppShellTest, WithoutAStoredPlacementTheWindowOpensCentredWithItsFrameOnTheScreen) {
  // The settings file exists but has no window section, so this is a start with settings and
  // without a placement.
  StoreSettings("[OutputPanel]\nNameTemplate=stored\n");
  TMainForm form;
  form.resize(500, 400);
  ASSERT_TRUE(StartWindow(form));
  form.show();
  // The size of the frame is known only once the window is on the screen, so the measurements have
  // to wait for that.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_FALSE(form.isMaximized());
  // The window is expected on the screen that holds the mouse pointer, which need not be the
  // primary one.
  const QRect screen = QGuiApplication::screenAt(QCursor::pos())->availableGeometry();
  const QRect frame = form.frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  // Centred as far as the frame, unknown before the window showed, lets it be.
  const QSize border = frame.size() - form.size();
  // The whole frame thickness is allowed as a deviation. With a title bar of 30 and a lower edge
  // of 4, centring the inner area moves the frame's centre by 13, well within 34. Without a frame
  // the centres must match.
  EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), border.width());
  EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), border.height());
}

// Another program's file under the settings file's name loads nothing; saving the
// window's settings over it on close would lose it.
TEST_F(AppShellTest, ADefaultFileThatIsNoSettingsFileIsReportedAtStartAndKeptOnClose) {
  // The fixed seed yields the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(3000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  const std::string file = UserConfigFolder("textconv") + "textconv.tcsettings";
  // The second text contains a line that looks like a setting, yet the file as a whole must still
  // be refused.
  for (const std::string& content : {noise, std::string("notes of another program\nTop=1\n")}) {
    StoreSettings(content);
    RecordedErrors().clear();
    {
      TMainForm form;
      ASSERT_TRUE(StartWindow(form));
      ASSERT_EQ(RecordedErrors().size(), 1u);
      EXPECT_NE(RecordedErrors()[0].find(file + ": "), std::string::npos) << RecordedErrors()[0];
      // The message also has to tell the user that the window's settings will not be written to
      // this file.
      EXPECT_NE(RecordedErrors()[0].find("not be saved over it"), std::string::npos) << RecordedErrors()[0];
      form.close();
      form.Shell->Instance.reset();
    }
    // Compared byte for byte after the close, which would otherwise have saved the settings there.
    EXPECT_EQ(ReadBytes(file), content);
    // Closing without saving is not reported again; the message at the start remains the only one.
    EXPECT_EQ(RecordedErrors().size(), 1u);
  }
}

TEST_F(AppShellTest, APlacementThatDoesNotFitIsHeldOnTheScreenAndMaximised) {
  StoreSettings("[Window]\nMaximized=0\nTop=-5000\nLeft=99999\nWidth=100000\nHeight=1\n");
  TMainForm form;
  // Taken before the start, because the position that the stored values fail to replace is the one
  // the window already had.
  const QRect before = form.geometry();
  ASSERT_TRUE(StartWindow(form));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Neither -5000 nor 99999 is taken over. normalGeometry is read because the window ends up
  // maximised, and geometry would give the maximised size.
  EXPECT_EQ(form.normalGeometry().topLeft(), before.topLeft());
  // The width of 100000 is cut to that of the screen, and the height of 1 is raised to at least
  // the smallest useful one.
  EXPECT_EQ(form.normalGeometry().width(), screen.width());
  EXPECT_GE(form.normalGeometry().height(), form.minimumSizeHint().height());
  // The file says Maximized=0, but a placement that had to be corrected opens maximised all the
  // same.
  EXPECT_TRUE(form.isMaximized());
}

// The second start is the real program; the first, in this process, comes to the front
// and gets the names as the second start's working folder reads them.
TEST_F(AppShellTest, ASecondStartBringsTheFirstForwardAndHandsOverItsParameters) {
  TMainForm form;
  std::vector<std::pair<bool, TStringArray>> handed;
  // This handler replaces the window's own, which is why the file list is still empty at the end
  // of the test.
  form.Shell->OnOtherInstance = [&](bool batch, const TStringArray& parameters) { handed.push_back({batch, parameters}); };
  // The first window starts hidden, so its becoming visible later can only come from the second
  // start.
  SetParameters({"--hidden"});
  ASSERT_TRUE(form.Start());
  ASSERT_FALSE(form.isVisible());
  WriteBytes(user.home / "c.txt", "c\n");

  // The second process needs the same home, configuration and runtime folders, or it would not
  // find the first instance and would start as one itself.
  std::map<std::string, std::string> environment = user.Variables();
  environment["QT_QPA_PLATFORM"] = "offscreen";
  // The home folder is the working folder, so "c.txt" has to arrive as a full path there, while
  // "name=x" names no file and arrives unchanged.
  TProgramProcess second({"c.txt", "name=x"}, environment, user.home.path().string());
  ASSERT_TRUE(second.Wait());
  EXPECT_EQ(second.ExitStatus(), 0) << second.Errors();
  EXPECT_EQ(second.Errors(), "");
  // qWaitFor runs this process's event loop while it waits, and the hand-over needs that to be
  // received.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !handed.empty() && form.isVisible(); }));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_FALSE(handed[0].first);
  EXPECT_EQ(handed[0].second, (TStringArray{user.home / "c.txt", "name=x"}));
  EXPECT_EQ(form.FileList->GetCount(), 0);
}

// The window's own handler: the files go into its list, and what it cannot take is said.
TEST_F(AppShellTest, TheFilesASecondStartNamesJoinTheList) {
  TMainForm form;
  SetParameters({"--hidden"});
  ASSERT_TRUE(form.Start());
  WriteBytes(user.home / "c.txt", "c\n");
  RecordedErrors().clear();

  std::map<std::string, std::string> environment = user.Variables();
  environment["QT_QPA_PLATFORM"] = "offscreen";
  // One file that exists, one that does not, and one parameter that is no file.
  TProgramProcess second({"c.txt", "gone.txt", "name=x"}, environment, user.home.path().string());
  ASSERT_TRUE(second.Wait());
  EXPECT_EQ(second.ExitStatus(), 0) << second.Errors();
  // Waits for both results, since the file joining the list and the report are separate effects of
  // one hand-over.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.FileList->GetCount() == 1 && !RecordedErrors().empty(); }));
  EXPECT_EQ(form.FileList->GetFileName(0), user.home / "c.txt");
  // Everything that could not be taken is put into a single message, so the user is not faced with
  // one for each name.
  ASSERT_EQ(RecordedErrors().size(), 1u);
  EXPECT_NE(RecordedErrors()[0].find(user.home / "gone.txt"), std::string::npos) << RecordedErrors()[0];
  EXPECT_NE(RecordedErrors()[0].find("name=x"), std::string::npos) << RecordedErrors()[0];
  EXPECT_NE(form.FileCountLabel->text().toStdString().find("(1)"), std::string::npos);
}

TEST_F(AppShellTest, TheStartGivesTheGuideAndTheControllerTheShellsTexts) {
  TMainForm form;
  ASSERT_TRUE(StartWindow(form));
  const TAppShell& shell = *form.Shell;
  EXPECT_EQ(shell.Guide->LatestYear, "2026");
  EXPECT_EQ(shell.Guide->FirstYear, "2024");
  EXPECT_EQ(shell.Guide->DateText, "26.12.27");
  EXPECT_EQ(shell.Guide->ApplicationId, "textconv");
  EXPECT_EQ(shell.Guide->TopicSlots, (TIntegerArray{793, 794, 795, 796}));
  // The guide and the controller get addresses built by the same function from different pieces,
  // so they must differ.
  EXPECT_EQ(shell.Guide->WebAddress, shell.BuildWebUrl(kGuidePagePiece));
  EXPECT_EQ(shell.Controller->HelpAddress, shell.BuildWebUrl(kHelpPagePiece));
  EXPECT_NE(shell.Guide->WebAddress, shell.Controller->HelpAddress);
  // The integration page offers block B only; its autostart entry may use the tray switch.
  EXPECT_TRUE(shell.Controller->IntegrationB && !shell.Controller->IntegrationA);
  EXPECT_TRUE(shell.Controller->IntegrationModeFlag);
}

TEST_F(AppShellTest, TheControllersEventsReachTheWindowThroughTheShell) {
  TMainForm form;
  // The window is not started in this test, so the links from the controller to the shell have to
  // exist after construction alone.
  TAppShell& shell = *form.Shell;
  std::vector<std::string> relayed;
  shell.OnEncodingDefaultsChanged = [&](TCodePageId code_page, bool bom) {
    relayed.push_back("encoding " + std::to_string(code_page) + (bom ? " bom" : ""));
  };
  shell.OnTextOptionChanged = [&](int32_t index, const std::string& text, int32_t value) {
    relayed.push_back("option " + std::to_string(index) + " " + text + " " + std::to_string(value));
  };
  shell.OnDefaultsReset = [&] { relayed.push_back("reset"); };
  shell.OnOptionButton = [&](int32_t index) { relayed.push_back("button " + std::to_string(index)); };
  shell.Controller->OnEncodingDefaultsChanged(1252, true);
  shell.Controller->OnOptionChanged(3, "x", 4);
  shell.Controller->OnReset();
  shell.Controller->OnOptionButton(5);
  EXPECT_EQ(relayed, (std::vector<std::string>{"encoding 1252 bom", "option 3 x 4", "reset", "button 5"}));
  // The shell does more than pass this event on: it also keeps the code page and the byte order
  // mark choice as its new defaults.
  EXPECT_EQ(shell.DefaultCodePage, 1252);
  EXPECT_TRUE(shell.DefaultWithBom);
}

TEST_F(AppShellTest, TheSplashIsTheGermanPictureInGermanElseTheCommonOne) {
  QPixmap german(30, 20);
  german.fill(Qt::red);
  struct Case {
    std::string lang;
    bool with_german;
    int expected_width;
  } cases[] = {{"de_DE.UTF-8", true, 30}, {"de_DE.UTF-8", false, 0}, {"C", true, 0}};
  for (const Case& c : cases) {
    user.environment.Set("LANG", c.lang);
    TMainForm form;
    // Set between construction and Start, because the start already shows the splash.
    if (c.with_german) form.Shell->SplashPicture1 = german;
    SetParameters({});
    // StartWindow would close the splash before its picture could be measured.
    ASSERT_TRUE(form.Start());
    ASSERT_NE(ToastForm, nullptr);
    const int width = ToastForm->Image()->pixmap().width();
    if (c.expected_width > 0) {
      EXPECT_EQ(width, c.expected_width) << c.lang;
    } else {
      EXPECT_EQ(width, form.Shell->SplashPicture.width()) << c.lang << c.with_german;
    }
    ToastForm->close();
    // Frees the guard for the start of the next row.
    form.Shell->Instance.reset();
  }
}

TEST_F(AppShellTest, TheGuidesPictureIsTheGermanOneInGermanElseTheCommonOne) {
  // Only the widths 4 and 8 tell the pictures apart, so their content does not matter.
  QPixmap common(4, 4);
  QPixmap german(8, 8);
  struct Case {
    int32_t language;
    bool with_german;
    bool with_common;
    int expected_width;  // 0: no picture
  } cases[] = {{1, true, true, 8}, {1, false, true, 4}, {0, true, true, 4}, {1, true, false, 8}, {0, true, false, 0}};
  for (const Case& c : cases) {
    TAppShell shell(nullptr);
    if (c.with_german) shell.GuidePicture1 = german;
    if (c.with_common) shell.GuidePicture = common;
    // A fresh pixmap has width 0, so a handler that supplies nothing leaves exactly the value
    // expected for "no picture".
    QPixmap picture;
    shell.Guide->OnGetPicture(c.language, picture);
    EXPECT_EQ(picture.width(), c.expected_width) << c.language << c.with_german << c.with_common;
  }
}

}  // namespace

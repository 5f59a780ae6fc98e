// The shell's menus in the started window: what each holds, what its items carry, the
// profile items, and the captions of every language.
#include "app/shell/shell_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/settings/settings_locations.h"
#include "app/shell/site_texts.h"
#include "app/shell/web_address.h"
#include "app/start_test_support.h"
#include "app/startup/app_shell.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/collapsible_panel.h"
#include "filelist/widgets/localized_output_panel.h"
#include "platform/file_system.h"
#include "support/base_language.h"
#include "support/gui/fake_desktop_services.h"
#include "support/gui/modal_answers.h"

namespace {

// Each test gets its own user folders and its own window. The members are built in declaration
// order, so the environment is in place before the window is constructed, and it is restored only
// after the window is gone.
class ShellMenusTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // The caption table that the tests compare against is shared by the whole process, so a test
  // that switched to German must switch it back before the next one runs.
  void TearDown() override { SetLanguage(0); }

  // Looks the menu up by object name at the time of the call, so it also finds one built later in
  // the test. A name that no child carries gives null.
  QMenu* Menu(std::string_view name) const { return form.findChild<QMenu*>(ToQString(name)); }
  QAction* Item(std::string_view name) const { return form.findChild<QAction*>(ToQString(name)); }

  // The menu's items as "name" or "-" for a separator without a name.
  static std::vector<std::string> Layout(const QMenu& menu) {
    // Only a separator without a name becomes "-". A named separator is listed by its name, and an
    // ordinary item without a name gives an empty string, which one test below expects for an item
    // it added itself.
    std::vector<std::string> names;
    for (const QAction* action : menu.actions())
      names.push_back(action->objectName().isEmpty() && action->isSeparator() ? "-" : action->objectName().toStdString());
    return names;
  }

  // Gathers the actions whose object name starts with the profile prefix. The separator above the
  // profiles is named with that prefix too, so it shows up here as "-" and leaves the list
  // together with the items.
  static std::vector<std::string> ProfileCaptions(const QMenu& menu) {
    std::vector<std::string> captions;
    for (const QAction* action : menu.actions())
      if (action->objectName().startsWith(ToQString(kProfileItemPrefix)))
        captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return captions;
  }

  TStartEnvironment user;
  TMainForm form;
};

TEST_F(ShellMenusTest, TheShellsMenusFollowTheWindowsOwnMenu) {
  ASSERT_TRUE(StartWindow(form));
  std::vector<std::string> titles;
  for (const QAction* action : form.menuBar()->actions()) titles.push_back(action->text().toStdString());
  // The window's own menu comes first and the shell's three follow it. The captions are read after
  // the start, when the table already holds the language that the start chose.
  EXPECT_EQ(titles, (std::vector<std::string>{UIStrings[9], UIStrings[11], UIStrings[659], UIStrings[660]}));
}

TEST_F(ShellMenusTest, TheOptionsMenuListsTheGroupsAndThePagesItsFlagsTurnOn) {
  // One row sets the flags that the shell reads while it builds the menu, and gives the complete
  // item order expected from them.
  struct TCase {
    TOptionPages pages;
    std::array<bool, 4> integration;
    bool reset;
    std::vector<std::string> layout;
  };
  // The rows show what each flag adds. In the page flags the first turns on the encodings page,
  // the second the languages page and the third the settings page. In the integration flags the
  // third alone adds IntegrationEntryItem, while the second and third together give
  // IntegrationMenuItem instead. With only the first set, the page item stands alone.
  const std::vector<TCase> cases{
      {{false, true, true}, {false, false, true, false}, true,
       {"OptionGroupItem0", "OptionGroupItem1", "-", "IntegrationPageItem", "IntegrationEntryItem", "-",
        "LanguagesPageItem", "-", "ResetItem", "SettingsPageItem"}},
      {{true, false, false}, {false, true, true, false}, false,
       {"OptionGroupItem0", "OptionGroupItem1", "EncodingsPageItem", "IntegrationPageItem", "IntegrationMenuItem"}},
      {{false, true, false}, {true, false, false, false}, false,
       {"OptionGroupItem0", "OptionGroupItem1", "-", "IntegrationPageItem", "-", "LanguagesPageItem"}},
  };
  for (const TCase& c : cases) {
    // Each row needs a window of its own, because a second build would find the options menu
    // already filled and keep it as it is.
    TMainForm window;
    // Two groups give OptionGroupItem0 and OptionGroupItem1. This window is not started, so groups
    // and flags are set by hand, and that has to happen before BuildHelpMenu reads them.
    window.Shell->Controller->Groups.resize(2);
    window.Shell->OptionPages = c.pages;
    window.Shell->IntegrationButtons = c.integration;
    window.Shell->HelpMenuFlags.ResetItem = c.reset;
    window.Shell->BuildHelpMenu();
    const QMenu& menu = *window.findChild<QMenu*>(ToQString(kOptionsMenuName));
    EXPECT_EQ(Layout(menu), c.layout);
    // Each item names the page it opens.
    const std::map<std::string, int> pages{{"OptionGroupItem1", 1},
                                           {"EncodingsPageItem", kEncodingsPageId},
                                           {"IntegrationPageItem", kIntegrationPageId},
                                           {"IntegrationMenuItem", kIntegrationPageId},
                                           {"SettingsPageItem", kSettingsPageId}};
    for (const QAction* action : menu.actions()) {
      const auto page = pages.find(action->objectName().toStdString());
      // Separators and items that are not in the table, such as ResetItem, are passed over; only
      // the listed ones have their page checked.
      if (page == pages.end()) continue;
      EXPECT_EQ(action->data().toInt(), page->second) << page->first;
    }
  }
}

TEST_F(ShellMenusTest, WithNoGroupsAndNoPagesTheOptionsMenuHoldsOnlyTheProfiles) {
  form.Shell->Controller->Groups.clear();
  form.Shell->OptionPages = {false, false, false};
  form.Shell->IntegrationButtons = {false, false, false, false};
  form.Shell->HelpMenuFlags.ResetItem = false;
  form.Shell->BuildHelpMenu();
  // The names are handed in directly here, so no profile files are needed. The separator is added
  // even though no item stands above it.
  form.Shell->RebuildProfilesMenu({"a"});
  EXPECT_EQ(Layout(*Menu(kOptionsMenuName)), (std::vector<std::string>{"ProfileItemSeparator", "ProfileItem0"}));
  // A changed profile list rebuilds from the saved profiles: there are none.
  form.Shell->Controller->OnProfilesChanged();
  // The user's configuration folder is a fresh temporary one, so the rebuild finds no profile, and
  // the item for "a" has to go along with its separator.
  EXPECT_TRUE(Menu(kOptionsMenuName)->actions().isEmpty());
}

TEST_F(ShellMenusTest, AnOptionsMenuThatHasItemsIsKeptAndGetsItsProfiles) {
  QMenu* own = form.menuBar()->addMenu(QStringLiteral("own"));
  // The menu gets the shell's object name before the build, which is how BuildHelpMenu recognises
  // it and adds neither a second menu nor its own items.
  own->setObjectName(ToQString(kOptionsMenuName));
  own->addAction(QStringLiteral("kept"));
  form.Shell->BuildHelpMenu();
  form.Shell->RebuildProfilesMenu({"a"});
  EXPECT_EQ(form.findChildren<QMenu*>(ToQString(kOptionsMenuName)).size(), 1);
  // The kept action has no object name and is therefore listed as an empty string. The profiles
  // are still appended below it.
  EXPECT_EQ(Layout(*own), (std::vector<std::string>{"", "ProfileItemSeparator", "ProfileItem0"}));
}

TEST_F(ShellMenusTest, ProfileItemsAreReplacedOnEveryRebuildAndLoadTheirProfile) {
  ASSERT_TRUE(StartWindow(form));
  const std::string folder = UserConfigFolder("textconv");
  ASSERT_TRUE(ForceDirectoriesUTF8(folder));
  WriteBytes(folder + "R&D.tcsettings", "[OutputPanel]\nNameTemplate=research\n");
  // The files are written as b and then a, so the expected order a, b shows that the menu sorts
  // them and does not follow their creation.
  for (const char* name : {"b", "a"}) WriteBytes(folder + name + ".tcsettings", "[OutputPanel]\n");
  QMenu& menu = *Menu(kOptionsMenuName);
  form.Shell->RebuildProfilesMenu();
  // The second rebuild has to remove what the first one added, or each caption would appear twice.
  form.Shell->RebuildProfilesMenu();
  // Qt reads a single ampersand in an action's text as the mark of a shortcut letter, so the
  // caption doubles it: the profile "R&D" is shown from the text "R&&D".
  EXPECT_EQ(ProfileCaptions(menu), (std::vector<std::string>{"-", "a", "b", "R&&D"}));
  // Items are numbered from 0 without counting the separator: a is 0, b is 1, and "R&D" is 2.
  QAction* item = Item(std::string(kProfileItemPrefix) + "2");
  ASSERT_NE(item, nullptr);
  // The data keeps the plain profile name, without the doubled ampersand, so that it still matches
  // the file's name.
  EXPECT_EQ(item->data().toString().toStdString(), "R&D");
  {
    // Must exist before the item is triggered, because loading a profile brings up a message, and
    // this object takes its text.
    TModalAnswers answers({});
    item->trigger();
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_NE(answers.Texts()[0].find(UIStrings[141]), std::string::npos);
  }
  // The value comes from the profile file, so the load reached the window's own output settings
  // and not just the menu.
  EXPECT_EQ(form.OutputNaming->NameTemplate(), "research");
  // No profiles: neither items nor their separator.
  form.Shell->RebuildProfilesMenu({});
  EXPECT_TRUE(ProfileCaptions(menu).empty());
  // The other items of the started window remain, so the last action exists, and it must not be a
  // separator left dangling.
  EXPECT_FALSE(menu.actions().last()->isSeparator());
}

TEST_F(ShellMenusTest, TheHelpMenuOpensTheGuidePagesAndTheWebItemsTheReadme) {
  ASSERT_TRUE(StartWindow(form));
  const QMenu& help = *Menu(kHelpMenuName);
  // Only the items that open a guide page carry data. Those without it, such as separators, are
  // left out of the list.
  std::vector<int> pages;
  for (const QAction* action : help.actions())
    if (action->data().isValid()) pages.push_back(action->data().toInt());
  EXPECT_EQ(pages, (std::vector<int>{5000, 5001, 5002, 5003, 5004, 5005}));
  EXPECT_EQ(help.actions().first()->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(Item(kRelatedToolsItemName)->text().toStdString(), "Related tools");
  EXPECT_EQ(Item(kHomePageItemName)->text().toStdString(), std::string(kSiteBaseText) + " – " + UIStrings[706]);
  // Records the addresses that would otherwise go to the desktop, so it has to be in place before
  // the first item is triggered.
  TFakeDesktopServices desktop;
  for (const std::string_view name : {kHomePageItemName, kDownloadsItemName, kContactItemName}) Item(name)->trigger();
  QTest::mouseClick(form.WebLinkLabel, Qt::LeftButton);
  // Three menu items and one click on the label make four openings.
  ASSERT_EQ(desktop.Opened.size(), 4u);
  for (const QUrl& url : desktop.Opened) EXPECT_EQ(url, ReadmeUrl());
}

TEST_F(ShellMenusTest, TheSiteOfTheCurrentLanguageIsHiddenAndEveryOtherShown) {
  // Reads the menu anew on each call, since the visibility of its items changes with the language.
  const auto visible_sites = [this] {
    std::vector<std::string> shown;
    for (const QAction* action : Menu(kWebMenuName)->actions())
      if (action->objectName().startsWith(ToQString(kSiteItemPrefix)) && action->isVisible())
        shown.push_back(action->text().toStdString());
    return shown;
  };
  ASSERT_TRUE(StartWindow(form));
  // One document for every language: no site item shows.
  EXPECT_TRUE(visible_sites().empty());
  // The texts are given in the order German, common, French, Dutch. They are set before
  // ApplyLanguage, which writes them into the items.
  form.Shell->SiteTexts = {"de.site", "site", "fr.site", "nl.site"};
  form.Shell->ApplyLanguage(1);
  std::vector<std::string> german = visible_sites();
  EXPECT_EQ(german.size(), 18u);
  EXPECT_EQ(german.front(), "site – English");
  EXPECT_EQ(german.at(1), "fr.site – Français");
  form.Shell->ApplyLanguage(0);
  // With English current its own item is hidden and German moves to the front, where English stood
  // while German was current.
  EXPECT_EQ(visible_sites().front(), "de.site – Deutsch");
}

TEST_F(ShellMenusTest, ALanguageChangeOfTheControllerRecaptionsTheMenusTheLabelAndTheWindow) {
  ASSERT_TRUE(StartWindow(form));
  std::vector<int> relayed;
  // Assigning a handler replaces the one that was set before, so this one has to pass the language
  // on to the window itself.
  form.Shell->OnLanguageChanged = [&](TUILanguageId id) {
    relayed.push_back(id);
    // The window's own pass follows the shell's.
    form.ApplyLanguage(id);
  };
  form.Shell->Controller->OnLanguageChanged(1);
  // One change by the controller must reach the window exactly once.
  EXPECT_EQ(relayed, std::vector<int>{1});
  EXPECT_EQ(form.Shell->LanguageId, 1);
  // The table already holds the German captions here, so the same slots as in the first test now
  // stand for the new language.
  EXPECT_EQ(Menu(kOptionsMenuName)->title().toStdString(), UIStrings[11]);
  EXPECT_EQ(Menu(kHelpMenuName)->title().toStdString(), UIStrings[660]);
  // The started window does not turn the encodings page on, so no such item exists to be
  // recaptioned.
  EXPECT_EQ(Item(kEncodingsItemName), nullptr);
  EXPECT_EQ(Item(kResetItemName)->text().toStdString(), UIStrings[680]);
  EXPECT_EQ(Item(kRelatedToolsItemName)->text().toStdString(), "Verwandte Werkzeuge");
  EXPECT_EQ(form.WebLinkLabel->text().toStdString(), std::string(kSiteBaseText) + " – " + UIStrings[662]);
  EXPECT_EQ(form.ConvertButton->text().toStdString(), UIStrings[170]);
  EXPECT_EQ(form.CollapsibleBox->Caption(), UIStrings[180]);
}

}  // namespace

// The shell's menus: building them, the profile items, and captioning every named menu,
// item and link label in the current language.
#include "app/shell/shell_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>

#include "app/guide/guide_page_text.h"
#include "app/shell/site_texts.h"
#include "app/shell/web_address.h"
#include "app/startup/app_shell.h"
#include "controls/dialogs/dialog_form.h"
#include "controls/support/qt_text.h"
#include "lang/ui_strings.h"

namespace {

// Minus one and not zero, since 0 is a real channel: the home page item uses it.
constexpr int32_t kNone = -1;
constexpr int kLinkLabelSlot = 662;
constexpr const char* kProfileSeparatorSuffix = "Separator";

// A caption: a site text channel, a slot, or both joined by the caption separator; the
// encodings item joins a second slot.
struct TCaptionSource {
  std::string_view Name;
  int32_t Channel;
  int32_t Slot;
  int32_t SecondSlot = kNone;
};

// The array size must match the number of rows. A spare row would hold an empty name with channel
// 0 and slot 0, and CaptionSourceOf would then match it to every unnamed action.
constexpr std::array<TCaptionSource, 21> kCaptions{{
    {kOptionsMenuName, kNone, 11},
    {kWebMenuName, kNone, 659},
    {kHelpMenuName, kNone, 660},
    {kEncodingsItemName, kNone, 181, 480},
    {kIntegrationItemName, kNone, 620},
    {kIntegrationEntryItemName, kNone, 622},
    {kIntegrationMenuItemName, kNone, 623},
    {kLanguagesItemName, kNone, 663},
    {kResetItemName, kNone, 680},
    {kSettingsItemName, kNone, 671},
    {kGuideItemName, kNone, 686},
    {kQuestionsItemName, kNone, 687},
    {kRelatedToolsItemName, 7, kNone},
    {kReportProblemItemName, kNone, 708},
    {kCommandLineItemName, kNone, 692},
    {kAboutItemName, kNone, 693},
    {kHomePageItemName, 0, 706},
    {kVersionHistoryItemName, 10, 705},
    {kDownloadsItemName, 1, 700},
    {kSupportItemName, 6, 707},
    {kContactItemName, kNone, 691},
}};

enum class TEntryKind { Guide, Web, Separator };

struct TMenuEntry {
  std::string_view Name;
  TEntryKind Kind;
  int32_t Page = 0;  // a guide entry's page
};

// Roles the project has no place for (donations, newsletter, forum, blog, news, an
// update check) have no entry.
constexpr std::array<TMenuEntry, 10> kHelpEntries{{
    {kGuideItemName, TEntryKind::Guide, kGuideStartPage},
    {kQuestionsItemName, TEntryKind::Guide, kGuideQuestionsPage},
    {kRelatedToolsItemName, TEntryKind::Guide, kGuideToolsPage},
    {kReportProblemItemName, TEntryKind::Guide, kGuideReportPage},
    {kCommandLineItemName, TEntryKind::Guide, kGuideCommandLinePage},
    {kAboutItemName, TEntryKind::Guide, kGuideLicensePage},
    {{}, TEntryKind::Separator},
    {kDownloadsItemName, TEntryKind::Web},
    {kSupportItemName, TEntryKind::Web},
    {kContactItemName, TEntryKind::Web},
}};

constexpr std::array<TMenuEntry, 4> kWebEntries{{
    {kRelatedToolsItemName, TEntryKind::Guide, kGuideToolsPage},
    {{}, TEntryKind::Separator},
    {kHomePageItemName, TEntryKind::Web},
    {kVersionHistoryItemName, TEntryKind::Web},
}};

// The site of one language, in the web menu: the item is hidden in that language.
struct TSiteItem {
  std::string_view LanguageName;
  int32_t LanguageId;  // picks the site base text; -1 for every other language
};

// The row index links building and captioning: BuildHelpMenu puts it in the item's name and data,
// and CaptionShellComponents reads the row back by it. The rows also stand in menu order.
constexpr std::array<TSiteItem, 19> kSiteItems{{
    {"English", 0},      {"Deutsch", 1},     {"Français", 4},  {"Nederlands", 6}, {"Español", -1},
    {"Italiano", -1},    {"Português", -1},  {"Polski", -1},   {"Čeština", -1},   {"Magyar", -1},
    {"Svenska", -1},     {"Türkçe", -1},     {"Dansk", -1},    {"Suomi", -1},     {"Norsk", -1},
    {"Русский", -1},     {"日本語", -1},     {"中文", -1},     {"한국어", -1},
}};

QString Name(std::string_view name) { return ToQString(name); }

bool HasPrefix(const QAction& action, std::string_view prefix) { return action.objectName().startsWith(Name(prefix)); }

std::optional<TCaptionSource> CaptionSourceOf(const QString& name) {
  const auto found = std::find_if(kCaptions.begin(), kCaptions.end(),
                                  [&name](const TCaptionSource& source) { return Name(source.Name) == name; });
  if (found == kCaptions.end()) return std::nullopt;
  return *found;
}

// The separator appears only between two texts that both exist: "textconv" and "Help" give
// "textconv – Help", while either one alone stands unchanged.
std::string JoinCaption(std::string first, const std::string& second) {
  if (first.empty()) return second;
  return second.empty() ? first : first + std::string(kCaptionSeparator) + second;
}

// Joins from left to right: site text, slot, second slot. The related tools' item has no slot, so
// German gives just "Verwandte Werkzeuge"; the encodings item has no channel and joins the texts
// of slots 181 and 480.
std::string CaptionOf(const TCaptionSource& source, int32_t language_id, const TSiteTexts& site_texts) {
  std::string caption = source.Channel == kNone ? std::string() : SiteText(source.Channel, language_id, site_texts);
  if (source.Slot != kNone) caption = JoinCaption(caption, UIText(source.Slot));
  if (source.SecondSlot != kNone) caption = JoinCaption(caption, UIText(source.SecondSlot));
  return caption;
}

// The item starts without text. CaptionShellComponents fills it in later by the object name, so an
// item whose name that pass does not know stays blank unless the caller sets a text. The menu is
// the connection's context, so the click ends with it.
QAction* AddNamedItem(QMenu& menu, const QString& name, const QVariant& data, std::function<void()> click) {
  QAction* action = menu.addAction(QString());
  action->setObjectName(name);
  action->setData(data);
  QObject::connect(action, &QAction::triggered, &menu, std::move(click));
  return action;
}

// A separator between blocks: none at the top and none twice.
void SeparateFromAbove(QMenu& menu) {
  const QList<QAction*> actions = menu.actions();
  if (!actions.isEmpty() && !actions.last()->isSeparator()) menu.addSeparator();
}

// A QMainWindow makes its own bar on demand. For any other window the bar is looked up by name, so
// a second call gets the same one back instead of a new one.
QMenuBar* WindowMenuBar(QWidget& window) {
  if (auto* main_window = qobject_cast<QMainWindow*>(&window)) return main_window->menuBar();
  if (auto* bar = window.findChild<QMenuBar*>(Name(kMainMenuName))) return bar;
  auto* bar = new QMenuBar(&window);
  bar->setObjectName(Name(kMainMenuName));
  return bar;
}

void AddMenuEntries(QMenu& menu, std::span<const TMenuEntry> entries, TGuideComponent& guide) {
  for (const TMenuEntry& entry : entries) {
    switch (entry.Kind) {
      case TEntryKind::Separator: menu.addSeparator(); break;
      case TEntryKind::Web: AddNamedItem(menu, Name(entry.Name), {}, OpenWebPage); break;
      case TEntryKind::Guide:
        AddNamedItem(menu, Name(entry.Name), entry.Page, [&guide, page = entry.Page] { guide.ShowGuide(page); });
        break;
    }
  }
}

}  // namespace

QMenu* TAppShell::FindMenu(std::string_view name) const { return OwnerForm->findChild<QMenu*>(Name(name)); }

QMenu* TAppShell::AddMenu(std::string_view name) {
  QMenu* menu = MainMenu->addMenu(QString());
  menu->setObjectName(Name(name));
  return menu;
}

// A second call doubles nothing: the web and help menus are built only when no menu of that name
// exists, and the options menu is filled only when it is empty. The items have no captions yet, so
// RunStartup calls ApplyLanguage afterwards.
void TAppShell::BuildHelpMenu() {
  if (!OwnerForm) return;
  MainMenu = WindowMenuBar(*OwnerForm);
  if (HelpMenuFlags.OptionsMenu) {
    QMenu* menu = FindMenu(kOptionsMenuName);
    if (menu == nullptr) menu = AddMenu(kOptionsMenuName);
    if (menu->actions().isEmpty()) BuildOptionsMenu(*menu);
  }
  if (HelpMenuFlags.WebMenu && FindMenu(kWebMenuName) == nullptr) {
    QMenu& menu = *AddMenu(kWebMenuName);
    for (size_t k = 0; k < kSiteItems.size(); ++k)
      AddNamedItem(menu, Name(kSiteItemPrefix) + QString::number(k), static_cast<int>(k), OpenWebPage);
    AddMenuEntries(menu, kWebEntries, *Guide);
  }
  if (HelpMenuFlags.HelpMenu && FindMenu(kHelpMenuName) == nullptr) {
    QMenu& menu = *AddMenu(kHelpMenuName);
    AddMenuEntries(menu, kHelpEntries, *Guide);
    // F1 goes to the first action, which is the guide's start page only as long as that row stays
    // first in kHelpEntries.
    menu.actions().first()->setShortcut(QKeySequence(Qt::Key_F1));
  }
}

void TAppShell::BuildOptionsMenu(QMenu& menu) {
  const auto add_page = [this, &menu](std::string_view name, int32_t page) {
    AddNamedItem(menu, Name(name), page, [this, page] { Controller->ShowOptionsWindow(page); });
  };
  for (int32_t group = 0; group < Controller->GroupCount(); ++group) {
    add_page(std::string(kOptionGroupItemPrefix) + std::to_string(group), group);
    if (Controller->GroupFlag(group)) menu.addSeparator();
  }
  if (OptionPages.Encodings) add_page(kEncodingsItemName, kEncodingsPageId);
  // Without integration items this parts the languages item from what stands above. With them it
  // parts the integration block, and the second call below parts the languages item from that
  // block.
  if (OptionPages.Languages) SeparateFromAbove(menu);
  // The array's order is a, c, b, d, the same as in SetUpController; binding the names
  // alphabetically would swap the second and third buttons.
  const auto [a, c, b, d] = IntegrationButtons;
  if (a || c || b || d) {
    add_page(kIntegrationItemName, kIntegrationPageId);
    // Here c only picks the name, and so the caption, of the second item; both kinds open the same
    // page as the first.
    if (b) add_page(c ? kIntegrationMenuItemName : kIntegrationEntryItemName, kIntegrationPageId);
    if (OptionPages.Languages) SeparateFromAbove(menu);
  }
  if (OptionPages.Languages) add_page(kLanguagesItemName, kLanguagesPageId);
  if (OptionPages.Settings || HelpMenuFlags.ResetItem) SeparateFromAbove(menu);
  if (HelpMenuFlags.ResetItem) AddNamedItem(menu, Name(kResetItemName), {}, [this] { Controller->ResetToDefaults(); });
  if (OptionPages.Settings) add_page(kSettingsItemName, kSettingsPageId);
}

void TAppShell::RebuildProfilesMenu() { RebuildProfilesMenu(Controller->ProfileNames(true, true)); }

// Removes what the last build added, then adds the current profiles at the end. Without an options
// menu it does nothing, so RunStartup builds the menus first.
void TAppShell::RebuildProfilesMenu(const TStringArray& profile_names) {
  QMenu* menu = OwnerForm ? FindMenu(kOptionsMenuName) : nullptr;
  if (menu == nullptr) return;
  const QList<QAction*> actions = menu->actions();
  // The list is a copy, so deleting an action, which also takes it out of the menu, does not upset
  // the loop. The old separator goes too, since its name has the same prefix.
  for (auto action = actions.rbegin(); action != actions.rend(); ++action)
    if (HasPrefix(**action, kProfileItemPrefix)) delete *action;
  if (profile_names.empty()) return;
  menu->addSeparator()->setObjectName(Name(kProfileItemPrefix) + kProfileSeparatorSuffix);
  for (size_t k = 0; k < profile_names.size(); ++k) {
    const std::string& name = profile_names[k];
    // The name is captured by value because the click outlives profile_names. The text is set at
    // once, as the language pass has no caption for profile items.
    QAction* item = AddNamedItem(*menu, Name(kProfileItemPrefix) + QString::number(k), ToQString(name),
                                 [this, name] { Controller->LoadSettings(name, true); });
    item->setText(dialogs::LiteralCaption(name));
  }
}

// Needs OwnerForm, which ApplyLanguage checks. It sets the texts anew by object name, so it can
// run after each language change; whatever has no known name keeps its text.
void TAppShell::CaptionShellComponents() {
  for (QMenu* menu : OwnerForm->findChildren<QMenu*>())
    if (const auto source = CaptionSourceOf(menu->objectName()))
      menu->setTitle(dialogs::LiteralCaption(CaptionOf(*source, LanguageId, SiteTexts)));
  const std::string own_site = SiteText(1, LanguageId, SiteTexts);
  for (QAction* action : OwnerForm->findChildren<QAction*>()) {
    // The prefixes are tested before the caption table, so a fixed item name must not begin with
    // one of them.
    if (HasPrefix(*action, kOptionGroupItemPrefix)) {
      std::string title;
      Controller->GroupTitle(action->data().toInt(), title);
      action->setText(dialogs::LiteralCaption(title));
    } else if (HasPrefix(*action, kSiteItemPrefix)) {
      const TSiteItem& site = kSiteItems.at(static_cast<size_t>(action->data().toInt()));
      // The caption begins with the base text of the item's own language, as in "textconv –
      // Deutsch". The test below compares that start with the current base text, so languages that
      // share a base text are hidden together.
      const std::string caption = JoinCaption(SiteText(1, site.LanguageId, SiteTexts), std::string(site.LanguageName));
      action->setText(dialogs::LiteralCaption(caption));
      // The language's own site is the page the user is on.
      action->setVisible(!caption.starts_with(own_site));
    } else if (const auto source = CaptionSourceOf(action->objectName())) {
      action->setText(dialogs::LiteralCaption(CaptionOf(*source, LanguageId, SiteTexts)));
    }
  }
  const QString link_caption = ToQString(JoinCaption(SiteText(0, LanguageId, SiteTexts), UIText(kLinkLabelSlot)));
  for (const QPointer<QLabel>& label : LinkLabels)
    if (label) label->setText(link_caption);
  // The tray menu has no parent, so the loops over the window's children do not reach it.
  CaptionTray();
}

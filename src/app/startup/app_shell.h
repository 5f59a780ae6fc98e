#pragma once
// The shell of the main window: the start-up sequence (switches, close hook, single
// instance, language, title, splash, settings, command line, menus, tray icon, fitting the
// window to the screen), the command line and its unattended batch, the window's placement
// in the settings, and the close hook that saves them. It owns the options controller and
// the guide, holds the command line's option map, and adds the options, web and help menus
// (shell_menus.cpp) and the tray icon (tray_icon.cpp) to its window.
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/guide/guide_component.h"
#include "app/settings/options_controller.h"
#include "app/shell/site_texts.h"
#include "lang/ui_strings.h"
#include "text/containers/name_value_map.h"
#include "text/settings/ini_store.h"
#include "text/text_types.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSystemTrayIcon;
class TBatchReporting;
class TFileListView;
class TLocalizedOutputPanel;
class TOptionsPanel;
class TOutputPanel;
class TSingleInstance;
struct TCommandLine;

// Names the single-instance channel; one per program.
inline constexpr std::string_view kAppId = "textconv";
// Names the per-user settings folder.
inline constexpr std::string_view kProgramName = "textconv";
inline constexpr std::string_view kWindowTitle = "textconv";
// How long the wait switch waits before looking for a running instance.
inline constexpr int kStartDelayMs = 750;
inline constexpr int kSplashTimeMs = 2500;

// Which of its menus and items the shell adds to the window.
struct THelpMenuFlags {
  bool OptionsMenu = true;
  bool WebMenu = true;
  bool HelpMenu = true;
  bool ResetItem = true;
};

// The options window's fixed pages besides the group pages.
struct TOptionPages {
  bool Encodings = false;
  bool Languages = true;
  bool Settings = true;
};

class TAppShell : public QObject {
  Q_OBJECT

 public:
  // The shell of that window, which it also watches for close requests once started.
  explicit TAppShell(QWidget* owner_form);
  ~TAppShell() override;
  TAppShell(const TAppShell&) = delete;
  TAppShell& operator=(const TAppShell&) = delete;

  QPointer<QWidget> OwnerForm;
  // The window's menu bar, found or made by BuildHelpMenu.
  QPointer<QMenuBar> MainMenu;
  std::string AppId{kAppId};
  // When set, every language change also sets the window's title anew.
  std::string TitleText;
  TSiteTexts SiteTexts = DefaultSiteTexts();
  std::string FirstYear;
  // The release date; the guide and the addresses derive the year and the versions.
  std::string VersionDate;
  TUILanguageId LanguageId = 0;
  // The languages the start may choose, bit n for language-menu position n.
  int32_t LanguageMask = 3;
  bool MultipleInstances = true;
  bool AllowHiddenSwitch = false;
  bool AllowTraySwitch = false;
  bool AllowBatchSwitches = false;
  // The encodings page's default for new conversions, kept in step with the controller.
  TCodePageId DefaultCodePage = 65001;
  bool DefaultWithBom = false;
  // Lines "extension=description" the integration page associates besides settings files.
  TStringArray AssociationList;
  bool IntegrationOption = true;
  // The integration page's blocks, in order A, C, B, D.
  std::array<bool, 4> IntegrationButtons{false, false, true, false};
  TOptionPages OptionPages;
  THelpMenuFlags HelpMenuFlags;
  // Maximise the window at start when it does not fit the screen.
  bool FitToScreen = true;
  // Warn at start when the program runs from the watched folder (a temporary one).
  bool WarnOnFolder = true;
  bool ShowSplash = true;
  int SplashTime = kSplashTimeMs;
  QPixmap SplashPicture;
  QPixmap SplashPicture1;  // German, when not empty
  // The guide's strip; none hides it.
  QPixmap GuidePicture;
  QPixmap GuidePicture1;  // German, when not empty
  // Listed at the end of the guide's last page.
  TStringArray GuideLines;
  // The command line's options with their defaults.
  TNameValueMap OptionMap;
  TFileListView* FileList = nullptr;
  TOutputPanel* OutputPanel = nullptr;
  std::unique_ptr<TOptionsController> Controller;
  std::unique_ptr<TGuideComponent> Guide;
  // Labels that open the program's page when clicked.
  std::vector<QPointer<QLabel>> LinkLabels;
  // The tray icon, made at start when one of the four switches below asks for it and the
  // desktop has a tray; without one the window shows and closes as any window.
  std::unique_ptr<QMenu> TrayMenu;  // freed after the icon that shows it
  std::unique_ptr<QSystemTrayIcon> TrayIcon;
  QAction* RestoreItem = nullptr;
  QAction* QuitItem = nullptr;
  bool TrayAlwaysVisible = false;
  bool TrayInUse = false;
  bool MinimizeToTray = false;
  bool CloseToTray = false;
  // Set by the tray's quit command: the next close is not turned into hiding.
  bool Quitting = false;
  // Whether the desktop offers a tray.
  std::function<bool()> TrayAvailable;
  std::unique_ptr<TSingleInstance> Instance;
  bool BatchMode = false;
  bool OtherInstanceFound = false;
  // Whether the window is shown once Startup returned true.
  bool ShowMainForm = true;
  // The process's exit status when Startup ended the start.
  int ExitStatus = 0;

  // Raised with the parameters a second start handed over (its paths made absolute there);
  // its batch flag only when batch switches are honoured.
  std::function<void(bool batch, const TStringArray& parameters)> OnOtherInstance;
  // Outside a batch, with the command line's files and folders.
  std::function<void(const TStringArray& files, const TStringArray& folders)> OnOpenPaths;
  // In a batch, after the list and the output panel were prepared: the command line's
  // options over the defaults, its files, folders and other texts.
  std::function<void(const TNameValueMap& options, const TStringArray& files, const TStringArray& folders,
                     const TStringArray& other_texts)>
      OnBatch;
  // Relayed from the options controller.
  std::function<void(TUILanguageId language_id)> OnLanguageChanged;
  std::function<void(TCodePageId code_page, bool bom)> OnEncodingDefaultsChanged;
  std::function<void(int32_t index, const std::string& text, int32_t value)> OnTextOptionChanged;
  std::function<void()> OnDefaultsReset;
  std::function<void(int32_t index)> OnOptionButton;
  std::function<void(const TIniStore& store)> OnSettingsLoaded;
  std::function<void(TIniStore& store)> OnSettingsSaved;
  std::function<void(std::string_view section, const TIniStore& store)> OnPlacementLoaded;
  std::function<void(std::string_view section, TIniStore& store)> OnPlacementSaved;

  // Copies of the controller's storage flags; setting one sets the controller's.
  bool AutoSave() const { return auto_save_; }
  bool Portable() const { return portable_; }
  bool SavePlacement() const { return save_placement_; }
  void SetAutoSave(bool value);
  void SetPortable(bool value);
  void SetSavePlacement(bool value);
  const std::string& ProgramName() const { return program_name_; }
  const std::string& SettingsExtension() const { return settings_extension_; }
  void SetProgramName(std::string_view name);
  void SetSettingsExtension(std::string_view extension);

  // True when the start ran to its end with the window to be shown (ShowMainForm says
  // whether it is); false when another instance took over or a batch ran, ExitStatus then
  // being the process's status. An exception is shown and ends the start.
  bool Startup();
  void ApplyLanguage(TUILanguageId language_id);
  void SetTitle();
  // The stored language, else the system's, among the languages of LanguageMask.
  void ChooseLanguage();
  // Settings files are loaded; outside a batch the files and folders go to OnOpenPaths,
  // in a batch the list and the output panel are prepared and OnBatch converts.
  void ProcessCommandLine(bool batch_mode, const TStringArray& parameters);

  void RegisterOptionDefault(std::string_view name, std::string_view default_text);
  // The main window's options, passed on to the controller.
  int32_t AddOptionGroup(int32_t title_slot, std::string_view name);
  int32_t AddTextOption(int32_t group, int32_t caption_slot, bool is_heading, bool same_row, int32_t indent,
                        int32_t width);
  int32_t AddObjectOption(int32_t group, int32_t caption_slot, TFileListView* target, bool same_row, int32_t indent);
  // The guide's start page lists the texts of slot 786 plus each number.
  void SetGuideTopicSlots(std::initializer_list<int32_t> topics);
  void AddWebLinkLabel(QLabel* label);
  void RegisterOptionsPanel(TOptionsPanel* panel);
  void RegisterFileList(TFileListView* list, std::string_view section);
  void RegisterOutputPanel(TLocalizedOutputPanel* panel, std::string_view section);
  // The list's skip-binary default becomes the option's.
  void SetFileList(TFileListView* list);
  void SetOutputPanel(TOutputPanel* panel) { OutputPanel = panel; }

  // What a second start asks for.
  void BringToFront();
  void OtherInstanceParams(bool batch, const TStringArray& parameters);

  // The program's address of a page piece in the current language and version.
  std::string BuildWebUrl(std::string_view page_piece) const;
  // The options, web and help menus in the window's menu bar (shell_menus.cpp); a menu
  // of that name that is already there is kept.
  void BuildHelpMenu();
  // The options menu's profile items anew: the controller's profiles, or the given names.
  void RebuildProfilesMenu();
  void RebuildProfilesMenu(const TStringArray& profile_names);
  // The tray icon with its menu (tray_icon.cpp); once, and only where there is a tray.
  void CreateTrayIcon();
  void RestoreFromTray();
  void QuitFromTray();

  // The window's placement in its settings section, with the split panels' positions.
  void SaveWindowPlacement(TIniStore& store);
  void RestoreWindowPlacement(const TIniStore& store);
  // Maximised when it does not fit the primary screen.
  void FitWindowToScreen();

 protected:
  // The close hook: every close request of the window passes here first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool RunStartup();
  // False when another instance runs; this start has then handed over and must end.
  bool CheckSingleInstance();
  void WarnAboutFolder();
  void ShowSplashOrStayHidden();
  void SetUpController();
  void SetUpGuide();
  void WireControllerEvents();
  void GetGuidePicture(int32_t language_id, QPixmap& picture) const;
  // The captions of every menu, item and link label of the shell, found by name.
  void CaptionShellComponents();
  void CaptionTray();
  bool TrayStartRequested() const;
  // The close hook's tray step: true when the close became hiding in the tray.
  bool CloseToTrayInstead(QEvent* close_event);
  void HideToTrayWhenMinimised();
  bool IsLinkLabel(const QObject* object) const;
  QMenu* FindMenu(std::string_view name) const;
  QMenu* AddMenu(std::string_view name);
  void BuildOptionsMenu(QMenu& menu);
  void StorageFlagsChanged();
  void SettingsLoaded(const TIniStore& store);
  void SettingsSaved(TIniStore& store);
  // A line for standard error in a batch, else the application's error display.
  void Report(const std::string& message);

  TCommandLine SortedCommandLine(const TStringArray& parameters) const;
  // The program's settings files that can be read as such.
  TStringArray StartupSettingsFiles() const;
  // Writes each reason a batch command line cannot run; true when there is none.
  bool BatchCommandLineRuns();
  void LoadCommandLineSettings(const std::string& file);
  void ReportUnusedParameters(const TStringArray& reasons);
  void RunBatch(const TCommandLine& command_line);

  std::unique_ptr<TBatchReporting> batch_reporting_;
  std::string program_name_;
  std::string settings_extension_;
  bool auto_save_ = false;
  bool portable_ = false;
  bool save_placement_ = true;
  bool close_hook_installed_ = false;
};

#pragma once
// The one place that knows every setting of the program: the controls of the main window
// whose state goes into the settings file, the controller's own storage flags, and the
// settings file itself (where it lives, saving, loading, the load at start).
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/option_items.h"
#include "app/settings/persisted_controls.h"
#include "text/containers/name_value_map.h"
#include "text/settings/ini_store.h"
#include "text/text_types.h"

class TFileListView;
class TLocalizedOutputPanel;
class TOptionsPanel;

// Where SaveSettings writes: a file name in the program folder, one in the per-user
// folder, or a full path.
enum class TSettingsLocation { ProgramFolder = 0, UserFolder = 1, Path = 2 };

// The default settings file: its base name and the settings extension.
inline constexpr std::string_view kDefaultSettingsBaseName = "textconv";
// The section of the storage flags; stored files rely on it and on its keys. The older
// name is still read, never written.
inline constexpr std::string_view kStorageSection = "Storage";
inline constexpr std::string_view kOlderStorageSection = "Settings";
inline constexpr std::string_view kAutoSaveKey = "AutoSave";
inline constexpr std::string_view kPortableKey = "Portable";
inline constexpr std::string_view kRememberLayoutKey = "RememberLayout";

// The object names of the settings page's buttons, by which its two button handlers tell
// them apart.
inline constexpr std::string_view kSaveButtonName = "SaveSettingsButton";
inline constexpr std::string_view kLoadButtonName = "LoadSettingsButton";
inline constexpr std::string_view kSaveProfileButtonName = "SaveProfileButton";
inline constexpr std::string_view kLoadProfileButtonName = "LoadProfileButton";
inline constexpr std::string_view kExportButtonName = "ExportSettingsButton";
inline constexpr std::string_view kImportButtonName = "ImportSettingsButton";

// What the export and import dialogs show.
struct TSettingsFileDialog {
  QWidget* Owner = nullptr;
  bool ForExport = false;
  std::string Title;
  std::string FileName;  // the name offered for an export
  std::string Suffix;    // added to a name typed without it
  std::string Filter;
};
// Qt's own file dialog; the chosen path, empty when cancelled.
std::string RunSettingsFileDialog(const TSettingsFileDialog& request);

class TOptionsController : public QObject {
  Q_OBJECT

 public:
  TOptionsController();
  ~TOptionsController() override;

  // An unattended run: the default settings file is neither read at start nor saved on close.
  bool BatchMode = false;
  // Remember the window's layout (its placement and split panels).
  bool RememberLayout = true;
  // The options window's metrics.
  int32_t LineHeight = 12;
  int32_t RowSpacing = 7;
  int32_t MarginLeft = 12;
  int32_t MarginTop = 16;
  // Integration A: mode 7 (true) or 3, and the flag passed on as it is.
  bool IntegrationModeFlag = false;
  bool IntegrationOptionFlag = false;
  // Lines "name=value" (extension=description) that integration B associates too.
  TStringArray AssociationList;
  // Integration B associates the settings extension first.
  bool IncludeOwnExtension = true;
  // The address the options window's information labels open.
  std::string HelpAddress;
  std::vector<TOptionGroup> Groups;
  std::vector<TOptionItem> Items;
  std::vector<std::unique_ptr<TPersistedControl>> PersistedControls;
  // The options window while it is open.
  QPointer<QWidget> Window;
  // The window the options window belongs to: it closes and goes with it.
  QPointer<QWidget> WindowParent;
  std::string ProgramName;  // names the per-user settings folder
  std::string SettingsExtension;
  std::string DefaultSettingsFile;
  int32_t LanguageId = 0;
  // The languages the languages page offers, bit n for language-menu position n.
  int32_t LanguageMask = 0;
  // The encoding the encodings page offers as default for new conversions.
  TCodePageId DefaultCodePage = 65001;
  bool DefaultBom = false;
  bool AutoSave = false;
  // The options window's encodings page; it also gates the encoding defaults in the file.
  bool ShowEncodingsPage = false;
  bool ShowLanguagesPage = true;
  // The options window's settings page; it also gates the storage flags in the file.
  bool ShowSettingsPage = true;
  // The integration page's four blocks (the page is built when any is set).
  bool IntegrationA = false;
  bool IntegrationC = false;
  bool IntegrationB = false;
  bool IntegrationD = false;
  // Settings live in the program folder instead of the per-user folder.
  bool Portable = false;

  // After a language radio of the languages page became checked and the language is set.
  std::function<void(int32_t language_id)> OnLanguageChanged;
  std::function<void(TCodePageId code_page, bool bom)> OnEncodingDefaultsChanged;
  std::function<void()> OnStorageFlagsChanged;
  // After a profile was saved, and after the per-user settings were deleted.
  std::function<void()> OnProfilesChanged;
  // An item's value changed in the options window (a choice: its group's index and values).
  std::function<void(int32_t index, const std::string& text, int32_t value)> OnOptionChanged;
  std::function<void(int32_t index)> OnOptionButton;
  // At the end of ResetToDefaults.
  std::function<void()> OnReset;
  // Inside a load, after the controls and the controller's own keys were read.
  std::function<void(const TIniStore& store)> OnSettingsLoaded;
  // Inside a save, after the controls and the controller's own keys were written and
  // before the file is.
  std::function<void(TIniStore& store)> OnSettingsSaved;
  // Where the controller reports what the user must learn of (a file that cannot be read,
  // a save that failed); the application's error display unless replaced.
  std::function<void(const std::string& message)> Report;
  // Asks for the path of an export or an import.
  std::function<std::string(const TSettingsFileDialog& request)> ChooseFile = RunSettingsFileDialog;

  // Registration; each returns the new element's index.
  int32_t AddGroup(int32_t title_slot, std::string_view section_name);
  // Kind is left to the caller, which sets it at once.
  int32_t AddOption(int32_t group, int32_t caption_slot, bool persist, std::string_view key, int32_t default_value,
                    std::string_view default_text, bool same_row, int32_t indent, int32_t width);
  int32_t AddTextOption(int32_t group, int32_t caption_slot, bool is_heading, bool same_row, int32_t indent,
                        int32_t width);
  int32_t AddObjectOption(int32_t group, int32_t caption_slot, TFileListView* target, bool same_row, int32_t indent);
  // A choice of a choice group (kind 13 under `parent`, kind 12), storing choice_text there.
  int32_t AddChoice(int32_t parent, int32_t caption_slot, std::string_view choice_text, bool same_row,
                    int32_t indent);
  int32_t RegisterControl(QWidget* control, TPersistedControlType type, std::string_view section,
                          std::string_view key, int32_t default_state = 0, std::string_view default_text = {});
  int32_t RegisterOptionsPanel(TOptionsPanel* panel);
  int32_t RegisterFileList(TFileListView* list, std::string_view section);
  int32_t RegisterOutputPanel(TLocalizedOutputPanel* panel, std::string_view section);

  int32_t GroupCount() const { return static_cast<int32_t>(Groups.size()); }
  bool IsItem(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(Items.size()); }
  // False outside the groups.
  bool GroupFlag(int32_t index) const;
  // The group's title; `text` unchanged outside the groups.
  void GroupTitle(int32_t index, std::string& text) const;

  // Each raises OnStorageFlagsChanged only when the value changes.
  void SetAutoSave(bool value);
  void SetPortable(bool value);
  void SetRememberLayout(bool value);
  // Also names the default settings file after it.
  void SetSettingsExtension(std::string_view extension);

  void SetAssociationList(const TStringArray& lines) { AssociationList = lines; }
  // What integration B associates: the settings extension first (when included), then
  // the association lines that hold a name before their "=".
  TNameValueMap IntegrationAssociations() const;
  void ResetEncodingDefaults();

  // Fills the language table anew when the language changes, and re-captions the open
  // options window (only its active page is laid out anew).
  void ApplyLanguage(int32_t language_id);
  // Builds the window when it is not open, shows it and selects the page: 7000 to 7003 a
  // fixed page, any other id the group page of that index.
  void ShowOptionsWindow(int32_t page_id);
  // The two link texts of every persisted options panel's note rows.
  void SetPanelLinks(const std::string& address, const std::string& target);
  // Every persisted control re-reads its texts.
  void ApplyLanguageToControls(int32_t language_id);
  // The persisted options panels get their row controls.
  void BuildPanelRows();
  // The split panels' positions, which the shell saves and loads with the window's placement.
  void SaveControlLayout(TIniStore& store) const;
  void LoadControlLayout(const TIniStore& store);

  // Every item, persisted control and the encoding defaults back to their defaults, the
  // open window updated, then OnReset.
  void ResetToDefaults();
  void ResetOption(int32_t index);
  // The open window's controls show the registry's values (after a load or a reset).
  void UpdateWindowControls();
  void UpdateOptionControl(int32_t index, bool notify);
  // Every item control of the window reports here; a user's change only.
  void OptionControlChanged(QWidget* sender);
  // The item buttons and character flags of the window; each learns its item from the
  // sender's tag.
  void EditTextClick(QWidget* sender);
  void OptionButtonClick(QWidget* sender);
  void ResetItemsClick(QWidget* sender);
  void ColumnsButtonClick(QWidget* sender);
  void CharFlagClick(QWidget* sender);

  // The write's result; the message (slot 140 or 115) only when asked for.
  bool SaveSettings(TSettingsLocation location, const std::string& file_name, bool show_message = false);
  // A name with "/" is a path; a bare name is looked for in the program folder, then in the
  // per-user folder, as given and then with the settings extension (a profile's name). True
  // when a file was found and read. A file that is there but cannot be read gives false
  // and LastLoadProblem. A part of the file whose reading fails is reported (the first
  // failure only) and keeps no other part from being read; the file counts as read.
  // The message (slot 141, else 685 for the default file or 116) only when asked for.
  bool LoadSettings(const std::string& name, bool show_message = false);
  const std::string& LastLoadProblem() const { return last_load_problem_; }
  // The default file (not in a batch), then each settings file of the command line in
  // order (absolute paths; a later file overrides an earlier one); the last load's result.
  // A default file that cannot be read is reported and is then never saved over.
  bool LoadStartupSettings(const TStringArray& command_line_settings_files);
  // On every close request: the default file is saved when auto-save is on, outside a batch.
  // A failed save is reported.
  void AutoSaveOnClose();
  // The folder the default file is saved to.
  TSettingsLocation SaveLocation() const;

  // Profiles: the settings files beside the default file, found in the per-user folder,
  // then the program folder. Full paths, sorted; the default file is never among them.
  TStringArray FindProfileFiles(bool include_app_folder, bool include_user_folder) const;
  // Their names without folder and extension, sorted ignoring case; exact duplicates once.
  TStringArray ProfileNames(bool include_app_folder, bool include_user_folder) const;

  // The settings page's commands.
  void SaveButtonClick(const QObject* sender);
  void LoadButtonClick(const QObject* sender);
  void StoreLanguage();
  void DeleteUserSettingsClick();

 private:
  // How far a load got: one that failed in a part still read the others.
  enum class TLoadOutcome { NotFound, Unreadable, ReadInPart, Read };

  void SaveControls(TIniStore& store) const;
  void SaveEncodingDefaults(TIniStore& store) const;
  void LoadEncodingDefaults(const TIniStore& store);
  void SaveStorageFlags(TIniStore& store) const;
  void LoadStorageFlags(const TIniStore& store);
  bool WriteStore(const TIniStore& store, TSettingsLocation location, const std::string& file_name) const;
  // Every part of the file on its own; the first part that failed says why in `problem`.
  TLoadOutcome ReadSettingsFile(const std::string& name, std::string& problem);
  void ReadSettingsParts(const TIniStore& store, std::string& problem);
  // Keeps a default file that was not read whole from auto-save.
  void NoteDefaultFileLoad(TLoadOutcome outcome);
  void SaveProfileClick();
  void LoadProfileClick();
  // The export (or import) file the user picks; empty when none.
  std::string ChooseSettingsFile(bool for_export) const;
  void ReportProblem(const std::string& message) const;
  void SetStorageFlag(bool& flag, bool value);
  // The item the sender shows, else null.
  TOptionItem* ItemOf(const QObject* sender);
  void ShowItemValue(const TOptionItem& item) const;
  void ShowFixedPageValues() const;
  // The character flags that edit the item's text follow its new text.
  void ShowCharFlagsOf(int32_t index) const;

  std::string last_load_problem_;
  // The default file is there but could not be read: writing over it would lose it.
  bool keep_default_file_ = false;
};

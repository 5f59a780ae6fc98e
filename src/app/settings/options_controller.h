#pragma once
// The one place that knows every setting of the program: the controls of the main window
// whose state goes into the settings file, the controller's own storage flags, and the
// settings file itself (where it lives, saving, loading, the load at start).
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/persisted_controls.h"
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

class TOptionsController {
 public:
  TOptionsController();

  // An unattended run: the default settings file is neither read at start nor saved on close.
  bool BatchMode = false;
  // Remember the window's layout (its placement and split panels).
  bool RememberLayout = true;
  std::vector<std::unique_ptr<TPersistedControl>> PersistedControls;
  std::string ProgramName;  // names the per-user settings folder
  std::string SettingsExtension;
  std::string DefaultSettingsFile;
  int32_t LanguageId = 0;
  bool AutoSave = false;
  // The options window's settings page; it also gates the storage flags in the file.
  bool ShowSettingsPage = true;
  // Settings live in the program folder instead of the per-user folder.
  bool Portable = false;

  std::function<void()> OnStorageFlagsChanged;
  // Inside a load, after the controls and the controller's own keys were read.
  std::function<void(const TIniStore& store)> OnSettingsLoaded;
  // Inside a save, after the controls and the controller's own keys were written and
  // before the file is.
  std::function<void(TIniStore& store)> OnSettingsSaved;
  // Where the controller reports what the user must learn of (a file that cannot be read,
  // a save that failed); the application's error display unless replaced.
  std::function<void(const std::string& message)> Report;

  int32_t RegisterControl(QWidget* control, TPersistedControlType type, std::string_view section,
                          std::string_view key);
  int32_t RegisterOptionsPanel(TOptionsPanel* panel);
  int32_t RegisterFileList(TFileListView* list, std::string_view section);
  int32_t RegisterOutputPanel(TLocalizedOutputPanel* panel, std::string_view section);

  // Each raises OnStorageFlagsChanged only when the value changes.
  void SetAutoSave(bool value);
  void SetPortable(bool value);
  void SetRememberLayout(bool value);
  // Also names the default settings file after it.
  void SetSettingsExtension(std::string_view extension);

  // Fills the language table anew when the language changes.
  void ApplyLanguage(int32_t language_id);
  // Every persisted control re-reads its texts.
  void ApplyLanguageToControls(int32_t language_id);
  // The persisted options panels get their row controls.
  void BuildPanelRows();
  // The split panels' positions, which the shell saves and loads with the window's placement.
  void SaveControlLayout(TIniStore& store) const;
  void LoadControlLayout(const TIniStore& store);

  // The write's result.
  bool SaveSettings(TSettingsLocation location, const std::string& file_name);
  // A name with "/" is a path; a bare name is looked for in the program folder, then in the
  // per-user folder, as given and then with the settings extension (a profile's name). True
  // when a file was found and read. A file that is there but cannot be read gives false
  // and LastLoadProblem.
  bool LoadSettings(const std::string& name);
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

 private:
  void SaveControls(TIniStore& store) const;
  void LoadControls(const TIniStore& store);
  void SaveStorageFlags(TIniStore& store) const;
  void LoadStorageFlags(const TIniStore& store);
  void ReportProblem(const std::string& message) const;
  void SetStorageFlag(bool& flag, bool value);

  std::string last_load_problem_;
  // The default file is there but could not be read: writing over it would lose it.
  bool keep_default_file_ = false;
};

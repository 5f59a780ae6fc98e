// Profiles, export and import, the stored language and deleting the per-user settings.
#include "app/settings/options_controller.h"

#include <QApplication>
#include <QFileDialog>

#include <filesystem>
#include <optional>

#include "app/settings/profile_names.h"
#include "app/settings/settings_locations.h"
#include "app/settings/settings_messages.h"
#include "app/startup/stored_language.h"
#include "controls/dialogs/input_dialog.h"
#include "controls/support/qt_text.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "text/strings/file_paths.h"
#include "text/strings/string_sort.h"

namespace {

// Numbers of interface texts, as UIText takes them; a changed number shows a different text.
constexpr int32_t kOptionsSlot = 11;
constexpr int32_t kCancelSlot = 154;
constexpr int32_t kSaveSlot = 157;
constexpr int32_t kLoadSlot = 174;
constexpr int32_t kFolderDeletedSlot = 137;
constexpr int32_t kFolderNotDeletedSlot = 138;
constexpr int32_t kExportTitleSlot = 476;
constexpr int32_t kImportTitleSlot = 477;
constexpr int32_t kSaveProfileTitleSlot = 681;
constexpr int32_t kSaveProfilePromptSlot = 682;
constexpr int32_t kLoadProfileTitleSlot = 683;
constexpr int32_t kLoadProfilePromptSlot = 684;

// The profiles directly in the folder; a folder that cannot be listed holds none.
void AddProfileFilesIn(const std::string& folder, std::string_view extension, std::string_view default_file,
                       TStringArray& files) {
  // The error_code forms keep a folder that cannot be read from throwing. The folder must end with
  // "/", since file names are appended to it directly.
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return;
  // Each increment sets the error anew, so an entry whose type cannot be read is merely skipped,
  // while a failed step ends the loop and keeps the files found so far.
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (entry->is_regular_file(error) && IsProfileFileName(name, extension, default_file))
      files.push_back(folder + name);
  }
}

bool NameIs(const QObject* sender, std::string_view name) {
  // Buttons are told apart by object name, so a button whose name is changed in the form no longer
  // matches. A null sender matches none.
  return sender != nullptr && sender->objectName() == ToQString(name);
}

std::string WithExtension(const std::string& name, const std::string& extension) {
  return name + kExtensionSeparator + extension;
}

}  // namespace

// Gives full paths, so a profile that lies in both folders appears twice here; ProfileNames
// reduces the paths to names and merges the two.
TStringArray TOptionsController::FindProfileFiles(bool include_app_folder, bool include_user_folder) const {
  TStringArray files;
  if (include_user_folder && !ProgramName.empty())
    AddProfileFilesIn(UserConfigFolder(ProgramName), SettingsExtension, DefaultSettingsFile, files);
  if (include_app_folder) AddProfileFilesIn(ProgramFolder(), SettingsExtension, DefaultSettingsFile, files);
  // Directory iteration has no fixed order, so the list is sorted to come out the same each time.
  SortStrings(files);
  return files;
}

TStringArray TOptionsController::ProfileNames(bool include_app_folder, bool include_user_folder) const {
  return ProfileNamesOf(FindProfileFiles(include_app_folder, include_user_folder));
}

std::string RunSettingsFileDialog(const TSettingsFileDialog& request) {
  QFileDialog dialog(request.Owner, ToQString(request.Title));
  dialog.setAcceptMode(request.ForExport ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.ForExport ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt appends this suffix to a typed name that has none: with "tcsettings", "office" becomes
  // "office.tcsettings".
  dialog.setDefaultSuffix(ToQString(request.Suffix));
  dialog.setNameFilter(ToQString(request.Filter));
  if (!request.FileName.empty()) dialog.selectFile(ToQString(request.FileName));
  // A cancelled dialog gives an empty path, which the button handlers take as nothing to do.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return PathFromQString(dialog.selectedFiles().constFirst());
}

std::string TOptionsController::ChooseSettingsFile(bool for_export) const {
  TSettingsFileDialog request;
  request.Owner = Window ? Window.data() : QApplication::activeWindow();
  request.ForExport = for_export;
  request.Title = UIText(for_export ? kExportTitleSlot : kImportTitleSlot);
  if (for_export) request.FileName = UIText(kOptionsSlot);
  request.Suffix = SettingsExtension;
  // The filter ends in a pattern such as "(*.tcsettings)"; Qt takes the part in parentheses as the
  // pattern and shows the whole as the label.
  request.Filter =
      ProgramName + lang::kJoinText + UIText(kOptionsSlot) + " (*" + kExtensionSeparator + SettingsExtension + ")";
  // The dialog is reached through a callback, so it can be replaced. With none set, the result is
  // the same as for a cancelled dialog.
  return ChooseFile ? ChooseFile(request) : std::string();
}

void TOptionsController::SaveProfileClick() {
  const std::optional<std::string> typed =
      dialogs::InputText(UIText(kSaveProfileTitleSlot), UIText(kSaveProfilePromptSlot), UIText(kSaveSlot),
                         UIText(kCancelSlot), {}, false);
  // No value ends the command without a message, while an empty text goes on and is refused below
  // with an error.
  if (!typed) return;
  const std::optional<std::string> name = AcceptedProfileName(*typed, kDefaultSettingsBaseName);
  if (!name) {
    // Only a plain name stays in the settings folder and leaves the default file alone.
    ShowSettingsError(kSettingsNotSavedSlot, "\"" + *typed + "\"");
    return;
  }
  // The callback runs only after a save that succeeded, as only then can the list of profiles have
  // changed.
  if (SaveSettings(SaveLocation(), WithExtension(*name, SettingsExtension), true) && OnProfilesChanged)
    OnProfilesChanged();
}

void TOptionsController::LoadProfileClick() {
  const TStringArray names = ProfileNames(true, true);
  if (names.empty()) {
    ShowSettingsError(kNoProfileSlot);
    return;
  }
  const std::optional<std::string> choice =
      dialogs::InputChoice(UIText(kLoadProfileTitleSlot), UIText(kLoadProfilePromptSlot), UIText(kLoadSlot),
                           UIText(kCancelSlot), {}, names);
  // Only the file name is passed on, not its folder. A name found in both folders was listed once,
  // so LoadSettings settles which of the two files is read.
  if (choice && !choice->empty()) LoadSettings(WithExtension(*choice, SettingsExtension), true);
}

// The default file and the profiles go to SaveLocation(), while an export goes to the very path
// chosen in the dialog. A sender with another name does nothing.
void TOptionsController::SaveButtonClick(const QObject* sender) {
  if (NameIs(sender, kSaveButtonName)) {
    SaveSettings(SaveLocation(), DefaultSettingsFile, true);
  } else if (NameIs(sender, kSaveProfileButtonName)) {
    SaveProfileClick();
  } else if (NameIs(sender, kExportButtonName)) {
    if (const std::string file = ChooseSettingsFile(true); !file.empty())
      SaveSettings(TSettingsLocation::Path, file, true);
  }
}

void TOptionsController::LoadButtonClick(const QObject* sender) {
  if (NameIs(sender, kLoadButtonName)) {
    LoadSettings(DefaultSettingsFile, true);
  } else if (NameIs(sender, kLoadProfileButtonName)) {
    LoadProfileClick();
  } else if (NameIs(sender, kImportButtonName)) {
    // An import passes the chosen path, where the other two buttons pass a bare file name, so
    // LoadSettings has to take both.
    if (const std::string file = ChooseSettingsFile(false); !file.empty()) LoadSettings(file, true);
  }
}

void TOptionsController::StoreLanguage() {
  // The language is stored by its code, not its number, and without saving the other options.
  ShowSettingsOutcome(SaveStoredLanguage(ProgramName, LanguageCode(LanguageId), Portable), kSettingsSavedSlot,
                      kSettingsNotSavedSlot);
}

void TOptionsController::DeleteUserSettingsClick() {
  const bool deleted = DeleteUserConfigFolder(ProgramName);
  ShowSettingsOutcome(deleted, kFolderDeletedSlot, kFolderNotDeletedSlot);
  // Profiles may have been in the deleted folder, so their list is out of date. This also runs
  // when the folder never existed, since that counts as deleted.
  if (deleted && OnProfilesChanged) OnProfilesChanged();
}

/*
 * Runs the program's start and afterwards keeps the options controller, the guide, the menus and
 * the tray icon in step with the main window. The program sets its options, groups and panels
 * first and then calls Startup, which settles batch mode, a running instance and the language
 * before it loads settings and handles the command line. Later changes come back through the
 * controller's callbacks and the window's events. Startup returns false after a batch, a refused
 * command line or a handover to another instance, with the result in ExitStatus.
 */
#include "app/startup/app_shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <thread>

#include "app/command_line/batch_options.h"
#include "app/command_line/command_line_parameters.h"
#include "app/command_line/command_line_switches.h"
#include "app/command_line/unattended_batch.h"
#include "app/conversion/batch_exit_status.h"
#include "app/conversion/batch_reporting.h"
#include "app/settings/language_variant.h"
#include "app/settings/settings_extension.h"
#include "app/settings/settings_file_check.h"
#include "app/shell/version_date.h"
#include "app/shell/web_address.h"
#include "app/startup/application.h"
#include "app/startup/single_instance.h"
#include "app/startup/start_language.h"
#include "app/startup/stored_language.h"
#include "app/startup/system_language.h"
#include "app/window/window_placement.h"
#include "app/window/window_screens.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/toast_form.h"
#include "filelist/widgets/file_list_view.h"
#include "text/strings/file_paths.h"
#include "text/strings/program_info.h"
#include "text/strings/value_text.h"

namespace {

constexpr int kWarningSlot = 3;
constexpr int kTemporaryFolderSlot = 718;
constexpr std::string_view kSkipBinaryOption = "skipbinary";
// The guide lists the texts of this slot plus each topic number.
constexpr int32_t kFirstTopicSlot = 786;

bool HasAnyBatchSwitch() { return HasCmdLineSwitch(kBatchSwitch) || HasCmdLineSwitch(kBatchSwitchShort); }

// German has a picture of its own where one is given.
const QPixmap& PictureFor(TUILanguageId language_id, const QPixmap& common, const QPixmap& german) {
  return language_id == kGermanLanguageId && !german.isNull() ? german : common;
}

}  // namespace

// The window becomes the QObject parent and so deletes the shell along with its other children.
// Whether a tray exists is kept as a function, so it is asked at each use and not once here.
TAppShell::TAppShell(QWidget* owner_form)
    : QObject(owner_form),
      OwnerForm(owner_form),
      FirstYear(kFirstYear),
      VersionDate(kVersionDate),
      Controller(std::make_unique<TOptionsController>()),
      Guide(std::make_unique<TGuideComponent>()),
      TrayAvailable([] { return QSystemTrayIcon::isSystemTrayAvailable(); }) {
  WireControllerEvents();
  Guide->OnGetPicture = [this](int32_t language_id, QPixmap& picture) { GetGuidePicture(language_id, picture); };
  Controller->WindowParent = OwnerForm;
  Guide->WindowParent = OwnerForm;
  SetProgramName(kProgramName);
  SetSettingsExtension(kSettingsExtension);
  OptionMap = OptionDefaults(ShellOptions());
  SetLanguage(0);
}

// The guard goes before the controller: its socket closes with the window still there.
TAppShell::~TAppShell() {
  Instance.reset();
  if (OwnerForm && close_hook_installed_) OwnerForm->removeEventFilter(this);
}

// Where the shell keeps state of its own, it updates that first and calls the program's handler
// second, so the handler sees the new values. The handlers are tested when the event comes, so
// they may be set after construction.
void TAppShell::WireControllerEvents() {
  Controller->OnLanguageChanged = [this](int32_t language_id) {
    ApplyLanguage(language_id);
    if (OnLanguageChanged) OnLanguageChanged(language_id);
  };
  Controller->OnEncodingDefaultsChanged = [this](TCodePageId code_page, bool bom) {
    DefaultCodePage = code_page;
    DefaultWithBom = bom;
    if (OnEncodingDefaultsChanged) OnEncodingDefaultsChanged(code_page, bom);
  };
  Controller->OnStorageFlagsChanged = [this] { StorageFlagsChanged(); };
  Controller->OnProfilesChanged = [this] { RebuildProfilesMenu(); };
  Controller->OnOptionChanged = [this](int32_t index, const std::string& text, int32_t value) {
    if (OnTextOptionChanged) OnTextOptionChanged(index, text, value);
  };
  Controller->OnSettingsLoaded = [this](const TIniStore& store) { SettingsLoaded(store); };
  Controller->OnSettingsSaved = [this](TIniStore& store) { SettingsSaved(store); };
  Controller->OnReset = [this] {
    if (OnDefaultsReset) OnDefaultsReset();
  };
  Controller->OnOptionButton = [this](int32_t index) {
    if (OnOptionButton) OnOptionButton(index);
  };
  Controller->Report = [this](const std::string& message) { Report(message); };
}

// The storage flags live both here and in the controller. The setters write both sides;
// StorageFlagsChanged copies back what the controller changed by itself.
void TAppShell::SetAutoSave(bool value) {
  auto_save_ = value;
  Controller->SetAutoSave(value);
}

void TAppShell::SetPortable(bool value) {
  portable_ = value;
  Controller->SetPortable(value);
}

void TAppShell::SetSavePlacement(bool value) {
  save_placement_ = value;
  Controller->SetRememberLayout(value);
}

void TAppShell::SetProgramName(std::string_view name) {
  program_name_ = name;
  Controller->ProgramName = program_name_;
}

void TAppShell::SetSettingsExtension(std::string_view extension) {
  settings_extension_ = extension;
  Controller->SetSettingsExtension(extension);
}

// The command line is sorted with OptionMap, so a default has to be registered before Startup to
// count for the program's own parameters.
void TAppShell::RegisterOptionDefault(std::string_view name, std::string_view default_text) {
  OptionMap.SetValue(name, default_text);
}

int32_t TAppShell::AddOptionGroup(int32_t title_slot, std::string_view name) {
  return Controller->AddGroup(title_slot, name);
}

int32_t TAppShell::AddTextOption(int32_t group, int32_t caption_slot, bool is_heading, bool same_row, int32_t indent,
                                 int32_t width) {
  return Controller->AddTextOption(group, caption_slot, is_heading, same_row, indent, width);
}

int32_t TAppShell::AddObjectOption(int32_t group, int32_t caption_slot, TFileListView* target, bool same_row,
                                   int32_t indent) {
  return Controller->AddObjectOption(group, caption_slot, target, same_row, indent);
}

// Replaces the earlier list. Topic 2, for example, becomes slot 788.
void TAppShell::SetGuideTopicSlots(std::initializer_list<int32_t> topics) {
  Guide->TopicSlots.clear();
  for (const int32_t topic : topics) Guide->TopicSlots.push_back(kFirstTopicSlot + topic);
}

// The label gets its text only in the next language pass, and its clicks arrive in eventFilter.
void TAppShell::AddWebLinkLabel(QLabel* label) {
  if (label == nullptr) return;
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(this);
  LinkLabels.emplace_back(label);
}

void TAppShell::RegisterOptionsPanel(TOptionsPanel* panel) {
  Controller->RegisterOptionsPanel(panel);
  Controller->SetPanelLinks(BuildWebUrl(kPanelPagePiece), std::string(kSiteLinkText));
}

void TAppShell::RegisterFileList(TFileListView* list, std::string_view section) {
  Controller->RegisterFileList(list, section);
}

void TAppShell::RegisterOutputPanel(TLocalizedOutputPanel* panel, std::string_view section) {
  Controller->RegisterOutputPanel(panel, section);
}

void TAppShell::SetFileList(TFileListView* list) {
  FileList = list;
  // The list's own setting becomes the option's default; a null list leaves the earlier default in
  // place.
  if (list != nullptr) RegisterOptionDefault(kSkipBinaryOption, BoolToText(list->Settings().SkipBinaryDefault));
}

// With a window, a failed start is reported and still counts as started, so the user keeps the
// window. A batch has nobody to go on with and ends as failed. RunStartup sets BatchMode first, so
// it can be relied on here.
bool TAppShell::Startup() {
  try {
    return RunStartup();
  } catch (const std::exception& error) {
    Report(error.what());
    if (!BatchMode) return true;
    ExitStatus = kExitFailed;
    return false;
  }
}

bool TAppShell::RunStartup() {
  BatchMode = AllowBatchSwitches && HasAnyBatchSwitch();
  Controller->BatchMode = BatchMode;
  if (BatchMode) {
    // Made before anything can go wrong, because Report writes to it when it exists and would
    // otherwise show a message to a user who may not be there.
    batch_reporting_ = std::make_unique<TBatchReporting>();
    // Before anything reads a settings file or converts: a run that would ignore a
    // parameter does not start.
    if (!BatchCommandLineRuns()) {
      ExitStatus = kExitUsage;
      return false;
    }
  }
  if (OwnerForm) {
    OwnerForm->installEventFilter(this);
    close_hook_installed_ = true;
  }
  // A batch never hands over: it converts what it was given.
  if (!MultipleInstances && !BatchMode && !CheckSingleInstance()) return false;
  // The language comes before the folder warning, whose texts are read from the language's slots.
  ChooseLanguage();
  SetTitle();
  WarnAboutFolder();
  ShowSplashOrStayHidden();
  // Settings are loaded in here, so they stand before the command line's files are opened or
  // converted.
  SetUpController();
  SetUpGuide();
  const TStringArray parameters = ProgramParameters();
  if (!parameters.empty()) ProcessCommandLine(BatchMode, parameters);
  // A batch ends here with the ExitStatus that RunBatch set; menus, tray and window size are for
  // window runs only.
  if (BatchMode) return false;
  BuildHelpMenu();
  RebuildProfilesMenu();
  if (MinimizeToTray || CloseToTray || AllowTraySwitch || TrayAlwaysVisible) CreateTrayIcon();
  if (FitToScreen) FitWindowToScreen();
  // Applied a second time because the menus built above have no captions until this pass.
  ApplyLanguage(LanguageId);
  return true;
}

// Returns false when another instance runs and the start should end. ExitStatus then tells whether
// the parameters reached that instance.
bool TAppShell::CheckSingleInstance() {
  // The pause must come before the check, or the instance that is just ending would still be
  // found.
  if (HasCmdLineSwitch(kWaitSwitch)) std::this_thread::sleep_for(std::chrono::milliseconds(kStartDelayMs));
  Instance = std::make_unique<TSingleInstance>(AppId);
  Instance->SendParams = true;
  Instance->SendActivate = true;
  Instance->SuppressOnBatch = true;
  if (Instance->CheckRunning()) {
    OtherInstanceFound = true;
    ShowMainForm = false;
    ExitStatus = Instance->HandedOver() ? kExitSucceeded : kExitFailed;
    if (!Instance->HandedOver()) WriteErrorLine(std::string(kDiagnosticPrefix) + Instance->ErrorText());
    return false;
  }
  // An error without another instance found is only written out; the start goes on.
  if (!Instance->ErrorText().empty()) WriteErrorLine(std::string(kDiagnosticPrefix) + Instance->ErrorText());
  Instance->OnActivate = [this](TSingleInstance&) { BringToFront(); };
  Instance->OnParams = [this](TSingleInstance&, bool batch, const TStringArray& parameters) {
    OtherInstanceParams(batch, parameters);
  };
  return true;
}

// Combines the stored language code with the system's language and lets LanguageMask limit the
// choice. A problem with the stored code is reported but does not stop the start.
void TAppShell::ChooseLanguage() {
  const TStoredLanguage stored = ReadStoredLanguage(program_name_);
  if (!stored.Problem.empty()) Report(stored.Problem);
  ApplyLanguage(StartLanguageId(StartLanguageTexts(stored.Code, SystemLanguage()), LanguageMask));
}

void TAppShell::SetTitle() {
  const QString title = QString::fromUtf8(kWindowTitle.data(), static_cast<qsizetype>(kWindowTitle.size()));
  QApplication::setApplicationDisplayName(title);
  if (OwnerForm) OwnerForm->setWindowTitle(title);
}

void TAppShell::WarnAboutFolder() {
  if (!WarnOnFolder || !AppFolderEndsWith()) return;
  // A message box would hold up a batch until someone closed it, so a batch gets the text as an
  // error line. Either way the start continues.
  if (BatchMode) {
    WriteErrorLine(std::string(kDiagnosticPrefix) + UIText(kTemporaryFolderSlot));
    return;
  }
  QMessageBox::warning(OwnerForm, ToQString(UIText(kWarningSlot)),
                       ToQString(UIText(kTemporaryFolderSlot)));
}

void TAppShell::ShowSplashOrStayHidden() {
  // Without a tray a tray start shows the window: nothing else would bring it back.
  const bool hidden =
      (AllowHiddenSwitch && HasCmdLineSwitch(kHiddenSwitch)) || TrayStartRequested() || BatchMode;
  if (hidden) {
    ShowMainForm = false;
    return;
  }
  const QPixmap& picture = PictureFor(LanguageId, SplashPicture, SplashPicture1);
  if (ShowSplash && !picture.isNull()) ShowToast(picture, SplashTime);
}

void TAppShell::SetUpController() {
  Controller->ApplyLanguage(LanguageId);
  Controller->LanguageMask = LanguageMask;
  Controller->ShowEncodingsPage = OptionPages.Encodings;
  Controller->ShowLanguagesPage = OptionPages.Languages;
  Controller->ShowSettingsPage = OptionPages.Settings;
  // The array's second place belongs to C and its third to B, the same order in which
  // BuildOptionsMenu unpacks it.
  Controller->IntegrationA = IntegrationButtons[0];
  Controller->IntegrationC = IntegrationButtons[1];
  Controller->IntegrationB = IntegrationButtons[2];
  Controller->IntegrationD = IntegrationButtons[3];
  // The program name and the settings extension went over with their setters.
  Controller->HelpAddress = BuildWebUrl(kHelpPagePiece);
  Controller->DefaultCodePage = DefaultCodePage;
  Controller->DefaultBom = DefaultWithBom;
  Controller->IntegrationModeFlag = AllowTraySwitch;
  Controller->IntegrationOptionFlag = IntegrationOption;
  Controller->SetAssociationList(AssociationList);
  // Comes after the flags and defaults above, so that setting them cannot overwrite what the files
  // bring. The panel rows follow once the settings are in.
  Controller->LoadStartupSettings(StartupSettingsFiles());
  Controller->BuildPanelRows();
}

// A date of "2026-12-27" gives the year "2026" and the date text "26.12.27".
void TAppShell::SetUpGuide() {
  Guide->ApplyLanguage(LanguageId);
  Guide->LatestYear = VersionYear(VersionDate);
  Guide->FirstYear = FirstYear;
  Guide->ApplicationId = AppId;
  Guide->WebAddress = BuildWebUrl(kGuidePagePiece);
  Guide->DateText = DottedVersion(VersionDate);
  Guide->SetExtraLines(GuideLines);
}

// Leaves the caller's picture untouched when the shell has none to offer.
void TAppShell::GetGuidePicture(int32_t language_id, QPixmap& picture) const {
  const QPixmap& chosen = PictureFor(language_id, GuidePicture, GuidePicture1);
  if (!chosen.isNull()) picture = chosen;
}

std::string TAppShell::BuildWebUrl(std::string_view page_piece) const {
  return ::BuildWebUrl(AppId, page_piece, LanguageId, CompactVersion(VersionDate));
}

void TAppShell::ApplyLanguage(TUILanguageId language_id) {
  // Set before anything else, because the addresses built below contain the language's tag. For
  // the same reason the panel, help and guide addresses are all built again on each change.
  LanguageId = language_id;
  Controller->SetPanelLinks(BuildWebUrl(kPanelPagePiece), std::string(kSiteLinkText));
  Controller->ApplyLanguage(language_id);
  Controller->ApplyLanguageToControls(language_id);
  Controller->HelpAddress = BuildWebUrl(kHelpPagePiece);
  Guide->ApplyLanguage(language_id);
  Guide->WebAddress = BuildWebUrl(kGuidePagePiece);
  if (!TitleText.empty()) SetTitle();
  if (OwnerForm) CaptionShellComponents();
}

// Reads the controller's fields without going through the shell's setters, which would send the
// same values back to it.
void TAppShell::StorageFlagsChanged() {
  portable_ = Controller->Portable;
  save_placement_ = Controller->RememberLayout;
  auto_save_ = Controller->AutoSave;
}

void TAppShell::SettingsLoaded(const TIniStore& store) {
  // The controller read its flags past its setters.
  StorageFlagsChanged();
  // Uses the flag just copied from the controller, so the loaded file itself decides whether its
  // placement is applied.
  if (save_placement_) RestoreWindowPlacement(store);
  if (OnSettingsLoaded) OnSettingsLoaded(store);
}

void TAppShell::SettingsSaved(TIniStore& store) {
  if (save_placement_) SaveWindowPlacement(store);
  if (OnSettingsSaved) OnSettingsSaved(store);
}

bool TAppShell::eventFilter(QObject* watched, QEvent* event) {
  // Every close request saves, also one the window itself then refuses or that hides it
  // in the tray; the window's own close handling comes afterwards.
  if (watched == OwnerForm && event->type() == QEvent::Close) {
    Controller->AutoSaveOnClose();
    // True keeps the close event from the window, which by now is hidden and stays alive behind
    // the tray icon.
    if (CloseToTrayInstead(event)) return true;
  }
  if (watched == OwnerForm && event->type() == QEvent::WindowStateChange) HideToTrayWhenMinimised();
  // Only releases of the left button count, and the event still goes on to the label. The check
  // for a link label is needed because this filter also sees the window's own events.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      IsLinkLabel(watched))
    OpenWebPage();
  return QObject::eventFilter(watched, event);
}

bool TAppShell::IsLinkLabel(const QObject* object) const {
  return std::any_of(LinkLabels.begin(), LinkLabels.end(),
                     [object](const QPointer<QLabel>& label) { return label == object; });
}

// A maximised window comes back maximised; one hidden in the tray takes the icon's place.
void TAppShell::BringToFront() {
  if (!OwnerForm || BatchMode) return;
  // Read before show(), after which the window would no longer count as hidden and the tray icon
  // would stay.
  const bool hidden = !OwnerForm->isVisible();
  // Only the minimised bit is cleared, so a window that is both minimised and maximised keeps the
  // maximised bit.
  if (hidden || OwnerForm->isMinimized())
    OwnerForm->setWindowState(OwnerForm->windowState() & ~Qt::WindowMinimized);
  OwnerForm->show();
  OwnerForm->raise();
  OwnerForm->activateWindow();
  if (hidden && TrayIcon && !TrayAlwaysVisible) TrayIcon->hide();
}

// The other start's batch flag counts only if this program allows batch switches itself.
void TAppShell::OtherInstanceParams(bool batch, const TStringArray& parameters) {
  if (OnOtherInstance) OnOtherInstance(batch && AllowBatchSwitches, parameters);
}

// A batch writes to its error output, a window run shows the message. With neither a batch nor an
// application object the message is dropped.
void TAppShell::Report(const std::string& message) {
  if (batch_reporting_) {
    batch_reporting_->WriteError(message);
  } else if (TApplication* application = TApplication::Instance()) {
    application->ShowError(message);
  }
}

// The start-up checks, the settings files and the command line itself all sort through here, so
// they read a parameter the same way.
TCommandLine TAppShell::SortedCommandLine(const TStringArray& parameters) const {
  return SortParameters(parameters, OptionMap, settings_extension_, WorkingFolder());
}

// Unreadable files are left out without a word, since they are reported elsewhere: by
// BatchCommandLineRuns before a batch starts, and by LoadCommandLineSettings in a window run.
TStringArray TAppShell::StartupSettingsFiles() const {
  TStringArray readable;
  for (const std::string& file : SortedCommandLine(ProgramParameters()).SettingsFiles)
    if (SettingsFileProblem(file).empty()) readable.push_back(file);
  return readable;
}

// Gathers the problems of the settings files and then those of the usage before writing any, so
// one run shows them all. Any single problem keeps the batch from starting.
bool TAppShell::BatchCommandLineRuns() {
  const TCommandLine command_line = SortedCommandLine(ProgramParameters());
  TStringArray problems;
  for (const std::string& file : command_line.SettingsFiles)
    if (std::string problem = SettingsFileProblem(file); !problem.empty()) problems.push_back(std::move(problem));
  for (std::string& problem : BatchUsageProblems(command_line)) problems.push_back(std::move(problem));
  for (const std::string& problem : problems) WriteErrorLine(problem);
  return problems.empty();
}

void TAppShell::ProcessCommandLine(bool batch_mode, const TStringArray& parameters) {
  const TCommandLine command_line = SortedCommandLine(parameters);
  // The settings come first, so that a batch or the opened paths work with them.
  for (const std::string& file : command_line.SettingsFiles) LoadCommandLineSettings(file);
  if (batch_mode) {
    RunBatch(command_line);
    return;
  }
  if (OnOpenPaths && (!command_line.Files.empty() || !command_line.Folders.empty()))
    OnOpenPaths(command_line.Files, command_line.Folders);
  ReportUnusedParameters(WindowUnusedParameters(command_line));
}

// Once, when the window is there to be seen: at start the window shows before the queued
// report runs.
void TAppShell::ReportUnusedParameters(const TStringArray& reasons) {
  if (reasons.empty()) return;
  std::string text = reasons.front();
  for (size_t k = 1; k < reasons.size(); ++k) text += "\n" + reasons[k];
  QTimer::singleShot(0, this, [this, text] { Report(text); });
}

// The user named the file: one that cannot be read is said so.
void TAppShell::LoadCommandLineSettings(const std::string& file) {
  if (const std::string problem = SettingsFileProblem(file); !problem.empty()) {
    Report(problem);
    return;
  }
  // A load that fails without a problem text stays silent.
  if (!Controller->LoadSettings(file) && !Controller->LastLoadProblem().empty())
    Report(Controller->LastLoadProblem());
}

// Needs batch_reporting_, which RunStartup creates only in batch mode.
void TAppShell::RunBatch(const TCommandLine& command_line) {
  ExitStatus = TUnattendedBatch(FileList, OutputPanel, *batch_reporting_).Run(command_line, OnBatch);
}

// Saves the window, then the controls' layout, then lets the program add its own values under the
// same section. RestoreWindowPlacement reads them in the same order, so a new value needs a place
// in both.
void TAppShell::SaveWindowPlacement(TIniStore& store) {
  if (!OwnerForm) return;
  ::SaveWindowPlacement(*OwnerForm, store);
  Controller->SaveControlLayout(store);
  if (OnPlacementSaved) OnPlacementSaved(kPlacementSection, store);
}

void TAppShell::RestoreWindowPlacement(const TIniStore& store) {
  if (!OwnerForm) return;
  ::RestoreWindowPlacement(*OwnerForm, store);
  Controller->LoadControlLayout(store);
  if (OnPlacementLoaded) OnPlacementLoaded(kPlacementSection, store);
}

void TAppShell::FitWindowToScreen() {
  if (OwnerForm) ::FitWindowToScreen(*OwnerForm);
}

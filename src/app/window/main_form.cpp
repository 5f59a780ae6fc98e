/*
 * Builds the main window, registers its controls and callbacks with the application shell, and
 * turns clicks, drops, command lines and batch events into calls on the file list or into a
 * conversion run. The job's five choices follow the options panel: a row change writes one field,
 * while a section check, a settings load and the start of a run copy all five again. Runs go
 * through ProcessFiles, which holds Converting true; TakesPaths reads that flag and the list's
 * scan state to refuse changes meanwhile. Start comes after construction, because the shell's
 * start-up relies on what the constructor registered.
 */
#include "app/window/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>

#include "app/command_line/batch_options.h"
#include "app/conversion/progress_window.h"
#include "app/operations/text_operation_registration.h"
#include "app/startup/app_shell.h"
#include "app/startup/start_language.h"
#include "app/window/conversion_choices.h"
#include "app/window/convert_prompts.h"
#include "app/window/program_pictures.h"
#include "controls/dialogs/choice_dialog.h"
#include "controls/options_panel/options_panel.h"
#include "controls/support/qt_text.h"
#include "controls/support/resource_picture.h"
#include "controls/widgets/collapsible_panel.h"
#include "filelist/scan/uri_list.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "lang/ui_text_constants.h"
#include "text/job/text_job.h"
#include "text/strings/replace_all.h"

namespace {

// One column as the list first gets it. Hidden ones are added too, so that the user can switch
// them on later.
struct TInitialColumn {
  TFileColumnId id;
  bool visible;
  int32_t width;
};

// The order here is the order of the AddColumn calls. The array size must follow the entries: with
// too few, the rest would be zero-filled and still be added as columns. The property columns use
// consecutive ids counted from fcProperty1.
constexpr std::array<TInitialColumn, 23> kInitialColumns{{
    {fcRowNumber, false, 70}, {fcName, true, 170},     {fcFolder, false, 80},     {fcExtension, true, 75},
    {fcCategory, false, 100}, {fcStatus, true, 75},    {fcEncoding, true, 100},   {fcBom, true, 50},
    {fcLineBreak, true, 95},  {fcLines, false, 70},    {fcChars, false, 70},      {fcWords, false, 70},
    {fcSize, true, 100},      {fcCreated, false, 100}, {fcWritten, false, 100},   {fcAccessed, false, 100},
    {fcHidden, false, 100},   {fcReadOnly, false, 100}, {fcFullPath, true, 150},  {fcTargetName, true, 150},
    {fcProperty1, false, 100}, {fcProperty1 + 1, false, 100}, {fcProperty1 + 2, false, 100},
}};

// Slots are positions in the interface text table, not texts. They are looked up at each use, so a
// language change shows once ApplyLanguage or the next message reads them again.
constexpr int kMenuSlot = 9;
constexpr int kInfoSlot = 1;
constexpr int kStartSlot = 2;
constexpr int kProgressTitleSlot = 450;
constexpr int kEmptyListSlot = 790;
constexpr int kNoSectionSlot = 791;
constexpr int kNoSectionHintSlot = 792;
constexpr int kManySelectedSlot = 455;
constexpr int kManySelectedQuestionSlot = 456;
constexpr int kOneSelectedSlot = 457;
constexpr int kOneSelectedQuestionSlot = 458;
constexpr int kConvertAllSlot = 308;
constexpr int kConvertSelectedSlot = 49;
constexpr int kCancelSlot = 154;
constexpr int kFilesSlot = 10;
constexpr int kConvertSlot = 170;
constexpr int kExitSlot = 177;
constexpr int kAddFilesSlot = 432;
constexpr int kAddFolderSlot = 439;
constexpr int kRemoveSelectedSlot = 50;
constexpr int kKeepSelectedSlot = 51;
constexpr int kClearListSlot = 44;
constexpr int kExportListSlot = 213;
constexpr int kImportListSlot = 212;
constexpr int kClearSlot = 43;
constexpr int kRemoveSlot = 54;
constexpr int kSourcePathTitleSlot = 786;
constexpr int kTargetPathTitleSlot = 787;
constexpr int kCollapsibleBoxSlot = 180;
constexpr int kExtrasGroupSlot = 14;
constexpr int kListFilesHeadingSlot = 206;
constexpr int kDefaultListFileSlot = 443;
constexpr int kListColumnsSlot = 442;
constexpr int kNoTargetNameSlot = 7;
constexpr const char* kCountOpening = " (";
constexpr const char* kCountClosing = ")";

// Both minimums also bound a restored side-panel width, since LoadSidePanelWidth reads them back
// from the widgets.
constexpr int kSidePanelMinimumWidth = 220;
constexpr int kMainAreaMinimumWidth = 320;
constexpr int kSidePanelWidth = 290;
// Room the window keeps beside the main area's minimum when a stored width is applied.
constexpr int kDividerMargin = 40;
// The pause before handed-over parameters are tried again while a run or a scan goes on.
constexpr int kHandOverRetryMs = 200;

QString Text(int slot) { return ToQString(UIText(slot)); }
// A command that opens a dialog.
QString DialogCommandText(int slot) { return ToQString(UIText(slot) + lang::kCommandSuffix); }

// The window's output panel: every option offered, the plain extension caption, the
// presets of the editable mode with the short and the further extensions.
TLocalizedOutputPanel* NewOutputPanel(QWidget* parent) {
  auto* panel = new TLocalizedOutputPanel(parent);
  panel->SetExtensionCaptionKind(0);
  panel->FillCombos(7);
  return panel;
}

constexpr const char* kUriListType = "text/uri-list";

// From the list's own bytes: a name that is not UTF-8 keeps them.
TStringArray LocalFilesOf(const QMimeData* data) {
  // Missing data or a drag without a URI list gives an empty array, which dragEnterEvent treats as
  // nothing to accept.
  if (data == nullptr || !data->hasFormat(kUriListType)) return {};
  return LocalPathsOfUriList(data->data(kUriListType).toStdString());
}

}  // namespace

// The upper test comes last, which is what lets the room win. With bounds 220 and 740, a stored
// 100 becomes 220 and 900 becomes 740; with bounds 220 and 200, a stored 210 is first raised to
// 220 and then cut to 200.
int32_t ClampedSidePanelWidth(int32_t stored, int32_t lower, int32_t upper) {
  int32_t width = stored;
  if (width <= lower) width = lower;
  if (width >= upper) width = upper;
  return width;
}

// The order of the steps matters: BuildLayout makes the controls that the later steps use,
// BuildOptions fills the panel before the shell registers it, and ApplyLanguage needs the menu
// actions and the columns to exist.
TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), TextJob(std::make_unique<TTextJob>()), Shell(new TAppShell(this)) {
  setAcceptDrops(true);
  BuildLayout();
  BuildMenu();
  BuildFileListColumns();
  BuildOptions();
  RegisterWithShell();
  RegisterTextOperations();
  // A window that is never started (a picture of it, say) shows its texts too.
  Shell->ApplyLanguage(0);
  ApplyLanguage(0);
}

// The language is read after Startup, because the start-up may choose another one than the
// constructor showed. The captions are set even when the result is false.
bool TMainForm::Start() {
  const bool show = Shell->Startup();
  ApplyLanguage(Shell->LanguageId);
  return show;
}

// Defined here because the header only declares TTextJob, and the unique_ptr needs the complete
// type to delete it.
TMainForm::~TMainForm() = default;

// Makes the two halves of the window, puts them into the divider and then connects the controls.
// The callbacks capture this and reach other controls through the members, so they are set once
// those controls exist.
void TMainForm::BuildLayout() {
  // Made without a parent: the divider becomes its owner when the panel is added to it.
  SidePanel = new QWidget;
  SidePanel->setMinimumWidth(kSidePanelMinimumWidth);
  OptionsPanel = new TOptionsPanel(SidePanel);
  CollapsibleBox = new TCollapsiblePanel(SidePanel);
  OutputNaming = NewOutputPanel(CollapsibleBox->Content());
  auto* box_layout = new QVBoxLayout(CollapsibleBox->Content());
  box_layout->setContentsMargins(0, 0, 0, 0);
  box_layout->addWidget(OutputNaming);
  ConvertButton = new QPushButton(SidePanel);
  // Outside a dialog a push button takes Space only; users press Enter on it too.
  ConvertButton->setAutoDefault(true);
  auto* side_layout = new QVBoxLayout(SidePanel);
  // The stretch gives spare height to the options, so the naming box and the button stay at the
  // bottom.
  side_layout->addWidget(OptionsPanel, 1);
  side_layout->addWidget(CollapsibleBox);
  side_layout->addWidget(ConvertButton);
  WebLinkLabel = new QLabel(SidePanel);
  side_layout->addWidget(WebLinkLabel);

  MainArea = new QWidget;
  MainArea->setMinimumWidth(kMainAreaMinimumWidth);
  FileCountLabel = new QLabel(MainArea);
  FileList = new TFileListView(MainArea);
  auto* main_layout = new QVBoxLayout(MainArea);
  main_layout->addWidget(FileCountLabel);
  main_layout->addWidget(FileList, 1);
  BuildListButtons(*main_layout);

  Divider = new QSplitter(Qt::Horizontal, this);
  // Dragging the divider stops at each side's minimum width instead of hiding the side.
  Divider->setChildrenCollapsible(false);
  Divider->addWidget(SidePanel);
  Divider->addWidget(MainArea);
  // Widening the window gives the extra room to the main area; the side panel keeps its width.
  Divider->setStretchFactor(1, 1);
  Divider->setSizes({kSidePanelWidth, kMainAreaMinimumWidth * 2});
  setCentralWidget(Divider);
  resize(1100, 640);

  connect(ConvertButton, &QPushButton::clicked, this, [this] { ConvertClick(); });
  // A changed row goes straight into the matching job field, without reading the rest of the
  // panel.
  OptionsPanel->OnRowChange = [this](TOptionsPanelModel* sender, int32_t row, const std::string& text,
                                     int32_t value, double) { OptionValueChanged(sender, row, text, value); };
  // Switching a section affects several job fields at once, so this leads to a full reload of the
  // choices.
  OptionsPanel->OnSectionCheck = [this](TOptionsPanelModel* sender, int32_t section, bool checked) {
    OptionsChanged(sender, section, checked);
  };
  FileList->OnFilesAdded = [this](TFileListView* sender, const TIntegerArray& added) { FilesAdded(sender, added); };
  FileList->OnItemsRemoved = [this](TFileListView* sender) { FilesRemoved(sender); };
  // The caption counts what the list shows.
  connect(&FileList->Model(), &TFileListModel::countChanged, this, [this] { UpdateFileCountCaption(); });
  // The target-name column follows the user's edits of the naming.
  OutputNaming->OnChange = [this](TOutputPanel*) { FileList->Model().RefreshAll(); };
  // The list asks for the target name when it needs the text, so RefreshAll is enough to show a
  // changed naming.
  FileList->OnGetTargetName = [this](TFileListView* sender, int32_t row, int32_t sub_key, const std::string& source,
                                     const TFileItem& item, std::string& text) {
    PreviewTargetName(sender, row, sub_key, source, item, text);
  };
}

// Places the buttons in a row under the list. The stretch keeps the adding buttons at one end and
// the removing ones at the other.
void TMainForm::BuildListButtons(QLayout& layout) {
  auto* row = new QHBoxLayout;
  AddFilesButton = new QPushButton(MainArea);
  AddFolderButton = new QPushButton(MainArea);
  ClearButton = new QPushButton(MainArea);
  RemoveButton = new QPushButton(MainArea);
  row->addWidget(AddFilesButton);
  row->addWidget(AddFolderButton);
  row->addStretch(1);
  row->addWidget(RemoveButton);
  row->addWidget(ClearButton);
  layout.addItem(row);
  connect(AddFilesButton, &QPushButton::clicked, this, [this] { AddFilesClick(); });
  connect(AddFolderButton, &QPushButton::clicked, this, [this] { AddFolderClick(); });
  connect(ClearButton, &QPushButton::clicked, this, [this] { RemoveAllClick(); });
  connect(RemoveButton, &QPushButton::clicked, this, [this] { RemoveSelectedClick(); });
}

// Titles start empty and ApplyLanguage fills them in. The actions call the same handlers as the
// buttons, so the checks inside those handlers cover both ways in.
void TMainForm::BuildMenu() {
  MainMenu = menuBar()->addMenu(QString());
  ConvertAction = MainMenu->addAction(QString(), this, [this] { ConvertClick(); });
  MainMenu->addSeparator();
  AddFilesAction = MainMenu->addAction(QString(), this, [this] { AddFilesClick(); });
  AddFolderAction = MainMenu->addAction(QString(), this, [this] { AddFolderClick(); });
  MainMenu->addSeparator();
  RemoveSelectedAction = MainMenu->addAction(QString(), this, [this] { RemoveSelectedClick(); });
  RemoveUnselectedAction = MainMenu->addAction(QString(), this, [this] { RemoveUnselectedClick(); });
  RemoveAllAction = MainMenu->addAction(QString(), this, [this] { RemoveAllClick(); });
  MainMenu->addSeparator();
  ExportListAction = MainMenu->addAction(QString(), this, [this] { ExportListClick(); });
  ImportListAction = MainMenu->addAction(QString(), this, [this] { ImportListClick(); });
  MainMenu->addSeparator();
  ExitAction = MainMenu->addAction(QString(), this, [this] { ExitClick(); });
}

void TMainForm::BuildFileListColumns() {
  // The user picks the shown columns and their order, and the settings keep the choice.
  FileList->Settings().CustomColumns = true;
  FileList->Clear();
  // Columns are added one by one in table order, and FinishSetup follows only when all are there.
  for (const TInitialColumn& column : kInitialColumns) FileList->AddColumn(column.id, column.visible, column.width);
  FileList->SetShowPopupMenu(true);
  FileList->FinishSetup();
}

// The controls are made at once; the start's settings then go into them.
void TMainForm::BuildOptions() {
  // The rows must exist before their controls can be made. LoadJobOptions then gives the job the
  // panel's initial choices, so it is usable even if no settings are ever loaded.
  AddConversionChoices(*OptionsPanel);
  OptionsPanel->CreateRowControls();
  LoadJobOptions();
}

// What the window's form description would set and register with its shell.
void TMainForm::RegisterWithShell() {
  // The switches, options and callbacks here all have to be in place before Start calls the
  // shell's Startup.
  Shell->AllowBatchSwitches = kWindowAllowsBatchSwitches;
  Shell->AllowHiddenSwitch = true;
  Shell->AllowTraySwitch = kWindowAllowsTraySwitch;
  Shell->MultipleInstances = false;
  // Every language the tables hold may be chosen at start.
  Shell->LanguageMask = kAllLanguagesMask;
  // Without an options window yet, saving at close is the only way settings are kept.
  Shell->SetAutoSave(true);
  Shell->SplashPicture = LoadResourcePicture(kSplashPictureName);
  // The returned group index ties the next three options to this group.
  const int32_t extras = Shell->AddOptionGroup(kExtrasGroupSlot, kExtrasGroupSection);
  Shell->AddTextOption(extras, kListFilesHeadingSlot, true, false, 0, 0);
  Shell->AddTextOption(extras, kDefaultListFileSlot, false, false, 0, 0);
  Shell->AddObjectOption(extras, kListColumnsSlot, FileList, false, 0);
  Shell->AddWebLinkLabel(WebLinkLabel);
  Shell->RegisterOutputPanel(OutputNaming, kOutputPanelSection);
  Shell->SetGuideTopicSlots({7, 8, 9, 10});
  // Registers a default for each conversion option under the key that the command line knows it
  // by.
  for (const TBatchOption& option : ConversionOptions()) Shell->RegisterOptionDefault(option.Key, option.Default);
  Shell->SetFileList(FileList);
  Shell->SetOutputPanel(OutputNaming);
  Shell->RegisterOptionsPanel(OptionsPanel);
  Shell->RegisterFileList(FileList, kFileListSection);
  Shell->OnOpenPaths = [this](const TStringArray& files, const TStringArray& folders) { AddPathLists(files, folders); };
  // A second start in batch mode hands nothing to this window; only an ordinary one passes its
  // parameters on.
  Shell->OnOtherInstance = [this](bool batch, const TStringArray& parameters) {
    if (!batch) TakeHandedOverParameters(parameters);
  };
  Shell->OnBatch = [this](const TNameValueMap& options, const TStringArray& files, const TStringArray& folders,
                          const TStringArray& other_texts) { BatchRun(options, files, folders, other_texts); };
  // Loading reports no row change: the job takes the loaded choices here.
  Shell->OnSettingsLoaded = [this](const TIniStore&) { LoadJobSettings(); };
  Shell->OnLanguageChanged = [this](TUILanguageId language) { ShellLanguageChanged(language); };
  // The side panel's width is kept in the same section as the window's placement, so it is read
  // and written along with it.
  Shell->OnPlacementLoaded = [this](std::string_view section, const TIniStore& store) {
    LoadSidePanelWidth(section, store);
  };
  Shell->OnPlacementSaved = [this](std::string_view section, TIniStore& store) { SaveSidePanelWidth(section, store); };
}

// The options window's pages of the job's operations, after the window's own group.
void TMainForm::RegisterTextOperations() {
  // The options are registered first, because the next call reads their values from the controller
  // into the job.
  RegisterTextOperationOptions(*Shell->Controller);
  ApplyTextOperationItems(*Shell->Controller, *TextJob);
  // One changed option updates only its own part of the job; a load or a reset goes through
  // LoadJobSettings instead.
  Shell->OnTextOptionChanged = [this](int32_t index, const std::string& text, int32_t value) {
    ApplyTextOperationItem(*Shell->Controller, index, text, value, *TextJob);
  };
  // A reset can change the panel's choices and the operations' options together, so both are
  // copied again.
  Shell->OnDefaultsReset = [this] { LoadJobSettings(); };
}

// The texts are what the table holds now; the id itself is not needed.
void TMainForm::ApplyLanguage(TUILanguageId) {
  // Sets texts only and can run any number of times: the constructor, Start and each language
  // change call it.
  MainMenu->setTitle(Text(kMenuSlot));
  ConvertAction->setText(Text(kConvertSlot));
  AddFilesAction->setText(DialogCommandText(kAddFilesSlot));
  AddFolderAction->setText(DialogCommandText(kAddFolderSlot));
  RemoveSelectedAction->setText(Text(kRemoveSelectedSlot));
  RemoveUnselectedAction->setText(Text(kKeepSelectedSlot));
  RemoveAllAction->setText(Text(kClearListSlot));
  ExportListAction->setText(DialogCommandText(kExportListSlot));
  ImportListAction->setText(DialogCommandText(kImportListSlot));
  ExitAction->setText(Text(kExitSlot));
  // This caption is put together from a table text and the row count, so it is rebuilt rather than
  // just looked up.
  UpdateFileCountCaption();
  AddFilesButton->setText(DialogCommandText(kAddFilesSlot));
  AddFolderButton->setText(DialogCommandText(kAddFolderSlot));
  ClearButton->setText(Text(kClearSlot));
  ConvertButton->setText(Text(kConvertSlot));
  RemoveButton->setText(Text(kRemoveSlot));
  CollapsibleBox->SetCaption(UIText(kCollapsibleBoxSlot));
  // After the list's own titles (the shell's language pass): two columns have titles of the window's.
  FileList->SetColumnCaption(fcFullPath, 0, UIText(kSourcePathTitleSlot));
  FileList->SetColumnCaption(fcTargetName, 0, UIText(kTargetPathTitleSlot));
}

void TMainForm::ShellLanguageChanged(TUILanguageId language) { ApplyLanguage(language); }

void TMainForm::UpdateFileCountCaption() {
  const int32_t rows = FileList->GetCount();
  std::string caption = UIText(kFilesSlot);
  // With the table text "Files", three rows give "Files (3)"; an empty list shows the text alone.
  if (rows > 0) caption += kCountOpening + std::to_string(rows) + kCountClosing;
  FileCountLabel->setText(ToQString(caption));
}

void TMainForm::FocusConvertButton() { ConvertButton->setFocus(); }

// Goes through closeEvent, so leaving by the menu also stops a running scan first.
void TMainForm::ExitClick() { close(); }

// This handler and the other list commands check TakesPaths at the moment of the click, since the
// buttons and actions stay enabled during a run or a scan.
void TMainForm::AddFilesClick() {
  if (TakesPaths()) FileList->ExecuteAddFiles();
}

void TMainForm::AddFolderClick() {
  if (TakesPaths()) FileList->ExecuteAddFolder();
}

void TMainForm::RemoveSelectedClick() {
  if (TakesPaths()) FileList->RemoveSelected();
}

void TMainForm::RemoveUnselectedClick() {
  if (TakesPaths()) FileList->RemoveUnselected();
}

void TMainForm::RemoveAllClick() {
  if (TakesPaths()) FileList->RemoveAll();
}

void TMainForm::ExportListClick() {
  if (TakesPaths()) FileList->ExecuteExportList();
}

void TMainForm::ImportListClick() {
  if (TakesPaths()) FileList->ExecuteImportList();
}

// Both conditions matter: a run works on row numbers taken at its start, and a scan is still
// adding to the list.
bool TMainForm::TakesPaths() const { return !Converting && !FileList->Scanning(); }

void TMainForm::FormDropFiles(const TStringArray& names) {
  if (TakesPaths()) FileList->AddFiles(names, true);
}

void TMainForm::AddPathLists(const TStringArray& files, const TStringArray& folders) {
  if (TakesPaths()) FileList->AddFileLists(files, folders, true);
}

// Either starts the shell's command-line processing now or puts the whole call off; the parameters
// are never split.
void TMainForm::TakeHandedOverParameters(const TStringArray& parameters) {
  // A run or a scan goes on: the names wait for its end instead of being dropped, and no
  // settings file changes the choices under it.
  if (!TakesPaths()) {
    // The parameters are captured by copy, because the caller's array may be gone when the timer
    // fires. With this as context, the call is dropped if the window is destroyed first. Each
    // retry checks again, so a long run leads to several rounds.
    QTimer::singleShot(kHandOverRetryMs, this, [this, parameters] { TakeHandedOverParameters(parameters); });
    return;
  }
  Shell->ProcessCommandLine(false, parameters);
}

void TMainForm::FilesAdded(TFileListView*, const TIntegerArray&) {
  UpdateFileCountCaption();
  // Clears the counts so that the next addition counts its skipped names from zero.
  if (FileList->GetSkippedCount() > 0) FileList->ResetSkippedCounts();
}

void TMainForm::FilesRemoved(TFileListView*) { UpdateFileCountCaption(); }

void TMainForm::PreviewTargetName(TFileListView*, int32_t row, int32_t, const std::string& source, const TFileItem&,
                                  std::string& text) const {
  // Naming counts from 1 while rows count from 0: the first of 12 rows passes 1 and 12. The naming
  // and the clock come from the same output panel that ProcessFiles uses, which keeps the preview
  // in line with a run.
  const std::optional<std::string> target =
      NameTarget(OutputNaming->Naming(), source, row + 1, FileList->GetCount(), OutputNaming->Clock());
  // When no target can be named, the column shows a text from the table instead of staying blank.
  text = target ? *target : UIText(kNoTargetNameSlot);
}

// Gives 0 if the divider has no sizes, as value() returns a default for a missing index.
int32_t TMainForm::SidePanelWidth() const { return Divider->sizes().value(0); }

void TMainForm::LoadSidePanelWidth(std::string_view section, const TIniStore& settings) {
  int32_t width = 0;
  // Without a readable stored width the present division stays as it is.
  if (!settings.TryReadInteger(section, kSidePanelWidthKey, width)) return;
  // The upper bound depends on the window's present width: at 1100 it is 1100 - 320 - 40 = 740.
  width = ClampedSidePanelWidth(width, SidePanel->minimumWidth(),
                                this->width() - MainArea->minimumWidth() - kDividerMargin);
  const QList<int> sizes = Divider->sizes();
  // The total never falls below the wanted width, so the second size cannot become negative. Sizes
  // of 290 and 640 with a stored 400 give 400 and 530; sizes of 0 and 0 give 400 and 0.
  const int total = std::max(sizes.value(0) + sizes.value(1), width);
  Divider->setSizes({width, total - width});
}

void TMainForm::SaveSidePanelWidth(std::string_view section, TIniStore& settings) const {
  settings.WriteInteger(section, kSidePanelWidthKey, SidePanelWidth());
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first showing moves the focus to the convert button; a window shown again keeps the
  // focus where the user left it.
  if (shown_before_) return;
  shown_before_ = true;
  FocusConvertButton();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (FileList->Scanning()) {
    // The walk runs inside an event of this window: it ends first, then the window closes.
    FileList->StopScan();
    event->ignore();
    // The queued call comes back through this handler. If the scan has still not ended by then, it
    // is stopped and the close is queued once more.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  QMainWindow::closeEvent(event);
}

// During a run or a scan, or when the drag holds no local files, the list stays empty and the drag
// is not accepted.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  dragged_files_ = TakesPaths() ? LocalFilesOf(event->mimeData()) : TStringArray();
  if (!dragged_files_.empty()) event->acceptProposedAction();
}

// The drag went away without a drop, so its names must not be left for a later one.
void TMainForm::dragLeaveEvent(QDragLeaveEvent* event) {
  dragged_files_.clear();
  QMainWindow::dragLeaveEvent(event);
}

void TMainForm::dropEvent(QDropEvent* event) {
  const TStringArray names = std::move(dragged_files_);
  // A moved-from array has no guaranteed content, so it is emptied explicitly.
  dragged_files_.clear();
  // Checked again although dragEnterEvent did so: a run or a scan may have begun while the files
  // were held over the window.
  if (!TakesPaths() || names.empty()) return;
  FormDropFiles(names);
  event->acceptProposedAction();
}

// Every conversion passes through here. The locals are destroyed in reverse order, so the run goes
// before the progress window it points to, and Converting is restored last.
void TMainForm::ProcessFiles(TRunScope scope) {
  // Restores the flag on every way out, an exception included; otherwise the list commands would
  // stay refused.
  const QScopedValueRollback<bool> converting(Converting, true);
  // The rows are fixed before the progress window starts handling events, so a selection changed
  // later does not alter the run.
  const TIntegerArray rows = RowsOf(scope);
  std::unique_ptr<TProgressWindow> progress;
  if (scope != TRunScope::Unattended) {
    progress = std::make_unique<TProgressWindow>(this, static_cast<int32_t>(rows.size()));
    progress->SetTitle(UIText(kProgressTitleSlot));
    progress->Start();
  }
  // Copies the choices once more so that the run uses what the panel holds now, including the rows
  // BatchRun has just set.
  LoadJobOptions();
  // An unattended run passes a null progress pointer, as no window was made for it.
  TConversionRun run(FileList->Model(), *TextJob, OutputNaming->Naming(), progress.get());
  run.Clock = OutputNaming->Clock;
  run.RefreshRows = scope != TRunScope::Unattended;
  run.Run(rows);
}

// AllRows and Unattended give the same result, every index from 0 up: three items give 0, 1, 2,
// and an empty list gives an empty array.
TIntegerArray TMainForm::RowsOf(TRunScope scope) const {
  // Selected rows are shown rows: sorted or filtered, they stand for other items.
  if (scope == TRunScope::SelectedRows) return FileList->SelectedItems();
  TIntegerArray rows(static_cast<size_t>(FileList->GetCount()));
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

// Converts what the list already holds; the file and folder parameters are not used here.
void TMainForm::BatchRun(const TNameValueMap& options, const TStringArray&, const TStringArray&, const TStringArray&) {
  // Both sections are switched on because LoadJobOptions ignores the rows of a section that is
  // off, and the batch options would then have no effect.
  OptionsPanel->SetSectionChecked(kLineBreakSection, true);
  OptionsPanel->SetSectionChecked(kEncodingSection, true);
  if (FileList->GetCount() == 0 || OptionsPanel->CountCheckedSections() == 0) return;
  // The option texts go into the panel rather than into the job, since ProcessFiles reads the
  // panel again and would overwrite values set directly.
  for (const TRowText& row : ConversionRowTexts(options)) OptionsPanel->SetRowValueFromText(row.Row, row.Text);
  ProcessFiles(TRunScope::Unattended);
}

// A section that is off contributes neutral values instead of its rows. With the encoding section
// off, a chosen output encoding stays in the panel but the job gets cpSameAsInput. The second
// argument of GetRowInt is the same neutral value, as a fallback for the row.
void TMainForm::LoadJobOptions() {
  const bool breaks = OptionsPanel->IsSectionChecked(kLineBreakSection);
  TextJob->InputLineBreak = breaks ? OptionsPanel->GetRowInt(kRowInputLineBreak, lbAutoDetect) : lbAutoDetect;
  TextJob->OutputLineBreakKind = breaks ? OptionsPanel->GetRowInt(kRowOutputLineBreak, lbKeep) : lbKeep;
  const bool encodings = OptionsPanel->IsSectionChecked(kEncodingSection);
  TextJob->InputCodePage = encodings ? OptionsPanel->GetRowInt(kRowInputCodePage, cpAutoDetect) : cpAutoDetect;
  TextJob->OutputCodePage = encodings ? OptionsPanel->GetRowInt(kRowOutputCodePage, cpSameAsInput) : cpSameAsInput;
  TextJob->BomMode = encodings ? OptionsPanel->GetRowInt(kRowBomMode, bmAsInput) : bmAsInput;
}

// Brings the whole job up to date: the panel's five choices first, then the operations' options
// from the controller.
void TMainForm::LoadJobSettings() {
  LoadJobOptions();
  ApplyTextOperationItems(*Shell->Controller, *TextJob);
}

// Does not look at whether the row's section is on; the reload in ProcessFiles applies that before
// a run. The note rows fall through to the default and change nothing.
void TMainForm::OptionValueChanged(TOptionsPanelModel*, int32_t row, const std::string&, int32_t value) {
  switch (row) {
    case kRowInputLineBreak: TextJob->InputLineBreak = value; break;
    case kRowOutputLineBreak: TextJob->OutputLineBreakKind = value; break;
    case kRowInputCodePage: TextJob->InputCodePage = value; break;
    case kRowOutputCodePage: TextJob->OutputCodePage = value; break;
    case kRowBomMode: TextJob->BomMode = value; break;
    default: break;
  }
}

void TMainForm::OptionsChanged(TOptionsPanelModel*, int32_t, bool) { LoadJobOptions(); }

// Refuses in turn a running conversion, an empty list and a panel with no section on, and only
// then decides between all rows and the selection.
void TMainForm::ConvertClick() {
  // The run's progress window handles events: a second click must not start a run inside it.
  if (Converting) return;
  if (FileList->GetCount() == 0) {
    ShowConvertMessage(UIText(kInfoSlot), UIText(kEmptyListSlot));
    return;
  }
  if (OptionsPanel->CountCheckedSections() == 0) {
    ShowConvertMessage(UIText(kInfoSlot), UIText(kNoSectionSlot) + lang::kMessagePartBreak + UIText(kNoSectionHintSlot));
    return;
  }
  const int32_t selected = FileList->SelectedCount();
  // No question is asked when both answers would mean the same or nothing is selected. A list of
  // one selected file has 1 >= 1 and is converted at once.
  if (selected == 0 || selected >= FileList->GetCount()) {
    ProcessFiles(TRunScope::AllRows);
    return;
  }
  // One selected row has its own wording without a number. With 3 of 10 selected, the placeholder
  // in the plural text is replaced by 3.
  const std::string text =
      selected == 1 ? UIText(kOneSelectedSlot) + lang::kMessagePartBreak + UIText(kOneSelectedQuestionSlot)
                    : ReplaceAll(UIText(kManySelectedSlot) + lang::kMessagePartBreak + UIText(kManySelectedQuestionSlot),
                                 lang::kCountPlaceholder, std::to_string(selected));
  const dialogs::TModalResult answer = dialogs::AskChoice(
      UIText(kStartSlot), text, UIText(kConvertAllSlot), UIText(kConvertSelectedSlot), UIText(kCancelSlot), false);
  // Yes stands for the first button, all rows, and No for the second, the selected rows.
  // Cancelling matches neither test, so nothing runs.
  if (answer == dialogs::mrYes) ProcessFiles(TRunScope::AllRows);
  if (answer == dialogs::mrNo) ProcessFiles(TRunScope::SelectedRows);
}

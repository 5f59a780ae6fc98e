#pragma once
// The main window: the file list beside the conversion choices, the output naming and the
// convert command.
// It owns the one conversion job, builds the list's columns, keeps the job's five choices
// in step with the panel and starts conversion runs (conversion_run.h) over its list.
#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/conversion/conversion_run.h"
#include "lang/ui_strings.h"
#include "text/containers/name_value_map.h"
#include "text/settings/ini_store.h"
#include "text/text_types.h"

class QAction;
class QLayout;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class TAppShell;
class TCollapsiblePanel;
class TFileListView;
class TLocalizedOutputPanel;
class TOptionsPanel;
class TOptionsPanelModel;
struct TFileItem;
class TTextJob;

// The settings key of the side panel's width, inside the window's section.
inline constexpr std::string_view kSidePanelWidthKey = "SidePanelWidth";
// Sections of the list's and the output panel's settings; stored files rely on them.
inline constexpr std::string_view kFileListSection = "FileList";
inline constexpr std::string_view kOutputPanelSection = "OutputPanel";
// The section of the window's own options in the options window.
inline constexpr std::string_view kExtrasGroupSection = "Extras";
// The window honours the batch switches; the program looks at them before Qt starts.
inline constexpr bool kWindowAllowsBatchSwitches = true;
// It honours the tray switch too; without a tray the window shows.
inline constexpr bool kWindowAllowsTraySwitch = true;

// A stored side-panel width within the panel's minimum and the room the window leaves;
// when the two bounds conflict, the room wins.
int32_t ClampedSidePanelWidth(int32_t stored, int32_t lower, int32_t upper);

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window: the job, the list with its columns, the choices, what the shell and
  // its options controller keep of them, then the captions. Nothing is read yet.
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The shell's start-up, then the captions in the language it chose. True when the window
  // is to be shown (unless the shell says it starts hidden); false when the start ended:
  // another instance took over or a batch ran, the shell's ExitStatus being the status.
  bool Start();

  std::unique_ptr<TTextJob> TextJob;
  TAppShell* Shell;
  TFileListView* FileList;
  TOptionsPanel* OptionsPanel;
  // Names every target: the run's and the target-name column's.
  TLocalizedOutputPanel* OutputNaming;
  QLabel* FileCountLabel;
  // Opens the program's page.
  QLabel* WebLinkLabel;
  // Folds the output naming away.
  TCollapsiblePanel* CollapsibleBox;
  QPushButton* ConvertButton;
  QWidget* SidePanel;
  QWidget* MainArea;
  QSplitter* Divider;  // its first size is the side panel's width
  // Under the list: the adding and removing commands the menu holds too.
  QPushButton* AddFilesButton;
  QPushButton* AddFolderButton;
  QPushButton* ClearButton;  // removes every row
  QPushButton* RemoveButton;  // removes the selected rows
  QMenu* MainMenu;
  QAction* ConvertAction;
  QAction* AddFilesAction;
  QAction* AddFolderAction;
  QAction* RemoveSelectedAction;
  QAction* RemoveUnselectedAction;
  QAction* RemoveAllAction;
  QAction* ExportListAction;
  QAction* ImportListAction;
  QAction* ExitAction;
  // Set while a conversion run goes on; commands that change the list wait for its end.
  bool Converting = false;

  void ApplyLanguage(TUILanguageId language);
  void ShellLanguageChanged(TUILanguageId language);
  void UpdateFileCountCaption();
  void FocusConvertButton();
  void ExitClick();
  // The list's commands; none changes the list while a run or a scan goes on.
  void AddFilesClick();
  void AddFolderClick();
  void RemoveSelectedClick();
  void RemoveUnselectedClick();
  void RemoveAllClick();
  void ExportListClick();
  void ImportListClick();
  void FormDropFiles(const TStringArray& names);
  void AddPathLists(const TStringArray& files, const TStringArray& folders);
  // What a second start names goes into this window's list, as its own command line would.
  void TakeHandedOverParameters(const TStringArray& parameters);
  void FilesAdded(TFileListView* sender, const TIntegerArray& new_indices);
  void FilesRemoved(TFileListView* sender);
  // The target-name column: what a run would write for the row, no folder made.
  void PreviewTargetName(TFileListView* sender, int32_t row, int32_t sub_key, const std::string& source,
                         const TFileItem& item, std::string& text) const;
  int32_t SidePanelWidth() const;
  void LoadSidePanelWidth(std::string_view section, const TIniStore& settings);
  void SaveSidePanelWidth(std::string_view section, TIniStore& settings) const;

  // Converts the rows of the scope, the progress window showing unless unattended.
  void ProcessFiles(TRunScope scope);
  void LoadJobOptions();
  // The options panel's choices and the text operations' options, after a load or a reset.
  void LoadJobSettings();
  void OptionValueChanged(TOptionsPanelModel* sender, int32_t row, const std::string& text, int32_t value);
  void OptionsChanged(TOptionsPanelModel* sender, int32_t section, bool checked);
  void ConvertClick();
  // The shell's batch event: the five choices from the options, then every row converted.
  void BatchRun(const TNameValueMap& options, const TStringArray& files, const TStringArray& folders,
                const TStringArray& other_texts);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildLayout();
  void BuildMenu();
  void BuildListButtons(QLayout& layout);
  void BuildFileListColumns();
  void BuildOptions();
  void RegisterWithShell();
  void RegisterTextOperations();
  // Drops, handed-over paths and the list's commands wait for neither a run nor a scan:
  // they are refused.
  bool TakesPaths() const;

  TIntegerArray RowsOf(TRunScope scope) const;

  bool shown_before_ = false;
  // The files of the drag now over the window, read once when it enters.
  TStringArray dragged_files_;
};

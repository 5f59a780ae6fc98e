#pragma once
// The main window: the file list beside the conversion choices, the output naming and the
// convert command.
// It owns the one conversion job, builds the list's columns and keeps the job's five
// choices in step with the panel; the conversion run itself is in conversion_run.h.
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "lang/ui_strings.h"
#include "text/settings/ini_store.h"
#include "text/text_types.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class TFileListView;
class TLocalizedOutputPanel;
class TOptionsPanel;
class TOptionsPanelModel;
struct TFileItem;
class TTextJob;

// The settings key of the side panel's width, inside the window's section.
inline constexpr std::string_view kSidePanelWidthKey = "SidePanelWidth";

// A stored side-panel width within the panel's minimum and the room the window leaves;
// when the two bounds conflict, the room wins.
int32_t ClampedSidePanelWidth(int32_t stored, int32_t lower, int32_t upper);

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window: the job, the list with its columns, the choices (with their values
  // and the side panel's width from the settings), then the captions.
  explicit TMainForm(QWidget* parent = nullptr);
  explicit TMainForm(const TIniStore& settings, QWidget* parent = nullptr);
  ~TMainForm() override;

  std::unique_ptr<TTextJob> TextJob;
  TFileListView* FileList;
  TOptionsPanel* OptionsPanel;
  // Names every target: the run's and the target-name column's.
  TLocalizedOutputPanel* OutputNaming;
  QLabel* FileCountLabel;
  QPushButton* ConvertButton;
  QWidget* SidePanel;
  QWidget* MainArea;
  QSplitter* Divider;  // its first size is the side panel's width
  QMenu* MainMenu;
  QAction* ConvertAction;
  QAction* ExitAction;
  // Set while a conversion run goes on; commands that change the list wait for its end.
  bool Converting = false;
  // Closing the window writes its settings into those it started with and hands them on.
  std::function<void(const TIniStore& settings)> OnSaveSettings;

  void ApplyLanguage(TUILanguageId language);
  void UpdateFileCountCaption();
  void FocusConvertButton();
  void ExitClick();
  void FormDropFiles(const TStringArray& names);
  void AddPathLists(const TStringArray& files, const TStringArray& folders);
  void FilesAdded(TFileListView* sender, const TIntegerArray& new_indices);
  void FilesRemoved(TFileListView* sender);
  void PreviewTargetName(TFileListView* sender, int32_t row, int32_t sub_key, const std::string& source,
                         TFileItem& item, std::string& text);
  int32_t SidePanelWidth() const;
  void LoadSidePanelWidth(const std::string& section, const TIniStore& settings);
  void SaveSidePanelWidth(const std::string& section, TIniStore& settings) const;
  // The choices' sections and the side panel's width.
  void SaveSettings(TIniStore& settings) const;

  // The conversion run's side of the window (conversion_run.cpp).
  void LoadJobOptions();
  void OptionValueChanged(TOptionsPanelModel* sender, int32_t row, const std::string& text, int32_t value);
  void OptionsChanged(TOptionsPanelModel* sender, int32_t section, bool checked);
  void ConvertClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildLayout();
  void BuildMenu();
  void BuildFileListColumns();
  void BuildOptions(const TIniStore& settings);
  // Drops and handed-over paths wait for neither a run nor a scan: they are refused.
  bool TakesPaths() const;

  bool shown_before_ = false;
  TIniStore settings_;
};

// The one main window; the window sets it while it exists.
extern TMainForm* MainForm;

#pragma once
// Picks a folder and, in scan mode, the options of a folder scan: the file types, a name
// expression with its two options, include-subfolders and two more switches. The caller
// sets the fields, runs Execute and reads them back; every change in the form reaches the
// fields at once, so a cancelled dialog leaves what the user edited (the caller acts only
// on OK with a path). A typed folder that does not exist is returned as typed: telling
// the user is the caller's part.
#include <memory>
#include <string>

class QWidget;

namespace dialogs {

class TModalForm;

struct TFolderDialogCaptions {
  std::string FormCaption = "Choose a folder";
  std::string OkCaption = "OK";
  std::string CancelCaption = "Cancel";
  std::string MoreCaption = "Options";
  std::string RegexHeading = "Name";
  std::string RegexOption1Caption = "Case-sensitive";
  std::string RegexOption2Caption = "Regular expression";
  std::string TypesHeading = "Types";
  std::string TypesHint = "Separate types with semicolons";
  std::string TypesListHeading = "Types";
  std::string FolderHeading = "Folder";
  std::string SubfoldersCaption = "Include subfolders";
  std::string ExtraOption1Caption = "Include hidden files";
  std::string ExtraOption2Caption = "Skip binary files";
};

class TFolderDialog {
 public:
  // The options column widens the form by this much when the user asks for it.
  static constexpr int kMoreOptionsWidth = 200;

  explicit TFolderDialog(bool scan_mode);
  virtual ~TFolderDialog();
  TFolderDialog(const TFolderDialog&) = delete;
  TFolderDialog& operator=(const TFolderDialog&) = delete;

  // Shows the form modally (built from the fields unless one is built already); true on OK.
  bool Execute();
  // The form, built from the fields when there is none, not shown.
  TModalForm& Form();
  bool HasForm() const { return form_ != nullptr; }

  bool ScanMode() const { return scan_mode_; }

  std::string Path;
  bool IncludeSubfolders = true;
  bool ExtraOption1 = false;
  bool ExtraOption2 = false;
  bool ExtraOption2Visible = false;
  // Both joined with kCheckedTextSeparator; empty choosable types: the types are typed.
  std::string SelectedTypes;
  std::string ChoosableTypes;
  std::string RegexText;
  bool RegexOption1 = true;  // case-sensitive
  bool RegexOption2 = false;  // use the expression
  // 0 or 1 compact, 2 with the options column open (scan mode only).
  int ViewMode;
  // The form's parent, for placement and modality; none: the screen's centre.
  QWidget* Owner = nullptr;
  TFolderDialogCaptions Captions;

 private:
  struct TForm;
  void Build();

  bool scan_mode_;
  std::unique_ptr<TForm> controls_;
  std::unique_ptr<TModalForm> form_;
};

}  // namespace dialogs

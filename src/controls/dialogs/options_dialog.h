#pragma once
// The file list's scan options: the name filter and folder switches on one tab, how the
// filters treat added and already listed files on the other. It knows no settings and no
// interface texts; the caller gives every caption and value, and reads the values back
// after Execute. Whatever closes the form copies its controls into the values; the
// caller's test of the result decides whether they count.
#include <memory>
#include <string>

class QWidget;

namespace dialogs {

class TModalForm;

struct TOptionsDialogCaptions {
  std::string Title = "Scan options";
  std::string ExpressionHeading = "Name";
  std::string UseRegexCaption = "Regular expression";
  std::string CaseSensitiveCaption = "Case-sensitive";
  std::string ExtensionHeading = "Types";
  std::string ExtensionHint;
  std::string ExtensionListHeading = "Types";
  std::string FolderHeading = "Folders";
  std::string RecursiveCaption = "Include subfolders";
  std::string IncludeHiddenCaption = "Include hidden files";
  std::string SkipBinaryCaption = "Skip binary files";
  std::string BehaviourTabTitle = "Behaviour";
  std::string AddedFilesHeading = "Added files";
  std::string AddedFilesOffCaption = "Do not filter added files";
  std::string AddedFilesOnCaption = "Filter added files";
  std::string FilterChangeHeading = "When the filters change";
  std::string FilterChangeText = "Listed files that no longer pass the filters:";
  std::string RemoveCaption = "Remove them";
  std::string KeepCaption = "Keep them";
  std::string AskCaption = "Ask";
  std::string OkCaption = "OK";
  std::string CancelCaption = "Cancel";
};

// What happens to listed files that no longer pass changed filters.
enum TAfterFilterChange : int { afRemove = 0, afKeep = 1, afAsk = 2 };

class TOptionsDialog {
 public:
  TOptionsDialog();
  ~TOptionsDialog();
  TOptionsDialog(const TOptionsDialog&) = delete;
  TOptionsDialog& operator=(const TOptionsDialog&) = delete;

  // Shows the form modally, built from the values on the first call only; 1 OK, 2 Cancel.
  int Execute();
  // The form, built from the values when there is none, not shown.
  TModalForm& Form();

  // Not empty: the extensions offered as check buttons (joined with kCheckedTextSeparator).
  std::string PermittedExtensions;
  std::string SelectedExtensions;
  bool UseRegex = false;
  bool CaseSensitive = true;
  std::string Expression;
  bool ShowSkipBinary = false;
  int AfterFilterChange = afAsk;
  bool Recursive = true;
  bool FilterAddedFiles = false;
  bool IncludeHidden = false;
  bool SkipBinary = false;
  QWidget* Owner = nullptr;
  TOptionsDialogCaptions Captions;

 private:
  struct TControls;
  void Build();
  QWidget* BuildFilterTab();
  QWidget* BuildBehaviourTab();
  void CollectValues();

  std::unique_ptr<TModalForm> form_;
  std::unique_ptr<TControls> controls_;
};

}  // namespace dialogs

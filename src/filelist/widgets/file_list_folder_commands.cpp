// The file list's commands that run the folder and scan-options dialogs: the dialogs get
// the list's filters and scan options, and give them back when the user says OK.
#include <exception>

#include "controls/dialogs/folder_dialog.h"
#include "controls/dialogs/message_dialogs.h"
#include "controls/dialogs/options_dialog.h"
#include "controls/widgets/check_button_group.h"
#include "filelist/widgets/file_list_view.h"
#include "lang/ui_strings.h"
#include "platform/file_system.h"

namespace {

// These numbers are passed to UIText. Both dialogs share several of them, so changing one such as
// kSubfoldersSlot alters the caption in both.
constexpr int kOkSlot = 146;
constexpr int kCancelSlot = 154;
constexpr int kExpressionSlot = 190;
constexpr int kUseRegexSlot = 86;
constexpr int kTypesSlot = 245;
constexpr int kTypesHintSlot = 74;
constexpr int kFolderHeadingSlot = 19;
constexpr int kSubfoldersSlot = 259;
constexpr int kIncludeHiddenSlot = 283;
constexpr int kTypesListSlot = 241;
constexpr int kCaseSensitiveSlot = 83;
constexpr int kMoreOptionsSlot = 72;
constexpr int kSkipBinarySlot = 481;
constexpr int kChooseFolderSlot = 429;
constexpr int kAddFilesOfFolderSlot = 439;
constexpr int kAddFolderSlot = 434;
constexpr int kErrorSlot = 7;
constexpr int kNoSuchFolderSlot = 136;
constexpr int kAddedFilesOffSlot = 284;
constexpr int kAddedFilesOnSlot = 285;
constexpr int kFilterChangeTextSlot = 76;
constexpr int kRemoveSlot = 151;
constexpr int kAskSlot = 153;
constexpr int kKeepSlot = 152;
constexpr int kBehaviourTabSlot = 11;
constexpr int kFilterChangeHeadingSlot = 27;
constexpr int kAddedFilesHeadingSlot = 57;

// The texts of the interface language; the dialog's own while none are loaded.
void Localize(std::string& caption, int slot) {
  if (!UIStrings.empty()) caption = UIText(slot);
}

// The dialog's options are generic and get their meaning here: regex option 1 is case sensitivity
// and option 2 the use of regular expressions; extra option 1 is hidden files and option 2
// skipping binary ones. RunFolderDialog must fill and read the fields in the same pairing.
void LocalizeFolderDialog(dialogs::TFolderDialogCaptions& captions) {
  Localize(captions.OkCaption, kOkSlot);
  Localize(captions.CancelCaption, kCancelSlot);
  Localize(captions.RegexHeading, kExpressionSlot);
  Localize(captions.RegexOption2Caption, kUseRegexSlot);
  Localize(captions.TypesHeading, kTypesSlot);
  Localize(captions.TypesHint, kTypesHintSlot);
  Localize(captions.FolderHeading, kFolderHeadingSlot);
  Localize(captions.SubfoldersCaption, kSubfoldersSlot);
  Localize(captions.ExtraOption1Caption, kIncludeHiddenSlot);
  Localize(captions.TypesListHeading, kTypesListSlot);
  Localize(captions.RegexOption1Caption, kCaseSensitiveSlot);
  Localize(captions.MoreCaption, kMoreOptionsSlot);
  Localize(captions.ExtraOption2Caption, kSkipBinarySlot);
}

// Captions with a counterpart in the folder dialog use the same slot there. kMoreOptionsSlot is
// the window title here but the caption for further options there.
void LocalizeOptionsDialog(dialogs::TOptionsDialogCaptions& captions) {
  Localize(captions.Title, kMoreOptionsSlot);
  Localize(captions.ExpressionHeading, kExpressionSlot);
  Localize(captions.UseRegexCaption, kUseRegexSlot);
  Localize(captions.ExtensionHeading, kTypesSlot);
  Localize(captions.ExtensionHint, kTypesHintSlot);
  Localize(captions.FolderHeading, kFolderHeadingSlot);
  Localize(captions.RecursiveCaption, kSubfoldersSlot);
  Localize(captions.IncludeHiddenCaption, kIncludeHiddenSlot);
  Localize(captions.AddedFilesOffCaption, kAddedFilesOffSlot);
  Localize(captions.AddedFilesOnCaption, kAddedFilesOnSlot);
  Localize(captions.OkCaption, kOkSlot);
  Localize(captions.CancelCaption, kCancelSlot);
  Localize(captions.ExtensionListHeading, kTypesListSlot);
  Localize(captions.CaseSensitiveCaption, kCaseSensitiveSlot);
  Localize(captions.SkipBinaryCaption, kSkipBinarySlot);
  Localize(captions.FilterChangeText, kFilterChangeTextSlot);
  Localize(captions.RemoveCaption, kRemoveSlot);
  Localize(captions.AskCaption, kAskSlot);
  Localize(captions.KeepCaption, kKeepSlot);
  Localize(captions.BehaviourTabTitle, kBehaviourTabSlot);
  Localize(captions.FilterChangeHeading, kFilterChangeHeadingSlot);
  Localize(captions.AddedFilesHeading, kAddedFilesHeadingSlot);
}

// A name expression that does not compile is the engine's message; what was applied
// before it stays.
void ApplyExpression(TRegexNameFilter& filter, const std::string& text, bool use_regex, bool case_sensitive) {
  try {
    // The error is caught here so that the caller carries on with its remaining steps after the
    // message.
    filter.SetExpression(text, use_regex, case_sensitive);
  } catch (const std::exception& error) {
    dialogs::ShowTextMessage(error.what());
  }
}

}  // namespace

void TFileListView::ExecuteAddFolder() { RunFolderDialog(true); }

// Returns true when the user confirmed a folder that exists. With add_afterwards false the folder
// and the options are just stored in the settings, and nothing is added to the list.
bool TFileListView::RunFolderDialog(bool add_afterwards) {
  // Refused during a scan, because confirming the dialog would change the scan settings while they
  // are in use.
  if (Scanning()) return false;
  TFileListSettings& settings = Settings();
  dialogs::TFolderDialog dialog(add_afterwards);
  dialog.Owner = this;
  LocalizeFolderDialog(dialog.Captions);
  // Choosing without adding has its own title. When adding, a list that takes files but no folders
  // gets kAddFilesOfFolderSlot; one that takes both gets kAddFolderSlot.
  const int caption_slot = !add_afterwards ? kChooseFolderSlot
                           : settings.AcceptFiles && !settings.AcceptFolders ? kAddFilesOfFolderSlot
                                                                              : kAddFolderSlot;
  Localize(dialog.Captions.FormCaption, caption_slot);
  dialog.Path = settings.LastFolder;
  dialog.IncludeSubfolders = settings.ScanRecursive;
  dialog.ExtraOption1 = settings.IncludeHidden;
  dialog.ExtraOption2 = settings.SkipBinary;
  dialog.ExtraOption2Visible = settings.OfferSkipBinary;
  // The types travel as one text joined with kCheckedTextSeparator, and SetSelectedText takes the
  // same form back after OK, so both directions must keep to one separator.
  dialog.SelectedTypes = settings.NameFilter.JoinSelected(kCheckedTextSeparator);
  dialog.ChoosableTypes = settings.NameFilter.JoinPermitted(kCheckedTextSeparator);
  dialog.RegexText = settings.RegexFilter.Expression;
  dialog.RegexOption1 = settings.RegexFilter.CaseSensitive;
  dialog.RegexOption2 = settings.RegexFilter.UseRegex;
  // Cancelling, or confirming with an empty path, leaves the settings as they were.
  if (!dialog.Execute() || dialog.Path.empty()) return false;
  settings.LastFolder = dialog.Path;
  settings.ScanRecursive = dialog.IncludeSubfolders;
  settings.IncludeHidden = dialog.ExtraOption1;
  settings.SkipBinary = dialog.ExtraOption2;
  settings.NameFilter.SetSelectedText(dialog.SelectedTypes);
  // Option 2 comes before option 1 because ApplyExpression takes use_regex first. Both are bool,
  // so the compiler would not notice a swap.
  ApplyExpression(settings.RegexFilter, dialog.RegexText, dialog.RegexOption2, dialog.RegexOption1);
  // Checked after the settings are stored: a mistyped folder is refused, but it and the other
  // choices are there again when the dialog is next opened.
  if (!DirectoryExistsUTF8(dialog.Path)) {
    dialogs::ShowMessageBox(UIText(kErrorSlot), UIText(kNoSuchFolderSlot), dialogs::kTextMessageLimit);
    return false;
  }
  if (add_afterwards) AddFolder(dialog.Path);
  return true;
}

// Edits the same filters and scan options as the folder dialog without choosing a folder, and then
// applies the user's choice about rows that no longer pass.
void TFileListView::ExecuteScanOptions() {
  if (Scanning()) return;
  TFileListSettings& settings = Settings();
  dialogs::TOptionsDialog dialog;
  dialog.Owner = this;
  LocalizeOptionsDialog(dialog.Captions);
  dialog.Recursive = settings.ScanRecursive;
  dialog.FilterAddedFiles = settings.FilterAddedFiles;
  dialog.IncludeHidden = settings.IncludeHidden;
  dialog.SkipBinary = settings.SkipBinary;
  dialog.ShowSkipBinary = settings.OfferSkipBinary;
  dialog.SelectedExtensions = settings.NameFilter.JoinSelected(kCheckedTextSeparator);
  dialog.PermittedExtensions = settings.NameFilter.JoinPermitted(kCheckedTextSeparator);
  dialog.Expression = settings.RegexFilter.Expression;
  dialog.UseRegex = settings.RegexFilter.UseRegex;
  dialog.CaseSensitive = settings.RegexFilter.CaseSensitive;
  dialog.AfterFilterChange = settings.AfterFilterChange;
  if (dialog.Execute() != dialogs::mrOk) return;
  settings.ScanRecursive = dialog.Recursive;
  settings.IncludeHidden = dialog.IncludeHidden;
  settings.SkipBinary = dialog.SkipBinary;
  settings.FilterAddedFiles = dialog.FilterAddedFiles;
  settings.AfterFilterChange = dialog.AfterFilterChange;
  settings.NameFilter.SetSelectedText(dialog.SelectedExtensions);
  // The filters must be in the settings before the checks below, since PassesFilters reads them
  // from there. If the expression is refused, the checks run with the one still in force.
  ApplyExpression(settings.RegexFilter, dialog.Expression, dialog.UseRegex, dialog.CaseSensitive);
  // afRemove removes without a question, afAsk asks first, and with another value the rows stay
  // although they no longer pass.
  if (settings.AfterFilterChange == dialogs::afRemove) {
    // The check spares the user a lost selection when there is nothing to remove, because
    // RemoveFilteredOut clears it in any case.
    if (HasFilteredOut()) RemoveFilteredOut();
  } else if (settings.AfterFilterChange == dialogs::afAsk) {
    AskRemoveFiltered();
  }
}

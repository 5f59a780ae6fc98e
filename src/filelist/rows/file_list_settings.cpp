// The file list's own section of the settings file: its filters, its scan options and the
// folder the user last added from.
#include <string>

#include "filelist/widgets/file_list_view.h"
#include "platform/file_system.h"
#include "text/settings/ini_store.h"
#include "text/text_message.h"

namespace {

// Keys; stored files rely on them.
constexpr std::string_view kRegexKey = "Regex";
constexpr std::string_view kRegexCaseKey = "RegexCaseSensitive";
constexpr std::string_view kUseRegexKey = "UseRegex";
constexpr std::string_view kExtensionsKey = "Extensions";
constexpr std::string_view kRecursiveKey = "Recursive";
constexpr std::string_view kHiddenKey = "IncludeHidden";
constexpr std::string_view kFilterAddedKey = "FilterAddedFiles";
constexpr std::string_view kLastFolderKey = "LastFolder";
constexpr std::string_view kSkipBinaryKey = "SkipBinary";

}  // namespace

void TFileListView::SaveSettings(TIniStore& store, std::string_view section) const {
  store.WriteString(section, kRegexKey, RegexFilter.Expression);
  store.WriteBool(section, kRegexCaseKey, RegexFilter.CaseSensitive);
  store.WriteBool(section, kUseRegexKey, RegexFilter.UseRegex);
  store.WriteString(section, kExtensionsKey, NameFilter.JoinSelected(kNameFilterJoinSeparator));
  store.WriteBool(section, kRecursiveKey, ScanRecursive);
  store.WriteBool(section, kHiddenKey, IncludeHidden);
  store.WriteBool(section, kFilterAddedKey, FilterAddedFiles);
  store.WriteString(section, kLastFolderKey, LastFolder);
  if (OfferSkipBinary) store.WriteBool(section, kSkipBinaryKey, SkipBinary);
}

void TFileListView::LoadSettings(const TIniStore& store, std::string_view section) {
  NameFilter.SetSelectedText(
      store.ReadString(section, kExtensionsKey, NameFilter.JoinSelected(kNameFilterJoinSeparator)));
  const bool case_sensitive = store.ReadBool(section, kRegexCaseKey, RegexFilter.CaseSensitive);
  const bool use_regex = store.ReadBool(section, kUseRegexKey, RegexFilter.UseRegex);
  const std::string expression = store.ReadString(section, kRegexKey, RegexFilter.Expression);
  ScanRecursive = store.ReadBool(section, kRecursiveKey, ScanRecursive);
  IncludeHidden = store.ReadBool(section, kHiddenKey, IncludeHidden);
  FilterAddedFiles = store.ReadBool(section, kFilterAddedKey, FilterAddedFiles);
  if (OfferSkipBinary) SkipBinary = store.ReadBool(section, kSkipBinaryKey, SkipBinary);
  const std::string last_folder = store.ReadString(section, kLastFolderKey, "");
  if (!last_folder.empty() && DirectoryExistsUTF8(last_folder)) LastFolder = last_folder;
  // Last, so that an expression that does not compile keeps no other key from being read.
  try {
    RegexFilter.SetExpression(expression, use_regex, case_sensitive);
  } catch (const ERegexError& error) {
    ShowTextMessage(error.what());
  }
}

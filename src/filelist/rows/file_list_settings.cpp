/*
 * Moves the list's settings between their struct and one section of an ini store, and sets the
 * scan options and filters back. Saving and loading share the same keys, and loading falls back on
 * the current value where a key is absent, so it can run over settings already in use.
 */
#include "filelist/rows/file_list_settings.h"

#include <string>

#include "platform/file_system.h"
#include "text/settings/ini_store.h"
#include "text/strings/program_info.h"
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

// LastFolder has a value even before a load, and LoadFileListSettings replaces it only with a
// folder that exists.
TFileListSettings::TFileListSettings() : LastFolder(AppFolder()) {}

void SaveFileListSettings(const TFileListSettings& settings, TIniStore& store, std::string_view section) {
  store.WriteString(section, kRegexKey, settings.RegexFilter.Expression);
  store.WriteBool(section, kRegexCaseKey, settings.RegexFilter.CaseSensitive);
  store.WriteBool(section, kUseRegexKey, settings.RegexFilter.UseRegex);
  store.WriteString(section, kExtensionsKey, settings.NameFilter.JoinSelected(kNameFilterJoinSeparator));
  store.WriteBool(section, kRecursiveKey, settings.ScanRecursive);
  store.WriteBool(section, kHiddenKey, settings.IncludeHidden);
  store.WriteBool(section, kFilterAddedKey, settings.FilterAddedFiles);
  store.WriteString(section, kLastFolderKey, settings.LastFolder);
  // An option that is not offered is neither written nor read, so this call leaves a value stored
  // earlier as it is.
  if (settings.OfferSkipBinary) store.WriteBool(section, kSkipBinaryKey, settings.SkipBinary);
}

void LoadFileListSettings(TFileListSettings& settings, const TIniStore& store, std::string_view section) {
  settings.NameFilter.SetSelectedText(
      store.ReadString(section, kExtensionsKey, settings.NameFilter.JoinSelected(kNameFilterJoinSeparator)));
  // The two flags and the expression wait in locals, because SetExpression takes all three
  // together.
  const bool case_sensitive = store.ReadBool(section, kRegexCaseKey, settings.RegexFilter.CaseSensitive);
  const bool use_regex = store.ReadBool(section, kUseRegexKey, settings.RegexFilter.UseRegex);
  const std::string expression = store.ReadString(section, kRegexKey, settings.RegexFilter.Expression);
  settings.ScanRecursive = store.ReadBool(section, kRecursiveKey, settings.ScanRecursive);
  settings.IncludeHidden = store.ReadBool(section, kHiddenKey, settings.IncludeHidden);
  settings.FilterAddedFiles = store.ReadBool(section, kFilterAddedKey, settings.FilterAddedFiles);
  if (settings.OfferSkipBinary) settings.SkipBinary = store.ReadBool(section, kSkipBinaryKey, settings.SkipBinary);
  // The empty default marks an absent key. A stored folder that has since gone is treated the same
  // way, and LastFolder keeps its value.
  const std::string last_folder = store.ReadString(section, kLastFolderKey, "");
  if (!last_folder.empty() && DirectoryExistsUTF8(last_folder)) settings.LastFolder = last_folder;
  // Last, so that an expression that does not compile keeps no other key from being read.
  try {
    settings.RegexFilter.SetExpression(expression, use_regex, case_sensitive);
  } catch (const ERegexError& error) {
    // The error ends here, so the caller sees a normal return with the other settings loaded.
    ShowTextMessage(error.what());
  }
}

// Touches only the scan options and filters; AllowDuplicates, RowFill and the other fields keep
// their values.
void ResetFileListSettings(TFileListSettings& settings) {
  settings.ScanRecursive = true;
  settings.IncludeHidden = false;
  settings.FilterAddedFiles = false;
  // Goes back to the list's own default, which can be true, whereas the options above have fixed
  // ones.
  settings.SkipBinary = settings.SkipBinaryDefault;
  settings.NameFilter.Clear();
  settings.RegexFilter.Refresh();
}

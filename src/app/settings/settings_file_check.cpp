/*
 * Finds the first reason why a file cannot serve as settings and gives it as a finished diagnostic
 * line, or an empty string. State and size are judged before any content is read.
 * RefuseNonSettingsFile turns the same answer into an exception for the loads.
 */
#include "app/settings/settings_file_check.h"

#include <algorithm>
#include <string_view>

#include "app/conversion/batch_exit_status.h"
#include "platform/regular_file_reader.h"
#include "text/encoding/code_page_names.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/settings/ini_store.h"
#include "text/strings/trim.h"

namespace {

std::string Problem(const std::string& path, std::string_view reason) {
  return std::string(kDiagnosticPrefix) + path + ": " + std::string(reason);
}

// Read as a settings load reads it. Blank text passes: there is nothing in it to lose.
bool HoldsASectionOrNothing(const std::string& path) {
  const std::string text = ReadTextFileAs(path, cpUtf8);
  if (Trim(text).empty()) return true;
  const TStringArray lines = SplitByLineBreak(text);
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return IsIniSectionHeader(Trim(line)); });
}

}  // namespace

std::string SettingsFileProblem(const std::string& path) {
  const TRegularFileReader file(path);
  switch (file.State()) {
    case TRegularFileState::Missing: return Problem(path, "no such settings file");
    case TRegularFileState::NotRegular: return Problem(path, "not a settings file but a folder or special file");
    case TRegularFileState::Unreadable: return Problem(path, "the settings file cannot be read");
    case TRegularFileState::Open: break;
  }
  // Has to stay ahead of the content checks, since HoldsASectionOrNothing takes the whole text
  // into memory. Exactly 16777216 bytes still pass.
  if (file.Size() > kMaxSettingsFileSize) return Problem(path, "too large for a settings file");
  if (IsBinaryFile(path)) return Problem(path, "binary, not a settings file");
  if (!HoldsASectionOrNothing(path))
    return Problem(path, "holds no settings section (read as UTF-8), not a settings file");
  return {};
}

ENotSettingsFile::ENotSettingsFile(const std::string& path, const std::string& problem)
    : EFileOpenError(path), problem_(problem) {}

void RefuseNonSettingsFile(const std::string& path) {
  // SettingsFileProblem reports a missing file as a problem too. Without this line a search
  // through two folders would stop at the first one that lacks the file.
  if (TRegularFileReader(path).State() == TRegularFileState::Missing) return;
  if (std::string problem = SettingsFileProblem(path); !problem.empty()) throw ENotSettingsFile(path, problem);
}

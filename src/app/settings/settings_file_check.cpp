#include "app/settings/settings_file_check.h"

#include <string_view>

#include "app/conversion/batch_outcome.h"
#include "platform/regular_file_reader.h"
#include "text/encoding/code_page_names.h"

namespace {

std::string Problem(const std::string& path, std::string_view reason) {
  return std::string(kDiagnosticPrefix) + path + ": " + std::string(reason);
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
  if (file.Size() > kMaxSettingsFileSize) return Problem(path, "too large for a settings file");
  if (IsBinaryFile(path)) return Problem(path, "binary, not a settings file");
  return {};
}

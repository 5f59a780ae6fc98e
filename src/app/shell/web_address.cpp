/*
 * Names the shipped README as the target of the page addresses and opens it through the desktop.
 */
#include "app/shell/web_address.h"

#include "controls/support/desktop_services.h"
#include "filelist/widgets/file_url.h"
#include "lang/ui_strings.h"
#include "platform/case_mapping.h"

namespace {

constexpr std::string_view kPlaceMarker = "#";
constexpr std::string_view kMiddlePiece = "-";

}  // namespace

std::string ReadmePath() { return TEXTCONV_README_PATH; }

QUrl ReadmeUrl() { return FileUrl(ReadmePath()); }

std::string BuildWebUrl(std::string_view app_id, std::string_view page_piece, int32_t language_id,
                        std::string_view compact_version) {
  // For the id "Demo", the piece "-help" and the version "261227" the place reads "#demo-help-",
  // then the language tag, then "261227".
  return ReadmeUrl().toString().toStdString() + std::string(kPlaceMarker) + AsciiLowerCase(app_id) +
         std::string(page_piece) + std::string(kMiddlePiece) + LanguageUrlTag(language_id, false) +
         std::string(compact_version);
}

void OpenWebPage() { DesktopServices().OpenUrl(ReadmeUrl()); }

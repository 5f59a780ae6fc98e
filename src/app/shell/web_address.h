#pragma once
// The addresses of the program's pages. The project has no web site and names no other:
// its one document is the README shipped with the program, so an address names a place
// in it, and every address opens that document as a local file.
#include <QUrl>

#include <cstdint>
#include <string>
#include <string_view>

// The page pieces of the places that hand out addresses.
inline constexpr std::string_view kHelpPagePiece = "-help";
inline constexpr std::string_view kGuidePagePiece = "-guide";
inline constexpr std::string_view kPanelPagePiece = "-panel";
inline constexpr std::string_view kLinkPagePiece = "-link";
inline constexpr std::string_view kMenuPagePiece = "-menu";
// The options panels' note links that hold this text open the panel's address.
inline constexpr std::string_view kSiteLinkText = "textconv";

// The README's local path, as the build knows it.
std::string ReadmePath();
QUrl ReadmeUrl();

// The README's address, then the application id in lower case, the page piece, the
// language's address tag and the compact version.
std::string BuildWebUrl(std::string_view app_id, std::string_view page_piece, int32_t language_id,
                        std::string_view compact_version);

// Opens the README through the desktop services, whatever the address: there is no other
// page to open.
void OpenWebPage();

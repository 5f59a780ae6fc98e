/*
 * Tries the preferred faces against the installed families and falls back on the default face.
 */
#include "controls/support/installed_font_choice.h"

#include <QFontDatabase>

#include <algorithm>

#include "controls/support/qt_font_system.h"
#include "controls/support/qt_text.h"

std::string ChooseInstalledFont(const std::string& default_face, const TStringArray& installed) {
  // The outer loop follows preference: with Ubuntu and Noto Sans installed, Noto Sans wins
  // whatever their order.
  for (const std::string_view face : kPreferredFaces)
    if (std::find(installed.begin(), installed.end(), face) != installed.end()) return std::string(face);
  return default_face;
}

std::string ChooseInstalledFont() {
  const std::string system_face = FromQString(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  return ChooseInstalledFont(system_face, TQtFontSystem().InstalledFamilies());
}

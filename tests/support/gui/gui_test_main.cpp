// The one main of the window's tests: an offscreen application (unless the environment
// names a platform), the Fusion style and the bundled font at a fixed pixel size.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <cstdio>

#include "app/startup/application.h"
#include "support/gui/gui_test_support.h"

std::vector<std::string>& RecordedErrors() {
  static std::vector<std::string> errors;
  return errors;
}

namespace {

bool UseBundledFont() {
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/test_fonts/DejaVuSans.ttf"));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) return false;
  QFont font(families.first());
  font.setPixelSize(kTestFontPixelSize);
  QApplication::setFont(font);
  return QFontInfo(QApplication::font()).family() == families.first();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (!UseBundledFont()) {
    std::fprintf(stderr, "the bundled test font did not load\n");
    return 1;
  }
  application.SetErrorDisplay([](const std::string& message) { RecordedErrors().push_back(message); });
  return RUN_ALL_TESTS();
}

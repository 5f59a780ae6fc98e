/*
 * Turns both texts into Qt strings and blocks in a modal box over the active window.
 */
#include "app/window/convert_prompts.h"
#include "controls/support/qt_text.h"

#include <QApplication>
#include <QMessageBox>

void ShowConvertMessage(const std::string& caption, const std::string& text) {
  QMessageBox::information(QApplication::activeWindow(), ToQString(caption), ToQString(text));
}

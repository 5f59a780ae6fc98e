#include "app/window/convert_prompts.h"

#include <QApplication>
#include <QMessageBox>

void ShowConvertMessage(const std::string& caption, const std::string& text) {
  QMessageBox::information(QApplication::activeWindow(), QString::fromStdString(caption), QString::fromStdString(text));
}

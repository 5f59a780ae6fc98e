/*
 * Shows the prompts as modal boxes over the window that is active at the time, and turns the
 * clicked button into one of the three choice constants.
 */
#include "app/convert_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void ShowConvertMessage(const std::string& caption, const std::string& text) {
  QMessageBox::information(QApplication::activeWindow(), QString::fromStdString(caption), QString::fromStdString(text));
}

int AskConvertChoice(const std::string& caption, const std::string& text, const std::string& first,
                     const std::string& second, const std::string& third) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* first_button = box.addButton(QString::fromStdString(first), QMessageBox::AcceptRole);
  QPushButton* second_button = box.addButton(QString::fromStdString(second), QMessageBox::AcceptRole);
  QPushButton* third_button = box.addButton(QString::fromStdString(third), QMessageBox::RejectRole);
  box.setDefaultButton(first_button);
  box.setEscapeButton(third_button);
  box.exec();
  // With buttons of its own the box gives exec() no standard button to return, so the click is
  // told by comparing pointers; whatever is neither of the first two counts as the third.
  if (box.clickedButton() == first_button) return kChoiceFirst;
  if (box.clickedButton() == second_button) return kChoiceSecond;
  return kChoiceThird;
}

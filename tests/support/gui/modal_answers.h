#pragma once
// Answers the message boxes and the toolkit's dialogs that a test's code opens, in order,
// from the event loop they run in: each one's text is recorded, then the next action
// answers it. One beyond the actions, or one that its action cannot answer, is recorded
// and closed, so that a test whose code asks once too often fails instead of waiting for
// a user. Other modal windows (a run's progress window) are left alone.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "controls/dialogs/dialog_form.h"
#include "controls/dialogs/modal_form.h"

class TModalAnswers {
 public:
  using TAction = std::function<void(QDialog&)>;

  explicit TModalAnswers(std::vector<TAction> actions) : actions_(std::move(actions)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenDialog(); });
    timer_.start(5);
  }

  // The texts of the dialogs answered so far: a message box's text, else the dialog's
  // labels one per line.
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  static std::string TextOf(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) return box->text().toStdString();
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts.append(label->text());
    return texts.join(QLatin1Char('\n')).toStdString();
  }

  void AnswerOpenDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    QDialog* dialog = qobject_cast<QMessageBox*>(modal);
    if (dialog == nullptr) dialog = dynamic_cast<dialogs::TDialogForm*>(modal);
    if (dialog == nullptr) dialog = dynamic_cast<dialogs::TModalForm*>(modal);
    // Dialogs on the stack of one function may share an address: a mark tells them apart.
    if (dialog == nullptr || !dialog->isVisible() || dialog->property(kAnswered).toBool()) return;
    dialog->setProperty(kAnswered, true);
    texts_.push_back(TextOf(*dialog));
    if (texts_.size() <= actions_.size()) actions_[texts_.size() - 1](*dialog);
    if (dialog->isVisible()) dialog->close();
  }

  static constexpr const char* kAnswered = "answered by the test";

  std::vector<TAction> actions_;
  std::vector<std::string> texts_;
  QTimer timer_;
};

inline TModalAnswers::TAction ClickButton(QMessageBox::StandardButton button) {
  return [button](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box != nullptr && box->button(button) != nullptr) box->button(button)->click();
  };
}

inline TModalAnswers::TAction ClickButtonCaptioned(std::string caption) {
  return [caption](QDialog& dialog) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (button->text().toStdString() == caption) {
        button->click();
        return;
      }
  };
}

// The window button of the dialog's frame.
inline TModalAnswers::TAction CloseBox() {
  return [](QDialog& dialog) { dialog.close(); };
}

#pragma once
// Answers the message boxes a test's code opens, in order, from the event loop they run
// in: each box's text is recorded, then the next action answers it. A box beyond the
// actions is recorded and closed, so that a test whose code asks once too often fails
// instead of waiting for a user.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class TModalAnswers {
 public:
  using TAction = std::function<void(QMessageBox&)>;

  explicit TModalAnswers(std::vector<TAction> actions) : actions_(std::move(actions)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start(5);
  }

  // The texts of the boxes answered so far.
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Boxes on the stack of one function may share an address: a mark tells them apart.
    if (box == nullptr || !box->isVisible() || box->property(kAnswered).toBool()) return;
    box->setProperty(kAnswered, true);
    texts_.push_back(box->text().toStdString());
    if (texts_.size() <= actions_.size())
      actions_[texts_.size() - 1](*box);
    else
      box->close();
  }

  static constexpr const char* kAnswered = "answered by the test";

  std::vector<TAction> actions_;
  std::vector<std::string> texts_;
  QTimer timer_;
};

inline TModalAnswers::TAction ClickButton(QMessageBox::StandardButton button) {
  return [button](QMessageBox& box) { box.button(button)->click(); };
}

inline TModalAnswers::TAction ClickButtonCaptioned(std::string caption) {
  return [caption](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons())
      if (button->text().toStdString() == caption) button->click();
  };
}

// The window button of the box's frame.
inline TModalAnswers::TAction CloseBox() {
  return [](QMessageBox& box) { box.close(); };
}

#pragma once
// The window of the folder and scan-option dialogs: whatever closes it, OnDone sees the
// result first, and the window button and Esc close it as Cancel.
#include <QDialog>

#include <functional>

namespace dialogs {

class TModalForm : public QDialog {
  Q_OBJECT

 public:
  explicit TModalForm(QWidget* parent = nullptr);

  void done(int result) override;
  void reject() override;

  std::function<void(int result)> OnDone;
};

}  // namespace dialogs

#pragma once
// The modal progress window that long work on the window's thread shows (a conversion run,
// a folder scan): over the whole program while the work goes on, with a Cancel button that
// Esc and the window button press too; the work asks Cancelled between its steps. When it
// opens, the start's splash makes way for it.
#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QVBoxLayout;

class TProgressDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWindowWidth = 520;

  explicit TProgressDialog(QWidget* owner);

  // Shows the window and paints it once; the caller goes on while it is open.
  void Start();
  bool Cancelled() const { return cancelled_; }
  QPushButton* CancelButton() const { return cancel_button_; }

 protected:
  // Where a window puts what it shows, above the Cancel button.
  QVBoxLayout* Body() const { return body_; }
  // A path cut in the middle to `width` pixels, whole in the tip.
  static void ShowPath(QLabel* label, const std::string& path, int width);
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QVBoxLayout* body_;
  QPushButton* cancel_button_;
  bool cancelled_ = false;
};

#pragma once
// The progress window of a conversion run: modal over the whole program while the run
// goes on, it shows the file being converted and its target, counts the files done, lets
// the user cancel after the current file and asks before an existing file is replaced.
#include <QDialog>

#include <cstdint>
#include <string>

#include "app/conversion/run_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TProgressWindow : public QDialog, public TRunProgress {
  Q_OBJECT

 public:
  TProgressWindow(QWidget* owner, int32_t file_count);

  void SetTitle(const std::string& title);
  // Shows the window; the caller goes on while it is open.
  void Start();
  // The next file; also handles the events that came in meanwhile (a click on Cancel).
  void Update(const std::string& source, const std::string& target) override;
  // Asks whether `target` may be written over: yes, no, yes to all, no to all. The window
  // button and Esc answer no.
  bool ConfirmOverwrite(const std::string& target) override;
  // Set by Cancel, Esc or the window button; the run stops after the current file.
  bool Cancelled() const override { return cancelled_; }

  QPushButton* CancelButton() const { return cancel_button_; }
  QProgressBar* ProgressBar() const { return progress_bar_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class TOverwriteAnswer { Ask, AllYes, AllNo };

  void ShowPath(QLabel* label, const std::string& path);

  QProgressBar* progress_bar_;
  QLabel* source_label_;
  QLabel* target_label_;
  QPushButton* cancel_button_;
  bool cancelled_ = false;
  TOverwriteAnswer overwrite_answer_ = TOverwriteAnswer::Ask;
};

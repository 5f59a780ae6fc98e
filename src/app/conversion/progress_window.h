#pragma once
// The progress window of a conversion run: it shows the file being converted and its
// target, counts the files done, lets the user cancel after the current file and asks
// before an existing file is replaced.
#include "controls/dialogs/progress_dialog.h"

#include <cstdint>
#include <string>

#include "app/conversion/run_progress.h"

class QLabel;
class QProgressBar;

class TProgressWindow : public TProgressDialog, public TRunProgress {
  Q_OBJECT

 public:
  TProgressWindow(QWidget* owner, int32_t file_count);

  void SetTitle(const std::string& title);
  // The next file; also handles the events that came in meanwhile (a click on Cancel).
  void Update(const std::string& source, const std::string& target) override;
  // Asks whether `target` may be written over: yes, no, yes to all, no to all. The window
  // button and Esc answer no.
  bool ConfirmOverwrite(const std::string& target) override;
  // Set by Cancel, Esc or the window button; the run stops after the current file.
  bool Cancelled() const override { return TProgressDialog::Cancelled(); }

  QProgressBar* ProgressBar() const { return progress_bar_; }

 private:
  enum class TOverwriteAnswer { Ask, AllYes, AllNo };

  QProgressBar* progress_bar_;
  QLabel* source_label_;
  QLabel* target_label_;
  TOverwriteAnswer overwrite_answer_ = TOverwriteAnswer::Ask;
};

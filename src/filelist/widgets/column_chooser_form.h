#pragma once
// The column chooser: the entries of the column set in their order, each with a check box
// for shown or hidden; Up and Down move the current entry, Default puts back the set the
// owner built. OK answers mrOk and Entries() gives the edited list; Cancel, Esc or the
// window's close answer mrCancel.
#include <QDialog>

#include <string>

#include "filelist/rows/file_columns.h"

class QLabel;
class QListWidget;
class QPushButton;

// In the order the view hands them over; fixed texts until a language is applied.
struct TColumnChooserTexts {
  std::string Cancel = "Cancel";
  std::string Ok = "OK";
  std::string Caption = "Columns";
  std::string Down = "Move down";
  std::string ListLabel = "Available columns";
  std::string Default = "Standard";
  std::string Up = "Move up";
};

class TColumnChooserForm : public QDialog {
  Q_OBJECT

 public:
  // Captions come from the table; an entry without one shows its kind's group text.
  TColumnChooserForm(QWidget* owner, const TFileColumns& columns);

  void SetTexts(const TColumnChooserTexts& texts);
  // The current list, and the one Default puts back.
  void SetEntries(const TColumnSetEntries& entries, const TColumnSetEntries& defaults);
  TColumnSetEntries Entries() const;

  QListWidget* List() const { return list_; }
  QPushButton* UpButton() const { return up_; }
  QPushButton* DownButton() const { return down_; }
  QPushButton* DefaultButton() const { return default_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void reject() override;

 private:
  void ShowEntries(const TColumnSetEntries& entries);
  void MoveCurrent(int step);

  const TFileColumns& columns_;
  TColumnSetEntries defaults_;
  QLabel* label_;
  QListWidget* list_;
  QPushButton* up_;
  QPushButton* down_;
  QPushButton* default_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

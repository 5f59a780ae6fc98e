/*
 * Lets the user reorder and tick columns in a list whose rows are the only working state.
 * ShowEntries fills the rows from a column set, the buttons and check boxes change them in place,
 * and Entries reads them back from top to bottom. Cancelling does not undo the rows, so the
 * dialog's result decides whether they count.
 */
#include "filelist/widgets/column_chooser_form.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/dialogs/dialog_results.h"
#include "controls/support/qt_text.h"
#include "filelist/rows/column_kind_text.h"

namespace {

// The item carries its column's index in the table, since its row changes with every move.
constexpr int kIndexRole = Qt::UserRole;

}  // namespace

// The column table is held by reference and read whenever entries are shown, so it must outlive
// the form.
TColumnChooserForm::TColumnChooserForm(QWidget* owner, const TFileColumns& columns)
    : QDialog(owner),
      columns_(columns),
      label_(new QLabel(this)),
      list_(new QListWidget(this)),
      up_(new QPushButton(this)),
      down_(new QPushButton(this)),
      default_(new QPushButton(this)),
      ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)) {
  label_->setBuddy(list_);
  auto* moves = new QVBoxLayout;
  moves->addWidget(up_);
  moves->addWidget(down_);
  moves->addStretch(1);
  moves->addWidget(default_);
  auto* body = new QHBoxLayout;
  body->addWidget(list_, 1);
  body->addLayout(moves);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addLayout(body, 1);
  layout->addWidget(buttons);

  connect(up_, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
  connect(default_, &QPushButton::clicked, this, [this] { ShowEntries(defaults_); });
  // Ends with the program's own result code in place of Qt's; the button box only arranges the
  // buttons.
  connect(ok_, &QPushButton::clicked, this, [this] { done(dialogs::mrOk); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
  SetTexts({});
}

void TColumnChooserForm::SetTexts(const TColumnChooserTexts& texts) {
  cancel_->setText(ToQString(texts.Cancel));
  ok_->setText(ToQString(texts.Ok));
  setWindowTitle(ToQString(texts.Caption));
  down_->setText(ToQString(texts.Down));
  label_->setText(ToQString(texts.ListLabel));
  default_->setText(ToQString(texts.Default));
  up_->setText(ToQString(texts.Up));
}

void TColumnChooserForm::SetEntries(const TColumnSetEntries& entries, const TColumnSetEntries& defaults) {
  defaults_ = defaults;
  ShowEntries(entries);
}

TColumnSetEntries TColumnChooserForm::Entries() const {
  TColumnSetEntries entries;
  for (int row = 0; row < list_->count(); ++row) {
    const QListWidgetItem* item = list_->item(row);
    entries.push_back({item->data(kIndexRole).toInt(), item->checkState() == Qt::Checked});
  }
  return entries;
}

// Qt brings Esc and the window's close here as well, so they end with the same code as the Cancel
// button.
void TColumnChooserForm::reject() { done(dialogs::mrCancel); }

void TColumnChooserForm::ShowEntries(const TColumnSetEntries& entries) {
  list_->clear();
  for (const TColumnSetEntry& entry : entries) {
    // An index outside the table gets no row, and so is also absent from what Entries returns.
    if (entry.Index < 0 || entry.Index >= static_cast<int32_t>(columns_.Columns.size())) continue;
    const TFileColumn& column = columns_.Columns[entry.Index];
    const std::string kind = ColumnKindText(column.Id);
    auto* item = new QListWidgetItem(ToQString(column.Caption.empty() ? kind : column.Caption), list_);
    item->setToolTip(ToQString(kind));
    item->setData(kIndexRole, entry.Index);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Setting the state is what makes the box appear; the checkable flag alone shows none.
    item->setCheckState(entry.Visible ? Qt::Checked : Qt::Unchecked);
  }
  // Gives Up and Down a row to work on from the start.
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void TColumnChooserForm::MoveCurrent(int step) {
  const int row = list_->currentRow();
  const int target = row + step;
  // A current row of -1 means none. The checks come before takeItem, which hands the item over to
  // this method until insertItem takes it back.
  if (row < 0 || target < 0 || target >= list_->count()) return;
  QListWidgetItem* item = list_->takeItem(row);
  // Target needs no correction for the removed row: moving row 2 down takes it out, old row 3
  // becomes 2, and inserting at 3 lands behind it.
  list_->insertItem(target, item);
  list_->setCurrentRow(target);
}

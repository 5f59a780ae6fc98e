/*
 * Shows a list of fields as a form and copies the edits back only after OK. Execute builds a
 * TMultiFieldForm when there is none or fields were added, then refreshes its texts and values,
 * runs it and, when it is accepted, has ReadValues write into the fields. Editors and fields are
 * matched by index alone, so both lists must keep the same length and order.
 */
#include "controls/dialogs/multi_field_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/dialogs/dialog_form.h"
#include "controls/support/qt_text.h"
#include "lang/ui_strings.h"

namespace dialogs {
namespace {

constexpr int kFormWidth = 400;
constexpr int kFormMinHeight = 100;
constexpr int kPanelBorder = 10;
constexpr int kFieldSpacing = 5;
constexpr int kButtonSpacing = 6;
constexpr int kMemoMinHeight = 120;

constexpr int kCancelSlot = 154;
constexpr int kOkSlot = 146;
constexpr int kCheckBoxHeadingSlot = 11;

// Made without a parent; the layout it is added to gives it one, and with it an owner.
QLabel* BoldLabel(const std::string& text) {
  auto* label = new QLabel(ToQString(text));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// The form of one dialog: one editor per field, none for a field of an unknown kind.
class TMultiFieldForm : public QDialog {
 public:
  explicit TMultiFieldForm(const std::vector<TMultiFieldDialogField>& fields) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both panels must be built first, as ok_button_ is null until ButtonPanel has run.
    layout->addWidget(FieldsPanel(fields));
    layout->addWidget(ButtonPanel());
    layout->addStretch();
    // Only a button inside its dialog can be its default.
    ok_button_->setDefault(true);
    // Sized to its content when first shown, no narrower than this.
    setMinimumSize(kFormWidth, kFormMinHeight);
  }

  // The language may have changed since the form was built.
  void ShowTexts(const std::string& caption) {
    setWindowTitle(ToQString(caption));
    cancel_button_->setText(ToQString(UIText(kCancelSlot)));
    ok_button_->setText(ToQString(UIText(kOkSlot)));
    if (check_box_heading_) check_box_heading_->setText(ToQString(UIText(kCheckBoxHeadingSlot)));
  }

  // Called before each showing, so edits left over from a cancelled run are replaced. An unknown
  // kind has a null editor, for which each cast gives null, so nothing is touched.
  void ShowValues(const std::vector<TMultiFieldDialogField>& fields) {
    for (size_t index = 0; index < fields.size(); ++index) {
      const QString value = ToQString(fields[index].Value);
      if (auto* edit = qobject_cast<QLineEdit*>(editors_[index])) edit->setText(value);
      if (auto* memo = qobject_cast<QPlainTextEdit*>(editors_[index])) memo->setPlainText(value);
      // Any text but "1" shows unchecked: "yes" does, and OK then turns it into "0".
      if (auto* box = qobject_cast<QCheckBox*>(editors_[index])) box->setChecked(fields[index].Value == kFieldChecked);
    }
  }

  void ReadValues(std::vector<TMultiFieldDialogField>& fields) const {
    for (size_t index = 0; index < fields.size(); ++index) {
      if (const auto* edit = qobject_cast<QLineEdit*>(editors_[index])) fields[index].Value = FromQString(edit->text());
      if (const auto* memo = qobject_cast<QPlainTextEdit*>(editors_[index]))
        fields[index].Value = FromQString(memo->toPlainText());
      if (const auto* box = qobject_cast<QCheckBox*>(editors_[index]))
        fields[index].Value = std::string(box->isChecked() ? kFieldChecked : kFieldUnchecked);
    }
  }

  // Counts the null entries too, so it equals the number of fields the form was built from.
  size_t FieldCount() const { return editors_.size(); }

 private:
  QWidget* FieldsPanel(const std::vector<TMultiFieldDialogField>& fields) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder);
    layout->setSpacing(kFieldSpacing);
    // A null result is kept as well; leaving it out would shift the later editors to the wrong
    // fields.
    for (const TMultiFieldDialogField& field : fields) editors_.push_back(AddEditor(field, *layout));
    return panel;
  }

  QWidget* ButtonPanel() {
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder);
    layout->setSpacing(kButtonSpacing);
    cancel_button_ = new QPushButton;
    ok_button_ = new QPushButton;
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(cancel_button_);
    layout->addWidget(ok_button_);
    layout->addStretch();
    return panel;
  }

  QWidget* AddEditor(const TMultiFieldDialogField& field, QVBoxLayout& layout) {
    QWidget* editor = nullptr;
    switch (field.Kind) {
      case mfEdit:
        layout.addWidget(BoldLabel(field.Caption));
        editor = new QLineEdit;
        break;
      case mfMemo: {
        layout.addWidget(BoldLabel(field.Caption));
        auto* memo = new QPlainTextEdit;
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setMinimumHeight(kMemoMinHeight);
        editor = memo;
        break;
      }
      case mfCheckBox:
        // One heading serves the check boxes together and stands above the first of them; its text
        // comes from ShowTexts.
        if (!check_box_heading_) {
          check_box_heading_ = BoldLabel({});
          layout.addWidget(check_box_heading_);
        }
        editor = new QCheckBox(LiteralCaption(field.Caption));
        break;
      default:
        return nullptr;
    }
    layout.addWidget(editor);
    return editor;
  }

  // Not owned through these pointers: the widgets are children of the form. Null stands for a
  // field of an unknown kind.
  std::vector<QWidget*> editors_;
  QLabel* check_box_heading_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  QPushButton* ok_button_ = nullptr;
};

TMultiFieldDialog::TMultiFieldDialog() = default;

// Defined here, where TMultiFieldForm is complete, because unique_ptr needs the full type to
// delete the form.
TMultiFieldDialog::~TMultiFieldDialog() = default;

int TMultiFieldDialog::AddField(int kind, const std::string& caption, const std::string& value) {
  fields_.push_back({.Kind = kind, .Caption = caption, .Value = value});
  // The size after the append less one: the first field gets 0.
  return static_cast<int>(fields_.size()) - 1;
}

bool TMultiFieldDialog::Execute() {
  // A field added after the form was built needs a control of its own.
  if (!form_ || form_->FieldCount() != fields_.size()) form_ = std::make_unique<TMultiFieldForm>(fields_);
  form_->ShowTexts(Caption);
  form_->ShowValues(fields_);
  if (form_->exec() != QDialog::Accepted) return false;
  form_->ReadValues(fields_);
  return true;
}

}  // namespace dialogs

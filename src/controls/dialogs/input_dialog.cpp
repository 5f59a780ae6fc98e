/*
 * Builds a modal dialog around one input control and turns its closing into an optional answer.
 * The constructor works in two passes: it first widens the form for the prompt, the items or radio
 * rows and the buttons, then places the controls from top to bottom at fixed coordinates, each
 * step starting at the y the one before left. Each kind stores in read_value_ a function that
 * reads its own control, and Answer calls it only for an OK result. The free functions at the end
 * build a dialog, run it and pass its result to Answer.
 */
#include "controls/dialogs/input_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

#include "text/strings/text_split.h"
#include "text/strings/trim.h"
#include "controls/support/qt_text.h"

namespace dialogs {
namespace {

constexpr int kInputDialogWidth = 300;
// Asked for on top of an item's measured text: a text 250 pixels wide asks the form for 330.
constexpr int kItemWidthRoom = 80;
constexpr int kLeastButtonWidth = 85;
constexpr int kMemoHeight = 140;
constexpr int kHeadingGap = 2;
// Added above the buttons of the memo and radio kinds, and taken off the margin below the buttons
// in every kind.
constexpr int kLastControlGap = 2;
constexpr const char* kRadioNamePrefix = "InputRadio";

// One radio button, and the heading (with its description) of the group it opens.
struct TRadioRow {
  QLabel* heading = nullptr;
  bool follows_a_group = false;
  // Points into the caller's descriptions, so it may be read only while the constructor runs; the
  // copy of the rows kept for reading the answer leaves it alone.
  const std::string* description = nullptr;
  QRadioButton* button = nullptr;
  std::string item;
};

// The label is sized after the bold font is set, because WidenToRadioRows and PlaceRadioRows rely
// on its width and height.
QLabel* HeadingLabel(const std::string& group, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(group));
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->resize(label->sizeHint());
  return label;
}

// Walks the items with the current group; an item without the separator stays in it.
std::vector<TRadioRow> MakeRadioRows(TDialogForm& form, const std::string& default_text, const TStringArray& items,
                                     const TStringArray& descriptions) {
  std::vector<TRadioRow> rows;
  std::string current_group;
  size_t group_count = 0;
  for (size_t index = 0; index < items.size(); ++index) {
    const std::string& item = items[index];
    TRadioRow row;
    std::string caption = item;
    std::string group = current_group;
    // The first separator splits: "Size: Large" gives the group "Size" and the caption "Large",
    // and "A: B: C" gives "A" and "B: C".
    if (const size_t separator = item.find(kRadioGroupSeparator); separator != std::string::npos) {
      group = Trim(std::string_view(item).substr(0, separator));
      caption = Trim(std::string_view(item).substr(separator + kRadioGroupSeparator.size()));
    }
    // Only the group just before is compared, so a group that returns after another one opens a
    // new heading and uses up the next description.
    if (group != current_group) {
      row.follows_a_group = !current_group.empty();
      row.heading = HeadingLabel(group, &form);
      // An empty description only keeps the later ones in step with their groups.
      if (group_count < descriptions.size() && !descriptions[group_count].empty()) {
        row.description = &descriptions[group_count];
      }
      ++group_count;
      current_group = group;
    }
    row.button = new QRadioButton(LiteralCaption(caption), &form);
    row.button->setObjectName(QString::fromLatin1(kRadioNamePrefix) + QString::number(index));
    // The default has to be the whole item, group included. Buttons of one parent exclude each
    // other in Qt, so one choice spans all groups, and of two equal items the later ends up
    // checked.
    row.button->setChecked(item == default_text);
    row.button->resize(row.button->sizeHint());
    row.item = item;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Headings and captions are measured too, so that none is cut off.
void WidenToRadioRows(TDialogForm& form, const std::vector<TRadioRow>& rows) {
  for (const TRadioRow& row : rows) {
    if (row.heading) form.WidenTo(row.heading->width() + 2 * kDialogMargin);
    form.WidenTo(row.button->width() + 2 * kDialogMargin);
  }
}

// Needs the final form width, since the buttons are stretched to InnerWidth. Gives the y at which
// the OK row starts.
int PlaceRadioRows(TDialogForm& form, const std::vector<TRadioRow>& rows, int top) {
  int y = top;
  for (const TRadioRow& row : rows) {
    if (row.heading) {
      if (row.follows_a_group) y += kDialogGap;
      row.heading->move(kDialogMargin, y);
      y += row.heading->height() + kHeadingGap;
      if (row.description) y = form.AddText(*row.description, y) + kHeadingGap + kDialogGap;
    }
    row.button->setGeometry(kDialogMargin, y, form.InnerWidth(), row.button->height());
    y += row.button->height();
  }
  return y + kDialogGap + kLastControlGap;
}

std::optional<std::string> CheckedItem(const std::vector<TRadioRow>& rows) {
  for (const TRadioRow& row : rows) {
    if (row.button->isChecked()) return row.item;
  }
  return std::nullopt;
}

QStringList QtItems(const TStringArray& items) {
  QStringList list;
  for (const std::string& item : items) list.append(ToQString(item));
  return list;
}

}  // namespace

TInputDialog::TInputDialog(const std::string& caption, const std::string& prompt, const std::string& ok_caption,
                           const std::string& cancel_caption, const std::string& default_text,
                           const TStringArray& items, TInputDialogKind kind, bool password,
                           const TStringArray& descriptions)
    : TDialogForm(caption, kInputDialogWidth) {
  WidenToLines(SplitLines(Trim(prompt)));
  if (kind == ikPickList || kind == ikEditList) {
    for (const std::string& item : items) WidenTo(TextWidth(item) + kItemWidthRoom);
  }
  std::vector<TRadioRow> radio_rows;
  if (kind == ikRadio) {
    radio_rows = MakeRadioRows(*this, default_text, items, descriptions);
    WidenToRadioRows(*this, radio_rows);
  }
  const bool has_cancel = !cancel_caption.empty();
  const int button_width = FitButtonRow({cancel_caption, ok_caption}, has_cancel ? 2 : 1, kLeastButtonWidth);

  int y = AddText(prompt, kDialogMargin) + kDialogGap;
  int buttons_top = 0;
  QPlainTextEdit* memo = nullptr;
  switch (kind) {
    case ikPickList:
    case ikEditList: {
      auto* combo = new QComboBox(this);
      combo->setEditable(kind == ikEditList);
      combo->addItems(QtItems(items));
      combo->setCurrentIndex(items.empty() ? -1 : 0);
      combo->setGeometry(kDialogMargin, y, InnerWidth(), combo->sizeHint().height());
      // QRect::bottom is the last pixel row inside the rectangle: at top 40 and height 24 it is
      // 63, and the 1 makes it 64, the first free row.
      buttons_top = combo->geometry().bottom() + 1 + kDialogMargin;
      read_value_ = [combo] { return FromQString(combo->currentText()); };
      break;
    }
    case ikMemo:
      memo = new QPlainTextEdit(ToQString(default_text), this);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      memo->setGeometry(kDialogMargin, y, InnerWidth(), kMemoHeight);
      buttons_top = y + kMemoHeight + kDialogGap + kLastControlGap;
      read_value_ = [memo] { return FromQString(memo->toPlainText()); };
      break;
    case ikRadio:
      // Without a prompt the radio rows start right at the margin, not a gap below it.
      if (prompt.empty()) y = kDialogMargin;
      buttons_top = PlaceRadioRows(*this, radio_rows, y);
      // Captured by value, as radio_rows ends with the constructor while the buttons live on as
      // children of the form.
      read_value_ = [radio_rows] { return CheckedItem(radio_rows); };
      break;
    case ikEdit:
    // A kind outside the enum gets the line edit too, so read_value_ is set on every path.
    default: {
      auto* edit = new QLineEdit(ToQString(default_text), this);
      if (password) edit->setEchoMode(QLineEdit::Password);
      edit->setGeometry(kDialogMargin, y, InnerWidth(), edit->sizeHint().height());
      buttons_top = edit->geometry().bottom() + 1 + kDialogMargin;
      read_value_ = [edit] { return FromQString(edit->text()); };
      break;
    }
  }

  // The left edge of the rightmost button: Cancel when there is one, with OK a button width and
  // kButtonGap further left, otherwise OK.
  const int right_left = ClientWidth() - kDialogMargin - button_width;
  QPushButton* ok = AddButton(ok_caption, mrOk, TButtonGlyph::Ok,
                              has_cancel ? right_left - kButtonGap - button_width : right_left, buttons_top,
                              button_width);
  ok->setDefault(true);
  QPushButton* cancel = nullptr;
  if (has_cancel) {
    cancel = AddButton(cancel_caption, mrCancel, TButtonGlyph::Cancel, right_left, buttons_top, button_width);
    SetCancelResult(mrCancel);
  }
  const int client_height = buttons_top + kButtonHeight + kDialogMargin - kLastControlGap;
  // Only the memo kind is resizable, so only there must the control and the buttons follow the
  // form's edges.
  if (memo) {
    AnchorToAllSides(memo);
    AnchorToBottomRight(ok);
    if (cancel) AnchorToBottomRight(cancel);
  }
  Finish(client_height, TDialogPlacement::MainWindowCenter, memo != nullptr, QSize(ClientWidth(), buttons_top));
}

// OK on an empty line gives an empty string, which callers must tell apart from no value.
std::optional<std::string> TInputDialog::Answer(int result) const {
  if (result != mrOk) return std::nullopt;
  return read_value_();
}

std::optional<std::string> InputDialog(const std::string& caption, const std::string& prompt,
                                       const std::string& ok_caption, const std::string& cancel_caption,
                                       const std::string& default_text, const TStringArray& items,
                                       TInputDialogKind kind, bool password, const TStringArray& descriptions) {
  // The dialog must outlive the call of Answer, which reads the live controls after the modal run.
  TInputDialog dialog(caption, prompt, ok_caption, cancel_caption, default_text, items, kind, password, descriptions);
  return dialog.Answer(RunDialog(dialog));
}

std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                     const std::string& ok_caption, const std::string& cancel_caption,
                                     const std::string& default_text, bool password) {
  return InputDialog(caption, prompt, ok_caption, cancel_caption, default_text, {}, ikEdit, password, {});
}

std::optional<std::string> InputChoice(const std::string& caption, const std::string& prompt,
                                       const std::string& ok_caption, const std::string& cancel_caption,
                                       const std::string& default_text, const TStringArray& items) {
  return InputDialog(caption, prompt, ok_caption, cancel_caption, default_text, items, ikPickList, false, {});
}

std::optional<std::string> ShowMemoDialog(const std::string& caption, const std::string& prompt,
                                          const std::string& ok_caption, const std::string& cancel_caption,
                                          const std::string& text) {
  return InputDialog(caption, prompt, ok_caption, cancel_caption, text, {}, ikMemo, false, {});
}

}  // namespace dialogs

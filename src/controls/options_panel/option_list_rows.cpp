/*
 * Builds the widgets of the table rows and carries out what their buttons ask for. The list and
 * the button panel are made with placeholder texts, and the caption functions fill in the
 * language's texts later. A click hands its button number to the callback; RunListButton turns
 * such a number into a change of the list. Adding and editing go through a dialog first and change
 * nothing when it is cancelled.
 */
#include "controls/options_panel/option_list_rows.h"

#include <QHBoxLayout>

#include <algorithm>

#include "controls/support/qt_text.h"
#include "controls/widgets/padded_label.h"
#include "controls/widgets/typed_list_view.h"
#include "lang/ui_strings.h"

namespace {

constexpr int kListButtonSpacing = 7;
constexpr const char* kListButtonDefault = "Button ";
// The buttons that open a dialog say so.
constexpr const char* kListButtonDialogSuffix = "...";
constexpr int32_t kAddSlot = 438;
constexpr int32_t kEditSlot = 23;
constexpr int32_t kDeleteSlot = 45;
constexpr int32_t kClearSlot = 43;

std::string ListButtonCaption(int32_t button) {
  switch (button) {
    case lbAdd:
      return UIText(kAddSlot) + kListButtonDialogSuffix;
    case lbEdit:
      return UIText(kEditSlot) + kListButtonDialogSuffix;
    case lbDelete:
      return UIText(kDeleteSlot);
    default:
      return UIText(kClearSlot);
  }
}

// Finds a button by the property NewListButtons gave it, among direct children only. A label
// without the property reads as 0, which is no button's number.
TPaddedLabel* ListButton(QWidget& control, int32_t button) {
  for (auto* label : control.findChildren<TPaddedLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->property("ListButton").toInt() == button) return label;
  }
  return nullptr;
}

// Shows the fields with `values`; the values the user left, or none on Cancel.
std::optional<TStringArray> AskFields(const std::string& caption, const std::vector<TListDialogField>& fields,
                                      const TStringArray& values) {
  dialogs::TMultiFieldDialog dialog;
  dialog.Caption = caption;
  // Fields past the end of `values` start empty, which is how adding a row passes no values at
  // all.
  for (size_t i = 0; i < fields.size(); ++i) {
    dialog.AddField(fields[i].Kind, fields[i].Caption, i < values.size() ? values[i] : std::string());
  }
  if (!dialog.Execute()) return std::nullopt;
  TStringArray entered;
  for (const dialogs::TMultiFieldDialogField& field : dialog.Fields()) entered.push_back(field.Value);
  return entered;
}

// One above the highest id in use: ids 0, 4 and 2 give 5, and an empty list gives 0. Gaps left by
// deleted rows below the highest id are not filled.
int32_t NextRowId(const TTypedRows& rows) {
  int32_t id = 0;
  for (const TTypedRow& row : rows.Rows) id = std::max(id, row.Id + 1);
  return id;
}

void AddRowByDialog(TTypedListView& list, const std::string& caption, const std::vector<TListDialogField>& fields) {
  const std::optional<TStringArray> entered = AskFields(caption, fields, {});
  if (entered) list.AddTextRow(false, NextRowId(list.Data()), *entered);
}

void EditRowByDialog(TTypedListView& list, const std::string& caption, const std::vector<TListDialogField>& fields) {
  // Of several selected rows only the first is edited; with none selected no dialog opens.
  const TIntegerArray selected = list.SelectedRows();
  if (selected.empty()) return;
  const int32_t row_index = selected.front();
  const std::optional<TStringArray> entered =
      AskFields(caption, fields, list.Data().Rows[static_cast<size_t>(row_index)].Texts);
  if (!entered) return;
  list.ChangeRows([&](TTypedRows& rows) {
    TStringArray& texts = rows.Rows[static_cast<size_t>(row_index)].Texts;
    // Stops at the shorter of the two, so texts without a matching field stay as they were and the
    // row keeps its number of columns.
    for (size_t i = 0; i < texts.size() && i < entered->size(); ++i) texts[i] = (*entered)[i];
  });
}

}  // namespace

QWidget* NewOptionListView(const TOptionRow& row) {
  auto* list = new TTypedListView();
  for (size_t column = 0; column < row.Children.size(); ++column) {
    list->AddColumn(ckText, static_cast<int32_t>(column), kListColumnPlaceholder, kListColumnWidth);
  }
  return list;
}

QWidget* NewListButtons(const std::function<void(int32_t button)>& clicked) {
  auto* panel = new QWidget();
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kListButtonSpacing);
  for (int32_t button = lbAdd; button <= lbClear; ++button) {
    auto* label = new TPaddedLabel(panel);
    label->setProperty("ListButton", button);
    // Numbered placeholders such as "Button 1", shown until ShowListButtonCaptions runs.
    label->setText(ToQString(kListButtonDefault + std::to_string(button)));
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
    // The callback is captured by copy, since the reference passed in need not last as long as the
    // label.
    label->OnClick = [clicked, button](TPaddedLabel*) { clicked(button); };
    layout->addWidget(label);
  }
  // The stretch takes up the spare width, so the labels stay together at the leading edge.
  layout->addStretch(1);
  return panel;
}

void ShowListViewCaptions(QWidget& control, const TStringArray& captions) {
  auto* list = qobject_cast<TTypedListView*>(&control);
  if (!list) return;
  for (size_t column = 0; column < captions.size(); ++column) {
    list->SetColumnCaption(ckText, static_cast<int32_t>(column), captions[column]);
  }
  // A scrolling widget draws its content in the viewport, so that is the widget to repaint.
  list->viewport()->update();
}

void ShowListButtonCaptions(QWidget& control) {
  for (int32_t button = lbAdd; button <= lbClear; ++button) {
    if (TPaddedLabel* label = ListButton(control, button)) label->setText(ToQString(ListButtonCaption(button)));
  }
}

int ListDialogFieldKind(int32_t field_type) {
  switch (field_type) {
    case 0:
      return dialogs::mfMemo;
    case 2:
      return dialogs::mfCheckBox;
    default:
      return dialogs::mfEdit;
  }
}

// Empty when the panel has no button of that number.
std::string ListButtonText(QWidget& control, int32_t button) {
  TPaddedLabel* label = ListButton(control, button);
  return label ? FromQString(label->text()) : std::string();
}

// Only adding and editing use `fields` and `caption`; deleting and clearing act at once, without a
// dialog. Other numbers do nothing.
void RunListButton(TTypedListView& list, int32_t button, const std::vector<TListDialogField>& fields,
                   const std::string& caption) {
  switch (button) {
    case lbAdd:
      return AddRowByDialog(list, caption, fields);
    case lbEdit:
      return EditRowByDialog(list, caption, fields);
    case lbDelete:
      return list.DeleteSelected();
    case lbClear:
      return list.ClearRows();
    default:
      return;
  }
}

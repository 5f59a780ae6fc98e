/*
 * Makes the control and the caption of an options row and mirrors the row's value and texts into
 * them later. Creation picks a widget by the row's kind and wires its change signal to the
 * caller's events, which receive the new text and number. Item lists are created by a function of
 * their own, because they need the records of their items. Showing works the other way round: the
 * kind decides which widget type to expect, and a control of another type is left alone. Values
 * and texts are shown by separate passes, so either can be repeated without the other.
 */
#include "controls/options_panel/option_row_controls.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "controls/widgets/caption_bar.h"
#include "controls/widgets/date_time_edit.h"
#include "controls/widgets/edit_button.h"
#include "controls/widgets/record_list_box.h"
#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/keyed_combo_box.h"
#include "controls/choices/line_break_combo_box.h"
#include "controls/markup/markup_label.h"
#include "controls/choices/mode_combo_box.h"
#include "controls/choices/number_combo_box.h"
#include "controls/options_panel/option_list_rows.h"
#include "controls/options_panel/option_row_rules.h"
#include "controls/support/qt_text.h"
#include "controls/choices/six_choice_combo_box.h"
#include "controls/widgets/text_table.h"
#include "controls/choices/three_choice_combo_box.h"
#include "controls/widgets/wrap_buttons.h"
#include "lang/ui_strings.h"

namespace {

using K = TOptionRowKind;

constexpr TColor kMarkupLinkColor = 0xB57254;
// Far above what a user types: settings may hold long values, which an edit must not cut.
constexpr int kLongestEditText = 1 << 24;
// Used when the row gives no height of its own.
constexpr int kDefaultMemoHeight = 60;
// Keeps a check box's last word clear of the panel's edge.
constexpr const char* kCheckBoxCaptionSuffix = " ";
// A selector shows this many characters at least; longer names are cut rather than
// widening the panel.
constexpr int kComboMinimumCharacters = 8;

// In the order SetChoiceTexts takes them.
constexpr int kThreeChoiceSlots[3] = {524, 525, 530};
constexpr int kSixChoiceFirstSlot = 301;

// Combo boxes fill the panel's width and never make it wider.
template <class Box, class... Arguments>
Box* NewComboBox(const Arguments&... arguments) {
  // Made without a parent, so the caller owns the box until it is placed in a layout or given a
  // parent.
  auto* box = new Box(arguments...);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(kComboMinimumCharacters);
  return box;
}

// The lines of an item-list row: it shows any text, picked or typed.
class TListComboBox : public TChoiceComboBox {
  Q_OBJECT

 public:
  explicit TListComboBox(const TStringArray& lines) {
    // Editable, so that ShowRowControlValue can show a text that is not among the lines.
    SetEditableStyle(true);
    for (const std::string& line : lines) AddItemText(line);
  }
};

QLabel* NewWrappingLabel(const std::string& text) {
  auto* label = new QLabel(ToQString(text));
  // Without this QLabel would guess the format, and a text that looks like "<b>" could be read as
  // markup instead of being shown.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// Items past the end of ItemSlots get -1, which ShowKeyedItemTexts reads as having no slot.
int KeyedItemSlot(const TOptionRow& row, size_t index) {
  return index < row.ItemSlots.size() ? row.ItemSlots[index] : -1;
}

// Each item's caption is its slot's text; an item without a slot shows its own text.
void ShowKeyedItemTexts(TKeyedComboBox& box) {
  for (int index = 0; index < box.Count(); ++index) {
    const int32_t slot = box.ItemSlot(index);
    // Slot 0 counts as a slot; only negative numbers mean none.
    box.SetItemCaption(index, slot >= 0 ? UIText(slot) : box.ItemText(index));
  }
  box.update();
}

TKeyedComboBox* NewKeyedBox(const TOptionRow& row) {
  auto* box = NewComboBox<TKeyedComboBox>();
  box->SetEditable(row.Editable);
  // Values and keys are paired by position and the surplus of the longer list is dropped: three
  // values with two keys make two items.
  const size_t items = std::min(row.ItemValues.size(), row.ItemCaptions.size());
  // The key is also the item's own text, shown when the item has no slot.
  for (size_t i = 0; i < items; ++i) {
    box->AddItemWithText(KeyedItemSlot(row, i), row.ItemCaptions[i], row.ItemCaptions[i], row.ItemValues[i]);
  }
  ShowKeyedItemTexts(*box);
  return box;
}

TCodePageComboBox* NewCodePageBox(const TOptionRow& row) {
  auto* box = NewComboBox<TCodePageComboBox>();
  box->SetShowDetect(RowFlag(row, 0));
  box->SetShowSameAsInput(RowFlag(row, 1));
  // Starts on the row's default; the current value comes later through ShowRowControlValue.
  box->SelectCodePage(row.IntDefault);
  return box;
}

TLineBreakComboBox* NewLineBreakBox(const TOptionRow& row) {
  auto* box = NewComboBox<TLineBreakComboBox>();
  box->SetShowDetect(RowFlag(row, 0));
  box->SetShowKeep(RowFlag(row, 1));
  box->SetShowKind4(RowFlag(row, 2));
  box->SetExtended(RowFlag(row, 3));
  // Selected after the flags, which settle the choices the box offers.
  box->SetValue(row.IntDefault);
  return box;
}

TNumberComboBox* NewNumberBox(const TOptionRow& row) {
  auto* box = NewComboBox<TNumberComboBox>();
  // ShowRowControlValue asks the box for this range to tell listed numbers from typed ones.
  box->SetRange(NumberRowRange(row));
  box->SetEditable(row.Editable);
  return box;
}

TModeComboBox* NewModeBox(const TOptionRow& row) {
  auto* box = NewComboBox<TModeComboBox>();
  box->SetModeIndex(row.ModeIndex);
  return box;
}

TMarkupLabel* NewMarkupNote(const TOptionRow& row, const TMarkupNoteLinks& links) {
  auto* note = new TMarkupLabel();
  // Starts from the label's own options, so that only the link colour differs.
  TMarkupLayoutOptions options = note->LayoutOptions();
  options.LinkColor = kMarkupLinkColor;
  note->SetLayoutOptions(options);
  note->SetConvertLineBreaks(true);
  note->SetConvertPatterns(true);
  // Set again by the text pass, because the address and the link text may have changed by then.
  note->SetLinkSuffix(links.HelpAddress, links.HelpLinkText);
  note->SetCaption(row.TextDefault);
  return note;
}

// The box reports with the input `take` reads from it, after it took the user's pick.
template <class Box, class Take>
Box* Reporting(Box* box, const TRowControlEvents& events, Take take) {
  // The callback is assigned once the box is built and its default selected, so that first
  // selection is not reported as a change. It may hold the bare box pointer because the box itself
  // owns the callback; the event is copied, as `events` is only a reference.
  box->OnChange = [box, changed = events.Changed, take](TChoiceComboBox*) { changed(take(*box)); };
  return box;
}

// For every kind but date-time edits, whose input also carries a date.
TOptionRowInput Input(std::string text, int32_t value) { return TOptionRowInput{std::move(text), value, 0.0}; }

// Pairs each kind's box with the reader that turns it into an input. List and mode boxes are known
// by their text and report 0 as the number; the others report both. Kinds that have no combo box,
// item lists among them, give null.
QWidget* NewComboControl(const TOptionRow& row, const TRowControlEvents& events) {
  switch (row.Kind) {
    case K::rkListCombo:
      return Reporting(NewComboBox<TListComboBox>(row.ItemCaptions), events,
                       [](TListComboBox& box) { return Input(box.Text(), 0); });
    case K::rkKeyed:
    case K::rkKeyedLabeled:
      return Reporting(NewKeyedBox(row), events, [](TKeyedComboBox& box) { return Input(box.Key(), box.Value()); });
    case K::rkNumber:
    case K::rkNumberLabeled:
      return Reporting(NewNumberBox(row), events,
                       [](TNumberComboBox& box) { return Input(box.GetValueText(), box.Value()); });
    case K::rkMode:
    case K::rkModeLabeled:
      return Reporting(NewModeBox(row), events, [](TModeComboBox& box) { return Input(box.GetValueText(), 0); });
    case K::rkThreeChoice:
      return Reporting(NewComboBox<TThreeChoiceComboBox>(), events,
                       [](TThreeChoiceComboBox& box) { return Input(box.GetValueText(), box.Value()); });
    case K::rkSixChoice:
      return Reporting(NewComboBox<TSixChoiceComboBox>(), events,
                       [](TSixChoiceComboBox& box) { return Input(box.GetValueText(), box.Value()); });
    case K::rkCodePage:
      return Reporting(NewCodePageBox(row), events,
                       [](TCodePageComboBox& box) { return Input(box.GetValueText(), box.CodePage()); });
    case K::rkLineBreak:
      return Reporting(NewLineBreakBox(row), events,
                       [](TLineBreakComboBox& box) { return Input(box.GetValueText(), box.Value()); });
    default:
      return nullptr;
  }
}

QWidget* NewTextEntry(const TOptionRow& row, const TRowControlEvents& events) {
  if (IsMemoKind(row.Kind)) {
    auto* memo = new QPlainTextEdit();
    // A fixed height must be positive, so the lower bound of 1 holds whatever the row stores.
    memo->setFixedHeight(std::max(RowItemValue(row, 0, kDefaultMemoHeight), 1));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Text set in code goes in with signals blocked, so this reports the user's typing only.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                     [memo, changed = events.Changed] { changed(Input(FromQString(memo->toPlainText()), 0)); });
    return memo;
  }
  auto* edit = new QLineEdit();
  edit->setMaxLength(kLongestEditText);
  // Unlike textChanged, textEdited is not emitted by setText, so values shown by code do not come
  // back as user input.
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [changed = events.Changed](const QString& text) { changed(Input(FromQString(text), 0)); });
  return edit;
}

TDateTimeEdit* NewDateTimeEdit(const TRowControlEvents& events) {
  auto* edit = new TDateTimeEdit();
  edit->OnChange = [changed = events.Changed](TDateTimeEdit& sender) {
    // The only input with a date: the text, a number of 0 and the edit's value.
    changed(TOptionRowInput{sender.GetValueText(), 0, sender.Value()});
  };
  return edit;
}

// The browse button is the panel's to wire: it knows which dialog to ask.
TEditButton* NewFolderEdit(const TRowControlEvents& events) {
  auto* edit = new TEditButton();
  edit->OnChange = [changed = events.Changed](TEditButton& sender) { changed(Input(sender.Text(), 0)); };
  return edit;
}

template <class Button>
Button* NewWrapButton(const TOptionRow& row, const std::string& suffix, const TRowControlEvents& events) {
  auto* button = new Button();
  // Qt reads a single "&" in a button's text as the mark of a shortcut key, so the text is escaped
  // to show it as written.
  button->setText(ToQString(EscapeAmpersands(row.TextDefault) + suffix));
  const bool radio = IsRadioKind(row.Kind);
  // Qt emits clicked for a click but not for setChecked, so mirroring a value into the button
  // reports nothing.
  QObject::connect(button, &QAbstractButton::clicked, button, [radio, changed = events.Changed](bool checked) {
    if (radio && !checked) {
      // A radio button that a click leaves unchecked hands over no input at all, which the
      // receiver can tell from a check box's 0.
      changed(std::nullopt);
      return;
    }
    // The state travels as the number, 1 or 0, and the text stays empty. ShowRowControlValue reads
    // the same 1 as checked.
    changed(Input(std::string(), checked ? 1 : 0));
  });
  return button;
}

// An exclusive button can only be unchecked with its exclusiveness off for the moment.
void ShowButtonChecked(QAbstractButton& button, bool checked) {
  // Holds back the button's signals until the function returns, on the early return as well.
  const QSignalBlocker blocker(&button);
  // Checking a button, or leaving an unchecked one as it is, does not conflict with exclusiveness,
  // so the detour below is for clearing a checked button.
  if (checked || !button.isChecked()) {
    button.setChecked(checked);
    return;
  }
  QButtonGroup* group = button.group();
  // Exclusiveness can come from the button group or from the button's own auto-exclusive flag
  // among its siblings, so both are lifted. The flag gets its earlier value back, while the group
  // is simply made exclusive again: groups used here are expected to be exclusive.
  if (group) group->setExclusive(false);
  const bool auto_exclusive = button.autoExclusive();
  button.setAutoExclusive(false);
  button.setChecked(false);
  button.setAutoExclusive(auto_exclusive);
  if (group) group->setExclusive(true);
}

template <class Control, class Show>
void ShowIn(QWidget& control, Show show) {
  // The cast also matches base classes, which lets one call serve several widgets: QAbstractButton
  // covers check boxes and radio buttons, and TSelectorComboBox both selector kinds. Without a
  // match `show` does not run.
  if (auto* typed = dynamic_cast<Control*>(&control)) show(*typed);
}

void ShowCaptionTexts(QWidget& caption, const TOptionRow& row) {
  // These are the two widgets CreateRowCaption makes, a wrapping label or a caption bar; any other
  // is left alone.
  if (auto* label = dynamic_cast<QLabel*>(&caption)) {
    label->setText(ToQString(RowLabelText(row)));
  } else if (auto* bar = dynamic_cast<TCaptionBar*>(&caption)) {
    const TCaptionBarTexts texts = RowCaptionBarTexts(row);
    bar->SetLeftText(texts.Left);
    bar->SetCenterText(std::string());
    bar->SetRightText(texts.Right);
  }
}

void ShowControlTexts(QWidget& control, const TOptionRow& row, int32_t language_id, const TMarkupNoteLinks& links) {
  const std::string caption = RowCaptionText(row);
  switch (row.Kind) {
    case K::rkText:
      return ShowIn<QLabel>(control, [&](QLabel& label) { label.setText(ToQString(caption)); });
    case K::rkTextTable:
      return ShowIn<TTextTable>(control, [&](TTextTable& table) { table.SetText(caption); });
    case K::rkMarkupNote:
      return ShowIn<TMarkupLabel>(control, [&](TMarkupLabel& note) {
        note.SetCaption(caption);
        // Repeated here so that a note made earlier picks up the current help address and link
        // text.
        note.SetLinkSuffix(links.HelpAddress, links.HelpLinkText);
      });
    case K::rkButton:
      return ShowIn<QPushButton>(control, [&](QPushButton& button) { button.setText(ToQString(caption)); });
    case K::rkCheckBox:
      return ShowIn<TWrapCheckBox>(control, [&](TWrapCheckBox& box) { box.setText(ToQString(caption)); });
    case K::rkRadio:
    case K::rkChoice:
      return ShowIn<TWrapRadioButton>(control, [&](TWrapRadioButton& radio) { radio.setText(ToQString(caption)); });
    case K::rkThreeChoice:
      return ShowIn<TThreeChoiceComboBox>(control, [](TThreeChoiceComboBox& box) {
        // These texts come from fixed slots and not from the row's caption, which stands in a
        // widget of its own.
        box.SetChoiceTexts(UIText(kThreeChoiceSlots[0]), UIText(kThreeChoiceSlots[1]), UIText(kThreeChoiceSlots[2]));
      });
    case K::rkSixChoice:
      return ShowIn<TSixChoiceComboBox>(control,
                                        [](TSixChoiceComboBox& box) { box.SetFirstText(UIText(kSixChoiceFirstSlot)); });
    case K::rkCodePage:
    case K::rkLineBreak:
      // Both selectors are reached through their common base.
      return ShowIn<TSelectorComboBox>(control, [](TSelectorComboBox& box) { box.Refresh(); });
    case K::rkMode:
    case K::rkModeLabeled:
      return ShowIn<TModeComboBox>(control, [language_id](TModeComboBox& box) { box.ApplyLanguage(language_id); });
    default:
      // Keyed boxes, item lists and date-time edits also end here; ShowRowControlTexts deals with
      // them after this call.
      return;
  }
}

// Item lists re-caption their records, and date-time edits take the locale's layout again
// (the pass that follows a locale change), whatever the row's own slots.
void ShowCompositeTexts(QWidget& control, const TOptionRow& row) {
  if (IsItemListKind(row.Kind)) ShowIn<TRecordListBox>(control, [](TRecordListBox& list) { list.ApplyLanguage(); });
  if (IsDateTimeKind(row.Kind)) {
    ShowIn<TDateTimeEdit>(control, [](TDateTimeEdit& edit) { edit.SetMaskMode(TDateTimeEdit::kLocaleMaskMode); });
  }
}

}  // namespace

// Gives a new widget without a parent, or null for kinds that have no control here. Item lists are
// among those: they come from CreateItemListControl. `links` matters to markup notes only, and
// text controls start with the row's default text until the text pass replaces it.
QWidget* CreateRowControl(const TOptionRow& row, const TMarkupNoteLinks& links, const TRowControlEvents& events) {
  switch (row.Kind) {
    case K::rkText:
      return NewWrappingLabel(row.TextDefault);
    case K::rkTextTable: {
      auto* table = new TTextTable();
      table->SetText(row.TextDefault);
      return table;
    }
    case K::rkMarkupNote:
      return NewMarkupNote(row, links);
    case K::rkEdit:
    case K::rkEditLabeled:
    case K::rkEditBar:
    case K::rkMemo:
    case K::rkMemoLabeled:
      return NewTextEntry(row, events);
    case K::rkButton: {
      auto* button = new QPushButton(ToQString(row.TextDefault));
      // The event is copied into the connection, and naming the button as context ends the
      // connection when the button is destroyed.
      QObject::connect(button, &QPushButton::clicked, button, [clicked = events.Clicked] { clicked(); });
      return button;
    }
    case K::rkCheckBox:
      return NewWrapButton<TWrapCheckBox>(row, kCheckBoxCaptionSuffix, events);
    case K::rkRadio:
    case K::rkChoice:
      return NewWrapButton<TWrapRadioButton>(row, std::string(), events);
    case K::rkListView:
      return NewOptionListView(row);
    case K::rkListButtons:
      return NewListButtons(events.ListButtonClicked);
    case K::rkDateTime:
    case K::rkDateTimeLabeled:
      return NewDateTimeEdit(events);
    case K::rkFolder:
      return NewFolderEdit(events);
    default:
      // Whatever is not named above is either a combo box kind or has no control, and then the
      // result is null.
      return NewComboControl(row, events);
  }
}

QWidget* CreateItemListControl(const std::vector<TListRecord>& items,
                               const std::function<void(const TIntegerArray& order)>& order_changed) {
  auto* list = new TRecordListBox();
  // Every item stays in the list: a stored order names each once, so only its order is the user's.
  list->SetAllowDelete(false);
  list->SetAllowReorder(true);
  for (const TListRecord& item : items) list->AddRecord(item.Text, item.Value, item.Data, item.Enabled, item.Slot);
  // Assigned after the records are added, so filling the list reports no new order. The whole
  // order is handed over each time, not the single move.
  list->OnOrderChanged = [order_changed](TRecordListBox& sender) { order_changed(sender.GetOrder()); };
  return list;
}

// Null for kinds whose caption is not a separate widget, which is why ShowRowControlTexts tests
// the caption before using it.
QWidget* CreateRowCaption(const TOptionRow& row) {
  switch (OptionCaptionKind(row.Kind)) {
    case TOptionCaptionKind::ckLabel:
      return NewWrappingLabel(row.Caption);
    case TOptionCaptionKind::ckCaptionBar: {
      auto* bar = new TCaptionBar();
      // Only the left text is set at first; ShowCaptionTexts fills both sides.
      bar->SetLeftText(row.TextDefault);
      return bar;
    }
    default:
      return nullptr;
  }
}

// Mirrors the record into the control. The kind decides which field counts: text for edits, keyed,
// mode, three- and six-choice boxes, the number for buttons, number boxes and selectors, and the
// item values for item lists.
void ShowRowControlValue(QWidget& control, const TOptionRow& row) {
  const std::string& text = row.TextValue;
  const int32_t value = row.IntValue;
  if (IsEditKind(row.Kind)) {
    return ShowIn<QLineEdit>(control, [&](QLineEdit& edit) {
      // Setting a text moves the cursor to the end, so an edit that already shows the value is not
      // touched. Otherwise mirroring back what the user has just typed would disturb the typing.
      if (edit.text() != ToQString(text)) edit.setText(ToQString(text));
    });
  }
  if (IsMemoKind(row.Kind)) {
    return ShowIn<QPlainTextEdit>(control, [&](QPlainTextEdit& memo) {
      // Needed here and not for the line edit: setPlainText emits textChanged, the signal that
      // reports typing in a memo.
      const QSignalBlocker blocker(&memo);
      if (memo.toPlainText() != ToQString(text)) memo.setPlainText(ToQString(text));
    });
  }
  if (row.Kind == K::rkCheckBox || IsRadioKind(row.Kind)) {
    // Only 1 counts as checked; 0, -1 and any other number show as unchecked.
    return ShowIn<QAbstractButton>(control, [&](QAbstractButton& button) { ShowButtonChecked(button, value == 1); });
  }
  switch (row.Kind) {
    case K::rkListCombo:
      // The base type is enough, since SetText takes lines and free text alike.
      return ShowIn<TChoiceComboBox>(control, [&](TChoiceComboBox& box) { box.SetText(text); });
    case K::rkKeyed:
    case K::rkKeyedLabeled:
      return ShowIn<TKeyedComboBox>(control, [&](TKeyedComboBox& box) { box.SetKey(text); });
    case K::rkNumber:
    case K::rkNumberLabeled:
      return ShowIn<TNumberComboBox>(control, [&](TNumberComboBox& box) {
        // An editable box shows a number it does not list as typed text.
        if (box.Editable() && !IsListedNumber(box.Range(), value)) {
          // With a range of 0 to 10 in steps of 5, 7 is set as text, while 5 goes to SetValue. A
          // range that is not valid lists nothing, so there every number is set as text.
          box.SetText(std::to_string(value));
        } else {
          // Boxes that are not editable come here with any number, listed or not.
          box.SetValue(value);
        }
      });
    case K::rkMode:
    case K::rkModeLabeled:
      return ShowIn<TModeComboBox>(control, [&](TModeComboBox& box) { box.SetValueText(text); });
    case K::rkThreeChoice:
      return ShowIn<TThreeChoiceComboBox>(control, [&](TThreeChoiceComboBox& box) { box.SetValueText(text); });
    case K::rkSixChoice:
      return ShowIn<TSixChoiceComboBox>(control, [&](TSixChoiceComboBox& box) { box.SetValueText(text); });
    case K::rkCodePage:
      // Both selectors are set from the number; the row's stored text is not used.
      return ShowIn<TCodePageComboBox>(control, [&](TCodePageComboBox& box) { box.SelectCodePage(value); });
    case K::rkLineBreak:
      return ShowIn<TLineBreakComboBox>(control, [&](TLineBreakComboBox& box) { box.SetValue(value); });
    case K::rkDateTime:
    case K::rkDateTimeLabeled:
      return ShowIn<TDateTimeEdit>(control, [&](TDateTimeEdit& edit) { edit.SetValueText(text); });
    case K::rkFolder:
      return ShowIn<TEditButton>(control, [&](TEditButton& edit) { edit.SetText(text); });
    case K::rkItemList:
    case K::rkItemList2:
      return ShowIn<TRecordListBox>(control, [&](TRecordListBox& list) {
        // The push has completed the order, so the list takes it whole.
        TIntegerArray order = row.ItemValues;
        // The order is made of the items' row ids in ItemValues and not of the stored text.
        list.SetOrder(order);
      });
    default:
      // Labels, notes, push buttons and the table rows have no value to show here.
      return;
  }
}

void ShowRowControlTexts(QWidget* control, QWidget* caption, const TOptionRow& row, int32_t language_id,
                         const TMarkupNoteLinks& links) {
  // A row with neither slot has no translated text, so its caption and control keep the texts they
  // were made with. One slot is enough, and slot 0 counts.
  if (row.CaptionSlot >= 0 || row.DefaultTextSlot >= 0) {
    if (caption) ShowCaptionTexts(*caption, row);
    if (control) ShowControlTexts(*control, row, language_id, links);
  }
  // Keyed items follow the language whatever the row's own slots.
  if (control && IsKeyedKind(row.Kind)) ShowIn<TKeyedComboBox>(*control, ShowKeyedItemTexts);
  // Outside the slot test as well: an item list's records have slots of their own, and the date
  // layout follows the locale and not a slot.
  if (control) ShowCompositeTexts(*control, row);
}

#include "option_row_controls.moc"

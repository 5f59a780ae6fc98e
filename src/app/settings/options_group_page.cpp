// The options window's group pages: a control per option item, and their placement by
// kind, done anew on every language pass of the page.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/settings/option_control_names.h"
#include "app/settings/options_controller.h"
#include "app/settings/options_window.h"
#include "app/settings/options_window_texts.h"
#include "app/settings/three_value_combo_box.h"
#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/three_choice_combo_box.h"
#include "controls/support/layout_helpers.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/color_edit.h"
#include "controls/widgets/padded_label.h"
#include "controls/widgets/text_field.h"
#include "lang/ui_strings.h"
#include "text/text_message.h"

namespace {

// Turns the controller's option items into the group pages of the options window. Building creates
// the controls that an item's kind calls for and stores them in the item; layout later walks the
// same items in their order, sets the captions and places the controls with the window's shared
// cursor. Controls on one line are gathered in a row list, so that they can be centred on each
// other once the line is complete. A user's change goes to the controller, which finds the item by
// the control's tag.
constexpr int kInputWidth = 100;

// Where an item's caption label stands; Single means that there is no separate label.
enum class TPlacement { Single, CaptionRight, CaptionAbove };

// A kind not listed falls to Single, so a new kind with a caption label must be added here or it
// is built without one.
TPlacement PlacementOf(TOptionItemKind kind) {
  switch (kind) {
    case okEditCaptionRight:
    case okComboCaptionRight:
    case okColorRight:
    case okFieldRight:
    case okCodePageRight:
    case okThreeChoiceRight:
    case okThreeValueRight: return TPlacement::CaptionRight;
    case okEditCaptionAbove:
    case okComboCaptionAbove:
    case okColorAbove:
    case okFieldAbove:
    case okCodePageAbove:
    case okThreeChoiceAbove:
    case okThreeValueAbove: return TPlacement::CaptionAbove;
    default: return TPlacement::Single;
  }
}

bool HasCaptionLabel(TOptionItemKind kind) { return PlacementOf(kind) != TPlacement::Single; }

// Edits and combo boxes without a caption show none; every other single control shows
// its caption and takes its size from it.
bool ShowsOwnCaption(TOptionItemKind kind) { return kind != okEdit && kind != okCombo; }

// Finds the button group by name or creates it at the first choice, so all choices with the same
// parent item share one. Without it, radios on the same page would exclude each other across
// different choice groups. The page owns the group.
QButtonGroup* ChoiceGroupOf(QWidget* page, int32_t parent) {
  const QString name = ToQString(NumberedName("ChoiceGroup", parent));
  auto* group = page->findChild<QButtonGroup*>(name);
  if (group == nullptr) {
    group = new QButtonGroup(page);
    group->setObjectName(name);
  }
  return group;
}

}  // namespace

void TOptionsWindow::BuildGroupPage(int32_t group) {
  TOptionsPage* page = AddPage(GroupPageName(group), group);
  // Taken by reference, because building stores the control pointers in the item itself.
  for (TOptionItem& item : controller_.Items)
    if (item.Group == group) BuildItemControls(item, page);
}

void TOptionsWindow::BuildItemControls(TOptionItem& item, QWidget* page) {
  if (HasCaptionLabel(item.Kind)) {
    QLabel* caption = NewText(page);
    caption->setObjectName(ToQString(ItemCaptionName(item.Index)));
    item.CaptionControl = caption;
  }
  QWidget* control = NewItemControl(item, page);
  // A choice group item has no control of its own. It leaves here without one, and layout passes
  // over it.
  if (control == nullptr) return;
  control->setObjectName(ToQString(ItemControlName(item.Kind, item.Index)));
  SetTag(*control, item.Index);
  item.Control = control;
}

// The controls start empty: the controller shows the items' values in them once the
// window is built, as after a load. Radio buttons report only becoming checked; values are
// set in code with their signals blocked, so what reaches the controller is the user's.
QWidget* TOptionsWindow::NewItemControl(TOptionItem& item, QWidget* page) {
  TOptionsController& controller = controller_;
  const auto changed = [&controller](QWidget* sender) { controller.OptionControlChanged(sender); };
  const auto input = [](QWidget* control) {
    // Only a starting width: layout replaces it when the item has a positive Width.
    control->resize(kInputWidth, control->sizeHint().height());
    return control;
  };
  // The toolkit's value controls report through OnChange.
  const auto reporting = [&](auto* control) {
    control->OnChange = changed;
    return input(control);
  };
  switch (item.Kind) {
    case okHeading: return NewHeading(page);
    case okText: return NewText(page);
    case okCheckBox:
    case okCharFlag: {
      auto* box = new QCheckBox(page);
      const bool flag = item.Kind == okCharFlag;
      QObject::connect(box, &QCheckBox::clicked, box, [&controller, box, flag] {
        flag ? controller.CharFlagClick(box) : controller.OptionControlChanged(box);
      });
      return box;
    }
    case okRadioButton:
    case okChoice: {
      auto* radio = new QRadioButton(page);
      OnChecked(radio, changed);
      if (item.Kind == okChoice) ChoiceGroupOf(page, item.Parent)->addButton(radio);
      return radio;
    }
    case okEdit:
    case okEditCaptionRight:
    case okEditCaptionAbove: {
      auto* edit = new QLineEdit(page);
      // textEdited is raised by typing but not by setText, so values shown by the controller do
      // not come back as changes.
      QObject::connect(edit, &QLineEdit::textEdited, edit, [changed, edit] { changed(edit); });
      return input(edit);
    }
    case okCombo:
    case okComboCaptionRight:
    case okComboCaptionAbove: {
      auto* box = new QComboBox(page);
      box->setEditable(true);
      // Without this, pressing Enter would add the typed text to the list.
      box->setInsertPolicy(QComboBox::NoInsert);
      for (const std::string& entry : item.ListItems) box->addItem(ToQString(entry));
      QObject::connect(box, &QComboBox::activated, box, [changed, box] { changed(box); });
      // The user can pick an entry or type one, and activated does not report each typed
      // character, so both signals are needed.
      QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [changed, box] { changed(box); });
      return input(box);
    }
    case okColorRight:
    case okColorAbove: return reporting(new TColorEdit(page));
    case okFieldRight:
    case okFieldAbove: return reporting(new TTextField(page));
    case okCodePageRight:
    case okCodePageAbove: return reporting(new TCodePageComboBox(page));
    case okThreeChoiceRight:
    case okThreeChoiceAbove: return reporting(new TThreeChoiceComboBox(page));
    case okThreeValueRight:
    case okThreeValueAbove: return reporting(new TThreeValueComboBox(page));
    case okTextButton: return NewButton(page, {}, [&controller](QWidget* sender) { controller.EditTextClick(sender); });
    case okEventButton:
      return NewButton(page, {}, [&controller](QWidget* sender) { controller.OptionButtonClick(sender); });
    case okResetButton:
      return NewButton(page, {}, [&controller](QWidget* sender) { controller.ResetItemsClick(sender); });
    case okColumnsButton:
      return NewButton(page, {}, [&controller](QWidget* sender) { controller.ColumnsButtonClick(sender); });
    case okChoiceGroup: break;
  }
  return nullptr;
}

void TOptionsWindow::LayOutGroupPage(int32_t group, TOptionsPage* page) {
  ResetCursor();
  page->ClearAnchors();
  std::vector<QWidget*> row;
  bool first_on_page = true;
  for (TOptionItem& item : controller_.Items) {
    // Skipped items do not count as the first on the page, so a heading after them still gets no
    // gap above it.
    if (item.Group != group || !item.Control) continue;
    PlaceItem(item, page, first_on_page, row);
    first_on_page = false;
  }
  // No further item starts a new row after the last one, so it is centred here.
  if (row.size() > 1) CenterControlsVertically(row);
}

void TOptionsWindow::PlaceItem(TOptionItem& item, TOptionsPage* page, bool first_on_page, std::vector<QWidget*>& row) {
  // An item that starts a new line completes the previous one. With A, B on A's row, then C: C
  // centres A and B, clears the list and begins its own row. A lone control needs no centring.
  if (!item.SameRow) {
    if (row.size() > 1) CenterControlsVertically(row);
    row.clear();
  }
  // Set on every layout pass, since these entries are texts of the current language too.
  if (auto* box = qobject_cast<TThreeChoiceComboBox*>(item.Control.data()))
    box->SetChoiceTexts(UIText(524), UIText(525), UIText(530));
  if (auto* box = qobject_cast<TThreeValueComboBox*>(item.Control.data()))
    box->SetDisplayTexts(UIText(521), UIText(523), UIText(530));
  switch (PlacementOf(item.Kind)) {
    case TPlacement::Single: PlaceSingle(item, page, first_on_page); break;
    case TPlacement::CaptionRight: PlaceCaptionRight(item); break;
    case TPlacement::CaptionAbove:
      // A caption above its control needs a line of its own, so such an item on a shared row is
      // reported and neither placed nor added to the row.
      if (item.SameRow) {
        ShowTextMessage(std::string(kSameRowDiagnostic));
        return;
      }
      PlaceCaptionAbove(item, page);
      break;
  }
  row.push_back(item.Control.data());
  // A caption above its control is no part of the row.
  if (PlacementOf(item.Kind) == TPlacement::CaptionRight) row.push_back(item.CaptionControl.data());
}

void TOptionsWindow::PlaceSingle(TOptionItem& item, TOptionsPage* page, bool first_on_page) {
  QWidget* control = item.Control.data();
  // The caption comes before the placement, because the control's size depends on it and the
  // cursor places by size.
  if (ShowsOwnCaption(item.Kind)) SetControlCaption(control, UIText(item.CaptionSlot));
  // A blank line sets off a new section; an indented heading or the first control of the page gets
  // none.
  if (item.Kind == okHeading && !first_on_page && item.Indent == 0) cursor_.SkipLine();
  if (item.SameRow) {
    cursor_.PlaceRight(control);
  } else {
    cursor_.ReturnToLeft();
    cursor_.PlaceBelow(control);
  }
  IndentControl(control, item.Indent);
  // A positive Width is taken in pixels and 0 keeps the present size. With -1, only edits and
  // combo boxes stretch to the page; controls sized by their caption ignore it.
  if (item.Width > 0) control->resize(item.Width, control->height());
  if (item.Width == -1 && !ShowsOwnCaption(item.Kind)) FitToPageWidth(page, control, item.Indent);
  if (item.Kind == okCharFlag) controller_.UpdateOptionControl(item.Index, false);
}

// The next control on the row goes right of the moved one.
void TOptionsWindow::IndentControl(QWidget* control, int32_t indent) {
  // Zero keeps the place the cursor chose, which matters on a shared row, where a move would pull
  // the control back to the left edge.
  if (indent == 0) return;
  // The indent counts from the page's left origin, not from the control's present place: origin 12
  // and indent 20 give x 32.
  control->move(cursor_.OriginX + indent, control->y());
  cursor_.X = control->x();
}

void TOptionsWindow::PlaceCaptionRight(TOptionItem& item) {
  QWidget* control = item.Control.data();
  QWidget* caption = item.CaptionControl.data();
  SetControlCaption(caption, UIText(item.CaptionSlot));
  // Resized before the placement, so that the caption is put beside the final width.
  if (item.Width > 0) control->resize(item.Width, control->height());
  if (item.SameRow) {
    cursor_.AppendControlsToRow({control, caption});
  } else {
    cursor_.ReturnToLeft();
    cursor_.PlaceRowOfControls({control, caption});
  }
  IndentControl(control, item.Indent);
  // The indent moved only the control, so the caption is set beside it again. A control at 32 with
  // width 100 and a spacing of 6 puts the caption at 138.
  caption->move(control->x() + control->width() + cursor_.HSpacing, caption->y());
  // The pair as one placement, for what follows on the row.
  cursor_.X = control->x();
  // With that caption 50 wide, the pair spans 138 + 50 - 32 = 156 from the control's left edge,
  // and the next item on the row starts beyond the caption.
  cursor_.LastWidth = caption->x() + caption->width() - control->x();
}

void TOptionsWindow::PlaceCaptionAbove(TOptionItem& item, TOptionsPage* page) {
  QWidget* control = item.Control.data();
  QWidget* caption = item.CaptionControl.data();
  SetControlCaption(caption, UIText(item.CaptionSlot));
  cursor_.ReturnToLeft();
  cursor_.PlaceBelowMany({caption, control});
  // Caption and control move together, so their left edges stay aligned.
  if (item.Indent != 0) {
    caption->move(cursor_.OriginX + item.Indent, caption->y());
    control->move(cursor_.OriginX + item.Indent, control->y());
  }
  if (item.Width > 0) control->resize(item.Width, control->height());
  // Unlike a caption on the right, one above leaves the line free, so -1 can stretch the control
  // across the page.
  if (item.Width == -1) FitToPageWidth(page, control, item.Indent);
}

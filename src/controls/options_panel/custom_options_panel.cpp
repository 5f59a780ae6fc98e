/*
 * Builds and refreshes the Qt widgets for the option sections and rows whose records come from
 * Sections() and FindRow. SectionAdded makes a section's frame and stores it at the section's
 * index; BuildRowControls then creates the row widgets and spaces them inside those frames, so the
 * sections have to be added first. User actions leave through handlers that carry a section or row
 * number, and the Show methods copy the current record back into the widgets. Watch ties wheel
 * turns over the registered widgets to the panel's scroll bar.
 */
#include "controls/options_panel/custom_options_panel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "controls/widgets/click_control.h"
#include "controls/widgets/expander_glyph.h"
#include "controls/support/layout_cursor.h"
#include "controls/support/layout_helpers.h"
#include "controls/options_panel/option_row_rules.h"
#include "controls/widgets/padded_label.h"
#include "controls/widgets/typed_list_view.h"
#include "lang/ui_strings.h"
#include "controls/support/qt_text.h"
#include "controls/support/text_measure.h"
#include "controls/widgets/wrap_buttons.h"

namespace {

constexpr QSize kDefaultSize(150, 300);

// Rows: room above (with a gap before the row), below, after a section's last row, and
// to the right of every control.
constexpr int kRowTopSpacing = 3;
constexpr int kRowGapSpacing = 11;
constexpr int kRowBottomSpacing = 3;
constexpr int kSectionEndSpacing = 6;
constexpr int kRowRightMargin = 10;
// Rows stand in from the header by this text's width.
constexpr std::string_view kIndentText = "MM";

// Sections: room above a section with a top gap, above and below the content, above a
// group's header and above a plain label header.
constexpr int kSectionTopGap = 10;
constexpr int kContentSpacing = 5;
constexpr int kGroupHeaderTopSpacing = 10;
constexpr int kPlainHeaderTopSpacing = 15;
// Glyphs: the expander's size; the glyph label's padding and its room above, below and right.
constexpr int kExpanderGlyphSize = 10;
constexpr int kGlyphLabelPaddingY = 2;
constexpr int kGlyphLabelSpacing = 2;
constexpr int kGlyphLabelRightSpacing = 3;

constexpr const char* kHeaderCheckBoxPrefix = "SectionCheckBox";
constexpr const char* kGlyphPrefix = "SectionGlyph";

// An angle delta of 120, the usual wheel notch, moves the scroll bar by 12; a delta below 10 is
// cut to zero and moves nothing.
constexpr int kWheelDeltaDivisor = 10;

QString Numbered(const char* prefix, int32_t index) { return QString::fromLatin1(prefix) + QString::number(index); }

// Margins and spacing start at zero, so every gap in a stack is one the caller sets. A null owner
// gives a free layout, to be handed to another layout later.
QVBoxLayout* NewStack(QWidget* owner) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// Child widgets inherit the palette, so captions in the content take the contrasting text colour.
// Without the automatic fill the panel would not paint its own background.
void PaintWithContentColor(QWidget& content, TColor color) {
  QPalette palette = content.palette();
  palette.setColor(QPalette::Window, colorFromTColor(color));
  palette.setColor(QPalette::WindowText, colorFromTColor(ContrastTextColor(color)));
  content.setPalette(palette);
  content.setAutoFillBackground(true);
}

}  // namespace

TCustomOptionsPanel::TCustomOptionsPanel(QWidget* parent)
    : QWidget(parent), scroll_box_(new QScrollArea(this)), sections_box_(new QWidget) {
  resize(kDefaultSize);
  setFocusPolicy(Qt::NoFocus);
  NewStack(this)->addWidget(scroll_box_);
  scroll_box_->setWidgetResizable(true);
  scroll_box_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_box_->verticalScrollBar()->setTracking(true);
  sections_layout_ = NewStack(sections_box_);
  // The stretch stays the last item and takes the spare height, which keeps the sections together
  // at the top when they are shorter than the view.
  sections_layout_->addStretch(1);
  // The scroll area takes ownership of the box here. The box gets its layout first, as Qt asks for
  // a widget that is to be shown in a scroll area.
  scroll_box_->setWidget(sections_box_);
  Watch(sections_box_);
}

TCustomOptionsPanel::~TCustomOptionsPanel() = default;

const TOptionSectionFrame& TCustomOptionsPanel::SectionFrame(int32_t section) const {
  // A section number out of range, a negative one included, throws std::out_of_range.
  return section_widgets_.at(static_cast<size_t>(section));
}

TOptionRowWidgets TCustomOptionsPanel::RowWidgets(int32_t row) const {
  // A row out of range gives an empty record, just like a row that got no control, so callers need
  // only test Control for null.
  return row >= 0 && static_cast<size_t>(row) < row_widgets_.size() ? row_widgets_[static_cast<size_t>(row)]
                                                                     : TOptionRowWidgets();
}

TMarkupNoteLinks TCustomOptionsPanel::NoteLinks() const { return TMarkupNoteLinks{HelpAddress, HelpLinkText}; }

// A scroll area receives its wheel events on the viewport, so the filter and the attribute go
// there and not on the area itself.
void TCustomOptionsPanel::Watch(QWidget* widget) {
  auto* scrolling = dynamic_cast<QAbstractScrollArea*>(widget);
  QWidget* reached = scrolling ? scrolling->viewport() : widget;
  reached->installEventFilter(this);
  // One scroll per turn: what the widget leaves unhandled goes no further up.
  reached->setAttribute(Qt::WA_NoMousePropagation);
}

bool TCustomOptionsPanel::eventFilter(QObject* watched, QEvent* event) {
  // The widget takes the turn as well (a combo box moves its choice); the filter only adds
  // the panel's scroll.
  if (event->type() == QEvent::Wheel) ControlMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
  return QWidget::eventFilter(watched, event);
}

void TCustomOptionsPanel::ControlMouseWheel(int angle_delta_y) {
  QScrollBar* bar = scroll_box_->verticalScrollBar();
  // Turning the wheel away from the user gives a positive delta and lowers the value, which
  // scrolls up. The scroll bar clamps the result to its range.
  bar->setValue(bar->value() - angle_delta_y / kWheelDeltaDivisor);
}

// This comes on top of the section's own top gap: a plain label header with a gap stands 10 + 15 =
// 25 down. Section 0 gets nothing here, and a group gets its 10 only while glyphs are shown.
int TCustomOptionsPanel::HeaderTopSpacing(const TOptionSection& section) const {
  if (section.Id == 0) return 0;
  if (section.HeaderKind == kOptionHeaderPlainLabel) return kPlainHeaderTopSpacing;
  if (section.Style == kOptionGroupStyle && ShowGlyphs) return kGroupHeaderTopSpacing;
  return 0;
}

QWidget* TCustomOptionsPanel::NewHeaderControl(const TOptionSection& section) {
  const int32_t id = section.Id;
  if (section.HeaderKind == kOptionHeaderCheckBox) {
    auto* box = new TWrapCheckBox();
    box->setObjectName(Numbered(kHeaderCheckBoxPrefix, id));
    // A check box reads "&" as a shortcut mark, so the caption is escaped; the label below takes
    // it unescaped. ShowSectionCaption has to keep the same difference.
    box->setText(ToQString(EscapeAmpersands(section.ShownCaption)));
    // Qt emits clicked for user actions but not for setChecked, so showing a stored state does not
    // come back as a click.
    connect(box, &QCheckBox::clicked, this, [this, id](bool checked) { HeaderCheckClick(id, checked); });
    return box;
  }
  auto* label = new TPaddedLabel();
  label->SetPaddingX(0);
  label->SetPaddingY(0);
  // Plain text keeps a caption that contains tags from being rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setText(ToQString(section.ShownCaption));
  if (section.BoldCaption) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }
  label->OnClick = [this, id](TPaddedLabel*) { HeaderClick(id); };
  label->setFocusPolicy(Qt::StrongFocus);
  return label;
}

// Returns null when the section has no glyph, which the callers have to allow for. A group gets an
// expander that follows its state; other sections get a clickable text label.
QWidget* TCustomOptionsPanel::NewGlyph(const TOptionSection& section) {
  if (!ShowGlyphs || section.HeaderKind == kOptionHeaderPlainLabel) return nullptr;
  const int32_t id = section.Id;
  if (section.Style == kOptionGroupStyle) {
    auto* glyph = new TExpanderGlyph();
    glyph->setObjectName(Numbered(kGlyphPrefix, id));
    glyph->SetGlyphSize(kExpanderGlyphSize);
    // The state is set before OnChange is assigned, so creating the glyph reports no change.
    glyph->SetExpanded(section.Expanded);
    glyph->OnChange = [this, id](TExpanderGlyph& sender) {
      // When ShowSectionExpanded passes the stored state to the glyph, both sides are equal and
      // nothing is reported; only a glyph that differs from its section counts as a click.
      if (sender.Expanded() != Sections()[static_cast<size_t>(id)].Expanded) ExpanderClick(id, sender.Expanded());
    };
    return glyph;
  }
  auto* label = new TPaddedLabel();
  label->setObjectName(Numbered(kGlyphPrefix, id));
  label->SetPaddingY(kGlyphLabelPaddingY);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  label->setText(ToQString(GlyphText()));
  label->OnClick = [this, id](TPaddedLabel*) { GlyphLabelClick(id); };
  label->setFocusPolicy(Qt::StrongFocus);
  FitGlyphLabel(label);
  return label;
}

void TCustomOptionsPanel::FitGlyphLabel(QWidget* glyph) const {
  TLayoutCursor cursor;
  cursor.FitToCaption(glyph);
  // This sets the minimum and the maximum width alike, so the header's layout can neither stretch
  // nor squeeze the label. ShowGlyphText has to lift both before fitting a new text.
  glyph->setFixedWidth(glyph->width());
}

// Sections must arrive in index order: the frame is appended at the end and later looked up by
// section number. A parent group must already have its frame.
void TCustomOptionsPanel::SectionAdded(int32_t section) {
  const TOptionSection& added = Sections()[static_cast<size_t>(section)];
  TSectionWidgets widgets;
  widgets.OuterPanel = new QWidget;
  widgets.OuterLayout = NewStack(widgets.OuterPanel);
  widgets.OuterLayout->setSpacing(kContentSpacing);
  // The top margin is fixed here, and ShowSectionExpanded reads it back when it changes the bottom
  // one.
  widgets.OuterLayout->setContentsMargins(0, (added.TopGap ? kSectionTopGap : 0) + HeaderTopSpacing(added), 0, 0);

  auto* header = new TClickControl;
  // Only a group answers clicks on the whole header strip; in other sections the header control
  // and the glyph take the clicks.
  if (added.Style == kOptionGroupStyle) header->OnClick = [this, section](TClickControl&) { HeaderClick(section); };
  widgets.HeaderPanel = header;
  auto* header_layout = new QHBoxLayout(header);
  header_layout->setContentsMargins(0, 0, 0, 0);
  header_layout->setSpacing(0);
  widgets.HeaderControl = NewHeaderControl(added);
  header_layout->addWidget(widgets.HeaderControl);
  header_layout->addStretch(1);
  widgets.Glyph = NewGlyph(added);
  if (auto* label = dynamic_cast<TPaddedLabel*>(widgets.Glyph)) {
    auto* glyph_room = new QVBoxLayout;
    glyph_room->setContentsMargins(0, kGlyphLabelSpacing, kGlyphLabelRightSpacing, kGlyphLabelSpacing);
    glyph_room->addWidget(label);
    header_layout->addLayout(glyph_room);
  } else if (widgets.Glyph) {
    header_layout->addWidget(widgets.Glyph, 0, Qt::AlignVCenter);
  }

  widgets.ContentPanel = new QWidget;
  if (added.Style != kOptionGroupStyle) PaintWithContentColor(*widgets.ContentPanel, ContentColor);
  widgets.ContentLayout = NewStack(widgets.ContentPanel);
  widgets.RowsLayout = NewStack(nullptr);
  // The rows get a layout of their own, placed first in the content, so nested sections added
  // later stand below the group's rows even though the rows are filled in afterwards.
  widgets.ContentLayout->addLayout(widgets.RowsLayout);
  widgets.OuterLayout->addWidget(header);
  widgets.OuterLayout->addWidget(widgets.ContentPanel);

  if (added.ParentGroup >= 0) {
    section_widgets_[static_cast<size_t>(added.ParentGroup)].ContentLayout->addWidget(widgets.OuterPanel);
  } else {
    // Inserting before the last item keeps the stretch at the end: the first section goes to index
    // 0, the second to index 1.
    sections_layout_->insertWidget(sections_layout_->count() - 1, widgets.OuterPanel);
  }
  for (QWidget* widget : {widgets.OuterPanel, widgets.HeaderPanel, widgets.ContentPanel, widgets.HeaderControl,
                          widgets.Glyph}) {
    // Watch also stops mouse propagation, so a click the header label leaves unhandled does not
    // reach the header panel and count a second time.
    if (widget) Watch(widget);
  }
  section_widgets_.push_back(widgets);
}

// Works in passes: create the widgets and collect them per section, adjust the spacing at the
// section ends, then lay them out. The layout copies the spacings, so the adjustment cannot come
// later.
void TCustomOptionsPanel::BuildRowControls() {
  indent_ = MeasureTextWidth(font(), kIndentText);
  row_widgets_.assign(static_cast<size_t>(RowCount()), TOptionRowWidgets());
  std::vector<std::vector<TPlacedWidget>> placed(section_widgets_.size());
  for (int32_t row = 0; row < RowCount(); ++row) {
    if (const TOptionRow* found = FindRow(row)) PlaceRow(row, placed[static_cast<size_t>(found->Section)]);
  }
  // A section's last row keeps more room below it when a later section has rows too.
  std::vector<TPlacedWidget>* earlier = nullptr;
  for (std::vector<TPlacedWidget>& section : placed) {
    if (section.empty()) continue;
    // PlaceRow adds a row's control after its caption, so the last entry is the control; its room
    // below grows from 3 to 6. The last section that has rows keeps 3.
    if (earlier) earlier->back().Bottom = kSectionEndSpacing;
    earlier = &section;
  }
  for (size_t section = 0; section < placed.size(); ++section) LayOutRows(section_widgets_[section], placed[section]);
}

// The row must exist. When no control is made, the row gets no caption either and its entry in
// row_widgets_ stays empty.
void TCustomOptionsPanel::PlaceRow(int32_t row, std::vector<TPlacedWidget>& placed) {
  const TOptionRow& record = *FindRow(row);
  const TRowControlEvents events{
      [this, row](const std::optional<TOptionRowInput>& input) { ControlChanged(row, input); },
      [this, row] { RowButtonClick(row); },
      [this, row](int32_t button) { ListButtonClick(row, button); }};
  QWidget* control = IsItemListKind(record.Kind) ? NewItemList(row) : CreateRowControl(record, NoteLinks(), events);
  if (!control) return;
  QWidget* caption = CreateRowCaption(record);
  const int gap = record.GapBefore ? kRowGapSpacing : kRowTopSpacing;
  if (caption) placed.push_back({caption, gap, kRowBottomSpacing});
  const bool control_gap = GapAppliesToControl(record.Kind);
  // With GapBefore set, a caption gets 11 above it; the control below it gets 11 as well if its
  // kind takes the gap, else 3.
  placed.push_back({control, control_gap ? gap : kRowTopSpacing, kRowBottomSpacing});
  if (record.Kind == TOptionRowKind::rkChoice) JoinChoiceGroup(record.TargetRow, control);
  row_widgets_[static_cast<size_t>(row)] = {control, caption};
  Watch(control);
  if (caption) Watch(caption);
}

// One record per item row, in the row's order of children.
QWidget* TCustomOptionsPanel::NewItemList(int32_t row) {
  std::vector<TListRecord> items;
  for (int32_t child : FindRow(row)->Children) {
    if (const TOptionRow* item = FindRow(child)) {
      // Value holds the child's row number, which ties each list record to its option row.
      items.push_back(TListRecord{.Slot = item->CaptionSlot, .Value = child, .Text = item->Caption});
    }
  }
  return CreateItemListControl(items, [this, row](const TIntegerArray& order) { ItemListChanged(row, order); });
}

// A button group is exclusive by default, so choices with the same target row exclude each other
// even across sections, while choices for different targets in one section stay independent.
void TCustomOptionsPanel::JoinChoiceGroup(int32_t target_row, QWidget* control) {
  auto* button = dynamic_cast<QAbstractButton*>(control);
  if (!button) return;
  // The reference points into the stored entry, so the group created for a target's first button
  // is found again by the next ones.
  QButtonGroup*& group = choice_groups_[target_row];
  if (!group) group = new QButtonGroup(this);
  group->addButton(button);
}

// Two neighbours stand as far apart as the larger of their spacings asks.
void TCustomOptionsPanel::LayOutRows(TSectionWidgets& section, const std::vector<TPlacedWidget>& placed) const {
  if (placed.empty()) return;
  QVBoxLayout& rows = *section.RowsLayout;
  rows.setContentsMargins(indent_, 0, kRowRightMargin, 0);
  int above = 0;
  // Spacings do not add up: a control with 3 below followed by a row asking for 11 above gives 11,
  // not 14. The last widget's bottom room closes the section.
  for (const TPlacedWidget& widget : placed) {
    rows.addSpacing(std::max(above, widget.Top));
    rows.addWidget(widget.Widget);
    above = widget.Bottom;
  }
  rows.addSpacing(above);
}

void TCustomOptionsPanel::ShowRowValue(int32_t row) {
  const TOptionRowWidgets widgets = RowWidgets(row);
  if (widgets.Control) ShowRowControlValue(*widgets.Control, *FindRow(row));
}

// The row must exist, but may lack a control: the shared helper is still called then, and the list
// captions are skipped.
void TCustomOptionsPanel::ShowRowTexts(int32_t row) {
  const TOptionRowWidgets widgets = RowWidgets(row);
  const TOptionRow& record = *FindRow(row);
  ShowRowControlTexts(widgets.Control, widgets.CaptionControl, record, LanguageId(), NoteLinks());
  if (!widgets.Control) return;
  if (record.Kind == TOptionRowKind::rkListView) ShowListViewCaptions(*widgets.Control, ListColumnCaptions(record));
  if (record.Kind == TOptionRowKind::rkListButtons) ShowListButtonCaptions(*widgets.Control);
}

// Gives exactly one caption per child, with a placeholder for a missing column, because
// ListDialogFields pairs captions and children by index. A slot of zero or more takes the
// interface text, a negative one the column's own caption.
TStringArray TCustomOptionsPanel::ListColumnCaptions(const TOptionRow& list) const {
  TStringArray captions;
  for (int32_t child : list.Children) {
    const TOptionRow* column = FindRow(child);
    if (!column) {
      captions.emplace_back(kListColumnPlaceholder);
    } else {
      captions.push_back(column->CaptionSlot >= 0 ? UIText(column->CaptionSlot) : column->Caption);
    }
  }
  return captions;
}

// A column with a field type of its own takes that entry's kind and caption; the others
// are single-line edits named as their columns.
std::vector<TListDialogField> TCustomOptionsPanel::ListDialogFields(const TOptionRow& list) const {
  std::vector<TListDialogField> fields;
  const TStringArray captions = ListColumnCaptions(list);
  for (size_t c = 0; c < list.Children.size(); ++c) {
    TListDialogField field{dialogs::mfEdit, captions[c]};
    const TOptionRow* column = FindRow(list.Children[c]);
    // A missing column counts as -1 and, like an index past the end of ListFieldTypes, keeps the
    // single-line edit. For a valid entry without a StringCallback the caption becomes empty, not
    // the column's.
    const int32_t type = column ? column->ModeIndex : -1;
    if (type >= 0 && static_cast<size_t>(type) < ListFieldTypes.size()) {
      const TOptionListFieldType& entry = ListFieldTypes[static_cast<size_t>(type)];
      field.Kind = ListDialogFieldKind(entry.FieldType);
      field.Caption = StringCallback ? StringCallback(entry.CaptionSlot) : std::string();
    }
    fields.push_back(field);
  }
  return fields;
}

// The buttons edit the list row their IntValue names; buttons in row 0 edit nothing.
void TCustomOptionsPanel::ListButtonClick(int32_t row, int32_t button) {
  const TOptionRow* buttons = FindRow(row);
  if (row == 0 || !buttons) return;
  const TOptionRow* list = FindRow(buttons->IntValue);
  // RowWidgets accepts any number, so an IntValue that names no row gives a null view and the
  // click ends at the next check.
  auto* view = qobject_cast<TTypedListView*>(RowWidgets(buttons->IntValue).Control);
  if (!list || list->Kind != TOptionRowKind::rkListView || !view) return;
  RunListButton(*view, button, ListDialogFields(*list), ListButtonText(*RowWidgets(row).Control, button));
}

void TCustomOptionsPanel::ShowSectionCaption(int32_t section) {
  const std::string& caption = Sections()[static_cast<size_t>(section)].ShownCaption;
  QWidget* header = section_widgets_[static_cast<size_t>(section)].HeaderControl;
  if (auto* box = dynamic_cast<TWrapCheckBox*>(header)) {
    box->setText(ToQString(EscapeAmpersands(caption)));
  } else if (auto* label = dynamic_cast<TPaddedLabel*>(header)) {
    label->setText(ToQString(caption));
  }
}

void TCustomOptionsPanel::ShowSectionChecked(int32_t section) {
  SetCheckedSilently(section_widgets_[static_cast<size_t>(section)].HeaderControl,
                     Sections()[static_cast<size_t>(section)].Checked);
}

void TCustomOptionsPanel::ShowSectionExpanded(int32_t section) {
  const bool expanded = Sections()[static_cast<size_t>(section)].Expanded;
  TSectionWidgets& widgets = section_widgets_[static_cast<size_t>(section)];
  // Qt leaves a hidden widget and its spacing out of the layout, so a collapsed section shrinks to
  // its top margin and header; the bottom margin goes too.
  widgets.ContentPanel->setVisible(expanded);
  const QMargins margins = widgets.OuterLayout->contentsMargins();
  widgets.OuterLayout->setContentsMargins(0, margins.top(), 0, expanded ? kContentSpacing : 0);
  if (auto* glyph = dynamic_cast<TExpanderGlyph*>(widgets.Glyph)) glyph->SetExpanded(expanded);
}

void TCustomOptionsPanel::ShowSectionVisible(int32_t section) {
  // Hiding the outer panel takes the header, the content and any nested sections along. The
  // content's own visibility is untouched, so the section returns expanded or collapsed as it was.
  section_widgets_[static_cast<size_t>(section)].OuterPanel->setVisible(
      Sections()[static_cast<size_t>(section)].SectionVisible);
}

void TCustomOptionsPanel::ShowGlyphText() {
  for (const TSectionWidgets& widgets : section_widgets_) {
    auto* label = dynamic_cast<TPaddedLabel*>(widgets.Glyph);
    // Expanders and absent glyphs fail the cast and are skipped, as they show no text.
    if (!label) continue;
    label->setText(ToQString(GlyphText()));
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    FitGlyphLabel(label);
  }
}

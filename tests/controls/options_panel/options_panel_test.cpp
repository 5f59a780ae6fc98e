// The options panel's widgets: sections and rows as a user sees them, what a user's actions
// report, and what changes made in code do not.
#include "controls/options_panel/options_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/choices/combo_box_user_actions.h"
#include "controls/widgets/caption_bar.h"
#include "controls/widgets/date_time_edit.h"
#include "controls/widgets/edit_button.h"
#include "controls/widgets/record_list_box.h"
#include "controls/choices/code_page_combo_box.h"
#include "controls/widgets/expander_glyph.h"
#include "controls/choices/keyed_combo_box.h"
#include "controls/choices/line_break_combo_box.h"
#include "controls/markup/markup_label.h"
#include "controls/choices/mode_combo_box.h"
#include "controls/choices/number_combo_box.h"
#include "controls/options_panel/option_row_rules.h"
#include "controls/widgets/padded_label.h"
#include "controls/choices/six_choice_combo_box.h"
#include "controls/widgets/text_table.h"
#include "controls/choices/three_choice_combo_box.h"
#include "controls/widgets/typed_list_view.h"
#include "controls/widgets/wrap_buttons.h"
#include "controls/options_panel/options_panel_fixture.h"
#include "controls/scoped_language.h"
#include "text/encoding/code_page_names.h"

namespace {

using K = TOptionRowKind;

// Returned by value, so each test gets a store of its own, filled from ini text with no file on
// disk.
TIniStore StoreOf(const std::string& text) {
  TIniStore store;
  store.ParseText(text);
  return store;
}

// Turns a value into the row number that PickItem takes. It relies on EntryValues running parallel
// to the box's rows. The first match wins, and a value the box does not offer gives -1.
int IndexOfValue(const TSelectorComboBox& box, int32_t value) {
  const TIntegerArray& values = box.EntryValues();
  const auto found = std::find(values.begin(), values.end(), value);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

// The value of the selector's shown entry; -1 when it shows none.
int32_t ShownValue(const TSelectorComboBox& box) {
  // A box with nothing selected has index -1. The upper bound guards against a row that has no
  // entry value. Since -1 also stands for "nothing shown", a shown entry whose value is -1 could
  // not be told apart from it.
  const int index = box.currentIndex();
  return index >= 0 && index < static_cast<int>(box.EntryValues().size()) ? box.EntryValues()[index] : -1;
}

// A plain function rather than a lambda, so that its address can stand in a table and be handed to
// count_if. A null widget gives false, because dynamic_cast passes null through.
template <class Control>
bool Is(QWidget* widget) {
  return dynamic_cast<Control*>(widget) != nullptr;
}

// qobject_cast would count every widget of the nearest class that declares itself to Qt.
template <class Control>
int CountOf(const QWidget& parent) {
  // findChildren searches the whole tree below the parent, not only its direct children. The cast
  // also accepts derived classes, so a count for a base class includes the widgets of its
  // subclasses.
  const QList<QWidget*> children = parent.findChildren<QWidget*>();
  return static_cast<int>(std::count_if(children.begin(), children.end(), &Is<Control>));
}

// Delivers a wheel turn as the desktop does: to the widget under the mouse, then, as long as
// none took it and the widget lets mouse events go on, to its parents.
void TurnWheelOver(QWidget* widget, int delta) {
  // The loop does the climbing itself. Each widget gets a new event, because the local position
  // and the accepted flag belong to one receiver.
  for (QWidget* target = widget; target != nullptr; target = target->parentWidget()) {
    // The turn is carried by the angle delta, where 120 is one notch of a common mouse wheel. A
    // positive delta turns away from the user, which scrolls up.
    QWheelEvent turn(QPointF(2, 2), QPointF(target->mapToGlobal(QPoint(2, 2))), QPoint(), QPoint(0, delta),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &turn);
    // The climb ends at the first widget that accepts the turn. If two nested widgets both
    // scrolled for one turn, the wheel test would see it only because a widget failed to accept
    // what it had used.
    if (turn.isAccepted() || target->isWindow() || target->testAttribute(Qt::WA_NoMousePropagation)) return;
  }
}

// Members are built in the order they are declared: the language stands before the panel is made,
// and the recorder comes last because it takes the panel. They go in reverse, so the recorder
// never outlives the panel it refers to.
class OptionsPanelTest : public testing::Test {
 protected:
  // Brings the panel to its normal working state in three steps: the rows enter the model, the
  // controls are made from them, and the captions are then set for language 0. Tests that need
  // other rows or another order make these calls themselves.
  void AddWindowRows() {
    window_rows::Add(panel);
    panel.CreateRowControls();
    panel.ApplyLanguage(0);
  }

  // Gives null when the row has no control or one of another class, so a wrong type shows up as a
  // null pointer and not as a bad cast.
  template <class Control>
  Control* ControlOf(int32_t row) const {
    return dynamic_cast<Control*>(panel.RowWidgets(row).Control);
  }

  // Widgets get their final positions only once the window is shown and its pending layout events
  // have run. Tests that read geometry or isVisible() call this first, because a child of a hidden
  // window counts as not visible.
  void Show(int height = 600) {
    panel.resize(300, height);
    panel.show();
    QApplication::processEvents();
  }

  ScopedLanguage language{0};
  TOptionsPanel panel;
  TPanelEvents events{panel};
};

}  // namespace

TEST_F(OptionsPanelTest, SectionsHaveTheirHeaderGlyphAndContent) {
  // The three bytes of the colour all differ, so a mix-up of red and blue would fail the palette
  // check below.
  panel.ContentColor = 0xE0F0FF;
  // The first of the three numbers picks the header: 1 gives a label, 2 a check box, and 3 a label
  // without a glyph. The second number, 1 here, makes this section a group that takes in the
  // sections after it.
  panel.AddSection("Group", "", -1, false, true, 1, 1, 1, true, false, false);
  panel.AddSection("Switched & checked", "", -1, false, false, 2, 0, 0, false, false, false);
  panel.AddSection("Plain", "", -1, false, false, 3, 0, 0, false, false, false);
  panel.CreateRowControls();

  const TOptionSectionFrame& group = panel.SectionFrame(0);
  EXPECT_NE(dynamic_cast<TExpanderGlyph*>(group.Glyph), nullptr);
  EXPECT_TRUE(dynamic_cast<TExpanderGlyph*>(group.Glyph)->Expanded());
  auto* group_label = dynamic_cast<QLabel*>(group.HeaderControl);
  ASSERT_NE(group_label, nullptr);
  EXPECT_TRUE(group_label->font().bold());
  // The group leaves its background unfilled, although a content colour is set. The sections
  // inside it paint that colour themselves, as the checks on the second section show.
  EXPECT_FALSE(group.ContentPanel->autoFillBackground());

  const TOptionSectionFrame& switched = panel.SectionFrame(1);
  auto* box = dynamic_cast<QCheckBox*>(switched.HeaderControl);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->objectName(), "SectionCheckBox1");
  // Qt reads a single ampersand in a check box's text as the mark of a shortcut key and hides it.
  // The caption's "&" therefore has to be doubled to be seen as one.
  EXPECT_EQ(box->text(), "Switched && checked");
  EXPECT_EQ(dynamic_cast<QLabel*>(switched.Glyph)->text().toStdString(), panel.GlyphText());
  // Sections after a group stand in its content.
  EXPECT_EQ(switched.OuterPanel->parentWidget(), group.ContentPanel);
  EXPECT_TRUE(switched.ContentPanel->autoFillBackground());
  EXPECT_EQ(switched.ContentPanel->palette().color(QPalette::Window), colorFromTColor(0xE0F0FF));
  EXPECT_EQ(switched.ContentPanel->palette().color(QPalette::WindowText), QColor(Qt::black));

  // The third section's header kind is 3: its title is still a label, but the glyph is a null
  // pointer, so code that walks the sections has to test for it.
  EXPECT_EQ(panel.SectionFrame(2).Glyph, nullptr);
  EXPECT_NE(dynamic_cast<QLabel*>(panel.SectionFrame(2).HeaderControl), nullptr);

  // Glyphs that already exist must follow a new text, not only those made afterwards.
  panel.SetGlyphText("More");
  EXPECT_EQ(dynamic_cast<QLabel*>(switched.Glyph)->text(), "More");
  // Without this, isVisible() would be false for every section and the second check below could
  // not pass.
  Show();
  panel.SetSectionVisible(2, false);
  EXPECT_FALSE(panel.SectionFrame(2).OuterPanel->isVisible());
  panel.SetSectionVisible(2, true);
  EXPECT_TRUE(panel.SectionFrame(2).OuterPanel->isVisible());
}

TEST_F(OptionsPanelTest, EveryKindWithAControlGetsItsOwnAndItsCaption) {
  AddEveryKind(panel);
  // AddEveryKind gives each row the number of its kind as its id, and the loops below rely on that
  // to find a row from its kind.
  panel.CreateRowControls();
  struct Expected {
    K kind;
    bool (*is_control)(QWidget*);
    bool labeled;
  };
  // Plain function pointers serve as the checks, and the one lambda converts to such a pointer
  // because it captures nothing. The list buttons have no class of their own to test for, so they
  // are recognised by the four padded labels inside their container.
  const std::vector<Expected> table{
      {K::rkText, &Is<QLabel>, false},
      {K::rkTextTable, &Is<TTextTable>, false},
      {K::rkMarkupNote, &Is<TMarkupLabel>, false},
      {K::rkEdit, &Is<QLineEdit>, false},
      {K::rkEditLabeled, &Is<QLineEdit>, true},
      {K::rkButton, &Is<QPushButton>, false},
      {K::rkEditBar, &Is<QLineEdit>, false},
      {K::rkCheckBox, &Is<TWrapCheckBox>, false},
      {K::rkMemo, &Is<QPlainTextEdit>, false},
      {K::rkMemoLabeled, &Is<QPlainTextEdit>, true},
      {K::rkRadio, &Is<TWrapRadioButton>, false},
      {K::rkListCombo, &Is<TChoiceComboBox>, true},
      {K::rkChoice, &Is<TWrapRadioButton>, false},
      {K::rkKeyed, &Is<TKeyedComboBox>, false},
      {K::rkKeyedLabeled, &Is<TKeyedComboBox>, true},
      {K::rkNumber, &Is<TNumberComboBox>, false},
      {K::rkNumberLabeled, &Is<TNumberComboBox>, true},
      {K::rkMode, &Is<TModeComboBox>, false},
      {K::rkModeLabeled, &Is<TModeComboBox>, true},
      {K::rkThreeChoice, &Is<TThreeChoiceComboBox>, true},
      {K::rkSixChoice, &Is<TSixChoiceComboBox>, true},
      {K::rkCodePage, &Is<TCodePageComboBox>, true},
      {K::rkLineBreak, &Is<TLineBreakComboBox>, true},
      {K::rkListView, &Is<TTypedListView>, false},
      {K::rkListButtons, [](QWidget* w) { return w && w->findChildren<TPaddedLabel*>().size() == 4; }, false},
      {K::rkDateTime, &Is<TDateTimeEdit>, false},
      {K::rkDateTimeLabeled, &Is<TDateTimeEdit>, true},
      {K::rkFolder, &Is<TEditButton>, true},
      {K::rkItemList, &Is<TRecordListBox>, false},
      {K::rkItemList2, &Is<TRecordListBox>, false},
  };
  // Collects the rows the table has covered, so that the last loop can treat the rest as kinds
  // without a control. A new kind that gets a control but no line in the table then fails there.
  std::vector<int32_t> with_control;
  for (const Expected& e : table) {
    const int32_t row = static_cast<int32_t>(e.kind);
    with_control.push_back(row);
    const TOptionRowWidgets widgets = panel.RowWidgets(row);
    EXPECT_TRUE(e.is_control(widgets.Control)) << row;
    EXPECT_EQ(dynamic_cast<QLabel*>(widgets.CaptionControl) != nullptr, e.labeled) << row;
  }
  // The loop above only asks whether a caption is a QLabel, so the caption bar of row 7 needs a
  // check of its own.
  EXPECT_NE(dynamic_cast<TCaptionBar*>(panel.RowWidgets(7).CaptionControl), nullptr);
  // The kinds without a control have none.
  for (int32_t row = 0; row < kOptionRowKindCount; ++row) {
    // Rows from the table were checked above. What is left must have neither a control nor a
    // caption.
    if (std::find(with_control.begin(), with_control.end(), row) != with_control.end()) continue;
    EXPECT_EQ(panel.RowWidgets(row).Control, nullptr) << row;
    EXPECT_EQ(panel.RowWidgets(row).CaptionControl, nullptr) << row;
  }
}

// Every kind through every operation, with its control: nothing is reported, and every
// control shows its row's value.
TEST_F(OptionsPanelTest, APanelWithEveryKindBuildsSavesLoadsResetsAndTakesEveryLanguage) {
  AddEveryKind(panel);
  panel.CreateRowControls();
  TIniStore store;
  panel.SaveToIni(store);
  TOptionsPanel fresh;
  AddEveryKind(fresh);
  TPanelEvents fresh_events(fresh);
  // The values are loaded while no control exists yet, so they have to wait in the rows until
  // CreateRowControls builds the widgets. The recorder is already attached and would catch a
  // report from any of the steps that follow.
  fresh.LoadFromIni(StoreOf(store.BuildText()));
  fresh.CreateRowControls();
  // The reset overwrites what was loaded, so the values checked at the end are the rows' defaults
  // and do not prove that the load succeeded.
  fresh.ResetToDefaults();
  for (int32_t id = 0; id <= 12; ++id) {
    // The string table has to change first, because ApplyLanguage fills the captions from it.
    // After the loop language 12 stays active, and the later comparisons with UIStrings use its
    // texts.
    SetLanguage(id);
    fresh.ApplyLanguage(id);
    // Reading the "text" property works for a label and a check box alike, so the check does not
    // depend on the header's class.
    EXPECT_EQ(fresh.SectionFrame(0).HeaderControl->property("text").toString().toStdString(),
              EscapeAmpersands(UIStrings[102]))
        << id;
  }
  EXPECT_TRUE(fresh_events.Empty());
  auto shown = [&fresh](K kind) { return fresh.RowWidgets(static_cast<int32_t>(kind)).Control; };
  EXPECT_EQ(dynamic_cast<QLineEdit*>(shown(K::rkEdit))->text().toStdString(), UIStrings[20]);
  EXPECT_EQ(dynamic_cast<QLabel*>(fresh.RowWidgets(5).CaptionControl)->text().toStdString(), UIStrings[19] + ":");
  EXPECT_EQ(dynamic_cast<TLineBreakComboBox*>(shown(K::rkLineBreak))->Value(), lbCRLF);
  EXPECT_EQ(dynamic_cast<TThreeChoiceComboBox*>(shown(K::rkThreeChoice))->GetValueText(), "on");
  EXPECT_EQ(dynamic_cast<TKeyedComboBox*>(shown(K::rkKeyed))->currentText().toStdString(), UIStrings[147]);
  EXPECT_EQ(dynamic_cast<TModeComboBox*>(shown(K::rkModeLabeled))->GetValueText(), "txt");
  EXPECT_TRUE(dynamic_cast<QAbstractButton*>(shown(K::rkChoice))->isChecked());
}

TEST_F(OptionsPanelTest, RowsTakeTheirSpacingsAndCaptionsStandRightAboveTheirControls) {
  window_rows::Add(panel);
  // Both sections are opened because the spacing of their rows can only be measured while their
  // content is laid out.
  panel.SetSectionExpanded(0, true);
  panel.SetSectionExpanded(1, true);
  panel.CreateRowControls();
  panel.ApplyLanguage(0);
  Show(800);
  // Each widget's room above it and below the last one, in the order they stand.
  struct Spacing {
    QWidget* widget;
    // Pixels between this widget's top and the bottom of the one before it, or the top of the
    // content for the first. A caption stands 3 above its control, and a new row starts 11 below
    // the last.
    int above;
  };
  auto caption = [this](int32_t row) { return panel.RowWidgets(row).CaptionControl; };
  auto control = [this](int32_t row) { return panel.RowWidgets(row).Control; };
  const std::vector<std::vector<Spacing>> sections{
      {{caption(1), 3}, {control(1), 3}, {caption(2), 11}, {control(2), 3}, {control(3), 11}},
      {{caption(4), 3}, {control(4), 3}, {caption(5), 11}, {control(5), 3}, {caption(6), 11}, {control(6), 3},
       {control(7), 11}}};
  const std::vector<int> below_last{6, 3};
  for (size_t section = 0; section < sections.size(); ++section) {
    QWidget* content = panel.SectionFrame(static_cast<int32_t>(section)).ContentPanel;
    // Each section is measured from the top of its own content, so the running bottom starts again
    // at zero.
    int bottom = 0;
    for (const Spacing& s : sections[section]) {
      // An assertion, not an expectation, since the lines below use the pointer.
      ASSERT_NE(s.widget, nullptr);
      EXPECT_EQ(s.widget->parentWidget(), content);
      EXPECT_EQ(s.widget->y() - bottom, s.above) << section << " " << s.widget->metaObject()->className();
      EXPECT_EQ(s.widget->x(), panel.RowIndent());
      // The right margin is 10 pixels. QRect::right() is the last column inside the widget, hence
      // the extra 1: with a content 280 wide and a widget ending at column 269, 280 - 269 - 1 is
      // 10.
      EXPECT_EQ(content->width() - s.widget->geometry().right() - 1, 10);
      // QRect::bottom() is the last line inside the widget, so 1 is added to get the first free
      // line. A widget at y 3 with height 20 has bottom() 22, giving 23; a control at y 26 is then
      // 3 below it.
      bottom = s.widget->geometry().bottom() + 1;
    }
    EXPECT_EQ(content->height() - bottom, below_last[section]) << section;
  }
  EXPECT_GT(panel.RowIndent(), 0);
  // The content stands 5 pixels below its header.
  const TOptionSectionFrame& frame = panel.SectionFrame(1);
  EXPECT_EQ(frame.ContentPanel->y() - frame.HeaderPanel->geometry().bottom() - 1, 5);
}

TEST_F(OptionsPanelTest, CreateRowControlsRunsOnce) {
  AddWindowRows();
  const TOptionRowWidgets first = panel.RowWidgets(5);
  panel.CreateRowControls();
  // The same pointer shows that the first widgets stayed in use. The counts below catch a second
  // set that was made but never entered in RowWidgets.
  EXPECT_EQ(panel.RowWidgets(5).Control, first.Control);
  EXPECT_EQ(CountOf<TCodePageComboBox>(panel), 2);
  EXPECT_EQ(CountOf<TLineBreakComboBox>(panel), 2);
  EXPECT_EQ(CountOf<TMarkupLabel>(panel), 2);
  EXPECT_EQ(CountOf<QLabel>(panel), 2 + 5);  // the glyphs and the captions
}

TEST_F(OptionsPanelTest, AUserPickReportsOnceWithRowTextAndValue) {
  AddWindowRows();
  // With NotifyCheckedOnly at its default, picks in an unchecked section are not reported, so the
  // section is switched on first. That switch is itself recorded and is cleared, so the last check
  // can show that the picks switched nothing.
  panel.SetSectionChecked(1, true);
  events.SectionChecks.clear();
  auto* output = ControlOf<TCodePageComboBox>(5);
  PickItem(output, IndexOfValue(*output, cpUtf16BE));
  // A row change holds the row, its text, its integer value and its date value. The text is the
  // code page's alternative name, and the date value is 0 for rows that hold no date.
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{5, CodePageAltName(cpUtf16BE), cpUtf16BE, 0.0}}));
  auto* bom = ControlOf<TKeyedComboBox>(6);
  PickItem(bom, bom->IndexOfValue(2));
  EXPECT_EQ(events.RowChanges.back(), (TRowChange{6, window_rows::kWithoutBom, 2, 0.0}));
  EXPECT_EQ(events.RowChanges.size(), 2u);
  // The two picks arrive in the fourth and fifth of the values handed to a job, so the change
  // reached the rows and not only the boxes.
  EXPECT_EQ(window_rows::JobValues(panel), (std::vector<int32_t>{2, 3, 2, cpUtf16BE, 2}));
  EXPECT_TRUE(events.SectionChecks.empty());
}

TEST_F(OptionsPanelTest, ChangesMadeInCodeReportNothingAndShowInTheControls) {
  AddWindowRows();
  panel.SetRowValue(2, "", lbCRLF, true, 1);
  EXPECT_EQ(ControlOf<TLineBreakComboBox>(2)->Value(), lbCRLF);
  // The store uses fixed names such as WithBom, while the box shows the text of the current
  // language. Loading has to match the first and display the second.
  panel.LoadFromIni(StoreOf("[Encoding]\nSectionChecked=1\nOutput=UTF-16BE\nBom=WithBom\n"));
  EXPECT_EQ(ShownValue(*ControlOf<TCodePageComboBox>(5)), cpUtf16BE);
  EXPECT_EQ(ControlOf<TKeyedComboBox>(6)->currentText().toStdString(), UIStrings[147]);
  EXPECT_TRUE(dynamic_cast<QCheckBox*>(panel.SectionFrame(1).HeaderControl)->isChecked());
  // The reset comes after a change of language, so the controls must find their default entries
  // again in a list with new captions.
  SetLanguage(1);
  panel.ApplyLanguage(1);
  panel.ResetAll();
  EXPECT_EQ(ShownValue(*ControlOf<TCodePageComboBox>(5)), cpSameAsInput);
  EXPECT_FALSE(dynamic_cast<QCheckBox*>(panel.SectionFrame(1).HeaderControl)->isChecked());
  // Covers the whole sequence, including the section that the load switched on and the reset
  // switched off: neither counts as a change by the user.
  EXPECT_TRUE(events.Empty());
}

TEST_F(OptionsPanelTest, ChangesOfASwitchedOffSectionAreKeptWithoutAnEvent) {
  AddWindowRows();
  auto* input = ControlOf<TLineBreakComboBox>(1);
  // Row 1 belongs to section 0, which was never checked. The pick is held back from the listener
  // but still has to reach the row, or switching the section on later would bring back the old
  // value.
  PickItem(input, IndexOfValue(*input, lbLF));
  EXPECT_TRUE(events.RowChanges.empty());
  EXPECT_EQ(panel.GetRowInt(1, 0), lbLF);
  // With the filter off, the same kind of pick in the same unchecked section is reported. The
  // single event expected below also shows that the earlier pick is not delivered late.
  panel.NotifyCheckedOnly = false;
  PickItem(input, IndexOfValue(*input, lbCR));
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{1, LineBreakAltName(lbCR), lbCR, 0.0}}));
}

TEST_F(OptionsPanelTest, SwitchingASectionReportsOnceAndExpandsIt) {
  AddWindowRows();
  Show();
  const TOptionSectionFrame& encoding = panel.SectionFrame(1);
  auto* box = dynamic_cast<QCheckBox*>(encoding.HeaderControl);
  EXPECT_FALSE(encoding.ContentPanel->isVisible());
  panel.SetSectionChecked(1, true);
  // A repeat with the same state must do nothing. Unlike a load or a reset, SetSectionChecked does
  // report although code calls it, so exactly one event is expected from the two calls.
  panel.SetSectionChecked(1, true);
  EXPECT_EQ(events.SectionChecks, (std::vector<TSectionCheck>{{1, true}}));
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(encoding.ContentPanel->isVisible());

  // A check box takes clicks only on its mark and text, not on the empty room to the right. Five
  // pixels from the left at half height hits the mark, however wide the box is stretched.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  EXPECT_EQ(events.SectionChecks.back(), (TSectionCheck{1, false}));
  EXPECT_FALSE(panel.IsSectionChecked(1));
  // Unchecking also folds the section, as checking had opened it.
  EXPECT_FALSE(encoding.ContentPanel->isVisible());
  EXPECT_EQ(events.SectionChecks.size(), 2u);
  EXPECT_TRUE(events.RowChanges.empty());
}

TEST_F(OptionsPanelTest, HeadersAndGlyphsFoldTheirSectionOncePerClick) {
  panel.AddSection("Group", "", -1, false, false, 1, 1, 2, false, false, false);
  panel.AddSection("Label", "", -1, false, false, 1, 0, 2, false, false, false);
  panel.AddSection("Switched", "", -1, false, false, 2, 0, 2, false, false, false);
  panel.CreateRowControls();
  Show();
  // Reads the state from the model and not from the widgets, so it tells whether a section is open
  // even when a folded group hides it.
  auto expanded = [this](int32_t section) { return panel.Sections()[static_cast<size_t>(section)].Expanded; };
  QTest::mouseClick(panel.SectionFrame(1).HeaderControl, Qt::LeftButton);
  EXPECT_TRUE(expanded(1));
  // The glyph sits in a header that folds on clicks as well. If one click were handled by both,
  // the section would toggle twice and end where it began, which this check would catch.
  QTest::mouseClick(panel.SectionFrame(1).Glyph, Qt::LeftButton);
  EXPECT_FALSE(expanded(1));
  QTest::mouseClick(panel.SectionFrame(2).Glyph, Qt::LeftButton);
  EXPECT_TRUE(expanded(2));
  // Clicking the glyph of a switched section only unfolds it; its check stays off.
  EXPECT_FALSE(panel.IsSectionChecked(2));

  auto* glyph = dynamic_cast<TExpanderGlyph*>(panel.SectionFrame(0).Glyph);
  QTest::mouseClick(glyph, Qt::LeftButton);
  EXPECT_TRUE(expanded(0));
  EXPECT_TRUE(glyph->Expanded());
  QTest::mouseClick(panel.SectionFrame(0).HeaderControl, Qt::LeftButton);
  EXPECT_FALSE(expanded(0));
  EXPECT_FALSE(glyph->Expanded());
  // The second section stands inside the group's content, so folding the group hides it whatever
  // its own state is.
  EXPECT_FALSE(panel.SectionFrame(1).OuterPanel->isVisible());
  // This click goes to the header panel itself instead of the label or glyph on it, so the bare
  // part of the header must fold the section too.
  QTest::mouseClick(panel.SectionFrame(0).HeaderPanel, Qt::LeftButton, {}, QPoint(panel.width() / 2, 2));
  EXPECT_TRUE(expanded(0));
  EXPECT_TRUE(events.Empty());
}

TEST_F(OptionsPanelTest, TheWheelScrollsATenthOfItsTurnOnceAndAFocusedBoxTakesItToo) {
  panel.AddSection("Long", "", -1, true, true, 1, 0, 1, false, false, false);
  // Thirty lines of text in a window 150 pixels high make sure that there is enough to scroll.
  for (int32_t row = 1; row <= 30; ++row) panel.AddRow(K::rkText, 0, -1, "", false, "", row, 0, "Line", false);
  panel.AddRow(K::rkSixChoice, 0, -1, "", false, "", 31, 0, "none", false);
  panel.CreateRowControls();
  Show(150);
  QScrollBar* bar = panel.ScrollBox()->verticalScrollBar();
  // The steps below take the bar no further than 80, so a maximum above 100 keeps every one of
  // them from being cut short at the end.
  ASSERT_GT(bar->maximum(), 100);
  bar->setValue(50);
  // A turn of 120 moves the bar by 120 / 10 = 12 pixels, from 50 to 38. If several nested widgets
  // each scrolled for the same turn, the step would be a multiple of 12.
  TurnWheelOver(panel.RowWidgets(5).Control, 120);
  EXPECT_EQ(bar->value(), 38);
  TurnWheelOver(panel.SectionFrame(0).ContentPanel, -120);
  EXPECT_EQ(bar->value(), 50);
  // Half a notch scrolls half as far: 50 + 60 / 10 = 56. The header passes the turn on just as the
  // rows and the content do.
  TurnWheelOver(panel.SectionFrame(0).HeaderControl, -60);
  EXPECT_EQ(bar->value(), 56);

  // A box keeps its choice while the panel scrolls past it; once focused, it turns it.
  auto* six = ControlOf<TSixChoiceComboBox>(31);
  // Qt gives a widget the keyboard focus only in an active window, so the setFocus() below would
  // have no effect without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
  TurnWheel(six, -120);
  EXPECT_EQ(bar->value(), 68);
  EXPECT_EQ(six->Value(), 0);
  EXPECT_EQ(panel.GetRowInt(31, 0), 0);
  EXPECT_TRUE(events.RowChanges.empty());
  six->setFocus();
  // The focused box steps from entry 0 to 1 and the panel still scrolls, from 68 to 80. Both act
  // on one turn, and the choice is reported once.
  TurnWheel(six, -120);
  EXPECT_EQ(bar->value(), 80);
  EXPECT_EQ(six->Value(), 1);
  EXPECT_EQ(panel.GetRowInt(31, 0), 1);
  EXPECT_EQ(events.RowChanges.size(), 1u);
}

TEST_F(OptionsPanelTest, CheckBoxesRadiosEditsAndButtonsReportTheUsersActions) {
  panel.AddSection("Rows", "", -1, true, true, 1, 0, 1, false, false, false);
  panel.AddRow(K::rkCheckBox, 0, -1, "", true, "c", 1, 0, "Save & close", false);
  // The default 7 is the integer reported when the typed text is no number, so it is chosen to
  // differ from 0 and from 12.
  panel.AddRow(K::rkEdit, 0, -1, "", true, "e", 2, 7, "", false);
  panel.AddRow(K::rkButton, 0, -1, "", false, "", 3, 0, "Press", false);
  panel.AddRow(K::rkChoiceGroup, 0, -1, "", true, "g", 4, 1, "", false);
  panel.AddRow(K::rkChoiceGroup, 0, -1, "", true, "h", 5, 1, "", false);
  // Each entry is a choice's row, its group's row and its value. Rows 6 and 7 belong to group 4,
  // rows 8 and 9 to group 5.
  for (auto [id, target, value] : {std::tuple{6, 4, 1}, {7, 4, 2}, {8, 5, 1}, {9, 5, 2}}) {
    panel.AddRow(K::rkChoice, 0, -1, "", false, "", id, 0, "Choice " + std::to_string(id), false);
    TOptionRow& choice = *panel.FindRow(id);
    choice.TargetRow = target;
    choice.ChoiceValue = value;
    choice.ChoiceText = "v" + std::to_string(value);
    // The link runs both ways: the choice names its group in TargetRow, and the group lists the
    // choice in Children. It has to be complete before CreateRowControls makes the buttons.
    panel.FindRow(target)->Children.push_back(id);
  }
  panel.CreateRowControls();
  Show();

  auto* check = ControlOf<TWrapCheckBox>(1);
  // rfind from position 0 tests for a prefix, so only the start of the text counts and whatever
  // may follow it is left open.
  EXPECT_EQ(check->text().toStdString().rfind("Save && close", 0), 0u);
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
  EXPECT_EQ(events.RowChanges.back(), (TRowChange{1, "1", 1, 0.0}));

  QTest::keyClicks(ControlOf<QLineEdit>(2), "12");
  EXPECT_EQ(events.RowChanges.back(), (TRowChange{2, "12", 12, 0.0}));
  QTest::keyClicks(ControlOf<QLineEdit>(2), "x");
  // "12x" cannot be read as a whole number, so the value falls back to the row's default 7, while
  // the text is reported as typed.
  EXPECT_EQ(events.RowChanges.back(), (TRowChange{2, "12x", 7, 0.0}));

  QTest::mouseClick(ControlOf<QPushButton>(3), Qt::LeftButton);
  EXPECT_EQ(events.ButtonClicks, (std::vector<int32_t>{3}));

  // Each group's choices exclude one another, and only one another.
  EXPECT_TRUE(ControlOf<QAbstractButton>(6)->isChecked());
  EXPECT_TRUE(ControlOf<QAbstractButton>(8)->isChecked());
  const size_t before = events.RowChanges.size();
  QTest::mouseClick(ControlOf<QAbstractButton>(7), Qt::LeftButton, {}, QPoint(5, 5));
  // The report names the group's row 4, not the clicked row 7, and carries the choice's text and
  // value. Although one button goes off as another goes on, there is a single event.
  EXPECT_EQ(events.RowChanges.back(), (TRowChange{4, "v2", 2, 0.0}));
  EXPECT_EQ(events.RowChanges.size(), before + 1);
  EXPECT_FALSE(ControlOf<QAbstractButton>(6)->isChecked());
  EXPECT_TRUE(ControlOf<QAbstractButton>(8)->isChecked());
  // Setting the group's value from code moves the mark back to row 6, and the event count stays as
  // it was.
  panel.SetRowValue(4, "", 1, true, 0);
  EXPECT_TRUE(ControlOf<QAbstractButton>(6)->isChecked());
  EXPECT_FALSE(ControlOf<QAbstractButton>(7)->isChecked());
  EXPECT_EQ(events.RowChanges.size(), before + 1);
}

TEST_F(OptionsPanelTest, ControlsShowWhatTheirRowsHold) {
  panel.AddSection("Rows", "", -1, true, true, 1, 0, 1, false, false, false);
  panel.AddRow(K::rkEdit, 0, -1, "", true, "e", 1, 0, "", false);
  panel.AddRow(K::rkNumber, 0, -1, "", true, "n", 2, 0, "0", false);
  // The list lacks 7, the value set below. The box is editable, so it can show a number that is
  // none of its entries.
  panel.FindRow(2)->ItemValues = {0, 10, 5};
  panel.FindRow(2)->Editable = true;
  panel.AddRow(K::rkListCombo, 0, -1, "", true, "l", 3, 0, "", false);
  panel.FindRow(3)->ItemCaptions = {"one", "two"};
  panel.AddRow(K::rkMemo, 0, -1, "", true, "m", 4, 0, "", false);
  panel.CreateRowControls();
  // About a million characters, far above the 32767 at which a QLineEdit cuts its text by default.
  // A control that kept that limit would lose part of the row's value.
  const std::string long_text(1 << 20, 'x');
  panel.SetRowValue(1, long_text, 0, false, 0);
  panel.SetRowValue(2, "7", 7, false, 0);
  // "three" is not among the captions, yet the box must show it instead of falling back to an
  // entry.
  panel.SetRowValue(3, "three", 0, false, 0);
  panel.SetRowValue(4, "a\nb", 0, true, 0);
  EXPECT_EQ(ControlOf<QLineEdit>(1)->text().size(), static_cast<qsizetype>(long_text.size()));
  EXPECT_EQ(ControlOf<TNumberComboBox>(2)->currentText(), "7");
  EXPECT_EQ(ControlOf<TChoiceComboBox>(3)->currentText(), "three");
  EXPECT_EQ(ControlOf<QPlainTextEdit>(4)->toPlainText(), "a\nb");
  EXPECT_TRUE(events.Empty());
}

TEST_F(OptionsPanelTest, MarkupNotesGetTheLinkColourAndTheHelpLink) {
  panel.HelpAddress = "?lang=en";
  // Written in capitals, while the note's link has the same name in small letters; the addition
  // from HelpAddress is expected all the same.
  panel.HelpLinkText = "EXAMPLE.ORG";
  panel.AddSection("Notes", "", -1, true, true, 1, 0, 1, false, false, false);
  panel.AddRow(K::rkMarkupNote, 0, -1, "", false, "", 1, 0, "See <a=https://example.org/help>help</a>.", false);
  panel.CreateRowControls();
  // The link's bounds used for the click come from the layout at the note's real width, so the
  // panel has to be shown first.
  Show();
  auto* note = ControlOf<TMarkupLabel>(1);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->LayoutOptions().LinkColor, 0xB57254);
  EXPECT_TRUE(note->ConvertLineBreaks());
  EXPECT_TRUE(note->ConvertPatterns());
  std::vector<std::string> opened;
  // Takes the place of the real opener, so the click records the address and starts no browser.
  note->SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
  const TMarkupLayout& layout = note->CurrentLayout();
  ASSERT_EQ(layout.Links.size(), 1u);
  const TMarkupRect& bounds = layout.Links[0].Bounds;
  // Clicks the middle of the link's rectangle; a click beside it would open nothing and leave the
  // list empty.
  QTest::mouseClick(note, Qt::LeftButton, {}, QPoint((bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2));
  // HelpAddress is appended as it stands, so it has to bring its own question mark.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/help?lang=en"}));
}

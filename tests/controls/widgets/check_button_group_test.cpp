/*
 * Checks a group of check boxes built from separated text or from item records. The tests fill the
 * group, change it by clicks or by its column count, and read back the checked values, the
 * callback count or the box positions. Checked values come back in item order, whatever order they
 * were named or clicked in.
 */
#include "controls/widgets/check_button_group.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Captions(const TCheckButtonGroup& group) {
  std::vector<std::string> captions;
  for (const TCheckButtonItem& item : group.Items()) captions.push_back(item.Control->text().toStdString());
  return captions;
}

}  // namespace

TEST(CheckButtonGroup, ItemsFromTextAreCheckedByExactTokens) {
  struct TCase {
    const char* checked;
    const char* checked_values;
  };
  // Tokens are trimmed; case counts; a checked token that is no item checks nothing.
  const TCase cases[] = {{" CSV ; LOG", "CSV;LOG"}, {"csv", ""}, {"XML", ""}, {"", ""}, {"TXT;;XML;TXT", "TXT"}};
  for (const TCase& c : cases) {
    TCheckButtonGroup group;
    // The semicolon at the end of the item text adds no empty fourth item.
    group.SetItemsFromText(c.checked, "TXT; CSV ;LOG;");
    EXPECT_EQ(Captions(group), (std::vector<std::string>{"TXT", "CSV", "LOG"})) << c.checked;
    EXPECT_EQ(group.GetCheckedText(";"), c.checked_values) << c.checked;
  }
}

TEST(CheckButtonGroup, ClicksChangeTheCheckedTextAndReport) {
  TCheckButtonGroup group;
  group.SetItemsFromText("LOG", "TXT;CSV;LOG");
  int changes = 0;
  group.OnChange = [&](TCheckButtonGroup* sender) {
    EXPECT_EQ(sender, &group);
    ++changes;
  };
  group.show();
  // CSV is clicked before TXT, yet the joined text below starts with TXT.
  QTest::mouseClick(group.Items()[1].Control, Qt::LeftButton);
  QTest::mouseClick(group.Items()[0].Control, Qt::LeftButton);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(group.GetCheckedText(", "), "TXT, CSV, LOG");
  EXPECT_EQ(group.GetCheckedValues(), (TStringArray{"TXT", "CSV", "LOG"}));
  QTest::mouseClick(group.Items()[2].Control, Qt::LeftButton);
  EXPECT_EQ(group.GetCheckedText(";"), "TXT;CSV");
}

TEST(CheckButtonGroup, ColumnsStartNewRows) {
  TCheckButtonGroup group;
  group.resize(400, 100);
  group.SetItemsFromText("", "A;B;C;D;E");
  // The control is looked up anew on each call, so the lambda holds no pointer across SetColumns.
  const auto box = [&](size_t i) { return group.Items()[i].Control->geometry(); };
  const struct {
    int columns;
    size_t below_first;  // the first box on the second row; 0: one row only
  } cases[] = {{1, 1}, {3, 3}, {4, 4}, {0, 0}};
  // With 3 columns A, B and C fill the first row and D, index 3, starts the second; 0 columns puts
  // all five in one row.
  for (const auto& c : cases) {
    group.SetColumns(c.columns);
    group.show();
    QApplication::processEvents();
    if (c.below_first == 0) {
      for (size_t i = 1; i < 5; ++i) EXPECT_EQ(box(i).top(), box(0).top()) << c.columns;
    } else {
      EXPECT_EQ(box(c.below_first).left(), box(0).left()) << c.columns;
      EXPECT_GT(box(c.below_first).top(), box(0).top()) << c.columns;
      // With one column, box 1 is itself the first on the second row, so it cannot share the top
      // row.
      if (c.below_first > 1) {
        EXPECT_EQ(box(1).top(), box(0).top()) << c.columns;
      }
    }
  }
}

TEST(CheckButtonGroup, OnlyKindZeroGetsABox) {
  TCheckButtonGroup group;
  TCheckButtonItem label;
  label.Kind = 1;
  label.Value = "X";
  label.Checked = true;
  TCheckButtonItem box;
  box.Caption = box.Value = "Y";
  group.SetItems({label, box});
  group.AddItem("Z", "z", true);
  EXPECT_EQ(group.Items()[0].Control, nullptr);
  ASSERT_NE(group.Items()[1].Control, nullptr);
  // The label's "X" is left out although its Checked is set, and "z" shows that the value is
  // joined, not the caption.
  EXPECT_EQ(group.GetCheckedText(";"), "z");
}

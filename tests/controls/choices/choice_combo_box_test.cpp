#include "controls/choices/choice_combo_box.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/combo_box_user_actions.h"
#include "controls/choices/number_combo_box.h"
#include "controls/choices/three_choice_combo_box.h"

namespace {

// A box near the top of a page far higher than the window that scrolls it, below an edit
// that takes the focus when the window becomes active.
struct TScrolledBox {
  explicit TScrolledBox(TChoiceComboBox* made) : box(made) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLineEdit);
    layout->addWidget(box);
    layout->addSpacing(2000);
    area.setWidget(page);
    area.resize(300, 200);
    area.show();
    box->OnChange = [this](TChoiceComboBox*) { ++changes; };
  }

  int Scrolled() const { return area.verticalScrollBar()->value(); }

  QScrollArea area;
  TChoiceComboBox* box;
  int changes = 0;
};

// A selector, a fixed choice and an editable box, whose turn reaches its line edit first.
const std::function<TChoiceComboBox*()> kBoxes[] = {
    [] { return new TCodePageComboBox; },
    [] { return new TThreeChoiceComboBox; },
    [] {
      auto* box = new TNumberComboBox;
      box->SetEditable(true);
      return box;
    },
};

}  // namespace

TEST(ChoiceComboBox, AnUnfocusedBoxLeavesTheWheelToThePanelThatScrollsIt) {
  for (const auto& make : kBoxes) {
    TScrolledBox scrolled(make());
    // In an active window, where a box that takes the focus from the wheel would get it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scrolled.area));
    const int index = scrolled.box->currentIndex();
    TurnWheel(scrolled.box, -120);
    EXPECT_EQ(scrolled.box->currentIndex(), index) << typeid(*scrolled.box).name();
    EXPECT_EQ(scrolled.changes, 0);
    EXPECT_FALSE(scrolled.box->hasFocus());
    EXPECT_GT(scrolled.Scrolled(), 0);
  }
}

TEST(ChoiceComboBox, AFocusedBoxTurnsItsChoiceWithTheWheel) {
  for (const auto& make : kBoxes) {
    TScrolledBox scrolled(make());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scrolled.area));
    scrolled.box->setFocus();
    ASSERT_TRUE(scrolled.box->hasFocus());
    const int index = scrolled.box->currentIndex();
    TurnWheel(scrolled.box, -120);
    EXPECT_EQ(scrolled.box->currentIndex(), index + 1) << typeid(*scrolled.box).name();
    EXPECT_EQ(scrolled.changes, 1);
    EXPECT_EQ(scrolled.Scrolled(), 0);
  }
}

// Controls that act on a click answer the keyboard too: with the focus, Space, Enter and
// Return press them once; other keys pass.
#include "controls/support/keyboard_activation.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/widgets/collapsible_panel.h"
#include "controls/widgets/expander_glyph.h"
#include "controls/widgets/padded_label.h"

namespace {

const std::vector<Qt::Key> kPressKeys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};

// Each key of kPressKeys presses once; a letter and a key with Ctrl do nothing.
void ExpectKeysPress(QWidget& focused, const std::function<int()>& presses) {
  focused.setFocus();
  ASSERT_TRUE(focused.hasFocus());
  for (size_t k = 0; k < kPressKeys.size(); ++k) {
    QTest::keyClick(&focused, kPressKeys[k]);
    EXPECT_EQ(presses(), static_cast<int>(k + 1)) << kPressKeys[k];
  }
  QTest::keyClick(&focused, Qt::Key_A);
  QTest::keyClick(&focused, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(presses(), static_cast<int>(kPressKeys.size()));
}

class KeyboardActivation : public testing::Test {
 protected:
  void Show(QWidget& widget) {
    widget.show();
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
  }
};

TEST_F(KeyboardActivation, AnExpanderGlyphTurns) {
  TExpanderGlyph glyph;
  int changes = 0;
  glyph.OnChange = [&changes](TExpanderGlyph&) { ++changes; };
  Show(glyph);
  EXPECT_EQ(glyph.focusPolicy(), Qt::StrongFocus);
  ExpectKeysPress(glyph, [&changes] { return changes; });
  EXPECT_TRUE(glyph.Expanded());  // three turns from folded
}

TEST_F(KeyboardActivation, ACollapsiblePanelsHeaderTogglesAndItsGlyphIsNoSecondStop) {
  TCollapsiblePanel panel;
  panel.SetCaption("Options");
  panel.resize(300, 80);
  int toggles = 0;
  bool last = panel.Expanded();
  Show(panel);
  auto* header = panel.findChild<QLabel*>()->parentWidget();
  EXPECT_EQ(panel.Glyph()->focusPolicy(), Qt::NoFocus);
  ExpectKeysPress(*header, [&] {
    if (panel.Expanded() != last) ++toggles;
    last = panel.Expanded();
    return toggles;
  });
}

TEST_F(KeyboardActivation, AClickableLabelClicks) {
  TPaddedLabel label;
  label.setText("Section");
  label.setFocusPolicy(Qt::StrongFocus);
  int clicks = 0;
  label.OnClick = [&clicks](TPaddedLabel*) { ++clicks; };
  Show(label);
  ExpectKeysPress(label, [&clicks] { return clicks; });
}

}  // namespace

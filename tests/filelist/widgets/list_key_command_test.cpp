/*
 * Checks the function that turns a key, its modifiers and a flag for whether Delete removes rows
 * into a list command. One loop runs a table of labelled cases, and the label is printed on
 * failure because all cases share one assertion.
 */
#include "filelist/widgets/list_key_command.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  bool delete_key_removes;
  TListCommand expected;
};

TEST(ListKeyCommandTest, KeysMapToTheirCommandsOnlyWithExactlyTheirModifiers) {
  const Qt::KeyboardModifiers none;
  // Select all needs Ctrl or Meta, but not both. Delete has a fallback: a combination other than
  // Shift alone or Ctrl alone removes just the selection, so Ctrl+Shift+Delete does not empty the
  // list. The keypad flag makes no difference to Delete.
  const std::vector<KeyCase> cases{
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, true, lcSelectAll},
      {"Meta+A", Qt::Key_A, Qt::MetaModifier, true, lcSelectAll},
      {"Ctrl+Shift+A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, true, lcNone},
      {"Ctrl+Meta+A", Qt::Key_A, Qt::ControlModifier | Qt::MetaModifier, true, lcNone},
      {"A alone", Qt::Key_A, none, true, lcNone},
      {"Delete", Qt::Key_Delete, none, true, lcRemoveSelected},
      {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, true, lcRemoveUnselected},
      {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, true, lcRemoveAll},
      {"keypad Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::KeypadModifier, true, lcRemoveAll},
      {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, true, lcRemoveSelected},
      {"Ctrl+Shift+Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, true, lcRemoveSelected},
      {"Alt+Delete", Qt::Key_Delete, Qt::AltModifier, true, lcRemoveSelected},
      {"Delete while it removes nothing", Qt::Key_Delete, none, false, lcNone},
      {"Ctrl+Delete while Delete removes nothing", Qt::Key_Delete, Qt::ControlModifier, false, lcNone},
      {"Ctrl+A while Delete removes nothing", Qt::Key_A, Qt::ControlModifier, false, lcSelectAll},
      {"Backspace", Qt::Key_Backspace, none, true, lcNone},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(ListKeyCommand(c.key, c.modifiers, c.delete_key_removes), c.expected) << c.name;
}

}  // namespace

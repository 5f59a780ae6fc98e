/*
 * Maps a key press to a list command by comparing the held modifiers as a whole, so
 * Ctrl+Shift+Delete matches neither single case and removes the selected rows.
 */
#include "filelist/widgets/list_key_command.h"

TListCommand ListKeyCommand(int key, Qt::KeyboardModifiers modifiers, bool delete_key_removes) {
  const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
  if (key == Qt::Key_A) return held == Qt::ControlModifier || held == Qt::MetaModifier ? lcSelectAll : lcNone;
  if (key != Qt::Key_Delete || !delete_key_removes) return lcNone;
  if (held == Qt::ShiftModifier) return lcRemoveUnselected;
  if (held == Qt::ControlModifier) return lcRemoveAll;
  return lcRemoveSelected;
}

#pragma once
// The file list's keys and the commands they run. The keypad flag is no modifier a user
// holds: Ctrl with the keypad's Delete is Ctrl+Delete.
#include <Qt>

#include "filelist/rows/list_commands.h"

// Ctrl+A or Meta+A alone selects every row. Delete, when it removes rows: with Shift alone
// keeps only the selected rows, with Ctrl alone removes all, otherwise the selected ones.
TListCommand ListKeyCommand(int key, Qt::KeyboardModifiers modifiers, bool delete_key_removes);

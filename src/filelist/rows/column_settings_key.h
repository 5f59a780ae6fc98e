#pragma once
// The key that names a column entry in the settings file. Each built-in kind has a fixed
// key of its own; the kinds an owner adds with sub keys (extra texts, extra values, target
// names) have a three-character prefix followed by the sub key in decimal. Stored files
// rely on every key below: they are never renamed.
#include <cstdint>
#include <string>
#include <string_view>

#include "filelist/rows/file_columns.h"

// Any id outside 1..72 gets a fallback key that reads back as no column.
std::string ColumnSettingsKey(TFileColumnId id, int32_t sub_key);
// False, with id 0, for a key that names no column; the fixed keys compare case-sensitively.
bool ColumnIdFromSettingsKey(std::string_view key, TFileColumnId& id, int32_t& sub_key);

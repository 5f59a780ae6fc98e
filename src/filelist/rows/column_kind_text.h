#pragma once
// The group a column kind belongs to, as the column chooser names it: kinds filled by the
// same metadata share a text. From the interface texts loaded now.
#include <string>

#include "filelist/rows/file_columns.h"

std::string ColumnKindText(TFileColumnId id);

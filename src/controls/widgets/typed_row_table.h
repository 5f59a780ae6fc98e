#pragma once
// A typed list's rows as a table of texts, for the settings file: per row the ids (with
// WithIds), the check state (with WithCheck), the text fields, then the number fields as
// whole decimal numbers, 64 bits wide both ways.
#include <cstdint>

#include "controls/widgets/typed_rows.h"
#include "text/text_types.h"

// The width of every exported row.
int32_t TableRowWidth(const TTypedRows& rows, bool with_ids, bool with_check);
// With WithHeader a first row holds each field's column caption at the field's place.
TStringRows ExportRowTable(const TTypedRows& rows, bool with_ids, bool with_check, bool with_header);
// Appends one row per table row of at least the width (shorter ones are skipped); texts
// that are no integer give 0.
void ImportRowTable(TTypedRows& rows, bool with_ids, bool with_check, const TStringRows& table);

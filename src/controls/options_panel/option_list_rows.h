#pragma once
// The table rows of the options panel: a typed list with one text column per child row, and
// the panel of four buttons that edits such a list (add and edit through a dialog of one
// field per column, delete the selected rows, clear).
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/dialogs/multi_field_dialog.h"
#include "controls/options_panel/option_row.h"
#include "text/text_types.h"

class TTypedListView;

inline constexpr int32_t kListColumnWidth = 100;
// Until the language is applied.
inline constexpr const char* kListColumnPlaceholder = "Column";

enum TListButton : int32_t { lbAdd = 1, lbEdit = 2, lbDelete = 3, lbClear = 4 };

QWidget* NewOptionListView(const TOptionRow& row);
// Buttons 1 to 4 report their number.
QWidget* NewListButtons(const std::function<void(int32_t button)>& clicked);

// Column c's caption becomes captions[c].
void ShowListViewCaptions(QWidget& control, const TStringArray& captions);
void ShowListButtonCaptions(QWidget& control);

// One dialog field per column: its kind and caption; values start empty (add) or as the row
// holds them (edit).
struct TListDialogField {
  int Kind = dialogs::mfEdit;
  std::string Caption;
};
// The dialog field kind of a list field type; single-line edits for any other type.
int ListDialogFieldKind(int32_t field_type);

std::string ListButtonText(QWidget& control, int32_t button);

// What a list button does to the list; `caption` names the dialog of buttons 1 and 2.
void RunListButton(TTypedListView& list, int32_t button, const std::vector<TListDialogField>& fields,
                   const std::string& caption);

#pragma once
// The control of each row kind: which widget shows the row, what stands above it, how it
// mirrors the row's value and texts, and what it hands over when the user changes it. Only
// user-only signals are connected, so that nothing set in code passes for a user's change.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/options_panel/option_row.h"
#include "controls/widgets/record_list.h"

// What a row's control reports: a user's change (none for a radio button that became
// unchecked), a button's click and which of the list buttons was clicked.
struct TRowControlEvents {
  std::function<void(const std::optional<TOptionRowInput>& input)> Changed;
  std::function<void()> Clicked;
  std::function<void(int32_t button)> ListButtonClicked;
};

// What markup notes show beside their text.
struct TMarkupNoteLinks {
  std::string HelpAddress;   // appended to the targets of links that hold HelpLinkText
  std::string HelpLinkText;
};

// The control of the row's kind, its value not yet shown; nullptr for kinds without one.
QWidget* CreateRowControl(const TOptionRow& row, const TMarkupNoteLinks& links, const TRowControlEvents& events);
// The record list of an item list row: one record per item, reordered by the user, who is
// never left without an item; `order_changed` gets the new order.
QWidget* CreateItemListControl(const std::vector<TListRecord>& items,
                               const std::function<void(const TIntegerArray& order)>& order_changed);
// The caption label or caption bar above the control; nullptr for kinds without one.
QWidget* CreateRowCaption(const TOptionRow& row);

// Shows the row's value in its control, reporting nothing.
void ShowRowControlValue(QWidget& control, const TOptionRow& row);
// A language pass: the caption, and the texts of controls that have their own (either may
// be null). The selectors rebuild with their name functions.
void ShowRowControlTexts(QWidget* control, QWidget* caption, const TOptionRow& row, int32_t language_id,
                         const TMarkupNoteLinks& links);

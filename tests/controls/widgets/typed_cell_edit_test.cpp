/*
 * Tests the editing rules that need no widget: turning a stored text into the one an editor starts
 * with, turning the edited text back, and finding the cell that Tab or Enter leads to. A default
 * TCellPosition means that there is no next cell.
 */
#include "controls/widgets/typed_cell_edit.h"

#include <gtest/gtest.h>

#include "controls/widgets/typed_cell_format.h"

namespace {

// A number column stores the position of a value in the list, a text column the name before the
// equals sign. An entry without one, such as raw, is both name and value.
TTypedColumnDef ValueListColumn(TTypedColumnKind kind, TCellEditorKind editor) {
  TTypedRows table;
  const TStringArray values = kind == ckNumber ? TStringArray{"off", "on"} : TStringArray{"doc=Document", "raw"};
  table.AddColumn(kind, 0, "c", 10, 0, 0, editor, cfValueList, values);
  return *table.ColumnDef(0);
}

TEST(TypedCellEditTest, ValueListColumnsMapBothWays) {
  struct Case {
    const char* name;
    TTypedColumnKind kind;
    TCellEditorKind editor;
    std::string raw;
    std::string start;
    // Checked apart from the start text: a case tests the two directions independently.
    std::string typed;
    // No value means that the edit is refused, which differs from storing an empty text.
    std::optional<std::string> stored;
  };
  const Case cases[] = {
      {"number, listed", ckNumber, ekCombo, "0", "off", "on", "1"},
      {"number, not listed", ckNumber, ekCombo, "7", "7", "maybe", std::nullopt},
      {"text, listed value stores its name", ckText, ekCombo, "doc", "Document", "Document", "doc"},
      {"text, open and leave keeps an unlisted text", ckText, ekCombo, "notes", "notes", "notes", "notes"},
      {"text, typed text stays as typed", ckText, ekEdit, "doc", "Document", "memo", "memo"},
      {"pick-list, listed", ckText, ekPickList, "raw", "raw", "Document", "doc"},
      {"pick-list, only a listed choice", ckText, ekPickList, "notes", "notes", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const TTypedColumnDef def = ValueListColumn(c.kind, c.editor);
    EXPECT_EQ(EditorStartText(def, c.raw), c.start) << c.name;
    EXPECT_EQ(StoredTextOfEdit(def, c.typed), c.stored) << c.name;
  }
}

TEST(TypedCellEditTest, TabWalksEditableColumnsAcrossRowsAndStopsAtTheEnds) {
  // Columns 1 and 3 can be edited, so wrapping from {0, 3} must land on {1, 1} and not on {1, 0}.
  const std::vector<bool> editable{false, true, false, true};
  struct Case {
    const char* name;
    TCellPosition from;
    bool forward;
    TCellPosition to;
  };
  const Case cases[] = {
      {"next in the row", {0, 1}, true, {0, 3}},
      {"wraps to the next row's first editable", {0, 3}, true, {1, 1}},
      {"last of the last row stops", {2, 3}, true, {}},
      {"back in the row", {1, 3}, false, {1, 1}},
      {"wraps back to the previous row's last editable", {1, 1}, false, {0, 3}},
      {"first of the first row stops", {0, 1}, false, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TabTarget(editable, 3, c.from, c.forward), c.to) << c.name;
  // With no editable column the search must still come to an end.
  EXPECT_EQ(TabTarget({false, false}, 3, {0, 0}, true), TCellPosition());
  // Enter keeps the column and goes one row down; from row 2 of 3 there is nowhere to go.
  EXPECT_EQ(EnterTarget(3, {1, 2}), (TCellPosition{2, 2}));
  EXPECT_EQ(EnterTarget(3, {2, 2}), TCellPosition());
}

}  // namespace

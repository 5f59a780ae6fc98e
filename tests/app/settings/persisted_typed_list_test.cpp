// A typed list registered with the options controller: its rows go to the settings as a
// table under one key and come back, with ids and check states when asked for.
#include <gtest/gtest.h>

#include "app/settings/options_controller.h"
#include "app/settings/persisted_controls.h"
#include "controls/widgets/typed_list_view.h"
#include "text/settings/ini_store.h"

namespace {

// The entry is kept as an index and looked up in the controller at each use. The list is declared
// before the controller, so it is destroyed after the controller that was given it.
struct TTypedListSet {
  TTypedListSet() {
    list.AddColumn(ckText, 0, "Name", 100);
    list.AddColumn(ckNumber, 0, "Size", 80);
    entry = controller.RegisterControl(&list, pcTypedList, "Tables", "Rows");
  }
  TPersistedControl& Entry() { return *controller.PersistedControls[static_cast<size_t>(entry)]; }
  void AddRow(int32_t id, const std::string& name, int64_t size, bool checked) {
    // Both columns are added with 0, and the row keeps text and numbers in separate arrays, so the
    // two values go to Texts[0] and Numbers[0].
    list.ChangeRows([&](TTypedRows& rows) {
      TTypedRow& row = rows.Rows[static_cast<size_t>(rows.AddRow(id, false))];
      row.Texts[0] = name;
      row.Numbers[0] = size;
      row.Checked = checked;
    });
  }

  TTypedListView list;
  TOptionsController controller;
  int32_t entry = -1;
};

TEST(PersistedTypedListTest, RowsComeBackWithTheFlagsTheEntryCarries) {
  struct Case {
    const char* name;
    bool with_ids;
    bool with_checks;
    int32_t id;
    bool checked;
  };
  // The same row, id 7 and checked, is saved in each case. A part whose flag is off comes back as
  // its default: id 0 or unchecked.
  const Case cases[] = {
      {"plain", false, false, 0, false},
      {"ids", true, false, 7, false},
      {"checks", false, true, 0, true},
      {"both", true, true, 7, true},
  };
  for (const Case& c : cases) {
    TTypedListSet saved;
    EXPECT_EQ(saved.Entry().Type(), pcTypedList);
    EXPECT_FALSE(saved.Entry().WithIds);
    EXPECT_FALSE(saved.Entry().ExportChecks);
    saved.Entry().WithIds = c.with_ids;
    saved.Entry().ExportChecks = c.with_checks;
    // 1 << 40 is 1099511627776; cut to 32 bits it would be 0, so a narrowed size cannot pass.
    saved.AddRow(7, "big", int64_t{1} << 40, true);
    TIniStore store;
    saved.Entry().Save(store, false);

    TTypedListSet loaded;
    loaded.Entry().WithIds = c.with_ids;
    loaded.Entry().ExportChecks = c.with_checks;
    // A row that is already there shows that loading replaces the rows: appending would give a
    // count of 2.
    loaded.AddRow(1, "replaced", 1, false);
    loaded.Entry().Load(store);
    ASSERT_EQ(loaded.list.RowCount(), 1) << c.name;
    const TTypedRow& row = loaded.list.Data().Rows[0];
    EXPECT_EQ(row.Texts[0], "big") << c.name;
    EXPECT_EQ(row.Numbers[0], int64_t{1} << 40) << c.name;
    EXPECT_EQ(row.Id, c.id) << c.name;
    EXPECT_EQ(row.Checked, c.checked) << c.name;
  }
}

TEST(PersistedTypedListTest, AKeyTheFileLacksKeepsTheRows) {
  TTypedListSet set;
  set.AddRow(1, "kept", 5, false);
  TIniStore store;
  // The section exists but has no "Rows" key, so a missing key must not be taken for an empty
  // table.
  store.WriteString("Tables", "Other", "x");
  set.Entry().Load(store);
  ASSERT_EQ(set.list.RowCount(), 1);
  EXPECT_EQ(set.list.Data().Rows[0].Texts[0], "kept");
}

}  // namespace

// The keys that name column entries in the settings file: every kind reads back as itself,
// and what is not a key reads back as no column.
#include "filelist/rows/column_settings_key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ColumnSettingsKeyTest, EveryKindAndSubKeyReadsBackAsItself) {
  std::set<std::string> keys;
  for (TFileColumnId id = fcName; id <= fcTargetName; ++id) {
    const bool has_sub_keys = id >= fcExtraText;
    for (int32_t sub_key : has_sub_keys ? std::vector<int32_t>{0, 7, 123} : std::vector<int32_t>{0}) {
      const std::string key = ColumnSettingsKey(id, sub_key);
      EXPECT_TRUE(keys.insert(key).second) << "two entries share the key " << key;
      TFileColumnId read_id = -1;
      int32_t read_sub_key = -1;
      ASSERT_TRUE(ColumnIdFromSettingsKey(key, read_id, read_sub_key)) << key;
      EXPECT_EQ(read_id, id) << key;
      EXPECT_EQ(read_sub_key, sub_key) << key;
    }
  }
}

TEST(ColumnSettingsKeyTest, WhatIsNoKeyReadsBackAsNoColumn) {
  const std::string fixed_key = ColumnSettingsKey(fcExtension, 0);
  std::string lower_case = fixed_key;
  lower_case[0] = static_cast<char>(lower_case[0] - 'A' + 'a');
  const std::string prefix = ColumnSettingsKey(fcExtraText, 0).substr(0, 3);
  const std::vector<std::string> not_keys{
      "",
      lower_case,                  // fixed keys compare with their letter case
      prefix,                      // a prefix without a sub key
      prefix + "x",                // a sub key that is no integer
      prefix + "1.5",
      prefix + "99999999999",      // beyond 32 bits
      "Ab",                        // shorter than a prefix
      "Zzz4",                      // an unknown prefix
      ColumnSettingsKey(0, 0),     // the fallback of ids outside the kinds
      ColumnSettingsKey(73, 0),
  };
  EXPECT_EQ(ColumnSettingsKey(0, 0), ColumnSettingsKey(-5, 3));
  for (const std::string& key : not_keys) {
    TFileColumnId id = -1;
    int32_t sub_key = -1;
    EXPECT_FALSE(ColumnIdFromSettingsKey(key, id, sub_key)) << key;
    EXPECT_EQ(id, 0) << key;
  }
}

}  // namespace

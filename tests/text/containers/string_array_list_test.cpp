/*
 * Checks that lookup returns the first match, either by exact text or by upper-cased text, where
 * "ß" equals "SS".
 */
#include "text/containers/string_array_list.h"

#include <gtest/gtest.h>

namespace {

TEST(StringArrayListTest, IndexOfComparesExactlyOrByUpperCase) {
  TStringArrayList list;
  list.Items = {"straße", "Ärger", "ärger"};
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOf("ärger", false), 2);
  EXPECT_EQ(list.IndexOf("ÄRGER", false), -1);
  EXPECT_EQ(list.IndexOf("ÄRGER", true), 1);
  EXPECT_EQ(list.IndexOf("STRASSE", true), 0);
  EXPECT_EQ(list.IndexOf("", true), -1);
}

}  // namespace

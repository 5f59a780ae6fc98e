#include "app/shell/version_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TVersionCase {
  std::string date;
  std::string year;
  std::string dotted;
  std::string compact;
};

TEST(VersionDate, GivesTheYearAndBothVersionsOfEachReading) {
  const std::vector<TVersionCase> cases{
      {"2023-11-04", "2023", "23.11.4", "231104"},
      {"04.11.2023", "2023", "23.11.4", "231104"},
      {"2026-01-10", "2026", "26.1.10", "260110"},
      // Not a date: itself twice, a year only from numeric ends.
      {"release", "", "release", "release"},
      {"build 2024", "2024", "build 2024", "build 2024"},
      // Five characters or fewer have no year; nine or fewer no reading.
      {"2023", "", "2023", "2023"},
      {"2023-11-4", "2023", "2023-11-4", "2023-11-4"},
      {"", "", "", ""},
  };
  for (const TVersionCase& c : cases) {
    EXPECT_EQ(VersionYear(c.date), c.year) << c.date;
    EXPECT_EQ(DottedVersion(c.date), c.dotted) << c.date;
    EXPECT_EQ(CompactVersion(c.date), c.compact) << c.date;
  }
}

}  // namespace

/*
 * Checks that the choice follows the order of kPreferredFaces, not that of the installed names,
 * and falls back to the given default when no preferred face is installed.
 */
#include "controls/support/installed_font_choice.h"

#include <gtest/gtest.h>

TEST(ChooseInstalledFont, TakesTheFirstPreferredFaceInstalledElseTheDefault) {
  struct Case {
    TStringArray installed;
    const char* chosen;
  };
  // With entries 4 and 2 installed in that order, entry 2 wins; an empty list gives the default.
  for (const Case& c : {
           Case{{}, "Default Face"},
           Case{{"Some Face", "Other Face"}, "Default Face"},
           Case{{"Zeta", std::string(kPreferredFaces[4]), std::string(kPreferredFaces[2])}, kPreferredFaces[2].data()},
           Case{{"dejavu sans", "NOTO SANS"}, "Default Face"},  // case counts
           Case{{std::string(kPreferredFaces[7]), std::string(kPreferredFaces[0])}, kPreferredFaces[0].data()},
       }) {
    EXPECT_EQ(ChooseInstalledFont("Default Face", c.installed), c.chosen);
  }
}

TEST(ChooseInstalledFont, FindsTheBundledFaceAmongTheInstalledOnes) {
  // The test main loads DejaVu Sans, the first preferred face.
  EXPECT_EQ(ChooseInstalledFont(), "DejaVu Sans");
}

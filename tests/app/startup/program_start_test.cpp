/*
 * Checks how the program decides what to run as. ChooseProgramStart weighs the parameters first
 * and the display last: help wins over batch, an honoured batch needs no display, and what remains
 * is a window or, without a display, NoDisplay. DisplayAvailable answers from environment
 * variables.
 */
#include "app/startup/program_start.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"

TEST(ProgramStart, HelpThenAnHonouredBatchThenTheWindowWhenThereIsADisplay) {
  using S = TProgramStart;
  struct Case {
    TStringArray parameters;
    bool batch_allowed, display;
    TProgramStart expected;
  } cases[] = {
      {{"--batch", "-h"}, true, false, S::Help},
      {{"--help"}, true, true, S::Help},
      {{"a.txt", "--batch"}, true, false, S::Batch},
      {{"-b"}, true, true, S::Batch},
      {{"--batch"}, false, true, S::Window},  // not honoured: an ordinary parameter
      {{"--batch"}, false, false, S::NoDisplay},
      {{"--Batch"}, true, false, S::NoDisplay},
      {{"a.txt"}, true, true, S::Window},
      {{}, true, false, S::NoDisplay},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseProgramStart(c.parameters, c.batch_allowed, c.display), c.expected)
        << testing::PrintToString(c.parameters) << " " << c.batch_allowed << " " << c.display;
  }
}

TEST(ProgramStart, ADisplayIsNamedByTheEnvironment) {
  TScopedEnvironment environment;
  // Cleared first, so that the session running the tests cannot supply a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.Unset(name);
  EXPECT_FALSE(DisplayAvailable());
  // A variable that is set but empty counts like an unset one.
  environment.Set("DISPLAY", "");
  EXPECT_FALSE(DisplayAvailable());
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.Set(name, "x");
    EXPECT_TRUE(DisplayAvailable()) << name;
    // Unset again so that the next name has to be enough alone.
    environment.Unset(name);
  }
}

/*
 * Checks the help text against the option table, so that an option added to the table without a
 * line in the help fails here. Line width is checked on the text as printed; the order of options
 * and their defaults is checked on a copy with wrapped lines joined, since a wrap may fall inside
 * a searched phrase.
 */
#include "app/command_line/command_line_help.h"

#include <gtest/gtest.h>

#include "app/command_line/batch_options.h"
#include "app/command_line/command_line_switches.h"
#include "text/strings/text_split.h"

namespace {

// The help text with its wrapped lines joined again.
std::string Unwrapped(const std::string& text) {
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a newline followed by a blank counts as a wrap; it and the whole indentation become one
    // blank. Other newlines stay.
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == ' ') {
      while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
      joined += ' ';
    } else {
      joined += text[i];
    }
  }
  return joined;
}

}  // namespace

TEST(CommandLineHelp, NamesSwitchesOptionsDefaultsAndExitStatuses) {
  const std::string text = CommandLineHelpText(false);
  for (std::string_view switch_text : {"--batch, -b", "--wait", "--hidden", "--help, -h"})
    EXPECT_NE(text.find(switch_text), std::string::npos) << switch_text;
  EXPECT_EQ(text.find("--tray"), std::string::npos);  // not honoured: not offered
  // Each option in order, its default before the next option.
  const std::string joined = Unwrapped(text);
  size_t position = 0;
  for (const TBatchOption& option : BatchOptions()) {
    // The leading blank keeps "regex= " from matching inside "useregex= ". Searching on from the
    // last match is what enforces the order.
    position = joined.find(" " + std::string(option.Key) + "= ", position);
    ASSERT_NE(position, std::string::npos) << option.Key;
    const std::string shown_default = option.Default.empty() ? "none" : option.Default;
    const size_t default_position = joined.find("(default " + shown_default + ")", position);
    ASSERT_NE(default_position, std::string::npos) << option.Key;
    // The offset skips the option's own "= ", so the search finds the next option's. After the
    // last option it gives npos, the largest value, and the check still holds.
    EXPECT_LT(default_position, joined.find("= ", position + option.Key.size() + 2)) << option.Key;
  }
  for (const std::string& line : SplitLines(text)) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_NE(joined.find("one of AUTO, OTHER, CRLF, LF, CR"), std::string::npos);
  EXPECT_NE(joined.find("one of AS-INPUT, WITH-BOM, WITHOUT-BOM, 0, 1"), std::string::npos);
  for (std::string_view status : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  130", "\n  143"})
    EXPECT_NE(text.find(status), std::string::npos) << status;
  EXPECT_NE(text.find(".tcsettings"), std::string::npos);
}

TEST(CommandLineHelp, OffersTheTraySwitchWhenItIsHonoured) {
  EXPECT_NE(CommandLineHelpText(true).find("--tray"), std::string::npos);
}

// Only the exact switches count, at any position; other case, a single dash or an added value does
// not.
TEST(CommandLineHelp, AskedForAnywhereOnTheCommandLine) {
  struct Case {
    TStringArray parameters;
    bool expected;
  } cases[] = {
      {{"--help"}, true},         {{"a.txt", "-h"}, true},    {{"--batch", "--help", "x"}, true},
      {{}, false},                {{"--Help"}, false},         {{"-help"}, false},
      {{"help=1"}, false},        {{"--help=1"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(WantsHelp(c.parameters), c.expected) << testing::PrintToString(c.parameters);
}

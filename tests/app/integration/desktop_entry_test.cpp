/*
 * Checks the text of a desktop entry: how values are escaped, which bytes are refused and how keys
 * are put together under the group line.
 */
#include "app/integration/desktop_entry.h"

#include <gtest/gtest.h>

TEST(DesktopEntryText, StringValuesKeepTheirBytesThroughTheEscapes) {
  struct Case {
    std::string value, written;
  } cases[] = {
      {"plain text", "plain text"},
      {" leading blank", "\\sleading blank"},  // a reader trims blanks after "="
      {"a\\b", "a\\\\b"},
      {"two\nlines\tand\rreturn", "two\\nlines\\tand\\rreturn"},
      {"\xC3\x9C" "bersetzer", "\xC3\x9C" "bersetzer"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeDesktopValue(c.value), c.written) << c.value;
}

TEST(DesktopEntryText, OnlyUtf8WithoutStrayControlCharactersCanBeWritten) {
  // The literal is split after \x9C because b and e are hex digits and would lengthen the escape.
  EXPECT_TRUE(CanBeWrittenInDesktopEntry("/opt/\xC3\x9C" "bersetzer/tab\there"));
  // \xDC opens a two-byte UTF-8 sequence that never gets its second byte.
  EXPECT_FALSE(CanBeWrittenInDesktopEntry("/opt/latin1-\xDC"));
  // The length 10 keeps the null byte and the x inside the view.
  EXPECT_FALSE(CanBeWrittenInDesktopEntry(std::string_view("/opt/nul\0x", 10)));
  EXPECT_FALSE(CanBeWrittenInDesktopEntry("/opt/escape\x1B"));
}

TEST(DesktopEntryText, KeysFollowTheGroupInOrder) {
  TNameValueMap keys;
  keys.Add("Type", "Application");
  keys.Add("Name", " x");
  EXPECT_EQ(DesktopEntryText(keys), "[Desktop Entry]\nType=Application\nName=\\sx\n");
}

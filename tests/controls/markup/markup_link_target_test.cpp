/*
 * Checks which address MarkupLinkTarget makes of a link's url, and when it appends the suffix.
 * Addresses with http, https or mailto pass unchanged; the others get https in front, so a file or
 * script address becomes a web address.
 */
#include "controls/markup/markup_link_target.h"

#include <gtest/gtest.h>

TEST(MarkupLinkTarget, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    const char* url;
    const char* target;
  };
  for (const Case& c : {
           Case{"https://example.org", "https://example.org"},
           Case{"HTTP://example.org", "HTTP://example.org"},
           Case{"mailto:me@example.org", "mailto:me@example.org"},
           Case{"www.example.org", "https://www.example.org"},
           Case{"file:/etc/passwd", "https://file:/etc/passwd"},
           Case{"javascript:x", "https://javascript:x"},
           Case{"", "https://"},
       }) {
    EXPECT_EQ(MarkupLinkTarget(c.url, "", ""), c.target) << c.url;
  }
}

TEST(MarkupLinkTarget, TheSuffixGoesOnlyToMatchingTargets) {
  // The match ignores the case of letters, while the target keeps its own spelling. An empty match
  // text adds no suffix.
  EXPECT_EQ(MarkupLinkTarget("https://Example.org/help", "?lang=de", "example.ORG"), "https://Example.org/help?lang=de");
  EXPECT_EQ(MarkupLinkTarget("https://other.org/help", "?lang=de", "example.org"), "https://other.org/help");
  EXPECT_EQ(MarkupLinkTarget("https://example.org", "?lang=de", ""), "https://example.org");
}

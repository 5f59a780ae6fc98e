/*
 * Checks the two independent steps of PrepareMarkup, each with its own switch: turning line breaks
 * into paragraph tags, and wrapping plain web and mail addresses in link tags.
 */
#include "controls/markup/markup_prepare.h"

#include <gtest/gtest.h>

TEST(PrepareMarkup, LineBreaksBecomeParagraphs) {
  // A carriage return followed by a line feed is one break, so it gives one paragraph tag and not
  // two.
  EXPECT_EQ(PrepareMarkup("a\r\nb\nc\rd", true, false), "a<p>b<p>c<p>d");
  EXPECT_EQ(PrepareMarkup("a\nb", false, false), "a\nb");
}

TEST(PrepareMarkup, AddressesBecomeLinksOutsideTagsAndLinks) {
  struct Case {
    const char* text;
    const char* prepared;
  };
  // Closing punctuation stays outside the link. An address inside a longer one gets no link of its
  // own: a mail address with www in its host is linked once, as mail. Existing tags and link texts
  // are left alone.
  for (const Case& c : {
           Case{"see https://example.org/a?b=1.", "see <a=https://example.org/a?b=1>https://example.org/a?b=1</a>."},
           Case{"(http://x.org)", "(<a=http://x.org>http://x.org</a>)"},
           Case{"at www.example.org, now", "at <a=www.example.org>www.example.org</a>, now"},
           Case{"mail me@example.org", "mail <a=mailto:me@example.org>me@example.org</a>"},
           Case{"https://www.example.org", "<a=https://www.example.org>https://www.example.org</a>"},
           Case{"x@www.example.org", "<a=mailto:x@www.example.org>x@www.example.org</a>"},
           Case{"<a=https://x.org>https://x.org</a>", "<a=https://x.org>https://x.org</a>"},
           Case{"<a=www.x.org>visit www.x.org</a> or www.y.org",
                "<a=www.x.org>visit www.x.org</a> or <a=www.y.org>www.y.org</a>"},
           Case{"<img=www.x.org>", "<img=www.x.org>"},
           Case{"get ftp.example.org/pub.", "get <a=ftp.example.org/pub>ftp.example.org/pub</a>."},
           Case{"me@ftp.example.org", "<a=mailto:me@ftp.example.org>me@ftp.example.org</a>"},
           Case{"www.ftp.example.org", "<a=www.ftp.example.org>www.ftp.example.org</a>"},
           Case{"a.ftp.example.org and ftp. alone", "a.ftp.example.org and ftp. alone"},
           Case{"plain words", "plain words"},
       }) {
    EXPECT_EQ(PrepareMarkup(c.text, false, true), c.prepared) << c.text;
  }
}

TEST(PrepareMarkup, BreaksFirstThenLinks) {
  // The paragraph tag put in for the break ends the address and must not be drawn into the link.
  EXPECT_EQ(PrepareMarkup("www.x.org\nnext", true, true), "<a=www.x.org>www.x.org</a><p>next");
}

#include "filelist/scan/uri_list.h"

#include <gtest/gtest.h>

namespace {

TEST(UriList, LocalFilePathsDecodedToBytes) {
  struct Case {
    const char* name;
    std::string list;
    TStringArray paths;
  };
  const std::vector<Case> cases{
      {"two lines with CR LF", "file:///d/a.txt\r\nfile:///d/b%20c.txt\r\n", {"/d/a.txt", "/d/b c.txt"}},
      {"bytes that are not UTF-8", "file:///d/caf%E9%FF.txt", {"/d/caf\xE9\xFF.txt"}},
      {"UTF-8 stays UTF-8", "file:///d/%C3%A9t%C3%A9", {"/d/\xC3\xA9t\xC3\xA9"}},
      {"comments and blank lines", "# a comment\r\n\r\nfile:///x\n", {"/x"}},
      {"localhost and the short form", "file://localhost/l\r\nFILE:/s\r\nfile://LocalHost/m", {"/l", "/s", "/m"}},
      {"another host or scheme", "file://elsewhere/x\r\nhttps://example.org/y\r\nsmb://h/z", {}},
      {"query and fragment are no part of the name", "file:///d/a%3F.txt?q#f", {"/d/a?.txt"}},
      {"a NUL would name another file", "file:///d/a%00.txt\r\nfile:///d/b", {"/d/b"}},
      {"no path", "file://\r\nfile:", {}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalPathsOfUriList(c.list), c.paths) << c.name;
}

}  // namespace

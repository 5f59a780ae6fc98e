/*
 * Checks three expanders of %TOKEN% markers: one fills in parts of a date and time, one parts of a
 * file path, one a counter padded with zeros. Each test sends a table of templates through one
 * function and compares the whole result, so the rows also fix what must stay as it is, such as
 * lone percent signs and folder numbers out of range.
 */
#include "text/strings/placeholders.h"

#include <gtest/gtest.h>

namespace {

// Month, day, hour, minute and second have one digit each, so a padded token (03) and an unpadded
// one (3) give different text.
TDateTime SampleTime() { return EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 0); }

}  // namespace

TEST(Placeholders, DateTimeTokens) {
  struct Case {
    std::string pattern, expected;
  } cases[] = {
      {"%YYYY%-%MM%-%DD% %HH%:%NN%:%SS%", "2024-03-05 07:08:09"},
      {"%m%/%d% %h%.%n%.%s%", "3/5 7.8.9"},                  // any case; no leading zeros
      {"%Year% %year2% %YY% %DAY% %day1%", "2024 24 24 05 5"},
      {"%DATE%_%TIME%", "2024-03-05_07-08-09"},
      {"Größe ſ %yyyy% ı", "Größe ſ 2024 ı"},                // the text around keeps its bytes
      {"no tokens % here", "no tokens % here"},
      {"%MM%M%", "03M%"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandDateTimePlaceholders(c.pattern, SampleTime()), c.expected) << c.pattern;
}

// Folder numbers count from the root, negative ones back from the file: here DIR1 is home and
// DIR-1 is docs. A number in range but deeper than the path, such as FOLDER4 with three folders,
// gives nothing.
TEST(Placeholders, FileNameTokens) {
  const std::string file = "/home/u/docs/report.final.txt";
  struct Case {
    std::string template_text, expected;
  } cases[] = {
      {"%FULLNAME%|%source%", file + "|" + file},
      {"%FileName%|%NAMEEXT%", "report.final.txt|report.final.txt"},
      {"%NAME%.%EXT%", "report.final.txt"},
      {"%FILEDIR%|%location%|%DRIVE%", "/home/u/docs/|/home/u/docs/|"},
      {"%FOLDER1%/%dir2%/%PATH3%/%FOLDER4%", "home/u/docs/"},
      {"%DIR-1%,%Dir-2%,%PATH-3%,%FOLDER-4%", "docs,u,home,"},
      {"%DIR0% %DIR52% %DIR-52%", "%DIR0% %DIR52% %DIR-52%"},  // outside 1 to 51 stays
      {"%DIR51%", ""},
      {"FULLNAME NAME", "FULLNAME NAME"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandFileNamePlaceholders(c.template_text, file), c.expected) << c.template_text;
  EXPECT_EQ(ExpandFileNamePlaceholders("[%DIR1%][%DIR-1%]", "/f.txt"), "[][]");  // the root is never a folder
  // The dot of .config belongs to a folder, so README has no extension.
  EXPECT_EQ(ExpandFileNamePlaceholders("%EXT%|%NAME%", "/home/u/.config/README"), "|README");
}

// The digit is a minimum width: 7 under COUNT3 gives 007, while 123456 under COUNT2 keeps all six
// digits.
TEST(Placeholders, CounterTokens) {
  struct Case {
    std::string template_text;
    int32_t counter;
    std::string expected;
  } cases[] = {
      {"%COUNT% %COUNT2% %COUNT3% %COUNT5%", 7, "7 07 007 00007"},
      {"%COUNT2%|%COUNT6%", 123456, "123456|123456"},
      {"%count% %Count2%", 7, "%count% %Count2%"},          // found only in the case of the definition
      {"%COUNT%-%count%", 7, "7-7"},                        // then replaced in any case
      {"%COUNT4%", 0, "0000"},
      {"no marker", 7, "no marker"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandCounterPlaceholders(c.template_text, c.counter), c.expected) << c.template_text;
}

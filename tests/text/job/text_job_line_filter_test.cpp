/*
 * Lines are dropped, joined, wrapped, sorted and numbered here through single TTextJob operations,
 * mostly as ExpectCases rows of name, setup, input and expected text. Two rules run through the
 * rows: line numbers refer to the input as it came, and sorting or removing duplicates treats a
 * final line break as the end of the text, not as the start of an empty line. Removing duplicates
 * has two paths, in place below 75 lines and sorted from 75 on, so the inputs are sized to reach
 * both. Tests that check the representation or the Lines array build their job by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "text/strings/string_sort.h"
#include "text/strings/text_split.h"
#include "support/job_operation.h"
#include "text/job/text_job.h"
#include "text/job/text_job_constants.h"

namespace {

// "1\n2\n...\nn"
std::string NumberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += (i > 1 ? "\n" : "") + std::to_string(i);
  return text;
}

TEST(TextJobLineFilterTest, NumberedLinesAndTheCutOff) {
  // KeepLinesUntil is a line count when it is a number, otherwise a text to look for. The first
  // line containing the text is still kept, so "c" stops after xcx; when no line contains it,
  // nothing is cut.
  ExpectCases(&TTextJob::ApplyFilterLines, {
      {"first-line list", [](TTextJob& j) { j.SetFilterLineNumbersText("2"); }, "a\nb\nc", "a\nc"},
      {"last-line list", [](TTextJob& j) { j.SetFilterLastLineNumbersText("1"); }, "a\nb\nc", "a\nb"},
      {"both lists name lines",
       [](TTextJob& j) { j.SetFilterLineNumbersText("1"); j.SetFilterLastLineNumbersText("1"); }, "a\nb\nc", "b"},
      {"last two", [](TTextJob& j) { j.SetFilterLastLineNumbersText("1,2"); }, NumberedLines(5), "1\n2\n3"},
      {"beyond the lines", [](TTextJob& j) { j.SetFilterLineNumbersText("0,9"); j.SetFilterLastLineNumbersText("9"); },
       "a\nb", "a\nb"},
      {"extreme numbers",
       [](TTextJob& j) { j.SetFilterLineNumbersText("-2147483648,2,2147483647");
                         j.SetFilterLastLineNumbersText("-2147483648,2147483647"); },
       "a\nb\nc", "a\nc"},
      {"keep 2", [](TTextJob& j) { j.KeepLinesUntil = "2"; }, NumberedLines(5), "1\n2"},
      {"keep 0", [](TTextJob& j) { j.KeepLinesUntil = "0"; }, NumberedLines(5), ""},
      {"keep 7 of 5", [](TTextJob& j) { j.KeepLinesUntil = "7"; }, NumberedLines(5), NumberedLines(5)},
      {"keep until a text", [](TTextJob& j) { j.KeepLinesUntil = "c"; }, "a\nb\nxcx\nd\nc", "a\nb\nxcx"},
      {"a text no line holds", [](TTextJob& j) { j.KeepLinesUntil = "z"; }, "a\nb", "a\nb"},
      {"numbers count before the cut",
       [](TTextJob& j) { j.KeepLinesUntil = "3"; j.SetFilterLineNumbersText("2,4"); j.SetFilterLastLineNumbersText("5"); },
       NumberedLines(5), "3"},
  });
}

TEST(TextJobLineFilterTest, EmptyBlankAndLengthFilters) {
  // Empty and blank are separate: the blank filter takes lines of spaces, tabs and control bytes
  // but leaves an empty line. The empty filter also takes what follows the final break, so that
  // break goes too. Lengths count characters, so é is 1 long although it has two bytes in UTF-8.
  ExpectCases(&TTextJob::ApplyFilterLines, {
      {"empty", [](TTextJob& j) { j.RemoveEmptyLines = true; }, "a\n\n \nb\n", "a\n \nb"},
      {"the one line of an empty text", [](TTextJob& j) { j.RemoveEmptyLines = true; }, "", ""},
      {"blank", [](TTextJob& j) { j.RemoveBlankLines = true; }, "a\n\n \t\x01\nb", "a\n\nb"},
      {"both", [](TTextJob& j) { j.RemoveEmptyLines = j.RemoveBlankLines = true; }, "a\n\n \nb", "a\nb"},
      {"min 2 counts characters", [](TTextJob& j) { j.MinLineLength = 2; }, "\né\néé\nab", "éé\nab"},
      {"max 1", [](TTextJob& j) { j.MaxLineLength = 1; }, "\né\néé\nab", "\né"},
      {"min 0 keeps all", [](TTextJob& j) { j.MinLineLength = 0; }, "\na", "\na"},
  });
}

TEST(TextJobLineFilterTest, FilterTermsByModeAndCase) {
  // Builds the setup for one row; a line that matches a term is removed, and with invert it is the
  // other lines that go.
  const auto terms = [](const char* term, bool case_sensitive, bool at_start, bool whole, bool regex = false,
                        bool invert = false) {
    // The captures are copies because the setup runs after this call has returned. The term is
    // copied as a pointer, so callers must pass text that lives on, as literals do.
    return [=](TTextJob& j) {
      j.FilterTerms = term;
      j.FilterCaseSensitive = case_sensitive;
      j.FilterAtLineStart = at_start;
      j.FilterWholeLine = whole;
      j.FilterIsRegex = regex;
      j.FilterInvert = invert;
    };
  };
  const std::string text = "xABCx\nAbc\nabcd\nother";
  // The whole-line switch beats the line-start switch, which is why abcd survives "abc" with both
  // set. Terms are separated by line breaks, and an empty term is skipped, since it would be
  // contained in every line. Ignoring case lets STRASSE equal straße, although the two differ in
  // length.
  ExpectCases(&TTextJob::ApplyFilterLines, {
      {"contains, ignore case", terms("abc", false, false, false), text, "other"},
      {"start, ignore case", terms("abc", false, true, false), text, "xABCx\nother"},
      {"whole, ignore case", terms("abc", false, false, true), text, "xABCx\nabcd\nother"},
      {"whole wins over start", terms("abc", false, true, true), text, "xABCx\nabcd\nother"},
      {"contains, exact", terms("abc", true, false, false), text, "xABCx\nAbc\nother"},
      {"start, exact", terms("ab", true, true, false), text, "xABCx\nAbc\nother"},
      {"several terms, empty ones skipped", terms("other\n\nAbc", true, false, true), text, "xABCx\nabcd"},
      {"regex contains", terms("b.d", true, false, false, true), text, "xABCx\nAbc\nother"},
      {"regex at start", terms("[A-Z]", true, true, false, true), text, "xABCx\nabcd\nother"},
      {"regex whole", terms("[a-z]+", true, false, true, true), text, "xABCx\nAbc"},
      {"invert keeps the matching lines", terms("abc", false, false, false, false, true), text, "xABCx\nAbc\nabcd"},
      {"ignore case under mapping", terms("STRASSE", false, false, true), "straße\nstrasse x", "strasse x"},
  });
}

TEST(TextJobLineFilterTest, DuplicatesInPlaceBelow75LinesSortedFrom75) {
  ExpectCases(&TTextJob::ApplyFilterLines, {
      {"first occurrences stay", [](TTextJob& j) { j.RemoveDuplicateLines = true; }, "b\na\nb\nB\na", "b\na\nB"},
  });
  std::string many;
  for (int i = 0; i < 80; ++i) many += i % 2 ? "b\n" : "a\n";
  // With z in front there are 81 lines, so the sorted path runs and z ends up last instead of
  // first.
  EXPECT_EQ(RunJobOperation(&TTextJob::ApplyFilterLines, [](TTextJob& j) { j.RemoveDuplicateLines = true; },
                            "z\n" + many),
            "a\nb\nz\n");
}

// Case variants between equal lines must not let duplicates through, at any size.
TEST(TextJobLineFilterTest, DuplicatesSeparatedByCaseVariantsAllGo) {
  // The variants differ only in case or in a space at one end. An order that ranks a and A as
  // equal could leave two a lines apart, where a comparison of neighbours would miss them.
  const char* variants[] = {"a", "A", "b", "B", "ä", "Ä", "ab", "aB", "Ab", "AB", " a", "a "};
  // The fixed seed gives the same lines on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // 74 and 75 lie on either side of the change from the in-place path to the sorted one.
  for (int count : {74, 75, 1000, 200'000}) {
    std::string text;
    std::set<std::string> distinct;
    for (int i = 0; i < count; ++i) {
      const std::string line = variants[random() % std::size(variants)];
      distinct.insert(line);
      text += (i ? "\n" : "") + line;
    }
    TTextJob job;
    job.DetectedLineBreak = lbLF;
    job.Text = text;
    job.RemoveDuplicateLines = true;
    job.ApplyFilterLines();
    // Lines is read directly below, so the result must still be held as lines.
    ASSERT_EQ(job.Representation, trLines);
    // The set shows that no line was lost or invented but hides repeats; the size check after it
    // catches those.
    EXPECT_EQ(std::set<std::string>(job.Lines.begin(), job.Lines.end()), distinct) << count;
    EXPECT_EQ(job.Lines.size(), distinct.size()) << count;
    // Below 75 lines the first occurrences keep their input order, so a sorted list is no measure
    // for them.
    if (count < 75) continue;
    // What sorting every line and keeping one of each run of identical lines gives.
    TStringArray sorted = SplitText("\n", text);
    SortStrings(sorted);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(job.Lines, sorted) << count;
  }
}

TEST(TextJobLineFilterTest, JoinAndWrap) {
  const std::string sep(kJobSeparatorText);
  // Joining comes before wrapping: aaa and bbb become one line, which width 4 breaks again at the
  // separator. With width 6, "aaa bbb" is 7 characters long, so each word gets its own line.
  ExpectCases(&TTextJob::ApplyJoinLines, {
      {"join with separator", [](TTextJob& j) { j.JoinLines = true; }, "a\nb\nc", "a" + sep + "b" + sep + "c"},
      {"join without", [](TTextJob& j) { j.JoinLines = true; j.JoinWithSeparator = false; }, "a\nb\nc", "abc"},
      {"width 0 does nothing",
       [](TTextJob& j) { j.JoinLines = false; j.WrapLines = true; j.WrapWidth = 0; }, "a\nb", "a\nb"},
      {"width 0 wraps nothing, joining still joins",
       [](TTextJob& j) { j.JoinLines = true; j.WrapLines = true; j.WrapWidth = 0; }, "a b\nc", "a b" + sep + "c"},
      {"wrap", [](TTextJob& j) { j.WrapLines = true; j.WrapWidth = 6; }, "aaa bbb ccc\nd", "aaa\nbbb\nccc\nd"},
      {"join, then wrap",
       [](TTextJob& j) { j.JoinLines = true; j.WrapLines = true; j.WrapWidth = 4; }, "aaa\nbbb", "aaa\nbbb"},
  });
  // With width 0 and no joining there is nothing to do, and the job must not even switch to lines.
  // The text alone would not show that.
  TTextJob job;
  job.Text = "a\nb";
  job.WrapLines = true;
  job.WrapWidth = 0;
  job.JoinLines = false;
  job.ApplyJoinLines();
  EXPECT_EQ(job.Representation, trText);
}

TEST(TextJobLineFilterTest, SortPlainAndByKey) {
  const auto order = [](int32_t sort_order, bool trim_key, bool by_key, const char* spec) {
    return [=](TTextJob& j) {
      j.SortOrder = sort_order;
      j.SortTrimKey = trim_key;
      j.SortByKey = by_key;
      j.SortKeySpec = spec;
    };
  };
  // The plain order goes by letter first and puts the capital before the small letter on a tie,
  // giving A, a, B, b; descending is its mirror image. A trimmed key affects the comparison only,
  // and the lines keep their spaces. A numeric key spec is a column, here b, a and c in column 3,
  // while another text is a delimiter whose following part is the key.
  ExpectCases(&TTextJob::ApplySortLines, {
      {"plain ascending", order(1, false, false, ""), "b\nA\na\nB", "A\na\nB\nb"},
      {"plain descending", order(2, false, false, ""), "b\nA\na\nB", "b\nB\na\nA"},
      {"trimmed key", order(1, true, false, ""), "  c\nb\n a", " a\nb\n  c"},
      {"untrimmed key", order(1, false, false, ""), "  c\nb\n a", "  c\n a\nb"},
      {"column 3", order(1, false, true, " 3 "), "xxb\nyya\nzzc", "yya\nxxb\nzzc"},
      {"after a delimiter", order(1, false, true, "="), "k=2\nj=3\ni=1", "i=1\nk=2\nj=3"},
      {"descending by delimiter", order(2, false, true, "="), "k=2\nj=3\ni=1", "j=3\nk=2\ni=1"},
      {"order 0", order(0, true, false, ""), "b\na", "b\na"},
      {"order 3 sorts nothing", order(3, true, false, ""), "b\na", "b\na"},
  });
}

// The final line break ends the text, it starts no line: it stays at the end.
TEST(TextJobLineFilterTest, SortingKeepsTheFinalLineBreakAtTheEnd) {
  const auto order = [](int32_t sort_order, bool trim_key) {
    return [=](TTextJob& j) {
      j.SortOrder = sort_order;
      j.SortTrimKey = trim_key;
    };
  };
  // Splitting "pear\napple\nfig\n" at each break leaves an empty piece at the end, which would
  // sort to the front if it counted as a line. In "b\n\na\n" the empty line in the middle is real
  // and does move to the front.
  ExpectCases(&TTextJob::ApplySortLines, {
      {"keyed ascending", order(1, true), "pear\napple\nfig\n", "apple\nfig\npear\n"},
      {"keyed descending", order(2, true), "pear\napple\nfig\n", "pear\nfig\napple\n"},
      {"plain ascending", order(1, false), "pear\napple\nfig\n", "apple\nfig\npear\n"},
      {"plain descending", order(2, false), "pear\napple\nfig\n", "pear\nfig\napple\n"},
      {"an empty line is a line", order(1, true), "b\n\na\n", "\na\nb\n"},
      {"two breaks at the end", order(2, false), "a\nb\n\n", "b\na\n\n"},
      {"no final break", order(1, true), "b\na", "a\nb"},
      {"only a break", order(1, true), "\n", "\n"},
      {"empty text", order(2, true), "", ""},
  });
}

TEST(TextJobLineFilterTest, SortingLongLinesZeroAndInvalidBytesKeepsTheFinalBreak) {
  const std::string long_line(8 << 20, 'm');
  // The explicit length keeps the zero byte, at which a plain literal would end. A line of 8 MiB
  // and bytes that are not valid UTF-8 must also pass through the sort whole.
  const std::string text = long_line + "\n\xFF\xC3z\n" + std::string("\0a", 2) + "\n";
  const std::string sorted = RunJobOperation(&TTextJob::ApplySortLines, [](TTextJob& j) { j.SortOrder = 1; }, text);
  EXPECT_EQ(sorted, std::string("\0a", 2) + "\n" + long_line + "\n\xFF\xC3z\n");
}

TEST(TextJobLineFilterTest, DuplicateRemovalKeepsTheFinalLineBreakAtTheEnd) {
  const TJobSetup dedupe = [](TTextJob& j) { j.RemoveDuplicateLines = true; };
  std::string many;
  for (int i = 0; i < 80; ++i) many += i % 2 ? "b\n" : "a\n";
  // Both paths set the final break aside and put it back: "a\n\na\n\n" keeps one a, one empty line
  // and the break. An input without a final break gains none, as the row ending in c shows.
  ExpectCases(&TTextJob::ApplyFilterLines, {
      {"in place", dedupe, "b\na\nb\n", "b\na\n"},
      {"an empty line stays once", dedupe, "a\n\na\n\n", "a\n\n"},
      {"sorted from 75 lines", dedupe, "z\n" + many, "a\nb\nz\n"},
      {"sorted, with an empty line", dedupe, "z\n\n" + many, "\na\nb\nz\n"},
      {"sorted, no final break", dedupe, "z\n" + many + "c", "a\nb\nc\nz"},
  });
}

TEST(TextJobLineFilterTest, LineNumbersEveryNthLineInAColumn) {
  const std::string sep(kJobSeparatorText);
  std::string twelve;
  std::string numbered;
  for (int i = 1; i <= 12; ++i) {
    twelve += (i > 1 ? "\n" : "") + std::string("l");
    // Twelve lines need a column two digits wide, so 5 is padded to " 5". Lines without a number
    // get three spaces, two for the digits and one in the separator's place, to keep the text
    // aligned.
    const std::string prefix = i == 5 ? " 5" + sep : i == 10 ? "10" + sep : "   ";
    numbered += (i > 1 ? "\n" : "") + prefix + "l";
  }
  ExpectCases(&TTextJob::ApplyNumberLines, {
      {"defaults over twelve lines", nullptr, twelve, numbered},
      {"every line", [](TTextJob& j) { j.NumberEvery = 1; }, "a\nb", "1" + sep + "a\n2" + sep + "b"},
      {"an empty text is one line", [](TTextJob& j) { j.NumberEvery = 0; }, "", "1" + sep},
      {"from 1000, width of the line count",
       [](TTextJob& j) { j.NumberEvery = 1; j.NumberFrom = 1000; }, "a\nb", "1000" + sep + "a\n1001" + sep + "b"},
      {"every 2 from 0", [](TTextJob& j) { j.NumberEvery = 2; j.NumberFrom = 0; }, "a\nb\nc", "  a\n1" + sep + "b\n  c"},
      {"no overflow at the top",
       [](TTextJob& j) { j.NumberEvery = 1; j.NumberFrom = 2147483647; }, "a\nb",
       "2147483647" + sep + "a\n2147483648" + sep + "b"},
  });
}

}  // namespace

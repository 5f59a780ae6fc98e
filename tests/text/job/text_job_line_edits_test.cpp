/*
 * The tests hand ExpectCases a pointer to one line operation of TTextJob and rows of a name, a
 * setup that sets options, the input and the text expected afterwards. A null setup leaves the
 * options at their defaults, and many rows lean on defaults they do not mention. Line numbers in
 * the option texts count from 1, and numbers past the last line are ignored. One test builds its
 * job by hand because it checks the representation, not the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/job_operation.h"
#include "text/strings/char_conversions.h"
#include "text/job/text_job.h"

namespace {

// The case mode runs before the per-line step: lower turns AB into ab, then the capital gives Ab.
// That step touches just the first character of a line, so bB becomes BB, and an empty line stays
// empty.
TEST(TextJobLineEditsTest, TransformCasesTheTextAndCapitalisesLines) {
  ExpectCases(&TTextJob::ApplyTransformLines, {
      {"upper", [](TTextJob& j) { j.CaseMode = cmUpper; }, "ab\ncd", "AB\nCD"},
      {"first upper and lines", [](TTextJob& j) { j.CaseMode = cmFirstUpper; j.CapitalizeLines = true; },
       "ab cd\nef gh\n", "Ab cd\nEf gh\n"},
      {"lines only", [](TTextJob& j) { j.CapitalizeLines = true; }, "éa\nbB\n\nc", "Éa\nBB\n\nC"},
      {"lower skips nothing", [](TTextJob& j) { j.CaseMode = cmLower; j.CapitalizeLines = true; }, "AB\nCD",
       "Ab\nCd"},
      {"title keeps the per-line step out", [](TTextJob& j) { j.CaseMode = cmTitle; j.CapitalizeLines = true; },
       "ab cd\nef", "Ab Cd\nEf"},
      {"nothing", nullptr, "ab", "ab"},
  });
}

TEST(TextJobLineEditsTest, TransformSkipsLinesWithUpperCase) {
  // Under cmUpper the line starts are capitals already, so the job must not switch to lines for
  // them. The text would be the same either way, so the representation is checked.
  TTextJob job;
  job.DetectedLineBreak = lbLF;
  job.Text = "ab\ncd";
  job.CaseMode = cmUpper;
  job.CapitalizeLines = true;
  job.ApplyTransformLines();
  EXPECT_EQ(job.Representation, trText);
}

TEST(TextJobLineEditsTest, ReplaceLinesByMatchAndByNumber) {
  const std::string text = "Hello\nHELLO\nsay hello\nbye";
  ExpectCases(&TTextJob::ApplyReplaceLines, {
      {"whole, ignore case",
       [](TTextJob& j) { j.ReplaceLinesMatch = "hello"; j.ReplaceLinesCaseSensitive = false;
                         j.ReplaceLinesWholeLine = true; j.ReplaceMatchingLinesWith = "*"; },
       text, "*\n*\nsay hello\nbye"},
      {"contains, ignore case",
       [](TTextJob& j) { j.ReplaceLinesMatch = "hello"; j.ReplaceLinesCaseSensitive = false;
                         j.ReplaceMatchingLinesWith = "*"; },
       text, "*\n*\n*\nbye"},
      {"contains, exact", [](TTextJob& j) { j.ReplaceLinesMatch = "hello"; j.ReplaceMatchingLinesWith = "*"; }, text,
       "Hello\nHELLO\n*\nbye"},
      {"whole, regex",
       [](TTextJob& j) { j.ReplaceLinesMatch = "[a-z]+"; j.ReplaceLinesIsRegex = true;
                         // The regex has to cover the whole line: the space in "say hello" stops
                         // [a-z]+, which leaves bye as the one match.
                         j.ReplaceLinesWholeLine = true; j.ReplaceMatchingLinesWith = "*"; },
       text, "Hello\nHELLO\nsay hello\n*"},
      {"listed and matching ends as the listed text",
       [](TTextJob& j) { j.ReplaceLinesMatch = "bye"; j.ReplaceMatchingLinesWith = "*";
                         j.SetReplaceLineNumbersText("4,9"); j.ReplaceLinesWith = "#"; },
       text, "Hello\nHELLO\nsay hello\n#"},
      {"no lines", [](TTextJob& j) { j.SetReplaceLineNumbersText("1"); j.ReplaceLinesWith = "#"; }, "", "#"},
  });
}

TEST(TextJobLineEditsTest, ReplaceInsideAndDeleteFromListedLines) {
  const std::string text = "a-a\nA-a\na-A";
  ExpectCases(&TTextJob::ApplyReplaceInLines, {
      {"listed 2 and 9", [](TTextJob& j) { j.SetReplaceInLineNumbersText("2,9"); j.ReplaceInLinesText = "a";
                                           j.ReplaceInLinesWith = "x"; },
       text, "a-a\nA-x\na-A"},
      {"all lines, ignore case",
       [](TTextJob& j) { j.ReplaceInAllLines = true; j.ReplaceInLinesText = "a"; j.ReplaceInLinesWith = "x";
                         j.ReplaceInLinesCaseSensitive = false; },
       text, "x-x\nx-x\nx-x"},
      {"regex", [](TTextJob& j) { j.ReplaceInAllLines = true; j.ReplaceInLinesText = "^(.)-";
                                  // The ^ anchors at each line, not just at the start of the text,
                                  // and $1 puts the captured character back: A-a gives A+a.
                                  j.ReplaceInLinesWith = "$1+"; j.ReplaceInLinesIsRegex = true; },
       text, "a+a\nA+a\na+A"},
      {"no list", [](TTextJob& j) { j.ReplaceInLinesText = "a"; j.ReplaceInLinesWith = "x"; }, text, text},
  });
  ExpectCases(&TTextJob::ApplyDeleteLines, {
      {"listed, exact", [](TTextJob& j) { j.SetDeleteLineNumbersText("1,3"); j.DeleteLinesText = "a"; }, text,
       "-\nA-a\n-A"},
      {"listed, ignore case",
       [](TTextJob& j) { j.SetDeleteLineNumbersText("3"); j.DeleteLinesText = "a"; j.DeleteLinesCaseSensitive = false; },
       text, "a-a\nA-a\n-"},
      {"a line emptied stays",
       [](TTextJob& j) { j.SetDeleteLineNumbersText("1"); j.DeleteLinesText = ".*"; j.DeleteLinesIsRegex = true; },
       text, "\nA-a\na-A"},
      {"no text", [](TTextJob& j) { j.SetDeleteLineNumbersText("1"); }, text, text},
  });
}

TEST(TextJobLineEditsTest, TrimLinesByListsAndSwitches) {
  const std::string text = "  a  \n  b  \n  c  ";
  ExpectCases(&TTextJob::ApplyTrimLines, {
      {"both switches ignore the lists",
       [](TTextJob& j) { j.TrimAllLinesLeft = j.TrimAllLinesRight = true; j.SetTrimLeftLineNumbersText("1"); },
       text, "a\nb\nc"},
      {"left switch, right list",
       [](TTextJob& j) { j.TrimAllLinesLeft = true; j.SetTrimRightLineNumbersText("2"); }, text, "a  \nb\nc  "},
      {"lists only",
       [](TTextJob& j) { j.SetTrimLeftLineNumbersText("1,5"); j.SetTrimRightLineNumbersText("3"); }, text,
       "a  \n  b  \n  c"},
      {"tabs and control bytes", [](TTextJob& j) { j.TrimAllLinesRight = true; }, "a\t\x01\nb", "a\nb"},
  });
}

TEST(TextJobLineEditsTest, AddToLinesOncePerLine) {
  const std::string text = "key 1\nother\nkey 2";
  ExpectCases(&TTextJob::ApplyAddToLines, {
      {"listed and containing get it once",
       [](TTextJob& j) { j.LineStartText = "> "; j.SetLineStartNumbersText("1"); j.LineStartIfContains = "key"; },
       text, "> key 1\nother\n> key 2"},
      {"all lines at both ends",
       [](TTextJob& j) { j.LineStartText = "["; j.LineStartAllLines = true; j.LineEndText = "]";
                         j.LineEndAllLines = true; },
       text, "[key 1]\n[other]\n[key 2]"},
      {"end by list beyond the lines",
       [](TTextJob& j) { j.LineEndText = ";"; j.SetLineEndNumbersText("2,7"); }, text, "key 1\nother;\nkey 2"},
      {"end text found in the start text added to every line",
       [](TTextJob& j) { j.LineStartText = "#"; j.LineStartAllLines = true; j.LineEndText = "!";
                         // The start text goes to every line, and the end condition sees the
                         // result: a has become #a, so it matches #.
                         j.LineEndIfContains = "#"; },
       "a\nb", "#a!\n#b!"},
      {"start texts are not searched by the end list",
       [](TTextJob& j) { j.LineStartText = "#"; j.SetLineStartNumbersText("1"); j.LineEndText = "!";
                         // With the start text added by list, the end condition looks at the line
                         // as it was: a becomes #a without !, while b# matches by its own
                         // character.
                         j.LineEndIfContains = "#"; },
       "a\nb#", "#a\nb#!"},
      {"nothing to add", [](TTextJob& j) { j.SetLineStartNumbersText("1"); }, text, text},
  });
}

}  // namespace

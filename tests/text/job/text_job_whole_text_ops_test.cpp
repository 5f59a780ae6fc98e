/*
 * Runs the text-wide operations of a TTextJob one at a time, through cases that each give a name,
 * a setup for the job, an input text and the expected output. ExpectCases and RunJobOperation take
 * the operation as a member pointer, and a null setup stands for a job with its defaults. The
 * expected texts pin down the order in which the steps inside one operation run, and what an empty
 * search, a NUL or a broken byte leaves alone. One test drives a job by hand instead, because it
 * looks at the Representation between two calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/job_operation.h"
#include "text/job/text_job.h"
#include "text/markup/substitution_tables.h"

namespace {

// STRASSE has seven letters and Straße six, so the extent of a match has to come from the text and
// not from the search string: the x replaces the whole word and the dot stays.
TEST(TextJobWholeTextOpsTest, ReplaceByEachKindOfMatch) {
  ExpectCases(&TTextJob::ApplyReplace, {
      {"exact", [](TTextJob& j) { j.ReplaceText = "abc"; j.ReplaceWith = "x"; }, "ABC abc Abc", "ABC x Abc"},
      {"ignore case",
       [](TTextJob& j) { j.ReplaceText = "abc"; j.ReplaceWith = "x"; j.ReplaceCaseSensitive = false; },
       "ABC abc Abc", "x x x"},
      {"ignore case, length changes under mapping",
       [](TTextJob& j) { j.ReplaceText = "STRASSE"; j.ReplaceWith = "x"; j.ReplaceCaseSensitive = false; },
       "die Straße.", "die x."},
      {"regex wins over case",
       [](TTextJob& j) { j.ReplaceText = "(\\d+)"; j.ReplaceWith = "<$1>"; j.ReplaceIsRegex = true;
                         j.ReplaceCaseSensitive = false; },
       "a1 b22", "a<1> b<22>"},
      {"empty search", [](TTextJob& j) { j.ReplaceWith = "x"; }, "abc", "abc"},
      {"empty text", [](TTextJob& j) { j.ReplaceText = "a"; j.ReplaceWith = "x"; }, "", ""},
  });
}

// With nothing to search for, the two calls differ: ApplyReplace leaves the job split into lines,
// while ApplyDelete turns it back into one text. Replace has to be checked first, since after the
// delete there are no lines left to keep.
TEST(TextJobWholeTextOpsTest, ReplaceWithNothingToSearchKeepsTheRepresentation) {
  TTextJob job;
  job.Text = "a\nb";
  job.DetectedLineBreak = lbLF;
  ASSERT_TRUE(job.SetRepresentation(trLines));
  job.ApplyReplace();
  EXPECT_EQ(job.Representation, trLines);
  job.ApplyDelete();
  EXPECT_EQ(job.Representation, trText);
  EXPECT_EQ(job.Text, "a\nb");
}

TEST(TextJobWholeTextOpsTest, DeleteTrimAndPrefix) {
  ExpectCases(&TTextJob::ApplyDelete, {
      {"exact", [](TTextJob& j) { j.DeleteText = "ab"; }, "abABab", "AB"},
      {"ignore case", [](TTextJob& j) { j.DeleteText = "ab"; j.DeleteCaseSensitive = false; }, "abABaB!", "!"},
      {"regex", [](TTextJob& j) { j.DeleteText = "[0-9]"; j.DeleteIsRegex = true; }, "a1b2", "ab"},
      {"nothing to delete", [](TTextJob& j) { j.DeleteCaseSensitive = false; }, "abc", "abc"},
  });
  // Trimming takes control characters along with spaces, so the \x01 goes too. Line breaks count
  // as blanks, but only on the side that is switched on.
  ExpectCases(&TTextJob::ApplyTrimText, {
      {"both", [](TTextJob& j) { j.TrimTextLeft = j.TrimTextRight = true; }, " \t\r\na b \n", "a b"},
      {"left keeps the last break", [](TTextJob& j) { j.TrimTextLeft = true; }, "\n a\n", "a\n"},
      {"right", [](TTextJob& j) { j.TrimTextRight = true; }, " a \x01", " a"},
      {"neither", nullptr, " a ", " a "},
  });
  ExpectCases(&TTextJob::ApplyPrefixSuffix, {
      {"both", [](TTextJob& j) { j.TextPrefix = "<"; j.TextSuffix = ">"; }, "a", "<a>"},
      {"empty text", [](TTextJob& j) { j.TextPrefix = "<"; j.TextSuffix = ">"; }, "", "<>"},
  });
}

// The number moves on after NumberingRepeat placeholders, so a repeat of 2 gives 1 1 2. A
// placeholder that is itself an integer leaves the text as it is, while a lone minus sign is no
// integer and is replaced.
TEST(TextJobWholeTextOpsTest, NumberingSearchesOnBehindEachNumber) {
  ExpectCases(&TTextJob::ApplyNumbering, {
      {"default placeholder", nullptr, "%#%, %#%", "1, 2"},
      {"repeat 2", [](TTextJob& j) { j.NumberingPlaceholder = "#"; j.NumberingRepeat = 2; }, "# # #", "1 1 2"},
      {"down from 5",
       [](TTextJob& j) { j.NumberingPlaceholder = "#"; j.NumberingStart = 5; j.NumberingStep = -1; },
       "# # #", "5 4 3"},
      {"repeat 0 reads as 1", [](TTextJob& j) { j.NumberingPlaceholder = "#"; j.NumberingRepeat = 0; },
       "# # #", "1 2 3"},
      // As a search from the start each time, this never ended: "-" is in every "-1".
      {"placeholder inside the numbers",
       [](TTextJob& j) { j.NumberingPlaceholder = "-"; j.NumberingStart = -1; j.NumberingStep = -1; },
       "- -", "-1 -2"},
      {"integer placeholder 12", [](TTextJob& j) { j.NumberingPlaceholder = "12"; }, "12 12", "12 12"},
      {"integer placeholder -7", [](TTextJob& j) { j.NumberingPlaceholder = "-7"; }, "-7", "-7"},
      {"empty placeholder", [](TTextJob& j) { j.NumberingPlaceholder = ""; }, "a", "a"},
  });
}

// Several cases would give another text if two steps changed places. Decoding first turns
// &eacute;&lt; into é and an angle bracket, and escaping then writes the bracket as &lt; again;
// escaping first would have changed the ampersands. In the markup case there are no tags to remove
// until unescaping has made them.
TEST(TextJobWholeTextOpsTest, ConversionsRunInTheirOrder) {
  ExpectCases(&TTextJob::ApplyConvertText, {
      {"escape", [](TTextJob& j) { j.EscapeChars = true; }, "<a href='x'>&\"</a>",
       "&lt;a href=&#39;x&#39;&gt;&amp;&quot;&lt;/a&gt;"},
      {"unescape in one pass", [](TTextJob& j) { j.UnescapeChars = true; }, "&amp;quot; &lt;&amp;&gt;",
       "&quot; <&>"},
      {"unescape without ampersand", [](TTextJob& j) { j.UnescapeChars = true; }, "lt; gt;", "lt; gt;"},
      // Escaping comes first, so both switches together give the text back.
      {"escape then unescape", [](TTextJob& j) { j.EscapeChars = j.UnescapeChars = true; }, "a<&amp;>",
       "a<&amp;>"},
      {"split capitals", [](TTextJob& j) { j.ConvertSplitCapitals = true; }, "HelloWideWorld",
       "Hello Wide World"},
      {"special letters, then transliteration",
       [](TTextJob& j) { j.ConvertSpecialLetters = j.ConvertTransliterate = true; }, "Æsop straße café",
       "Aesop strasse cafe"},
      {"entity decoding before escaping", [](TTextJob& j) { j.ConvertA = j.EscapeChars = true; }, "&eacute;&lt;",
       "é&lt;"},
      {"markup removed after unescaping", [](TTextJob& j) { j.UnescapeChars = j.ConvertE = true; },
       "&lt;b&gt;bold&lt;/b&gt;", "bold"},
      {"spaces only", [](TTextJob& j) { j.CollapseSpaces = true; }, "a   b\t\t c\n\n", "a b\t\t c\n\n"},
      {"spaces, tabs, breaks",
       [](TTextJob& j) { j.CollapseSpaces = j.CollapseTabs = j.CollapseLineBreaks = true; }, "a  b\t\tc\n\nd",
       "a b\tc\nd"},
      {"no switch", nullptr, "a  &amp;", "a  &amp;"},
  });
}

// The part before the NUL or the bad byte is converted and the rest is kept byte for byte. The
// first café takes five bytes, so substr(5) starts exactly at that NUL or 0xFF.
TEST(TextJobWholeTextOpsTest, CharacterWalksKeepTheTextAfterNulOrBadBytes) {
  // The length is passed because a string built from the literal alone would end at the NUL.
  const std::string after_nul("caf\xC3\xA9\0caf\xC3\xA9 \xC3\x86sop", 15);
  // The literal is split behind \xFF, as the hex escape would otherwise read on into the letters
  // c, a and f.
  const std::string after_bad = "caf\xC3\xA9\xFF" "caf\xC3\xA9 HiThere";
  // With all three switches on, a single walk that dropped or changed the remainder is enough to
  // fail the test.
  const TJobSetup walks = [](TTextJob& j) {
    j.ConvertTransliterate = j.ConvertSpecialLetters = j.ConvertSplitCapitals = true;
  };
  const std::string nul_result = RunJobOperation(&TTextJob::ApplyConvertText, walks, after_nul);
  EXPECT_EQ(nul_result, std::string("cafe", 4) + after_nul.substr(5));
  const std::string bad_result = RunJobOperation(&TTextJob::ApplyConvertText, walks, after_bad);
  EXPECT_EQ(bad_result, "cafe" + after_bad.substr(5));
}

TEST(TextJobWholeTextOpsTest, ExternalConvertAppliesTheTableAfterItsPreparations) {
  const std::string morse_of_e = RunJobOperation(
      &TTextJob::ApplyExternalConvert, [](TTextJob& j) { j.SubstitutionTableId = 9984; }, "e");
  // Without this check the cases below could pass with a table that does nothing but lower-case
  // its input.
  ASSERT_NE(morse_of_e, "e");
  // É goes through two preparations, to E and then to e, before the table finds it. ABC would come
  // back as abc if every table lower-cased its text.
  ExpectCases(&TTextJob::ApplyExternalConvert, {
      {"table 0 does nothing", nullptr, "E", "E"},
      {"9984 lower-cases first", [](TTextJob& j) { j.SubstitutionTableId = 9984; }, "E", morse_of_e},
      {"-9984 too", [](TTextJob& j) { j.SubstitutionTableId = -9984; }, "E", morse_of_e},
      {"transliterated first", [](TTextJob& j) { j.SubstitutionTableId = 9984; j.SubstitutionTransliterate = true; },
       "É", morse_of_e},
      {"other tables keep the case", [](TTextJob& j) { j.SubstitutionTableId = kGreekToLatinTable; }, "ABC",
       "ABC"},
  });
}

}  // namespace

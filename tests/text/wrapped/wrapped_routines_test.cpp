/*
 * Runs the wrapped conversion routines on real files in a temporary folder and compares the bytes
 * they leave behind. A table holds one source and its expected target for each routine it lists,
 * and a single loop drives it. Separate tests cover mixed line breaks, sources that cannot be
 * opened, targets that cannot be written, and the handle's own ways of writing. The failure tests
 * put old content in the target first, so that a truncated or half-written file would show.
 */
#include "text/wrapped/wrapped_routines.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_system.h"
#include "support/temp_folder.h"

namespace {

struct TRoutineCase {
  const char* name;
  TWrappedRoutine routine;
  // File contents, not paths. They are std::string because the UTF-16 source contains zero bytes,
  // at which a C string would end.
  std::string source;
  std::string target;
};

// Open rows read a UTF-16 source where the encoding matters, to show the detection; the
// load rows read UTF-8, whose mark the loader drops.
const std::string kUtf16Hello = std::string("\xFF\xFE" "h\0\xE9\0\r\0\n\0", 10);

// Some literals are split after an escape because a hex escape takes in every hex digit that
// follows: "\x84BC" would be read as one oversized character, whereas "\x84" "BC" is three. The
// UTF-16 constant must stay defined above this table, since both are initialised at run time in
// the order they appear.
const TRoutineCase kRoutineCases[] = {
    {"text opened", WrappedTextOpen, kUtf16Hello, "h\xC3\xA9\r\n"},
    {"text loaded", WrappedTextLoad, "\xEF\xBB\xBFh\xC3\xA9", "h\xC3\xA9"},
    {"upper case opened", WrappedUpperCaseOpen, "stra\xC3\x9F" "e \xC3\xA4", "STRASSE \xC3\x84"},
    {"upper case loaded", WrappedUpperCaseLoad, "abc", "ABC"},
    {"lower case opened", WrappedLowerCaseOpen, "\xC3\x84" "BC", "\xC3\xA4" "bc"},
    {"lower case loaded", WrappedLowerCaseLoad, "ABC", "abc"},
    {"cyrillic opened", WrappedCyrillicToLatinOpen, "Щука", "Shchuka"},
    {"cyrillic loaded", WrappedCyrillicToLatinLoad, "объём", "obyom"},
    {"greek opened", WrappedGreekToLatinOpen, "Αθήνα", "Athina"},
    {"greek loaded", WrappedGreekToLatinLoad, "ψυχή", "psychi"},
    {"morse opened", WrappedMorseCodeOpen, "SOS", "... --- ... "},
    {"morse loaded", WrappedMorseCodeLoad, "Et", ". - "},

    {"document opened", WrappedDocumentOpen, "<p>a<!-- c --></p>\r\n", "<p>a<!-- c --></p>\r\n"},
    {"document plain", WrappedDocumentLoadPlain, "<p>a<!-- c --></p>", "a"},
    {"without comments opened", WrappedDocumentWithoutCommentsOpen, "<p>a<!-- c --><script>x</script></p>",
     "<p>a<script>x</script></p>"},
    {"without comments plain", WrappedDocumentWithoutCommentsLoadPlain, "<p>a<!-- c --></p><b>b</b>", "ab"},
    {"without code opened", WrappedDocumentWithoutCodeOpen,
     "<p>a</p><script>x()</script><style>p{}</style><!-- c -->", "<p>a</p>"},
    {"without code plain", WrappedDocumentWithoutCodeLoadPlain, "<p>a</p><script>x()</script>", "a"},
    {"decoded references opened", WrappedDecodedReferencesOpen, "<p>&eacute;&#233;&#xE9;</p>",
     "<p>\xC3\xA9\xC3\xA9\xC3\xA9</p>"},
    {"decoded references plain", WrappedDecodedReferencesLoadPlain, "<p>&eacute;</p>", "\xC3\xA9"},
    {"non-ASCII references opened", WrappedNonAsciiReferencesOpen, "<p>\xC3\xA9</p>", "<p>&#233;</p>"},
    {"non-ASCII references plain", WrappedNonAsciiReferencesLoadPlain, "<p>\xC3\xA9</p>", "&#233;"},
    {"percent-decoded opened", WrappedPercentDecodedOpen, "a%20b%C3%A9", "a b\xC3\xA9"},
    {"percent-decoded plain", WrappedPercentDecodedLoadPlain, "<a href=\"x%20y\">x%20y</a>", "x y"},

    {"CR LF", WrappedCrLfOpen, "a\nb\n", "a\r\nb\r\n"},
    {"LF", WrappedLfOpen, "a\r\nb\r\n", "a\nb\n"},
    {"CR", WrappedCrOpen, "a\nb", "a\rb"},
    {"NL", WrappedNlOpen, "a\nb", "a\x15" "b"},
    {"form feed", WrappedFormFeedOpen, "a\nb", "a\x0C" "b"},
    {"next line", WrappedNextLineOpen, "a\nb", "a\xC2\x85" "b"},
    {"line separator", WrappedLineSeparatorOpen, "a\nb", "a\xE2\x80\xA8" "b"},
    {"paragraph separator", WrappedParagraphSeparatorOpen, "a\nb", "a\xE2\x80\xA9" "b"},
    {"vertical tab", WrappedVerticalTabOpen, "a\r\nb", "a\x0B" "b"},
    {"percent-encoded", WrappedPercentEncodedOpen, "a b/\xC3\xA9~", "a%20b%2F%C3%A9~"},
    {"markup removed", WrappedMarkupRemovedOpen, "<b>x</b><script>y</script>", "x"},
};

TEST(WrappedRoutinesTest, EachRoutineWritesItsClassesConversionOfTheSource) {
  for (const TRoutineCase& entry : kRoutineCases) {
    // A new folder for each row, so that a target left by an earlier routine cannot pass for the
    // output of this one.
    const TempFolder folder;
    const std::string source = folder / "source";
    const std::string target = folder / "target";
    WriteBytes(source, entry.source);
    entry.routine(source, target);
    EXPECT_EQ(ReadBytes(target), entry.target) << entry.name;
    // Reading the source again shows that the routine converted into the target and did not change
    // its input.
    EXPECT_EQ(ReadBytes(source), entry.source) << entry.name;
  }
}

TEST(WrappedRoutinesTest, ALineBreakRoutineLeavesBreaksOfOtherKindsAndBreaklessTexts) {
  const TempFolder folder;
  const std::string source = folder / "source";
  const std::string target = folder / "target";
  // In the first text CR LF comes first and becomes CR, while the later lone LF stays, although
  // the table has the same routine replace an LF that is the only break. So one kind of break is
  // converted per text. The second text has no break and must still reach the target, unchanged.
  for (const auto& [text, converted] : {std::pair{"a\r\nb\nc", "a\rb\nc"}, std::pair{"abc", "abc"}}) {
    WriteBytes(source, text);
    WrappedCrOpen(source, target);
    EXPECT_EQ(ReadBytes(target), converted);
  }
}

// The failure tests run on one Open, one Load and one LoadPlain routine instead of the whole
// table.
const TWrappedRoutine kOneRoutinePerShape[] = {WrappedUpperCaseOpen, WrappedUpperCaseLoad,
                                               WrappedDocumentLoadPlain};

TEST(WrappedRoutinesTest, AMissingSourceRaisesAndLeavesTheTarget) {
  const TempFolder folder;
  const std::string target = folder / "target";
  WriteBytes(target, "old");
  for (const TWrappedRoutine routine : kOneRoutinePerShape) {
    EXPECT_THROW(routine(folder / "missing", target), EFileOpenError);
    // A folder is no source either.
    EXPECT_THROW(routine(folder.path().string(), target), EFileOpenError);
    // "old" must survive both failures, so the target may not be emptied before the source has
    // been opened.
    EXPECT_EQ(ReadBytes(target), "old");
  }
}

TEST(WrappedRoutinesTest, AnUnwritableTargetRaisesWithItsNameAndKeepsTheOldTarget) {
  const TempFolder folder;
  const std::string source = folder / "source";
  const std::string target = folder / "target";
  WriteBytes(source, "new");
  WriteBytes(target, "old");
  // The hook refuses write access only, so the source can still be read and the failure falls on
  // the target. Both files are written before it is installed.
  const TFileOpenHook previous =
      SetFileOpenHook([](const std::string&, TFileAccess access) { return access != TFileAccess::Write; });
  for (const TWrappedRoutine routine : kOneRoutinePerShape) {
    // A try block instead of EXPECT_THROW, because the message has to be examined for the target's
    // path.
    try {
      routine(source, target);
      ADD_FAILURE() << "no error";
    } catch (const EWrappedWriteError& error) {
      EXPECT_NE(std::string(error.what()).find(target), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadBytes(target), "old");
  }
  SetFileOpenHook(previous);
  // Just the source and the target: a temporary file left over from a failed write would raise the
  // count.
  EXPECT_EQ(folder.EntryCount(), 2u);
}

TEST(WrappedTextHandleTest, WritesAMarkOnlyWhenAskedAndPlainTextWithout) {
  const TempFolder folder;
  const std::string target = folder / "target";
  TWrappedTextHandle handle("<p>\xC3\xA9</p>");
  handle.WriteTo(true, target);
  EXPECT_EQ(ReadBytes(target), "\xEF\xBB\xBF<p>\xC3\xA9</p>");
  // The same handle writes again to the same path. The mark from the first call must be gone, so
  // each write replaces the whole file, and writing does not use up the handle.
  handle.WriteTo(false, target);
  EXPECT_EQ(ReadBytes(target), "<p>\xC3\xA9</p>");
  handle.WriteToPlain(target);
  EXPECT_EQ(ReadBytes(target), "\xC3\xA9");
}

}  // namespace

/*
 * Pins down the `key=value` options of a batch run: the option table itself, the typed values its
 * texts turn into, and the complaints about bad parameters. Most tests start from a map holding
 * every default, overlay a few pairs and hand the result to the function that fills the scan
 * options, the output options or the conversion rows. The complaint tests begin one step earlier,
 * with raw parameters that pass through the sorter before they are checked. No state is shared
 * between the tests, so their order does not matter.
 */
#include "app/command_line/batch_options.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/settings/settings_extension.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"
#include "text/strings/value_text.h"

namespace {

// Throws on an unknown key, so a key misspelled in a test table shows up as a failure naming that
// key instead of a null pointer being followed.
const TBatchOption& Option(std::string_view key) {
  const TBatchOption* option = FindBatchOption(key);
  if (option == nullptr) throw std::invalid_argument(std::string(key));
  return *option;
}

// Reduces an entry to its number so that a table row can hold a plain constant. A text that names
// no entry gives nullopt, which stays distinct from an entry whose value is 0.
std::optional<int32_t> EntryValue(std::string_view key, std::string_view text) {
  const std::optional<TConversionEntry> entry = ConversionEntryOfText(Option(key), text);
  return entry ? std::optional<int32_t>(entry->Value) : std::nullopt;
}

// Starts from the full set of defaults because the functions under test read keys that a case does
// not give. SetValue then replaces the default, so {"recursive", "0"} changes that one key and
// leaves the other 18 alone.
TNameValueMap MapWith(std::initializer_list<TNameValuePair> given) {
  TNameValueMap options = OptionDefaults(BatchOptions());
  for (const TNameValuePair& pair : given) options.SetValue(pair.Name, pair.Value);
  return options;
}

// Goes through the real sorter, so the complaints cover what it puts among files, folders, options
// and leftovers. Relative names are looked up in "/", which is why the cases use names that no
// root folder is likely to hold.
TStringArray Problems(const TStringArray& parameters) {
  return BatchUsageProblems(SortParameters(parameters, OptionDefaults(BatchOptions()), kSettingsExtension, "/"));
}

}  // namespace

// The order is part of the contract: complaints about values come out in table order, and the help
// lists the options in it too. Moving an entry therefore changes what the user sees.
TEST(BatchOptions, KeysInMapOrderWithTheirDefaults) {
  struct Case {
    std::string_view key, default_text;
    TBatchOptionKind kind;
  } expected[] = {
      {"out", "", TBatchOptionKind::Text},
      {"folder", "<same-as-source>", TBatchOptionKind::Text},
      {"name", "<same-as-source>", TBatchOptionKind::Text},
      {"extension", "<same-as-source>", TBatchOptionKind::Text},
      {"ext", "<same-as-source>", TBatchOptionKind::Text},
      {"recursive", "1", TBatchOptionKind::Boolean},
      {"patterns", "", TBatchOptionKind::Text},
      {"regex", "", TBatchOptionKind::Text},
      {"regexcase", "0", TBatchOptionKind::Boolean},
      {"useregex", "0", TBatchOptionKind::Boolean},
      {"hidden", "0", TBatchOptionKind::Boolean},
      {"skipbinary", "0", TBatchOptionKind::Boolean},
      {"open", "0", TBatchOptionKind::Boolean},
      {"delete", "0", TBatchOptionKind::Boolean},
      {"inbreak", "AUTO", TBatchOptionKind::LineBreak},
      {"outbreak", "AS-INPUT", TBatchOptionKind::LineBreak},
      {"incode", "AUTO", TBatchOptionKind::CodePage},
      {"outcode", "AS-INPUT", TBatchOptionKind::CodePage},
      {"bom", "AS-INPUT", TBatchOptionKind::BomMode},
  };
  // Has to stop the test on a mismatch, since the loop below indexes the table by the length of
  // the expected list and would read past the end of a shorter one.
  ASSERT_EQ(BatchOptions().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(BatchOptions()[i].Key, expected[i].key);
    EXPECT_EQ(BatchOptions()[i].Default, expected[i].default_text) << expected[i].key;
    EXPECT_EQ(BatchOptions()[i].Kind, expected[i].kind) << expected[i].key;
  }
  // The table is two groups in a row: 14 shell options ending with "delete", then the 5 conversion
  // options starting with "inbreak", 19 together. A new option has to go into the right group as
  // well as the right place.
  EXPECT_EQ(ShellOptions().size(), 14u);
  EXPECT_EQ(ShellOptions().back().Key, "delete");
  EXPECT_EQ(ConversionOptions().front().Key, "inbreak");
  // The true text is the engine's, which the window writes as the skip-binary default.
  EXPECT_EQ(kOptionTrueText, BoolToText(true));
  EXPECT_EQ(kOptionFalseText, BoolToText(false));
  // Keys match exactly. A different case or an empty key finds nothing, which is what lets the
  // complaint tests report "Folder=/out" as no option.
  EXPECT_EQ(FindBatchOption("Folder"), nullptr);
  EXPECT_EQ(FindBatchOption(""), nullptr);
}

// A default is looked up by the same function as a text typed by the user, so each one has to name
// an entry that its own row offers. "AUTO" would fail for outbreak, and "AS-INPUT" would fail for
// incode.
TEST(BatchOptions, TheDefaultsSelectDetectionAndAsInput) {
  EXPECT_EQ(EntryValue("inbreak", Option("inbreak").Default), lbAutoDetect);
  EXPECT_EQ(EntryValue("outbreak", Option("outbreak").Default), lbKeep);
  EXPECT_EQ(EntryValue("incode", Option("incode").Default), cpAutoDetect);
  EXPECT_EQ(EntryValue("outcode", Option("outcode").Default), cpSameAsInput);
  EXPECT_EQ(EntryValue("bom", Option("bom").Default), bmAsInput);
}

TEST(BatchOptions, EachConversionOptionSetsItsOwnRow) {
  // A line-break name given for the input break leaves the input encoding alone, and back.
  EXPECT_EQ(ConversionRowTexts(MapWith({{"inbreak", "LF"}, {"outcode", "utf-16be"}})),
            (std::vector<TRowText>{{1, "LF"}, {2, "AS-INPUT"}, {4, "AUTO"}, {5, "UTF-16BE"}, {6, "AS-INPUT"}}));
  // The row texts come back in their standard spelling, not as typed: " crlf " is trimmed and
  // becomes "CRLF", and "0" for bom becomes "WITHOUT-BOM". Rows that were not given show their
  // defaults, and the numbers skip 3.
  EXPECT_EQ(ConversionRowTexts(MapWith({{"bom", "0"}, {"outbreak", " crlf "}})),
            (std::vector<TRowText>{{1, "AUTO"}, {2, "CRLF"}, {4, "AUTO"}, {5, "AS-INPUT"}, {6, "WITHOUT-BOM"}}));
}

TEST(BatchOptions, RowsOfferTheEntriesOfTheirSelectors) {
  struct Case {
    std::string_view key;
    size_t count;
    int32_t first;
  } cases[] = {
      {"inbreak", 11, lbAutoDetect}, {"outbreak", 11, lbKeep},  {"incode", 15, cpAutoDetect},
      {"outcode", 15, cpSameAsInput}, {"bom", 3, bmAsInput},
  };
  for (const Case& c : cases) {
    const std::vector<TConversionEntry> entries = ConversionEntries(Option(c.key));
    // Asserted before the next line because front() on an empty list is undefined.
    ASSERT_EQ(entries.size(), c.count) << c.key;
    EXPECT_EQ(entries.front().Value, c.first) << c.key;
    // The text of every entry selects that entry again.
    for (const TConversionEntry& entry : entries)
      EXPECT_EQ(ConversionEntryOfText(Option(c.key), entry.Text), entry) << c.key << " " << entry.Text;
  }
  // Options outside the conversion group have no entries at all. Even "1", a good value for
  // recursive, selects nothing here, so yes-or-no values need a check of their own.
  EXPECT_TRUE(ConversionEntries(Option("folder")).empty());
  EXPECT_EQ(ConversionEntryOfText(Option("recursive"), "1"), std::nullopt);
}

// A value is accepted only if its own row offers it, which is stricter than asking whether the
// text is some known name. Matching ignores case, outer blanks and some punctuation, so "utf8",
// "UTF-8" and " Utf_8 " all select cpUtf8, while "LX", "utf9" and the empty text select nothing.
TEST(BatchOptions, ConversionValuesNameAnEntryOfTheirRowOrNone) {
  struct Case {
    std::string_view key, text;
    std::optional<int32_t> value;
  } cases[] = {
      {"inbreak", "LF", lbLF},
      {"inbreak", " lf ", lbLF},
      {"inbreak", "CRLF (Windows)", lbCRLF},
      {"inbreak", "OTHER", lbOther},
      {"inbreak", "detect", lbAutoDetect},
      {"inbreak", "AS-INPUT", std::nullopt},  // the input row offers no "keep"
      {"outbreak", "AS-INPUT", lbKeep},
      {"outbreak", "AUTO", std::nullopt},  // the output row offers no detection
      {"inbreak", "LX", std::nullopt},
      {"inbreak", "", std::nullopt},
      {"inbreak", "BINARY", std::nullopt},
      {"incode", "utf8", cpUtf8},
      {"incode", "UTF-8", cpUtf8},
      {"incode", " Utf_8 ", cpUtf8},
      {"incode", "utf-16le", cpUtf16LE},
      {"incode", "cp1250", cpWindows1250},
      {"incode", "latin1", cpIso8859_1},
      {"incode", "AUTO", cpAutoDetect},
      {"incode", "utf9", std::nullopt},  // the engine reads it as UTF-8; it names nothing
      {"incode", "", std::nullopt},
      {"incode", "\xFF\xFE", std::nullopt},
      {"incode", "AS-INPUT", std::nullopt},
      {"incode", "LF", std::nullopt},  // a line-break name is no encoding
      {"outcode", "UTF-8 with BOM", std::nullopt},  // chosen through the BOM row
      {"outcode", "UTF-7 without BOM", std::nullopt},
      {"outcode", "binary", std::nullopt},
      {"outcode", "AS-INPUT", cpSameAsInput},
      {"outcode", "AUTO", std::nullopt},
      {"bom", "0", bmWithoutBom},
      {"bom", "1", bmWithBomToo},
      {"bom", "with-bom", bmWithBomToo},
      {"bom", " WITHOUT-BOM ", bmWithoutBom},
      {"bom", "as-input", bmAsInput},
      {"bom", "yes", std::nullopt},
      {"bom", "2", std::nullopt},
      {"bom", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryValue(c.key, c.text), c.value) << c.key << "=" << c.text;
}

TEST(BatchOptions, ScanOptionsFromTheMap) {
  // Regex and patterns default to an empty text, which becomes nullopt: no filter was given, as
  // opposed to a filter that is empty.
  const TBatchScanOptions defaults = BatchScanOptions(OptionDefaults(BatchOptions()));
  EXPECT_EQ(defaults.Regex, std::nullopt);
  EXPECT_EQ(defaults.Patterns, std::nullopt);
  EXPECT_TRUE(defaults.Recursive);
  EXPECT_FALSE(defaults.UseRegex || defaults.RegexCaseSensitive || defaults.IncludeHidden || defaults.SkipBinary);

  // Blank text is handled differently for the two filters: patterns made of two blanks count as
  // not given, while the expression keeps its outer blanks.
  const TBatchScanOptions given = BatchScanOptions(MapWith({{"regex", " a b "}, {"patterns", "  "}, {"useregex", "1"},
                                                            {"regexcase", "1"}, {"recursive", "0"}, {"hidden", "1"},
                                                            {"skipbinary", "1"}}));
  EXPECT_EQ(given.Regex, " a b ");  // as given: blanks may be part of the expression
  EXPECT_EQ(given.Patterns, std::nullopt);
  // The four flags are joined into one check, so a failure does not tell which of them was lost.
  EXPECT_TRUE(given.UseRegex && given.RegexCaseSensitive && given.IncludeHidden && given.SkipBinary);
  EXPECT_FALSE(given.Recursive);
}

// Folder, name and extension are trimmed, and a blank text falls back to the same-as-source
// marker. For the extension, "ext" wins over "extension" if it is not blank: md with " txt " gives
// "txt", but md with an empty ext stays "md". A blank "out" gives no path, while "/x/y.txt" sets
// the path and leaves the three other parts at their defaults.
TEST(BatchOptions, OutputOptionsFromTheMap) {
  struct Case {
    std::initializer_list<TNameValuePair> given;
    std::string folder, name, extension;
    std::optional<std::string> path;
  } cases[] = {
      {{}, "<same-as-source>", "<same-as-source>", "<same-as-source>", std::nullopt},
      {{{"folder", "  /out  "}, {"name", "%NAME%_new"}}, "/out", "%NAME%_new", "<same-as-source>", std::nullopt},
      {{{"folder", ""}, {"name", "  "}}, "<same-as-source>", "<same-as-source>", "<same-as-source>", std::nullopt},
      {{{"extension", "md"}}, "<same-as-source>", "<same-as-source>", "md", std::nullopt},
      {{{"extension", "md"}, {"ext", " txt "}}, "<same-as-source>", "<same-as-source>", "txt", std::nullopt},
      {{{"extension", "md"}, {"ext", ""}}, "<same-as-source>", "<same-as-source>", "md", std::nullopt},
      {{{"out", "  "}}, "<same-as-source>", "<same-as-source>", "<same-as-source>", std::nullopt},
      {{{"out", "/x/y.txt"}}, "<same-as-source>", "<same-as-source>", "<same-as-source>", "/x/y.txt"},
  };
  for (const Case& c : cases) {
    const TBatchOutputOptions output = BatchOutputOptions(MapWith(c.given));
    EXPECT_EQ(output.Folder, c.folder);
    EXPECT_EQ(output.NameTemplate, c.name);
    EXPECT_EQ(output.Extension, c.extension);
    EXPECT_EQ(output.Path, c.path);
  }
  // Two yes-or-no options with different texts: "1" turns the first on, while "yes" leaves the
  // second off, so a misspelled value cannot cause a source to be deleted.
  const TBatchOutputOptions flags = BatchOutputOptions(MapWith({{"open", "1"}, {"delete", "yes"}}));
  EXPECT_TRUE(flags.OpenOutput);
  EXPECT_FALSE(flags.DeleteSource);  // only the true text is true
}

// Each complaint quotes the parameter as it was given, byte for byte, even where it is not valid
// UTF-8 as in "\xFF=1". The split is at the first equals sign, so "a=b=c" is reported under the
// key "a" and "=v" under an empty key. An empty value is an error for delete but not for folder or
// out.
TEST(BatchOptions, WhatABatchRunRefusesToIgnore) {
  struct Case {
    TStringArray parameters;
    TStringArray problems;
  } cases[] = {
      {{"--batch", "-b", "--hidden", "--wait", "--tray", "recursive=0", "incode=cp1252", "bom=1"}, {}},
      {{"foldr=/out"}, {"textconv: foldr=/out: \"foldr\" is no option"}},
      {{"Folder=/out"}, {"textconv: Folder=/out: \"Folder\" is no option"}},
      {{"=v"}, {"textconv: =v: \"\" is no option"}},
      {{"a=b=c"}, {"textconv: a=b=c: \"a\" is no option"}},
      {{"recursive=yes"}, {"textconv: recursive=yes: recursive takes 1 or 0"}},
      {{"delete="}, {"textconv: delete=: delete takes 1 or 0"}},
      {{"no-such-file.txt"}, {"textconv: \"no-such-file.txt\" names no file, folder or option"}},
      {{""}, {"textconv: \"\" names no file, folder or option"}},
      {{"\xFF=1"}, {"textconv: \xFF=1: \"\xFF\" is no option"}},
      {{"folder=", "out="}, {}},  // empty output texts stand for the default
      // Each problem is reported, the parameters that name nothing first.
      {{"incode=utf9", "bogus", "hidden=2"},
       {"textconv: \"bogus\" names no file, folder or option",
        "textconv: hidden=2: hidden takes 1 or 0",
        "textconv: incode=utf9: incode takes one of AUTO, ASCII, ISO-8859-1, ISO-8859-2, ANSI, Windows-1250, "
        "Windows-1251, Windows-1252, Windows-1253, UTF-7, UTF-8, UTF-16LE, UTF-16BE, UTF-32LE, UTF-32BE"}},
      {{"bom=yes"}, {"textconv: bom=yes: bom takes one of AS-INPUT, WITH-BOM, WITHOUT-BOM, 0, 1"}},
  };
  for (const Case& c : cases) {
    // The label guards against an empty parameter list, for which front() would be undefined.
    EXPECT_EQ(Problems(c.parameters), c.problems) << (c.parameters.empty() ? "" : c.parameters.front());
  }
}

// A later good value does not make up for a bad one: only the last would be used, and the
// user asked for both.
TEST(BatchOptions, EveryValueOfARepeatedKeyIsChecked) {
  // The option map holds one value per key, the last one, so "recursive=yes" followed by
  // "recursive=1" looks fine there. The complaint expected here can only come from the list of
  // options as given, which keeps repeats.
  struct Case {
    TStringArray parameters;
    TStringArray problems;
  } cases[] = {
      {{"outcode=UTF-9", "outcode=UTF-16LE"},
       {"textconv: outcode=UTF-9: outcode takes one of AS-INPUT, ASCII, ISO-8859-1, ISO-8859-2, ANSI, Windows-1250, "
        "Windows-1251, Windows-1252, Windows-1253, UTF-7, UTF-8, UTF-16LE, UTF-16BE, UTF-32LE, UTF-32BE"}},
      {{"recursive=yes", "recursive=1"}, {"textconv: recursive=yes: recursive takes 1 or 0"}},
      {{"recursive=1", "recursive=yes"}, {"textconv: recursive=yes: recursive takes 1 or 0"}},
      {{"bom=2", "bom=1", "bom=3"}, {"textconv: bom=2: bom takes one of AS-INPUT, WITH-BOM, WITHOUT-BOM, 0, 1",
                                     "textconv: bom=3: bom takes one of AS-INPUT, WITH-BOM, WITHOUT-BOM, 0, 1"}},
      {{"fodler=a", "fodler=b"}, {"textconv: fodler=a: \"fodler\" is no option",
                                  "textconv: fodler=b: \"fodler\" is no option"}},
      // In map order still, a key's values in the order given.
      {{"hidden=2", "inbreak=LX", "hidden=1", "open=x"},
       {"textconv: hidden=2: hidden takes 1 or 0", "textconv: open=x: open takes 1 or 0",
        "textconv: inbreak=LX: inbreak takes one of AUTO, OTHER, CRLF, LF, CR, NL, FF, NEL, LS, PS, VT"}},
      {{"recursive=0", "recursive=1", "outbreak=LF", "outbreak=CRLF"}, {}},
  };
  // front() needs no guard in this table, because each case has at least two parameters.
  for (const Case& c : cases) EXPECT_EQ(Problems(c.parameters), c.problems) << c.parameters.front();
}

TEST(BatchOptions, AFifoOrADeviceIsRefusedLikeAMissingName) {
  // The device is given first but reported last: names that match nothing come before paths that
  // exist and are neither a file nor a folder. Its absolute path is not affected by the "/" used
  // as the working folder.
  EXPECT_EQ(Problems({"/dev/null", "nothing-here"}),
            (TStringArray{"textconv: \"nothing-here\" names no file, folder or option",
                          "textconv: /dev/null: neither a regular file nor a folder"}));
}

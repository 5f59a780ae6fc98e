/*
 * Checks the filter that decides by extension which files are let through. Texts given by a caller
 * are split and turned into bare upper-case extensions, kept as a selected list and an optional
 * permitted list that bounds it. Matches compares an extension with one of them, depending on its
 * second argument. The lists can be joined into text again, copied with Assign, or turned into the
 * filter line of a file dialog.
 */
#include "filelist/scan/name_filter.h"

#include <gtest/gtest.h>

namespace {

using Exts = TStringArray;

}  // namespace

TEST(NameFilter, SelectedTextsAreParsedIntoBareUpperCaseExtensions) {
  const std::pair<std::string_view, Exts> cases[] = {
      {"txt, *.log;  .CSV ", {"TXT", "LOG", "CSV"}},
      {"a|b\tc d", {"A", "B", "C", "D"}},
      {"*.TxT;;txt", {"TXT", "TXT"}},  // empty parts dropped, duplicates kept
      {"*.tar.gz", {"GZ"}},            // the extension such a file has
      {"*.*; * ; . ;*.", {}},
      {"", {}},
      {" \t ", {}},
      {"*.\xC3\xA9", {"\xC3\x89"}},    // é upper-cased as Unicode
      {"*.ma\xC3\x9F", {"MASS"}},     // as a file's extension is upper-cased: the same text
  };
  for (const auto& [text, expected] : cases) {
    TNameFilter filter(text);
    EXPECT_EQ(filter.Selected(), expected) << text;
  }
}

TEST(NameFilter, ANewFilterPassesEverything) {
  TNameFilter filter;
  EXPECT_TRUE(filter.PassAll());
  for (bool permitted_only : {false, true}) {
    EXPECT_TRUE(filter.Matches("TXT", permitted_only));
    EXPECT_TRUE(filter.Matches("", permitted_only));
  }
}

TEST(NameFilter, SelectedExtensionsMatchExactly) {
  TNameFilter filter;
  filter.SetSelectedText(" txt |*.log , .CSV ");
  EXPECT_FALSE(filter.PassAll());
  EXPECT_TRUE(filter.Matches("LOG", false));
  EXPECT_FALSE(filter.Matches("DOC", false));
  EXPECT_FALSE(filter.Matches("log", false));  // callers pass upper case
  EXPECT_FALSE(filter.Matches("", false));     // a file without extension
  // Without a permitted list, a file added one by one passes whatever is selected.
  EXPECT_TRUE(filter.Matches("DOC", true));
}

TEST(NameFilter, APermittedListBoundsWhatCanBeSelected) {
  TNameFilter filter("txt;doc", "txt;log");
  // DOC is dropped because the permitted list lacks it. LOG is permitted but not selected, so it
  // matches only when the permitted list alone is asked.
  EXPECT_EQ(filter.Selected(), Exts{"TXT"});
  EXPECT_EQ(filter.Permitted(), (Exts{"TXT", "LOG"}));
  EXPECT_FALSE(filter.Matches("LOG", false));
  EXPECT_TRUE(filter.Matches("LOG", true));
  EXPECT_FALSE(filter.Matches("DOC", true));
  // Nothing selected: every permitted extension is.
  filter.SetSelectedText("");
  EXPECT_TRUE(filter.Matches("LOG", false));
  EXPECT_FALSE(filter.Matches("DOC", false));
}

TEST(NameFilter, AddedPatternsMatchOnlyInACopy) {
  TNameFilter filter;
  filter.AddPatterns("*.txt|log", "|", false);
  // Added patterns are stored as written, without parsing. "*.txt" is therefore not equal to the
  // "TXT" a caller passes, and nothing matches until Assign parses the patterns for the copy.
  EXPECT_EQ(filter.Selected(), (Exts{"*.txt", "log"}));
  EXPECT_FALSE(filter.PassAll());
  EXPECT_FALSE(filter.Matches("TXT", false));
  TNameFilter copy;
  copy.Assign(filter);
  EXPECT_EQ(copy.Selected(), (Exts{"TXT", "LOG"}));
  EXPECT_TRUE(copy.Matches("TXT", false));
  EXPECT_FALSE(copy.Matches("CSV", false));

  // With true the new patterns replace the earlier ones; with false above they were added.
  filter.AddPatterns("csv", "|", true);
  EXPECT_EQ(filter.Selected(), Exts{"csv"});
}

TEST(NameFilter, ClearReturnsToTheGivenTexts) {
  TNameFilter open;
  open.SetSelectedText("txt");
  open.Clear();
  EXPECT_TRUE(open.PassAll());
  TNameFilter preset("log");
  preset.SetSelectedText("txt;csv");
  preset.Clear();
  EXPECT_EQ(preset.Selected(), Exts{"LOG"});
  // Sets new texts for Clear to return to, in place of "log" from the constructor.
  preset.SetPatterns("csv", "");
  preset.SetSelectedText("");
  preset.Clear();
  EXPECT_EQ(preset.Selected(), Exts{"CSV"});
}

TEST(NameFilter, JoinedListsReadBackThroughAssign) {
  TNameFilter filter("txt;log", "txt;log;csv");
  EXPECT_EQ(filter.JoinSelected(", "), "TXT, LOG");
  EXPECT_EQ(filter.JoinPermitted(kNameFilterJoinSeparator), "TXT;LOG;CSV");
  EXPECT_EQ(TNameFilter("txt").JoinSelected(";"), "TXT");
  EXPECT_EQ(TNameFilter().JoinSelected(";"), "");
  TNameFilter copy;
  copy.Assign(filter);
  EXPECT_EQ(copy.Selected(), filter.Selected());
  EXPECT_EQ(copy.Permitted(), filter.Permitted());
  // Assigning a filter to itself must not empty the lists before they are read.
  copy.Assign(copy);
  EXPECT_EQ(copy.Selected(), filter.Selected());
}

TEST(NameFilter, DialogFiltersAreQtNameFilters) {
  EXPECT_EQ(TNameFilter().BuildDialogFilter(), "All files (*)");
  // MP3's group has no caption of its own.
  TNameFilter grouped("", "txt;htm;docx;mp3;xyz;html");
  // Entries follow the first appearance of their group, so html joins htm although it comes last.
  // mp3 and xyz are in different groups, which gives two entries with the same caption. Extensions
  // are written in lower case although the filter keeps them in upper case.
  EXPECT_EQ(grouped.BuildDialogFilter(),
            "Text files (*.txt);;Markup files (*.htm *.html);;Documents (*.docx);;Other files (*.mp3);;"
            "Other files (*.xyz)");
  EXPECT_EQ(AppendFilterEntry("Logs", {"LOG", "Txt"}), "Logs (*.log *.txt)");
  // No extensions means no restriction, written as "*".
  EXPECT_EQ(AppendFilterEntry("Any", {}), "Any (*)");
}

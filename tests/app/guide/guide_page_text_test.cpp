// The guide's pages as text: what the shell hands in, the language's variants, and the
// command-line page kept true to the program's options.
#include "app/guide/guide_page_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/command_line/batch_options.h"
#include "app/guide/guide_command_line_text.h"
#include "app/guide/guide_markup.h"
#include "app/guide/guide_tools.h"
#include "lang/ui_strings.h"
#include "platform/case_mapping.h"
#include "support/base_language.h"

namespace {

class GuidePageTextTest : public testing::Test, private TBaseLanguageLoaded {};

// With 0 as the last allowed position rfind can match at the very start only and does not search
// the rest. An empty start matches any text.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST_F(GuidePageTextTest, StartPageListsTheTopicsUnderTheirHeadingOnlyWhenThereAreAny) {
  EXPECT_TRUE(StartsWith(GuidePageText(kGuideStartPage, {}), GuideHeading(UIText(711))));

  // The higher slot comes first, so topics sorted by slot instead of kept in the given order would
  // fail.
  const std::string text = GuidePageText(kGuideStartPage, {.TopicSlots = {716, 715}});
  const std::string topics = GuideHeading(UIText(658)) + GuideLines({UIText(716), UIText(715)});
  EXPECT_TRUE(StartsWith(text, topics)) << text;
  // The search starts behind the topics, so the second heading has to follow them.
  EXPECT_NE(text.find(GuideHeading(UIText(711)), topics.size()), std::string::npos);
}

TEST_F(GuidePageTextTest, CopyrightShowsOneYearOrTheSpan) {
  struct TCase {
    std::string first, latest, shown;
  };
  // Equal years shrink to one, different years are joined by an en dash, and if one is empty the
  // other stands alone without a dash.
  for (const TCase& c : std::vector<TCase>{
           {"2023", "2023", "2023"}, {"2019", "2024", "2019–2024"}, {"", "2024", "2024"}, {"2019", "", "2019"}}) {
    // The sign before the years and the words after them are part of the searched text, so "2024"
    // cannot match inside "2019–2024".
    const std::string text = GuidePageText(kGuideLicensePage, {.FirstYear = c.first, .LatestYear = c.latest});
    EXPECT_NE(text.find("Copyright © " + c.shown + " the textconv authors" + std::string(markup::kParagraphBreak)),
              std::string::npos)
        << c.first << "/" << c.latest << ": " << text;
  }
}

TEST_F(GuidePageTextTest, LicensePageEndsWithDateAndExtraLinesInOrder) {
  // The extra lines are given as b, a, so sorting them would show.
  const std::string text = GuidePageText(
      kGuideLicensePage, {.DateText = "2024-05-01", .FirstYear = "2024", .LatestYear = "2024", .ExtraLines = {"b", "a"}});
  // The line break in front is searched for too, as the date has to begin a line of its own.
  const size_t date = text.find(std::string(markup::kLineBreak) + "Version of 2024-05-01");
  const size_t lines = text.find(GuideHeading("Further information") + GuideLines({"b", "a"}));
  ASSERT_NE(date, std::string::npos) << text;
  ASSERT_NE(lines, std::string::npos) << text;
  EXPECT_LT(date, lines);
  EXPECT_EQ(GuidePageText(kGuideLicensePage, {}).find("Further information"), std::string::npos);
}

TEST_F(GuidePageTextTest, ToolsPageLeavesOutTheProgramsOwnEntryAndKeepsTheOrder) {
  // The id is written "Uniq", the tool's id is "UNIQ" and the page shows "uniq": the comparison
  // has to ignore case.
  const std::string text = GuidePageText(kGuideToolsPage, {.ApplicationId = "Uniq"});
  EXPECT_EQ(text.find(GuideBold("uniq")), std::string::npos);
  // Each name must stand behind the one before it, which ties the page's order to that of
  // GuideTools().
  size_t previous = 0;
  int listed = 0;
  for (const TGuideTool& tool : GuideTools()) {
    if (tool.Id == "UNIQ") continue;
    const size_t at = text.find(GuideBold(AsciiLowerCase(tool.Id)));
    ASSERT_NE(at, std::string::npos) << tool.Id;
    EXPECT_GT(at, previous) << tool.Id;
    previous = at;
    ++listed;
  }
  // Without the count the loop would also pass on an empty or shortened list of tools.
  EXPECT_EQ(listed, 17);
  // Under another program's id the entry is there, so its absence above comes from the id and not
  // from the list.
  EXPECT_NE(GuidePageText(kGuideToolsPage, {.ApplicationId = "textconv"}).find(GuideBold("uniq")), std::string::npos);
}

TEST_F(GuidePageTextTest, FixedTextsFollowTheLanguageWithOneSharedByTheOthers) {
  struct TCase {
    int32_t language;
    std::string report_heading;
    std::string tool_text;
  };
  // Languages 4 and 6 have a report heading of their own but share the English tool text; language
  // 2 shares both. The fallback is therefore chosen text by text, not once per language.
  for (const TCase& c : std::vector<TCase>{
           {0, "How to report a problem", "converts a text from one"},
           {1, "So melden Sie ein Problem", "wandelt einen Text von einer"},
           {4, "Comment signaler un problème", "converts a text from one"},
           {6, "Zo meldt u een probleem", "converts a text from one"},
           {2, "How to report a problem", "converts a text from one"},
       }) {
    EXPECT_TRUE(StartsWith(GuidePageText(kGuideReportPage, {.LanguageId = c.language}), GuideHeading(c.report_heading)))
        << c.language;
    EXPECT_NE(GuidePageText(kGuideToolsPage, {.LanguageId = c.language}).find(c.tool_text), std::string::npos)
        << c.language;
  }
}

TEST_F(GuidePageTextTest, LinksAppearOnlyWhereThereIsSomethingToOpen) {
  // The loop relies on the page ids being consecutive, from 5000 for the start page to 5005 for
  // the licence page.
  for (int32_t page = kGuideStartPage; page <= kGuideLicensePage; ++page) {
    EXPECT_EQ(GuidePageText(page, {}).find(markup::kLinkPrefix), std::string::npos) << page;
  }
  for (const int32_t page : {kGuideReportPage, kGuideLicensePage}) {
    EXPECT_NE(GuidePageText(page, {.WithLinks = true}).find(GuideLink("Open the documentation")), std::string::npos)
        << page;
  }
  // An id outside the pages gives an empty text, even when links are asked for.
  EXPECT_TRUE(GuidePageText(kGuideStartPage - 1, {.WithLinks = true}).empty());
}

// The page names every option the command line takes, each once, and no other.
TEST_F(GuidePageTextTest, CommandLinePageGroupsEveryOptionOfTheProgram) {
  // A multiset keeps repeats, so an option listed in two groups makes the comparison fail; a set
  // would hide it.
  std::multiset<std::string> grouped;
  for (const TGuideOptionGroup& group : GuideOptionGroups()) {
    for (const std::string_view key : group.Keys) grouped.insert(std::string(key));
  }
  std::multiset<std::string> options;
  for (const TBatchOption& option : BatchOptions()) options.insert(std::string(option.Key));
  EXPECT_EQ(grouped, options);

  const std::string text = GuidePageText(kGuideCommandLinePage, {});
  EXPECT_TRUE(StartsWith(text, GuideHeading(UIText(692))));
  // The short form is expected right behind the long one, and options without a short form stand
  // alone.
  for (const std::string_view shown : {"--batch, -b", "--wait", "--hidden", "--tray", "--help, -h", ".tcsettings"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
}

}  // namespace

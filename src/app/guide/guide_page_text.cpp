/*
 * Writes the markup of each guide page from the language table's slots, the fixed guide texts and
 * the values in TGuidePageContent. GuidePageText picks the page's function by id, and these
 * functions share no state. Slot texts come from UIText, which is given no language, while the
 * fixed texts follow content.LanguageId, so the table has to be in that language before a page is
 * built.
 */
#include "app/guide/guide_page_text.h"

#include "app/guide/guide_command_line_text.h"
#include "app/guide/guide_license_texts.h"
#include "app/guide/guide_markup.h"
#include "app/guide/guide_report_texts.h"
#include "app/guide/guide_tools.h"
#include "app/startup/app_shell.h"
#include "lang/ui_strings.h"
#include "platform/case_mapping.h"

namespace {

constexpr std::string_view kYearSeparator = "–";
constexpr std::string_view kToolSeparator = " – ";

std::string SlotHeading(int slot) { return GuideHeading(UIText(slot)); }
std::string SlotParagraph(int slot) { return GuideParagraph(UIText(slot)); }

std::string DocumentationLink(const TGuidePageContent& content) {
  return content.WithLinks ? GuideParagraph(GuideLink(kGuideDocumentationLink.In(content.LanguageId))) : std::string();
}

std::string StartPage(const TGuidePageContent& content) {
  std::string text;
  // Without topics their heading is left out too, and the page starts at slot 711.
  if (!content.TopicSlots.empty()) {
    TStringArray topics;
    for (const int32_t slot : content.TopicSlots) topics.push_back(UIText(slot));
    text += SlotHeading(658) + GuideLines(topics);
  }
  return text + SlotHeading(711) + SlotParagraph(712) + SlotParagraph(713);
}

std::string QuestionsPage() { return SlotHeading(714) + SlotParagraph(715) + SlotParagraph(716) + SlotParagraph(717); }

std::string ToolsPage(const TGuidePageContent& content) {
  // The comparison below is exact, so the ids from GuideTools have to be in upper case for this
  // program's entry to be left out; the page shows them in lower case.
  const std::string own_id = AsciiUpperCase(content.ApplicationId);
  TStringArray tools;
  for (const TGuideTool& tool : GuideTools()) {
    if (tool.Id == own_id) continue;
    // A tool has two descriptions, so French and Dutch readers get the same one as English
    // readers.
    const std::string_view description = content.LanguageId == kGermanLanguageId ? tool.German : tool.Other;
    tools.push_back(GuideBold(AsciiLowerCase(tool.Id)) + std::string(kToolSeparator) + std::string(description));
  }
  return GuideParagraph(kGuideToolsIntro.In(content.LanguageId)) + GuideLines(tools);
}

std::string ReportPage(const TGuidePageContent& content) {
  // The first block is the heading and the rest are paragraphs, so the loop starts at 1 and the
  // table must hold at least one block.
  std::string text = GuideHeading(kGuideReportBlocks.front().In(content.LanguageId));
  for (size_t block = 1; block < kGuideReportBlocks.size(); ++block) {
    text += GuideParagraph(kGuideReportBlocks[block].In(content.LanguageId));
  }
  return text + DocumentationLink(content);
}

std::string CommandLinePage(const TGuidePageContent& content) {
  return SlotHeading(692) + GuideCommandLineText(content.LanguageId);
}

std::string LicensePage(const TGuidePageContent& content) {
  const int32_t language = content.LanguageId;
  std::string text = SlotHeading(694) + GuideParagraph(kGuideLicenseText.In(language));
  TStringArray about{std::string(kGuideCopyrightPrefix.In(language)) +
                     GuideYearsText(content.FirstYear, content.LatestYear) +
                     kGuideCopyrightHolder.With(language, kProgramName)};
  if (!content.DateText.empty()) about.push_back(kGuideDateLine.With(language, content.DateText));
  text += GuideLines(about);
  if (!content.ExtraLines.empty()) text += GuideHeading(kGuideExtraLinesHeading.In(language)) + GuideLines(content.ExtraLines);
  return text + DocumentationLink(content);
}

}  // namespace

std::string GuideYearsText(const std::string& first_year, const std::string& latest_year) {
  // Also covers both years being empty, which gives an empty text. 2001 and 2004 give "2001–2004",
  // 2004 twice gives "2004", and a single known year stands alone.
  if (first_year.empty() || first_year == latest_year) return latest_year;
  if (latest_year.empty()) return first_year;
  return first_year + std::string(kYearSeparator) + latest_year;
}

std::string GuidePageText(int32_t page_id, const TGuidePageContent& content) {
  switch (page_id) {
    case kGuideStartPage: return StartPage(content);
    case kGuideQuestionsPage: return QuestionsPage();
    case kGuideToolsPage: return ToolsPage(content);
    case kGuideReportPage: return ReportPage(content);
    case kGuideCommandLinePage: return CommandLinePage(content);
    case kGuideLicensePage: return LicensePage(content);
    // An unknown id gives an empty text, not an error.
    default: return {};
  }
}

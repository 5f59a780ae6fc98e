#pragma once
// The markup text of each guide page, from the language table, the guide's fixed texts and
// what the shell hands in. No widget is needed, so the pages are tested as text.
#include <cstdint>
#include <string>

#include "text/text_types.h"

// The pages in the order of their tabs.
enum : int32_t {
  kGuideStartPage = 5000,
  kGuideQuestionsPage,
  kGuideToolsPage,
  kGuideReportPage,
  kGuideCommandLinePage,
  kGuideLicensePage,
};

struct TGuidePageContent {
  int32_t LanguageId = 0;
  // The entry of the tools page with this id (in upper case) is left out.
  std::string ApplicationId{};
  // Pages link to the documentation only where there is one to open.
  bool WithLinks = false;
  std::string DateText{};
  std::string FirstYear{};
  std::string LatestYear{};
  TIntegerArray TopicSlots{};
  TStringArray ExtraLines{};
};

// Empty for an id that is no page.
std::string GuidePageText(int32_t page_id, const TGuidePageContent& content);
// One year when both are the same or one is missing, else "first–latest".
std::string GuideYearsText(const std::string& first_year, const std::string& latest_year);

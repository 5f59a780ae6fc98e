#pragma once
// The names of the shell's menus and items in the main window. The language pass finds
// them by these names; an item's page, group index or profile name rides in its data,
// since a caption may gain "&&" for a literal ampersand.
#include <cstdint>
#include <string_view>

#include "app/settings/option_control_names.h"

inline constexpr std::string_view kMainMenuName = "MainMenu";
inline constexpr std::string_view kOptionsMenuName = "OptionsMenu";
inline constexpr std::string_view kWebMenuName = "WebMenu";
inline constexpr std::string_view kHelpMenuName = "HelpMenu";
// Followed by the group's index.
inline constexpr std::string_view kOptionGroupItemPrefix = "OptionGroupItem";
inline constexpr std::string_view kEncodingsItemName = "EncodingsPageItem";
inline constexpr std::string_view kIntegrationItemName = "IntegrationPageItem";
// The second integration item in its two kinds.
inline constexpr std::string_view kIntegrationEntryItemName = "IntegrationEntryItem";
inline constexpr std::string_view kIntegrationMenuItemName = "IntegrationMenuItem";
inline constexpr std::string_view kLanguagesItemName = "LanguagesPageItem";
inline constexpr std::string_view kResetItemName = "ResetItem";
inline constexpr std::string_view kSettingsItemName = "SettingsPageItem";
// Every item the profile builder adds, its separator too, so that a rebuild finds it.
inline constexpr std::string_view kProfileItemPrefix = "ProfileItem";
// Followed by the item's index in the site table.
inline constexpr std::string_view kSiteItemPrefix = "SiteItem";
// The help menu's guide items; the related tools' item stands in the web menu too.
inline constexpr std::string_view kGuideItemName = "GuideItem";
inline constexpr std::string_view kQuestionsItemName = "QuestionsItem";
inline constexpr std::string_view kRelatedToolsItemName = "RelatedToolsItem";
inline constexpr std::string_view kReportProblemItemName = "ReportProblemItem";
inline constexpr std::string_view kCommandLineItemName = "CommandLineItem";
inline constexpr std::string_view kAboutItemName = "AboutItem";
inline constexpr std::string_view kHomePageItemName = "HomePageItem";
inline constexpr std::string_view kVersionHistoryItemName = "VersionHistoryItem";
inline constexpr std::string_view kDownloadsItemName = "DownloadsItem";
inline constexpr std::string_view kSupportItemName = "SupportItem";
inline constexpr std::string_view kContactItemName = "ContactItem";

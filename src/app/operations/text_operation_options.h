#pragma once
// The options that set the conversion job's text operations: one page of the options window
// and one section of the settings file per area, in pipeline order. Each value option says
// how its (Text, Value) goes into the job, so the window, a loaded file and a reset all set
// the job the same way. Every operation is off by default: a job under the defaults writes
// what it would write without these options.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/settings/option_items.h"

class TTextJob;

// Sets the job from an option's value; `default_value` stands in for a number that is none.
using TApplyTextOperationOption = void (*)(TTextJob& job, const std::string& text, int32_t value,
                                           int32_t default_value);

struct TTextOperationPage {
  int32_t TitleSlot;
  std::string_view Section;
};

struct TTextOperationOption {
  int32_t Page = 0;  // index into TextOperationPages()
  TOptionItemKind Kind = okHeading;
  int32_t CaptionSlot = 0;
  // Empty for headings and choices, which hold no value of their own.
  std::string_view Key = {};
  int32_t DefaultValue = 0;
  // A choice: the text its choice group stores when it is chosen.
  std::string_view DefaultText = {};
  bool SameRow = false;
  int32_t Indent = 0;
  int32_t Width = 0;
  int32_t PromptSlot = 0;
  TApplyTextOperationOption Apply = nullptr;
};

// What a choice group of the sort order stores for each order.
inline constexpr std::string_view kSortAscendingText = "ascending";
inline constexpr std::string_view kSortDescendingText = "descending";

std::span<const TTextOperationPage> TextOperationPages();
// In registration order: a choice group's choices follow it.
std::span<const TTextOperationOption> TextOperationOptions();

// The job takes the value of the option stored under that key in that section; false when
// no operation option is stored there.
bool ApplyTextOperationOption(std::string_view section, std::string_view key, const std::string& text,
                              int32_t value, TTextJob& job);

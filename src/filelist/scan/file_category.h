#pragma once
// File categories: what kind of file a row holds, judged by its extension alone, and the
// groups of extensions that file dialogs list together. Both tables are compiled in; no
// file content is read.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_types.h"

using TFileCategory = int32_t;
constexpr TFileCategory ctFolder = 0;  // folder rows; no extension maps to it
constexpr TFileCategory ctText = 1;
constexpr TFileCategory ctImage = 2;
constexpr TFileCategory ctAudio = 3;
constexpr TFileCategory ctVideo = 4;
constexpr TFileCategory ctDocument = 5;
constexpr TFileCategory ctFont = 6;
constexpr TFileCategory ctArchive = 7;
constexpr TFileCategory ctMarkup = 8;
constexpr TFileCategory ctProgram = 9;
constexpr TFileCategory ctScript = 10;
constexpr TFileCategory ctOther = 11;
constexpr TFileCategory ctUnknown = 12;  // an extension the table does not hold
constexpr int32_t kFileCategoryCount = 13;

// One row of an extension table: an upper-case extension without its dot and its value.
struct TExtensionEntry {
  std::string_view Ext;
  int32_t Value;
};

// The tables as compiled in: 98 extensions with their categories, 38 with their dialog
// groups, and the 11 audio and 6 video extensions analysed at once.
std::span<const TExtensionEntry> CategoryTable();
std::span<const TExtensionEntry> DialogGroupTable();
std::span<const std::string_view> AnalysedAudioExtensions();
std::span<const std::string_view> AnalysedVideoExtensions();

// The category of an extension without its dot, in any ASCII letter case.
TFileCategory ExtensionCategory(std::string_view ext);

// Audio and video extensions whose rows get an analysis record as soon as they are added.
bool IsAnalysedAudioExtension(std::string_view ext);
bool IsAnalysedVideoExtension(std::string_view ext);

// The fixed name of a category 0 to 12 (singular or plural form), shown before any language
// is loaded; empty for other values.
std::string CategoryText(TFileCategory category, bool second_form);
// The same names from the interface language's table; empty for other values.
std::string CategoryCaption(TFileCategory category);
std::string CategoryCaptionAlt(TFileCategory category);

// The file-dialog group 0 to 7 of an extension (7: every extension of no group).
int32_t FilterGroupOfExtension(std::string_view ext);

struct TExtensionGroup {
  int32_t Group = 0;
  TStringArray Extensions;
  bool operator==(const TExtensionGroup&) const = default;
};

// The extensions by dialog group: groups in the order of their first extension, extensions
// in their given order within a group.
std::vector<TExtensionGroup> GroupExtensions(const TStringArray& exts);

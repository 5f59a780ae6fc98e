/*
 * Supplies the mode box with its entries, its edit style and its drop-down height, all decided by
 * the mode number alone. Modes 1 to 4 build their entries from the shared extension presets, 5 and
 * 6 copy the bare ones. ModeItemMatches and ModeValueText work on the resulting texts: one finds
 * the entry for a value, the other cuts the value out of an entry.
 */
#include "controls/choices/mode_lists.h"

#include <algorithm>
#include <array>

#include "controls/choices/extension_presets.h"
#include "platform/case_mapping.h"
#include "text/strings/trim.h"

namespace {

constexpr int kLongListVisibleItems = 25;
// The three short extensions, bare: the editable modes take any extension typed.
constexpr std::array<std::string_view, 3> kShortEditableItems = {"txt", "csv", "htm"};

struct TLanguageTokenVariant {
  int language_id;
  TModeTokenVariant variant;
};

// Languages 4 and 6 reword the same token, language 1 another one; the search takes the first row
// of a language, so a second row for it would go unread.
constexpr std::array<TLanguageTokenVariant, 3> kTokenVariants = {{
    {1, {kExtensionToken1, kExtensionToken1Language1}},
    {4, {kExtensionToken2, kExtensionToken2Language4}},
    {6, {kExtensionToken2, kExtensionToken2Language6}},
}};

// Takes the first `count` presets, so the short list is the head of the long one; `count` must not
// exceed the size of kDescribedExtensions.
TStringArray DescribedItems(size_t count) {
  TStringArray items;
  for (size_t i = 0; i < count; ++i) items.push_back(DescribedExtensionText(kDescribedExtensions[i]));
  return items;
}

}  // namespace

TStringArray ModeListItems(int32_t mode) {
  switch (mode) {
    case 1:
    case 2:
      return DescribedItems(kShortExtensionListSize);
    case 3:
    case 4:
      return DescribedItems(kDescribedExtensions.size());
    case 5:
    case 6:
      return TStringArray(kShortEditableItems.begin(), kShortEditableItems.end());
    default:
      return {};
  }
}

bool IsEditableMode(int32_t mode) { return mode == 5 || mode == 6; }

int ModeVisibleItems(int32_t mode) { return mode == 3 || mode == 4 ? kLongListVisibleItems : 0; }

bool ModeItemMatches(std::string_view item, std::string_view text) {
  const std::string upper_item = AsciiUpperCase(item);
  std::string upper_text = AsciiUpperCase(text);
  if (upper_item == upper_text) return true;
  // The separator closes the value, so that "htm" does not match an entry whose extension is
  // "html".
  upper_text.append(kExtensionDescriptionSeparator);
  return upper_item.starts_with(upper_text);
}

std::string ModeValueText(std::string_view text) {
  // Without a marker, find returns npos and min turns it into the full length, so the whole text
  // is kept and trimmed.
  return Trim(text.substr(0, std::min(text.find(kExtensionValueEndMarker), text.size())));
}

std::optional<TModeTokenVariant> ModeTokenVariant(int language_id) {
  const auto found = std::find_if(kTokenVariants.begin(), kTokenVariants.end(),
                                  [language_id](const TLanguageTokenVariant& v) { return v.language_id == language_id; });
  if (found == kTokenVariants.end()) return std::nullopt;
  return found->variant;
}

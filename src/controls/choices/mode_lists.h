#pragma once
// The fixed lists of the mode box, one per mode, and how a text finds its entry. Entries of
// modes 1 to 4 are an extension, the description separator and a description; a typed entry's
// value ends at the value end marker.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/text_types.h"

// Modes 0 and above 6 (and below 0) have no list.
TStringArray ModeListItems(int32_t mode);
// Modes 5 and 6 take free text besides their entries.
bool IsEditableMode(int32_t mode);
// Modes 3 and 4 show only part of their long list at once; 0 for the others.
int ModeVisibleItems(int32_t mode);

// Whether `text` names the entry: the whole entry or its value part, without regard to ASCII case.
bool ModeItemMatches(std::string_view item, std::string_view text);
// The trimmed part of an entry or a typed text before the value end marker.
std::string ModeValueText(std::string_view text);
struct TModeTokenVariant {
  std::string_view Token;
  std::string_view Variant;
};
// The token of the descriptions that the language has its own word for; none for most.
std::optional<TModeTokenVariant> ModeTokenVariant(int language_id);

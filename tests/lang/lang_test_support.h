/*
 * Turns slot-range text into sets of slot numbers and loads string tables by language id, so that
 * tests can compare tables as sets. TableFor installs the extension hook, sets the language and
 * copies the global UIStrings; SlotsDifferingFromBase compares such a copy with a base table
 * cached at first use. Each load leaves the global table in the language last asked for.
 */
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lang/language_extension.h"
#include "lang/ui_strings.h"

namespace lang_test {

using SlotSet = std::set<int>;
using StringTable = std::vector<std::string>;

// "1-3, 7" -> {1, 2, 3, 7}
inline SlotSet Slots(const std::string& ranges) {
  SlotSet slots;
  std::stringstream in(ranges);
  std::string part;
  while (std::getline(in, part, ',')) {
    const auto dash = part.find('-');
    // std::stoi skips leading blanks, so the space after a comma does no harm; a part without a
    // number throws.
    const int first = std::stoi(part.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
    for (int slot = first; slot <= last; ++slot) slots.insert(slot);
  }
  return slots;
}

inline SlotSet operator-(SlotSet a, const SlotSet& b) {
  for (int slot : b) a.erase(slot);
  return a;
}

inline SlotSet operator|(SlotSet a, const SlotSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline const SlotSet& TableSlots() {
  static const SlotSet slots = Slots("1-347, 355-405, 415-441, 443-761, 776-785");
  return slots;
}

inline StringTable TableFor(TUILanguageId id) {
  InstallLanguageExtension();
  SetLanguage(id);
  // Returned by value, so a later SetLanguage does not change a table that a test still holds.
  return UIStrings;
}

inline const StringTable& BaseTable() {
  static const StringTable table = TableFor(0);
  return table;
}

// Table slots whose text in language id differs from the base text.
inline SlotSet SlotsDifferingFromBase(TUILanguageId id) {
  const StringTable table = TableFor(id);
  SlotSet differing;
  for (int slot : TableSlots())
    if (table[slot] != BaseTable()[slot]) differing.insert(slot);
  return differing;
}

// Overlays not written yet leave every slot at the base text.
inline bool OverlayIsWritten(TUILanguageId id) { return !SlotsDifferingFromBase(id).empty(); }

}  // namespace lang_test

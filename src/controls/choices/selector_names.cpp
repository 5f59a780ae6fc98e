/*
 * Names code pages and line-break kinds for the selectors, preferring captions from UIStrings and
 * falling back on the engine's names. The table is read on each call, so asking again after a
 * language change gives the new words. Both public functions deal with detection and same as input
 * first, through one shared helper, and then with their own special cases.
 */
#include "controls/choices/selector_names.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lang/ui_strings.h"
#include "text/encoding/code_page_names.h"

namespace {

// Indexes into UIStrings, like those in kRegionSlots; they must follow any reordering of that
// table.
constexpr int kDetectSlot = 243;
constexpr int kSameAsInputSlot = 94;
constexpr int kOtherLineBreakSlot = 109;

struct TRegionSlot {
  TCodePageId code_page;
  int slot;  // names the script or region the code page serves
};

constexpr std::array<TRegionSlot, 4> kRegionSlots = {{
    {cpWindows1250, 386},
    {cpWindows1251, 379},
    {cpWindows1252, 387},
    {cpWindows1253, 378},
}};
// "Windows-1252 (Western)": the short name, then the region.
constexpr std::string_view kRegionOpening = " (";
constexpr std::string_view kRegionClosing = ")";

// The text of a slot, or `fallback` while the table does not hold it.
std::string SlotText(int slot, std::string fallback) {
  // The slots used here are non-negative constants, so only the upper end is checked. An empty
  // caption counts as absent.
  if (slot < static_cast<int>(UIStrings.size()) && !UIStrings[slot].empty()) return UIStrings[slot];
  return fallback;
}

// Null for a code page without a region; otherwise the pointer refers to the constant table and
// stays valid.
const TRegionSlot* FindRegionSlot(TCodePageId code_page) {
  const auto found = std::find_if(kRegionSlots.begin(), kRegionSlots.end(),
                                  [code_page](const TRegionSlot& r) { return r.code_page == code_page; });
  return found == kRegionSlots.end() ? nullptr : &*found;
}

// Detection and same as input, named alike by both selectors.
std::string PseudoEntryName(int32_t value, bool long_name) {
  if (!long_name) return CodePageName(value, false);
  // Any value but cpAutoDetect gets the same-as-input caption, so callers test IsPseudoEntry
  // first.
  return SlotText(value == cpAutoDetect ? kDetectSlot : kSameAsInputSlot, CodePageName(value, true));
}

// Line-break kinds come here too and are compared by number, so they match only where their
// constants equal the code-page ones.
bool IsPseudoEntry(int32_t value) { return value == cpAutoDetect || value == cpSameAsInput; }

// Kinds whose one name serves both forms.
bool HasFixedLineBreakName(TLineBreakKind kind) {
  switch (kind) {
    case lbBinary:
    case lbLF:
    case lbVT:
    case lbCR:
    case lbNL:
    case lbCRLF:
    case lbFF:
    case lbNEL:
    case lbLS:
    case lbPS:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string CodePageDisplayName(TCodePageId code_page, bool long_name) {
  if (IsPseudoEntry(code_page)) return PseudoEntryName(code_page, long_name);
  if (!long_name) return CodePageName(code_page, false);
  if (const TRegionSlot* region = FindRegionSlot(code_page)) {
    const std::string region_name = SlotText(region->slot, std::string());
    // Without a region caption the engine's long name is used, rather than a name with empty
    // brackets.
    if (region_name.empty()) return CodePageName(code_page, true);
    std::string name = CodePageName(code_page, false);
    name.append(kRegionOpening).append(region_name).append(kRegionClosing);
    return name;
  }
  return CodePageName(code_page, true);
}

std::string LineBreakDisplayName(TLineBreakKind kind, bool long_name) {
  if (IsPseudoEntry(kind)) return PseudoEntryName(kind, long_name);
  if (kind == lbOther && long_name) return SlotText(kOtherLineBreakSlot, LineBreakName(kind, true));
  // Asks for the long form even when the short one was wanted, so both requests give the same
  // name.
  if (HasFixedLineBreakName(kind)) return LineBreakName(kind, true);
  return LineBreakName(kind, long_name);
}

#pragma once
// The records of an options panel: one per section and one per row. They hold every value,
// so that values can be set, loaded and reset before any control exists; controls only
// mirror them.
#include <cstdint>
#include <string>

#include "controls/options_panel/option_row_kind.h"
#include "text/text_types.h"

struct TOptionSection {
  int32_t Id = 0;
  // As given or as the caption slot reads; a group's header adds the count of checked sections.
  std::string Caption;
  int32_t CaptionSlot = -1;  // -1: Caption is fixed
  std::string Key;           // settings section; empty: neither it nor its rows are stored
  bool Expanded = false;
  bool Checked = false;
  int32_t HeaderKind = 2;  // 1 label (always checked), 2 check box, 3 label without glyph
  int32_t Style = 0;       // 1 group section
  bool SectionVisible = true;
  bool DefaultChecked = false;
  bool DefaultExpanded = false;
  bool NotifyWhenUnchecked = false;
  bool BoldCaption = false;
  bool TopGap = false;
  // The group section whose content holds this section's frame; -1: the panel itself.
  int32_t ParentGroup = -1;
  // What the header shows: Caption, and for a group the count of its checked sections.
  std::string ShownCaption;
};

inline constexpr int32_t kOptionHeaderLabel = 1;
inline constexpr int32_t kOptionHeaderCheckBox = 2;
inline constexpr int32_t kOptionHeaderPlainLabel = 3;
inline constexpr int32_t kOptionGroupStyle = 1;

struct TOptionRow {
  int32_t Section = -1;
  bool InUse = false;  // false: a slot skipped by the caller's ids
  // Choice rows (rkChoice): the row that takes ChoiceValue and ChoiceText when checked.
  int32_t TargetRow = -1;
  int32_t ChoiceValue = -1;
  // Choice rows: the text the target takes; children of item lists: the item's stored text.
  std::string ChoiceText;
  TOptionRowKind Kind = TOptionRowKind::rkNone;
  std::string Key;  // settings key inside the section's settings section; empty: not stored
  int32_t IntValue = 0;
  int32_t IntDefault = 0;
  std::string TextValue;  // the stored form
  std::string TextDefault;
  int32_t DefaultTextSlot = -1;  // edits and memos: the slot of a translated default text
  // By kind: item values (keyed), selector flags (code page: detect, same as input, 0; line
  // break: detect, keep, other break, extended), caption-bar slots (left, right), memo
  // height, Min, Max, Step (number), the item order as child row ids (item lists).
  TIntegerArray ItemValues;
  TIntegerArray ItemSlots;  // keyed: item caption slots; item lists: the default order
  TStringArray ItemCaptions;  // keyed: item keys; list combo: its lines
  bool Persisted = false;
  bool Editable = false;
  std::string Caption;
  int32_t CaptionSlot = -1;  // -1: none
  int32_t ModeIndex = -1;  // mode boxes: the mode; list view columns: the ListFieldTypes entry
  // Choice groups: their choice rows; item lists: their items; list views: their columns.
  TIntegerArray Children;
  // Set by the user, SetRowValue or a settings file since the last reset: the text is kept
  // when the language changes.
  bool Changed = false;
  bool GapBefore = false;
};

// A field of the list-editing buttons' dialog.
struct TOptionListFieldType {
  int32_t FieldType = 0;
  int32_t CaptionSlot = -1;
};

// What a control hands over when the user changes it.
struct TOptionRowInput {
  std::string Text;
  int32_t Value = 0;
  double DateValue = 0.0;  // date-time rows only
};

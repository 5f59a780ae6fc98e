#pragma once
// The kinds of option rows: each picks a row's control and how its value is taken, shown,
// stored and re-captioned. The numbers are only ever used inside the program (nothing stores
// them), but their order matters: kinds from rkListView on take no value from their control,
// and kinds after rkFolder are not re-captioned as single controls.
#include <cstdint>

enum class TOptionRowKind : int32_t {
  rkNone = 0,  // no control; 17 and 30 are free numbers that behave the same
  rkText = 1,
  rkTextTable = 2,
  rkMarkupNote = 3,
  rkEdit = 4,
  rkEditLabeled = 5,
  rkButton = 6,
  rkEditBar = 7,
  rkCheckBox = 8,
  rkMemo = 9,
  rkMemoLabeled = 10,
  rkRadio = 11,
  rkListCombo = 12,
  rkChoiceGroup = 13,
  rkChoice = 14,
  rkKeyed = 15,
  rkKeyedLabeled = 16,
  rkNumber = 18,
  rkNumberLabeled = 19,
  rkMode = 20,
  rkModeLabeled = 21,
  rkThreeChoice = 22,
  rkSixChoice = 23,
  rkCodePage = 24,
  rkLineBreak = 25,
  rkDateTime = 26,
  rkDateTimeLabeled = 27,
  rkFolder = 28,
  rkListView = 29,
  rkListButtons = 31,
  rkItemList = 32,
  rkItemList2 = 33,
};

inline constexpr int32_t kOptionRowKindCount = 34;

constexpr bool IsOptionRowKind(TOptionRowKind kind) {
  return static_cast<int32_t>(kind) >= 0 && static_cast<int32_t>(kind) < kOptionRowKindCount;
}

constexpr bool IsEditKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkEdit || kind == TOptionRowKind::rkEditLabeled || kind == TOptionRowKind::rkEditBar;
}
constexpr bool IsMemoKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkMemo || kind == TOptionRowKind::rkMemoLabeled;
}
// Edits and memos: free text, whose value is the text read as an integer.
constexpr bool IsTextEntryKind(TOptionRowKind kind) { return IsEditKind(kind) || IsMemoKind(kind); }
constexpr bool IsRadioKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkRadio || kind == TOptionRowKind::rkChoice;
}
constexpr bool IsKeyedKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkKeyed || kind == TOptionRowKind::rkKeyedLabeled;
}
constexpr bool IsNumberKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkNumber || kind == TOptionRowKind::rkNumberLabeled;
}
constexpr bool IsModeKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkMode || kind == TOptionRowKind::rkModeLabeled;
}
constexpr bool IsDateTimeKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkDateTime || kind == TOptionRowKind::rkDateTimeLabeled;
}
constexpr bool IsItemListKind(TOptionRowKind kind) {
  return kind == TOptionRowKind::rkItemList || kind == TOptionRowKind::rkItemList2;
}

// The kinds whose control hands a value to the row when the user changes it.
constexpr bool TakesControlValue(TOptionRowKind kind) {
  switch (kind) {
    case TOptionRowKind::rkCheckBox:
    case TOptionRowKind::rkListCombo:
    case TOptionRowKind::rkKeyed:
    case TOptionRowKind::rkKeyedLabeled:
    case TOptionRowKind::rkThreeChoice:
    case TOptionRowKind::rkSixChoice:
    case TOptionRowKind::rkCodePage:
    case TOptionRowKind::rkLineBreak:
    case TOptionRowKind::rkFolder:
      return true;
    default:
      return IsTextEntryKind(kind) || IsRadioKind(kind) || IsNumberKind(kind) || IsModeKind(kind) ||
             IsDateTimeKind(kind);
  }
}

// What stands above a row's control.
enum class TOptionCaptionKind { ckNone, ckLabel, ckCaptionBar };

constexpr TOptionCaptionKind OptionCaptionKind(TOptionRowKind kind) {
  switch (kind) {
    case TOptionRowKind::rkEditBar:
      return TOptionCaptionKind::ckCaptionBar;
    case TOptionRowKind::rkEditLabeled:
    case TOptionRowKind::rkMemoLabeled:
    case TOptionRowKind::rkListCombo:
    case TOptionRowKind::rkKeyedLabeled:
    case TOptionRowKind::rkNumberLabeled:
    case TOptionRowKind::rkModeLabeled:
    case TOptionRowKind::rkThreeChoice:
    case TOptionRowKind::rkSixChoice:
    case TOptionRowKind::rkCodePage:
    case TOptionRowKind::rkLineBreak:
    case TOptionRowKind::rkDateTimeLabeled:
    case TOptionRowKind::rkFolder:
      return TOptionCaptionKind::ckLabel;
    default:
      return TOptionCaptionKind::ckNone;
  }
}

// A row's gap goes above its caption when it has one, else above the control; plain number
// and mode boxes and the list buttons never get one.
constexpr bool GapAppliesToControl(TOptionRowKind kind) {
  return OptionCaptionKind(kind) == TOptionCaptionKind::ckNone && kind != TOptionRowKind::rkNumber &&
         kind != TOptionRowKind::rkMode && kind != TOptionRowKind::rkListButtons;
}

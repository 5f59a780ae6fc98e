#pragma once
// The registry's records: option groups (one page of the options window, one section of the
// settings file) and option items (one row of a group page). A value is always the pair
// (Text, Value); the kind says which control shows it and how a change is read back.
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "text/text_types.h"

class TFileListView;

// Stored in the registry by number; the even kind of each pair from 14 to 23 has its
// caption to the right of the control, the odd one above it.
enum TOptionItemKind : int32_t {
  okHeading = 0,
  okText = 1,
  okCheckBox = 2,
  okRadioButton = 3,
  okEdit = 4,
  okEditCaptionRight = 5,
  okEditCaptionAbove = 6,
  okCombo = 7,
  okComboCaptionRight = 8,
  okComboCaptionAbove = 9,
  okTextButton = 10,
  okEventButton = 11,
  okChoiceGroup = 12,
  okChoice = 13,
  okColorRight = 14,
  okColorAbove = 15,
  okFieldRight = 16,
  okFieldAbove = 17,
  okCodePageRight = 18,
  okCodePageAbove = 19,
  okThreeChoiceRight = 20,
  okThreeChoiceAbove = 21,
  okThreeValueRight = 22,
  okThreeValueAbove = 23,
  okResetButton = 24,
  okColumnsButton = 25,
  okCharFlag = 26,
};

struct TOptionGroup {
  int32_t PageSlot = 0;   // the page's tab caption
  int32_t TitleSlot = 0;  // the group's entry in the options menu
  // The options menu puts a separator after the group's entry.
  bool Flag = false;
  std::string SectionName;
};

struct TOptionItem {
  int32_t Group = 0;
  int32_t Index = 0;  // its position in the registry
  // A choice: the text stored in its choice group when it is chosen.
  std::string ChoiceText;
  int32_t Parent = -1;  // a choice: its choice group
  bool Persist = false;
  int32_t CaptionSlot = 0;
  int32_t PromptSlot = 0;  // a text button's dialog prompt; 0 none
  TOptionItemKind Kind = okText;
  int32_t Linked = -1;  // a character flag: the item whose text it edits
  TFileListView* Target = nullptr;  // a columns button: the list it acts on
  int32_t Indent = 0;
  int32_t Width = 0;  // -1: as wide as the page, growing with the window
  std::string Key;
  int32_t Value = 0;
  int32_t DefaultValue = 0;
  std::string Text;
  std::string DefaultText;
  bool SameRow = false;
  // Only while the options window exists.
  QPointer<QWidget> Control;
  QPointer<QWidget> CaptionControl;
  TIntegerArray Choices;  // a choice group: its choices
  TStringArray ListItems;  // drop-down kinds: the list's entries
};

#pragma once
// An options panel model that records what it asks its widgets to show, the events it
// raises, the main window's two sections built into it, and a section of every row kind.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/options_panel/options_panel_model.h"
#include "text/encoding/code_page_names.h"

class TRecordingPanel : public TOptionsPanelModel {
 public:
  struct TShownValue {
    int32_t Row;
    int32_t IntValue;
    std::string TextValue;
    bool Loading;
  };

  std::vector<TShownValue> ShownValues;
  std::vector<int32_t> RetextedRows;
  std::vector<int32_t> CaptionedSections;
  int Builds = 0;
  // Runs inside ShowRowValue, to make a control's setter fail.
  std::function<void(int32_t row)> OnShowRowValue;

  void ClearRecords() {
    ShownValues.clear();
    RetextedRows.clear();
    CaptionedSections.clear();
  }

 protected:
  void BuildRowControls() override { ++Builds; }
  void ShowRowValue(int32_t row) override {
    ShownValues.push_back({row, GetRowInt(row, -999), FindRow(row)->TextValue, Loading()});
    if (OnShowRowValue) OnShowRowValue(row);
  }
  void ShowRowTexts(int32_t row) override { RetextedRows.push_back(row); }
  void ShowSectionCaption(int32_t section) override { CaptionedSections.push_back(section); }
};

struct TRowChange {
  int32_t Row;
  std::string Text;
  int32_t Value;
  double DateValue;
  bool operator==(const TRowChange&) const = default;
};

struct TSectionCheck {
  int32_t Section;
  bool Checked;
  bool operator==(const TSectionCheck&) const = default;
};

// Every event the panel raises, in order.
struct TPanelEvents {
  std::vector<TRowChange> RowChanges;
  std::vector<TSectionCheck> SectionChecks;
  std::vector<int32_t> ButtonClicks;

  explicit TPanelEvents(TOptionsPanelModel& panel) {
    panel.OnRowChange = [this, &panel](TOptionsPanelModel* sender, int32_t row, const std::string& text,
                                       int32_t value, double date_value) {
      EXPECT_EQ(sender, &panel);
      RowChanges.push_back({row, text, value, date_value});
    };
    panel.OnSectionCheck = [this, &panel](TOptionsPanelModel* sender, int32_t section, bool checked) {
      EXPECT_EQ(sender, &panel);
      SectionChecks.push_back({section, checked});
    };
    panel.OnRowButtonClick = [this](TOptionsPanelModel*, int32_t row) { ButtonClicks.push_back(row); };
  }

  bool Empty() const { return RowChanges.empty() && SectionChecks.empty() && ButtonClicks.empty(); }
};

// The main window's line-break and encoding sections, as it adds them.
namespace window_rows {

inline constexpr const char* kLineBreakSection = "LineBreaks";
inline constexpr const char* kEncodingSection = "Encoding";
inline constexpr const char* kInputKey = "Input";
inline constexpr const char* kOutputKey = "Output";
inline constexpr const char* kBomKey = "Bom";
inline constexpr const char* kWithBom = "WithBom";
inline constexpr const char* kWithoutBom = "WithoutBom";
// Also reads back as keep-as-input for the line-break rows.
inline const std::string kAsInput = CodePageName(cpSameAsInput, false);

inline void Add(TOptionsPanelModel& panel) {
  panel.AddSectionFromSlot(102, kLineBreakSection, 0, false, false, 0, 0, 0, false, false, false);
  panel.AddLineBreakRow(0, kInputKey, 2, true, false, true, true, 167, 1, false);
  panel.AddLineBreakRow(0, kOutputKey, 3, false, true, true, true, 158, 2, true);
  panel.AddVariantRow(0, 2, true);
  panel.AddSectionFromSlot(242, kEncodingSection, 1, false, false, 0, 0, 0, false, false, false);
  panel.AddCodePageRow(1, kInputKey, 2, true, false, 167, 4, false);
  panel.AddCodePageRow(1, kOutputKey, 3, false, true, 158, 5, true);
  panel.AddKeyedChoiceRow(1, kBomKey, 3, kAsInput, 257, 6, false, true);
  panel.AddRowItem(6, 3, kAsInput, 94);
  panel.AddRowItem(6, 1, kWithBom, 147);
  panel.AddRowItem(6, 2, kWithoutBom, 148);
  panel.AddVariantRow(1, 3, true);
}

// What the job gets: the five values, with a switched-off section standing for detect and keep.
inline std::vector<int32_t> JobValues(const TOptionsPanelModel& panel) {
  const bool breaks = panel.IsSectionChecked(0);
  const bool encodings = panel.IsSectionChecked(1);
  return {breaks ? panel.GetRowInt(1, 2) : 2, breaks ? panel.GetRowInt(2, 3) : 3,
          encodings ? panel.GetRowInt(4, 2) : 2, encodings ? panel.GetRowInt(5, 3) : 3,
          encodings ? panel.GetRowInt(6, 3) : 3};
}

}  // namespace window_rows

// One row of every kind in one section, row id = kind, with the children, targets, items
// and defaults the composite and choice kinds need.
inline void AddEveryKind(TOptionsPanelModel& panel) {
  using K = TOptionRowKind;
  struct Default {
    K kind;
    int32_t value;
    std::string text;
  };
  panel.AddSectionFromSlot(102, "All", 0, true, true, 0, 0, 0, false, false, false);
  for (int32_t kind = 0; kind < kOptionRowKindCount; ++kind) {
    panel.AddRow(static_cast<K>(kind), 0, 19, "Caption", true, "Kind" + std::to_string(kind), kind, 0, "",
                 kind % 2 == 0);
  }
  for (const Default& d : {Default{K::rkThreeChoice, 0, "on"}, {K::rkSixChoice, 0, "none"},
                           {K::rkLineBreak, lbCRLF, "CRLF"}, {K::rkModeLabeled, 0, "txt"},
                           {K::rkDateTime, 0, "20240101"}, {K::rkDateTimeLabeled, 0, "20240101"},
                           {K::rkKeyed, 1, "one"}, {K::rkKeyedLabeled, 1, "one"}}) {
    TOptionRow& row = *panel.FindRow(static_cast<int32_t>(d.kind));
    row.IntDefault = row.IntValue = d.value;
    row.TextDefault = row.TextValue = d.text;
  }
  for (K keyed : {K::rkKeyed, K::rkKeyedLabeled}) panel.AddItem(static_cast<int32_t>(keyed), 1, "one", 147);
  panel.FindRow(20)->ModeIndex = 5;
  panel.FindRow(21)->ModeIndex = 1;
  for (int32_t composite : {13, 29, 32, 33}) panel.FindRow(composite)->Children = {14, 11};
  panel.FindRow(14)->TargetRow = 13;
  panel.FindRow(14)->ChoiceValue = 0;
  panel.FindRow(4)->DefaultTextSlot = 20;
}

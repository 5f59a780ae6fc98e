#pragma once
// The options panel without its widgets: sections and typed rows with their values, what a
// user's change does, switching and expanding sections, group captions with their counts,
// settings, reset and re-captioning. The panel widget derives from it, builds the controls
// and mirrors the records through the Show hooks; every decision is made here, so that it is
// tested without a control.
//
// Values live in the rows and are only pushed into controls. Each push first gives every row
// a value its control can show (a row whose stored value it cannot show takes its defaults),
// so that what the user sees is what a conversion gets.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/options_panel/option_item_order.h"
#include "controls/options_panel/option_row.h"
#include "text/settings/ini_store.h"
#include "text/text_types.h"

class TOptionsPanelModel;

// A row's value changed through its control; `row` is the row that took it (the target of a
// choice). date_value is the date-time of date-time rows, else 0.
using TOptionRowChangeEvent = std::function<void(TOptionsPanelModel* sender, int32_t row, const std::string& text,
                                                 int32_t value, double date_value)>;
// The user (or SetSectionChecked) switched a check-box section.
using TOptionSectionCheckEvent = std::function<void(TOptionsPanelModel* sender, int32_t section, bool checked)>;
using TOptionRowEvent = std::function<void(TOptionsPanelModel* sender, int32_t row)>;
using TOptionStringFunc = std::function<std::string(int32_t slot)>;

class TOptionsPanelModel {
 public:
  // Change handling stays off while one lives, and comes back as it was, also when what runs
  // under it throws.
  class TLoadingGuard {
   public:
    explicit TLoadingGuard(TOptionsPanelModel& model) : model_(model), was_loading_(model.loading_) {
      model.loading_ = true;
    }
    ~TLoadingGuard() { model_.loading_ = was_loading_; }
    TLoadingGuard(const TLoadingGuard&) = delete;
    TLoadingGuard& operator=(const TLoadingGuard&) = delete;

   private:
    TOptionsPanelModel& model_;
    bool was_loading_;
  };

  TOptionsPanelModel() = default;
  virtual ~TOptionsPanelModel() = default;
  TOptionsPanelModel(const TOptionsPanelModel&) = delete;
  TOptionsPanelModel& operator=(const TOptionsPanelModel&) = delete;

  // Expanded state of a new section added with expand mode 0.
  bool DefaultExpanded = false;
  // Header kind of a new section added with header kind 0.
  int32_t DefaultHeaderKind = kOptionHeaderCheckBox;
  // OnRowChange only for rows of checked sections and of sections that notify when unchecked.
  bool NotifyCheckedOnly = true;
  // Switching a check-box section on expands it, switching it off collapses it.
  bool ExpandOnCheck = true;
  TOptionRowChangeEvent OnRowChange;
  TOptionSectionCheckEvent OnSectionCheck;
  TOptionRowEvent OnRowButtonClick;
  // Turns a slot into a text for the list buttons' field captions.
  TOptionStringFunc StringCallback;
  std::vector<TOptionListFieldType> ListFieldTypes;

  bool Built() const { return built_; }
  bool Loading() const { return loading_; }
  int32_t CurrentGroup() const { return current_group_; }
  int32_t LanguageId() const { return language_id_; }
  const std::string& GlyphText() const { return glyph_text_; }
  bool ShowCheckedCount() const { return show_checked_count_; }

  // Definition. Each returns the index of what it added. A section index other than -1 that is
  // not the next one, a row id already in use (or below -1), a row naming no section, and an
  // expand mode other than 0 to 2 raise std::invalid_argument and leave the tables as they were.
  int32_t AddSection(const std::string& caption, const std::string& key, int32_t index, bool default_checked,
                     bool default_expanded, int32_t header_kind, int32_t style, int32_t expand_mode, bool bold_caption,
                     bool top_gap, bool notify_when_unchecked);
  // The caption is the slot's text, and follows the language.
  int32_t AddSectionFromSlot(uint16_t slot, const std::string& key, int32_t index, bool default_checked,
                             bool default_expanded, int32_t header_kind, int32_t style, int32_t expand_mode,
                             bool bold_caption, bool top_gap, bool notify_when_unchecked);
  // Index -1 appends; a larger id than the table holds leaves the ids between free.
  int32_t AddRow(TOptionRowKind kind, int32_t section, int32_t caption_slot, const std::string& caption,
                 bool persisted, const std::string& key, int32_t index, int32_t int_default,
                 const std::string& text_default, bool gap_before);
  int32_t AddNoteRow(int32_t section, int32_t caption_slot, bool gap_before);
  // A note showing the language extension's text number `value`.
  int32_t AddVariantRow(int32_t section, int64_t value, bool gap_before);
  int32_t AddKeyedRow(int32_t section, const std::string& key, int32_t int_default, const std::string& text_default,
                      bool labeled, const std::string& caption, int32_t caption_slot, int32_t index, bool editable,
                      bool gap_before);
  int32_t AddKeyedLabeledRow(int32_t section, const std::string& key, int32_t int_default,
                             const std::string& text_default, int32_t caption_slot, int32_t index, bool editable,
                             bool gap_before);
  int32_t AddKeyedChoiceRow(int32_t section, const std::string& key, int32_t int_default,
                            const std::string& text_default, uint16_t caption_slot, int32_t index, bool editable,
                            bool gap_before);
  // Appends an item (a keyed row's value, key and caption slot); returns its index.
  int32_t AddItem(int32_t row, int32_t value, const std::string& caption, int32_t slot);
  int32_t AddRowItem(int32_t row, int32_t value, const std::string& caption, uint16_t slot);
  int32_t AddCodePageRow(int32_t section, const std::string& key, int32_t default_code_page, bool offer_detect,
                         bool offer_same_as_input, int32_t caption_slot, int32_t index, bool gap_before);
  int32_t AddLineBreakRow(int32_t section, const std::string& key, int32_t default_kind, bool show_detect,
                          bool show_keep, bool show_kind4, bool extended, int32_t caption_slot, int32_t index,
                          bool gap_before);
  // Builds the controls once (BuildRowControls), then pushes every value into them.
  void CreateRowControls();

  int32_t SectionCount() const { return static_cast<int32_t>(sections_.size()); }
  int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
  const std::vector<TOptionSection>& Sections() const { return sections_; }
  const std::vector<TOptionRow>& Rows() const { return rows_; }
  // Null for an index outside the table and for a free row slot.
  const TOptionSection* FindSection(int32_t section) const;
  const TOptionRow* FindRow(int32_t row) const;
  // For the fields no adder sets: choices, targets and children.
  TOptionRow* FindRow(int32_t row);

  // Values. A free or missing row gives `default_value`; setting one gives false.
  int32_t GetRowInt(int32_t row, int32_t default_value) const;
  // Mode 1 takes the value and derives the text, mode 2 takes the text and derives the value,
  // any other mode stores both. With `push`, every value is pushed afterwards (also on false).
  bool SetRowValue(int32_t row, const std::string& text, int32_t value, bool push, int32_t mode);
  bool SetRowValueFromText(int32_t row, const std::string& text, bool push = true);
  // Once built: under Loading, every row takes a value its control shows, then ShowRowValue
  // runs for every row; then the group captions are brought up to date.
  void PushValuesToControls();
  // Whether the row's control can show the row's value (for a choice group: one of its
  // choices has it; for an item list: its order names each of its items once).
  bool RowShowsValue(int32_t row) const;

  // Sections. Indexes outside the table are ignored (and are not checked).
  void SetSectionChecked(int32_t section, bool value);
  bool IsSectionChecked(int32_t section) const;
  int32_t CountCheckedSections() const;
  void SetSectionExpanded(int32_t section, bool value);
  void ToggleSectionExpanded(int32_t section);
  void SetSectionVisible(int32_t section, bool value);
  void SetGlyphText(const std::string& text);
  void SetShowCheckedCount(bool value);
  // Once built and not loading: each group's header shows its caption and, when on, the
  // number of its checked check-box sections.
  void UpdateGroupCaptions();

  // One settings section per section with a key: its checked flag (not for label headers),
  // its expanded flag and one key per persisted row with a key.
  void SaveToIni(TIniStore& store) const;
  // Under Loading (so nothing is reported); a row whose key is absent keeps its text and is not
  // marked changed. Ends with a push.
  void LoadFromIni(const TIniStore& store);
  // Every section and row back to its defaults, under Loading; ends with a push.
  void ResetAll();
  // As ResetAll, with the translated default texts of edits and memos taken first.
  void ResetToDefaults();
  // Re-reads every slot-given caption, the glyph text and the untouched translated defaults;
  // ShowRowTexts runs for every row. No value changes otherwise and nothing is reported.
  void ApplyLanguage(int32_t language_id);

  // Item lists (and choice groups): the stored order read back and written, by the row's
  // children and their ChoiceTexts.
  TIntegerArray ParseItemOrder(int32_t row, std::string_view text) const;
  std::string JoinItemOrder(int32_t row) const;
  // The ChoiceValue of the row's first child whose ChoiceText is `text`.
  int32_t ChoiceValueFromText(int32_t row, std::string_view text, int32_t default_value) const;

  // What the widgets call on a user's action only. `input` is what the row's control holds;
  // none when it holds nothing to take (a radio button that became unchecked). For edits and
  // memos only the text counts, for check boxes and radio buttons only the value.
  void ControlChanged(int32_t row, const std::optional<TOptionRowInput>& input);
  void ItemListChanged(int32_t row, const TIntegerArray& order);
  void HeaderClick(int32_t section);
  void HeaderCheckClick(int32_t section, bool checked);
  void ExpanderClick(int32_t section, bool expanded);
  void GlyphLabelClick(int32_t section);
  void RowButtonClick(int32_t row);

 protected:
  // The widget layer's part. SectionAdded builds a section's frame (its ParentGroup says
  // where); BuildRowControls every row's control. The Show hooks mirror one record into its
  // controls without reporting anything; ShowRowValue may come for a row without a control.
  virtual void SectionAdded(int32_t /*section*/) {}
  virtual void BuildRowControls() {}
  virtual void ShowRowValue(int32_t /*row*/) {}
  // A language pass: captions, item texts, composite controls (see option_row_rules.h).
  virtual void ShowRowTexts(int32_t /*row*/) {}
  virtual void ShowSectionCaption(int32_t /*section*/) {}
  virtual void ShowSectionChecked(int32_t /*section*/) {}
  virtual void ShowSectionExpanded(int32_t /*section*/) {}
  virtual void ShowSectionVisible(int32_t /*section*/) {}
  virtual void ShowGlyphText() {}
  virtual void BeforeReset() {}

 private:
  TOptionSection* MutableSection(int32_t section);
  int32_t ReserveSection(int32_t index) const;
  int32_t ReserveRow(int32_t index);
  TOptionRow& RowAt(int32_t row) { return rows_[static_cast<size_t>(row)]; }
  std::vector<TOrderItem> OrderItems(const TOptionRow& row) const;
  void ReadStoredText(int32_t row);
  void TakeShownValue(int32_t row);
  void CheckChoiceOfGroup(const TOptionRow& group);
  bool ReportsChangesOf(int32_t section) const;
  int32_t CheckedSectionsOfGroup(int32_t group) const;
  void RefreshShownCaption(int32_t section);

  std::vector<TOptionSection> sections_;
  std::vector<TOptionRow> rows_;
  bool built_ = false;
  bool loading_ = false;
  bool show_checked_count_ = true;
  int32_t current_group_ = -1;
  int32_t language_id_ = 0;
  std::string glyph_text_ = "Details";  // until the first language pass
};

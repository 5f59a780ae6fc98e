#pragma once
// The window's five conversion choices until the options panel replaces them: the
// line-break section (input and output line break) and the encoding section (input and
// output encoding, byte-order mark), each switched on or off by its check box. It offers
// the options panel's reading calls and events, so the window and the run need no change
// when the panel takes its place.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;

// The rows the window reads, by the options panel's row ids.
constexpr int32_t kRowInputLineBreak = 1;
constexpr int32_t kRowOutputLineBreak = 2;
constexpr int32_t kRowInputCodePage = 4;
constexpr int32_t kRowOutputCodePage = 5;
constexpr int32_t kRowBomMode = 6;
constexpr int32_t kLineBreakSection = 0;
constexpr int32_t kEncodingSection = 1;

class TChoicesPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TChoicesPanel(QWidget* parent = nullptr);

  // A row's value picked by the user (text: the value as settings store it). Only rows of a
  // switched-on section report; a switched-off section's rows keep their value silently.
  std::function<void(TChoicesPanel* sender, int32_t row, const std::string& text, int32_t value, double date_value)>
      OnRowChange;
  // The user switched a section on or off.
  std::function<void(TChoicesPanel* sender, int32_t section, bool checked)> OnSectionCheck;

  bool IsSectionChecked(int32_t section) const;
  int32_t CountCheckedSections() const;
  void SetSectionChecked(int32_t section, bool checked);
  // The row's value, or `default_value` for a row the panel does not have.
  int32_t GetRowInt(int32_t row, int32_t default_value) const;
  // Selects the row's entry for `value` without an event; false when there is none.
  bool SetRowValue(int32_t row, int32_t value);
  void ApplyLanguage();

  // The section boxes and the rows' combo boxes, as a user reaches them.
  QGroupBox* SectionBox(int32_t section) const;
  QComboBox* RowBox(int32_t row) const;

 private:
  enum class TChoiceKind { LineBreak, CodePage, BomMode };
  struct TChoiceRow {
    TChoiceKind kind;
    int32_t row;
    int32_t section;
    int caption_slot;
    QLabel* label;
    QComboBox* box;
    std::vector<int32_t> values;
  };

  void AddRow(TChoiceKind kind, int32_t row, int32_t section, int caption_slot, std::vector<int32_t> values,
              int32_t default_value);
  void FillEntries(TChoiceRow& row);
  void RowPicked(const TChoiceRow& row);
  const TChoiceRow* FindRow(int32_t row) const;

  std::vector<QGroupBox*> sections_;
  std::vector<TChoiceRow> rows_;
};

#pragma once
// A pick-only list of the line-break kinds the engine offers, optionally headed by detection,
// keep as input and the other break. The entry texts come from an exchangeable name function
// (the engine's names by default).
#include <string>

#include "controls/choices/selector_combo_box.h"
#include "controls/choices/selector_names.h"
#include "text/text_types.h"

class TLineBreakComboBox : public TSelectorComboBox {
  Q_OBJECT

 public:
  explicit TLineBreakComboBox(QWidget* parent = nullptr);

  // After a user's pick, before OnChange.
  TValueChangeEvent OnValueChange;
  // Used from the next rebuild or refresh on.
  TLineBreakNameFunction NameFunction;

  TLineBreakKind Value() const { return value_; }
  const TIntegerArray& ItemKinds() const { return EntryValues(); }
  bool Extended() const { return extended_; }
  bool ShowDetect() const { return show_detect_; }
  bool ShowKeep() const { return show_keep_; }
  bool ShowKind4() const { return show_kind4_; }
  // Each rebuilds the list when the flag changes.
  void SetExtended(bool extended);
  void SetShowDetect(bool show);
  void SetShowKeep(bool show);
  void SetShowKind4(bool show);

  // Selects the first entry of the kind; a kind with no entry changes nothing.
  void SetValue(TLineBreakKind kind);
  // The engine's alternative name, which settings files keep.
  std::string GetValueText() const;
  // The engine's short name.
  std::string GetDisplayText() const;
  // Takes the kind of a name without showing it (the next rebuild does); a name the engine
  // does not know changes nothing.
  void SetValueText(const std::string& text);

  // Only the engine's kinds are selected here: the entries before them wait for SetValue or
  // Refresh.
  void Rebuild() override;

 protected:
  void Change() override;

 private:
  void AddKind(TLineBreakKind kind);

  TLineBreakKind value_ = lbCRLF;
  bool extended_ = true;
  bool show_detect_ = false;
  bool show_keep_ = false;
  bool show_kind4_ = false;
};

#pragma once
// A box that shows one of several fixed lists chosen by its mode: output extensions with a
// description (pick-only), or short extensions that also take typed text (editable). Its
// value is the part of the entry before the value end marker. Users hook OnChange.
#include <cstdint>
#include <string>

#include "controls/choices/choice_combo_box.h"

class TModeComboBox : public TChoiceComboBox {
  Q_OBJECT

 public:
  explicit TModeComboBox(QWidget* parent = nullptr);

  int32_t Mode() const { return mode_; }
  // Rebuilds only when the mode differs.
  void SetMode(int32_t mode);
  // For 0..6 always rebuilds; any other value is ignored.
  void SetModeIndex(int32_t mode);

  // Selects the entry the text names (see ModeItemMatches); in the editable modes a text that
  // names none becomes the typed text, in the others it changes nothing.
  void SetValueText(const std::string& text);
  std::string GetValueText() const;
  // Replaces old_text in every entry and in the shown text, keeping the selection.
  void ReplaceInItems(const std::string& old_text, const std::string& new_text);
  // The entries in the language's words; the value stays what it was.
  void ApplyLanguage(int language_id);

 private:
  void Rebuild();

  int32_t mode_ = 0;
};

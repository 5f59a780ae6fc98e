#pragma once
// An editable box whose text and items may hold placeholder tokens and decimal numbers,
// spelled in the form of its mode (a UI language). Switching the mode rewrites the text
// and every item into the new mode's spellings; the canonical text is the same in every
// mode. The rewrites are in normalizing_tokens.h.
#include <cstdint>
#include <functional>
#include <string>

#include "controls/choices/choice_combo_box.h"
#include "controls/choices/normalizing_tokens.h"

class TNormalizingComboBox : public TChoiceComboBox {
  Q_OBJECT

 public:
  explicit TNormalizingComboBox(QWidget* parent = nullptr);

  // After a user's pick or edit, before OnChange: the box, its text and the canonical text.
  std::function<void(TNormalizingComboBox* sender, const std::string& text, const std::string& canonical_text)>
      OnNormalizedChange;

  // Which token families the rewrites handle; set before the first SetMode.
  TNormalizingRules Rules;

  int32_t Mode() const { return mode_; }
  // Stores the mode and rewrites the text and every item into its spellings, without an event.
  void SetMode(int32_t mode);
  std::string GetCanonicalText() const;

  using TChoiceComboBox::AddItemText;

 protected:
  void Change() override;

 private:
  std::string Normalized(const std::string& text) const;

  int32_t mode_ = 0;
};

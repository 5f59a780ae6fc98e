#pragma once
// A pick-only list of the code pages the engine converts, optionally headed by detection and
// same as input. The entry texts come from an exchangeable name function (the engine's names
// by default).
#include <functional>
#include <string>

#include "controls/choices/selector_combo_box.h"
#include "controls/choices/selector_names.h"
#include "text/text_types.h"

class TCodePageComboBox : public TSelectorComboBox {
  Q_OBJECT

 public:
  explicit TCodePageComboBox(QWidget* parent = nullptr);

  // After a user's pick, before OnChange.
  std::function<void(TCodePageComboBox* sender, TCodePageId code_page)> OnCodePageChange;
  // Used from the next rebuild or refresh on.
  TCodePageNameFunction NameFunction;

  TCodePageId CodePage() const { return code_page_; }
  const TIntegerArray& CodePages() const { return EntryValues(); }
  bool ShowDetect() const { return show_detect_; }
  bool ShowSameAsInput() const { return show_same_as_input_; }
  // Each rebuilds the list when the flag changes.
  void SetShowDetect(bool show);
  void SetShowSameAsInput(bool show);

  // Selects the first entry of a code page other than the current one; a code page with no
  // entry changes nothing.
  void SelectCodePage(TCodePageId code_page);
  // The engine's alternative name, which settings files keep.
  std::string GetValueText() const;
  // A name the engine does not know selects its fallback, UTF-8.
  void SetValueText(const std::string& text);
  void SelectCodePageName(const std::string& name);
  // The engine's short name.
  std::string GetCodePageName() const;

  // Detection and same as input are never selected here: SelectCodePage or Refresh shows them.
  void Rebuild() override;

 protected:
  void Change() override;

 private:
  void AddCodePage(TCodePageId code_page);

  TCodePageId code_page_ = cpUtf8;
  bool show_detect_ = false;
  bool show_same_as_input_ = false;
};

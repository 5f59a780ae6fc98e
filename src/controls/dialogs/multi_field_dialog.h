#pragma once
// A modal form of labelled fields stacked above a Cancel and an OK button: single-line
// edits, memos and check boxes, for editing one row of a list. The form is built by the
// first Execute and shown again by later ones; it belongs to the dialog and goes with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

enum TMultiFieldKind : int { mfEdit = 0, mfMemo = 1, mfCheckBox = 2 };

// A check box field shows checked for the first text and gives one of the two back.
inline constexpr std::string_view kFieldChecked = "1";
inline constexpr std::string_view kFieldUnchecked = "0";

struct TMultiFieldDialogField {
  int Kind = mfEdit;  // a kind of no TMultiFieldKind shows nothing and keeps its value
  std::string Caption;
  std::string Value;
};

class TMultiFieldForm;

class TMultiFieldDialog {
 public:
  TMultiFieldDialog();
  ~TMultiFieldDialog();
  TMultiFieldDialog(const TMultiFieldDialog&) = delete;
  TMultiFieldDialog& operator=(const TMultiFieldDialog&) = delete;

  std::string Caption;

  // Appends a field and gives its index.
  int AddField(int kind, const std::string& caption, const std::string& value);
  const std::vector<TMultiFieldDialogField>& Fields() const { return fields_; }

  // Shows the fields' values modally. True when OK closed the form; then the fields hold
  // what the user left. Cancel, Esc and the window's close keep them as they were.
  bool Execute();

 private:
  std::vector<TMultiFieldDialogField> fields_;
  std::unique_ptr<TMultiFieldForm> form_;
};

}  // namespace dialogs

#pragma once
// Where and under which names results go: the write-into-source choice, three template
// combo boxes (folder, name, extension) and the open-output and delete-source options.
// Its choices are a value (Naming) that names each row's target; it keeps its texts in the
// base forms of the templates; combo boxes show display forms (DisplayText).
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "filelist/naming/output_naming.h"
#include "platform/date_format.h"

class QComboBox;
class QLabel;
class QToolButton;
class TIniStore;
class TWrapCheckBox;
class TWrapRadioButton;

class TOutputPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TOutputPanel(QWidget* parent = nullptr);
  ~TOutputPanel() override;

  // The choices as a value, which names every target (output_naming.h).
  TOutputNaming Naming() const;
  // The target of `input` for the file FileIndex of FileCount. False when naming fails
  // or, with create_folder_now, when a missing folder could not be made.
  bool GetOutputFileName(const std::string& input, std::string& output, bool create_folder_now) const;

  const std::string& OutputFolder() const { return output_folder_; }
  const std::string& NameTemplate() const { return name_template_; }
  const std::string& Extension() const { return extension_; }
  bool WriteToSource() const { return write_to_source_; }
  bool DeleteSource() const { return delete_source_; }
  bool OpenOutput() const { return open_output_; }
  bool OfferWriteToSource() const { return offer_write_to_source_; }
  bool OfferDeleteSource() const { return offer_delete_source_; }
  bool OfferOpenOutput() const { return offer_open_output_; }
  bool ExtensionEditable() const { return extension_editable_; }
  int32_t Mode() const { return mode_; }

  // Setters take display or base forms and raise no OnChange.
  void SetOutputFolder(std::string_view text);
  void SetNameTemplate(std::string_view text);
  void SetExtension(std::string_view text);
  void SetWriteToSource(bool value);
  void SetDeleteSource(bool value);
  void SetOpenOutput(bool value);
  // Folder, name and extension of a path, or name and extension; false when it has none.
  bool SetFromPath(std::string_view path);

  void SetFolderCaption(std::string_view text);
  void SetNameCaption(std::string_view text);
  void SetExtensionCaption(std::string_view text);
  void SetOfferWriteToSource(bool value);
  void SetOfferDeleteSource(bool value);
  void SetOfferOpenOutput(bool value);
  void SetExtensionEditable(bool value);
  // Refills the combo boxes with the presets of mode 1 to 8; other values change nothing.
  void FillCombos(int32_t mode);

  void SaveSettings(TIniStore& ini, std::string_view section) const;
  virtual void LoadSettings(const TIniStore& ini, std::string_view section);
  // The offered options back to their defaults; the texts stay.
  virtual void ResetToDefaults();

  int32_t FileCount = 1;
  int32_t FileIndex = 1;
  bool CreateFolder = true;
  std::function<TDateTime()> Clock = Now;
  std::function<void(TOutputPanel* sender)> OnChange;

 protected:
  // How a base text is shown in the combo boxes.
  virtual std::string DisplayText(std::string_view base_text) const;
  // Shows every entry and the three texts again in their display forms.
  void RedisplayComboTexts();
  void AlignCaptions();
  void UpdateSpacing();
  void RaiseChange();

  QToolButton* BrowseButton() const { return browse_button_; }
  TWrapRadioButton* WriteToSourceChoice() const { return write_source_choice_; }
  TWrapRadioButton* WriteElsewhereChoice() const { return write_elsewhere_choice_; }
  TWrapCheckBox* OpenOutputBox() const { return open_output_box_; }
  TWrapCheckBox* DeleteSourceBox() const { return delete_source_box_; }

 private:
  // One item of the stack with the spacing it wants above and below.
  struct TStackedItem {
    QWidget* row;
    int top;
    int bottom;
  };

  void BuildControls();
  QWidget* AddRow(const char* name, QLabel*& label, QComboBox*& combo, std::string_view caption,
                  std::string_view text);
  // The change handlers of the combo boxes, for picked and typed texts.
  void ConnectTyping(QComboBox* combo, void (TOutputPanel::*take)(const QString&));
  void TakeFolderText(const QString& text);
  void TakeNameText(const QString& text);
  void TakeExtensionText(const QString& text);
  void ShowText(QComboBox* combo, const std::string& base_text);
  void SetText(std::string& field, QComboBox* combo, std::string_view text);
  void SetCaption(std::string& field, QLabel* label, std::string_view text);
  // New entries (base forms), then the entry `selected` (or none) is shown.
  void Refill(QComboBox* combo, const std::vector<std::string>& entries, int selected);
  // The field takes the selected entry; without one the combo box shows the field.
  void TakeSelection(QComboBox* combo, std::string& field, std::string (*value_of)(std::string_view));
  void ApplyStackMargins();
  void TakeUserValue(std::string& field, std::string value);
  void TakeUserChoice(bool& field, bool value);

  std::string folder_caption_;
  std::string extension_caption_;
  std::string name_caption_;
  bool delete_source_ = false;
  bool open_output_ = false;
  bool write_to_source_ = false;
  bool default_delete_source_ = false;
  bool default_open_output_ = false;
  bool default_write_to_source_ = false;
  bool offer_write_to_source_ = true;
  bool offer_delete_source_ = true;
  bool offer_open_output_ = true;
  bool extension_editable_ = true;
  std::string output_folder_;
  std::string extension_;
  std::string name_template_;
  int32_t mode_ = 0;
  int caption_indent_ = 0;

  TWrapRadioButton* write_source_choice_ = nullptr;
  TWrapRadioButton* write_elsewhere_choice_ = nullptr;
  QLabel* folder_label_ = nullptr;
  QComboBox* folder_combo_ = nullptr;
  QToolButton* browse_button_ = nullptr;
  QLabel* name_label_ = nullptr;
  QComboBox* name_combo_ = nullptr;
  QLabel* extension_label_ = nullptr;
  QComboBox* extension_combo_ = nullptr;
  TWrapCheckBox* open_output_box_ = nullptr;
  TWrapCheckBox* delete_source_box_ = nullptr;
  std::vector<TStackedItem> stack_;
};

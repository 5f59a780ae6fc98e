#pragma once
// The controls whose state the settings file keeps, each behind one interface, so that the
// options controller calls them alike: their texts, their rows, their settings and their
// layout. The type codes stay the controls' numbers in the registry.
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TIniStore;

enum TPersistedControlType : int32_t {
  pcOptionsPanel = 0,
  pcFileList = 1,
  pcOutputPanel = 2,
  pcCheckBox = 3,
  pcRadioButton = 4,
  pcTextCombo = 5,
  pcNormalizingCombo = 6,
  pcSplitPanel = 7,
  pcTypedList = 8,
};

class TPersistedControl {
 public:
  explicit TPersistedControl(TPersistedControlType type) : type_(type) {}
  virtual ~TPersistedControl() = default;

  TPersistedControlType Type() const { return type_; }
  // A typed list's rows are kept with their ids and with their check states when these are
  // set (both off on registration).
  bool WithIds = false;
  bool ExportChecks = false;
  virtual void ApplyLanguage(int32_t /*language_id*/) {}
  // The control's rows are made (an options panel's).
  virtual void BuildRows() {}
  // With the layout remembered, a control keeps its layout with its settings too (the
  // file list its column widths).
  virtual void Save(TIniStore& /*store*/, bool /*remember_layout*/) const {}
  virtual void Load(const TIniStore& /*store*/) {}
  // What is kept with the window's placement (a split panel's position).
  virtual void SaveLayout(TIniStore& /*store*/) const {}
  virtual void LoadLayout(const TIniStore& /*store*/) {}
  // Back to the state of a fresh start.
  virtual void Reset() {}
  // The two link texts of an options panel's markup notes.
  virtual void SetHelpLinks(const std::string& /*address*/, const std::string& /*link_text*/) {}

 private:
  TPersistedControlType type_;
};

// What a persisted control starts from and is reset to: a check box's or radio button's
// state (checked when 1), a text control's text.
struct TPersistedDefaults {
  int32_t State = 0;
  std::string Text;
};

// The entry for `control` registered as `type`; a control that is not of the type's class
// (or is gone by the time it is called) is left alone.
std::unique_ptr<TPersistedControl> MakePersistedControl(QWidget* control, TPersistedControlType type,
                                                        std::string_view section, std::string_view key,
                                                        const TPersistedDefaults& defaults = {});

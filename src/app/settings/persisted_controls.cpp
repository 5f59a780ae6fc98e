/*
 * Puts different widgets behind the one TPersistedControl interface, so that they can be
 * captioned, saved, loaded and reset without their types being known. MakePersistedControl picks
 * the adapter from the type tag and checks it against the widget's real class. Adapters for panels
 * and the file list pass the store on to the widget; the others read or write one value under
 * their section and key. A split panel takes part in the layout calls only, apart from ordinary
 * settings. Once its widget is deleted, an adapter's calls do nothing.
 */
#include "app/settings/persisted_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>

#include <string>

#include "controls/choices/normalizing_combo_box.h"
#include "controls/support/qt_text.h"
#include "controls/options_panel/options_panel.h"
#include "controls/widgets/split_panel.h"
#include "controls/widgets/typed_list_view.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "text/settings/ini_store.h"

namespace {

// A control that may be deleted before the registry: every call asks whether it is there.
template <typename TControl>
class TGuardedControl : public TPersistedControl {
 public:
  TGuardedControl(TPersistedControlType type, TControl* control) : TPersistedControl(type), control_(control) {}

 protected:
  TControl* Control() const { return control_.data(); }

 private:
  // Does not own the control. Qt clears the pointer when the widget is destroyed, so the result of
  // Control() must be tested before use.
  QPointer<TControl> control_;
};

class TPersistedOptionsPanel : public TGuardedControl<TOptionsPanel> {
 public:
  explicit TPersistedOptionsPanel(TOptionsPanel* panel) : TGuardedControl(pcOptionsPanel, panel) {}
  void ApplyLanguage(int32_t language_id) override {
    if (Control()) Control()->ApplyLanguage(language_id);
  }
  void BuildRows() override {
    if (Control()) Control()->CreateRowControls();
  }
  // The unnamed flag is remember_layout; the panel saves the same whether it is set or not.
  void Save(TIniStore& store, bool) const override {
    if (Control()) Control()->SaveToIni(store);
  }
  void Load(const TIniStore& store) override {
    if (Control()) Control()->LoadFromIni(store);
  }
  void Reset() override {
    if (Control()) Control()->ResetToDefaults();
  }
  void SetHelpLinks(const std::string& address, const std::string& link_text) override {
    if (!Control()) return;
    Control()->HelpAddress = address;
    Control()->HelpLinkText = link_text;
  }
};

// A control with a settings section of its own: the file list, the output panel.
template <typename TControl>
class TPersistedSectionControl : public TGuardedControl<TControl> {
 public:
  TPersistedSectionControl(TPersistedControlType type, TControl* control, std::string_view section)
      : TGuardedControl<TControl>(type, control), section_(section) {}
  void ApplyLanguage(int32_t language_id) override {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    TControl* control = this->Control();
    if (control == nullptr) return;
    // The wrapped classes differ in their signatures. The test is made at compile time for each
    // class, and the branch that does not fit is never instantiated, so a call the class lacks is
    // no error.
    if constexpr (requires { control->ApplyLanguage(language_id); }) {
      control->ApplyLanguage(language_id);
    } else {
      control->ApplyLanguage();
    }
  }
  void Save(TIniStore& store, bool remember_layout) const override {
    TControl* control = this->Control();
    if (control == nullptr) return;
    // A control whose SaveSettings takes no layout flag is saved without regard to
    // remember_layout.
    if constexpr (requires { control->SaveSettings(store, remember_layout, section_); }) {
      control->SaveSettings(store, remember_layout, section_);
    } else {
      control->SaveSettings(store, section_);
    }
  }
  void Load(const TIniStore& store) override {
    if (this->Control()) this->Control()->LoadSettings(store, section_);
  }
  void Reset() override {
    TControl* control = this->Control();
    if (control == nullptr) return;
    // Here the two classes differ in the name of the method, and the one that exists is called.
    if constexpr (requires { control->ResetSettings(); }) {
      control->ResetSettings();
    } else {
      control->ResetToDefaults();
    }
  }

 private:
  // A copy, because the constructor receives a view whose text may not outlive the call.
  std::string section_;
};

// Overrides the layout pair alone, so saving, loading or resetting the settings does not reach the
// splitter from here.
class TPersistedSplitPanel : public TGuardedControl<TSplitPanel> {
 public:
  TPersistedSplitPanel(TSplitPanel* split, std::string_view section, std::string_view key)
      : TGuardedControl(pcSplitPanel, split), section_(section), key_(key) {}
  void SaveLayout(TIniStore& store) const override {
    // A percentage of 0 or less is not written, so a value already in the store remains: 40 is
    // stored, 0 leaves the earlier entry.
    if (Control() && Control()->GetSplitPercent() > 0) store.WriteInteger(section_, key_, Control()->GetSplitPercent());
  }
  void LoadLayout(const TIniStore& store) override {
    // -1 stands for a missing entry and leaves the splitter where it is. Other numbers are handed
    // on as they are, without a range check here.
    const int32_t percent = store.ReadInteger(section_, key_, -1);
    if (Control() && percent != -1) Control()->SetSplitPercent(percent);
  }

 private:
  std::string section_;
  std::string key_;
};

// Its rows as a table under one key; a key the file lacks keeps the rows as they are.
class TPersistedTypedList : public TGuardedControl<TTypedListView> {
 public:
  TPersistedTypedList(TTypedListView* list, std::string_view section, std::string_view key)
      : TGuardedControl(pcTypedList, list), section_(section), key_(key) {}
  void Save(TIniStore& store, bool) const override {
    // Load passes the same two flags. They must not change between the two calls, or the columns
    // read would not match those written.
    if (Control()) store.WriteStringMatrix(section_, key_, Control()->ExportRows(WithIds, ExportChecks));
  }
  void Load(const TIniStore& store) override {
    TStringRows rows;
    // The rows are imported only when the read succeeds, so the list is not emptied by a missing
    // table.
    if (Control() && store.ReadStringMatrix(section_, key_, rows)) Control()->ImportRows(WithIds, ExportChecks, rows, true);
  }

 private:
  std::string section_;
  std::string key_;
};

// A check box's or radio button's state under Section/Key; a key that is missing or holds
// no Boolean keeps the state.
class TPersistedCheckState : public TGuardedControl<QAbstractButton> {
 public:
  // Serves check boxes and radio buttons alike through QAbstractButton, which is why the type is
  // passed in.
  TPersistedCheckState(TPersistedControlType type, QAbstractButton* button, std::string_view section,
                       std::string_view key, int32_t default_state)
      : TGuardedControl(type, button), section_(section), key_(key), default_state_(default_state) {}
  void Save(TIniStore& store, bool) const override {
    if (Control()) store.WriteBool(section_, key_, Control()->isChecked());
  }
  void Load(const TIniStore& store) override {
    std::string text;
    if (!Control() || !store.TryReadString(section_, key_, text)) return;
    // Only the two exact spellings count; a text such as "maybe" changes nothing. In an exclusive
    // group Qt ignores unchecking the checked radio button, so there the change comes from the
    // button stored as true.
    if (text == IniTrueText || text == IniFalseText) Control()->setChecked(text == IniTrueText);
  }
  void Reset() override {
    // Only 1 means checked; 0 or any other number clears the state. Qt emits toggled if this
    // changes the button, but not clicked.
    if (Control()) Control()->setChecked(default_state_ == 1);
  }

 private:
  std::string section_;
  std::string key_;
  int32_t default_state_;
};

// A combo box's text under Section/Key; a missing key keeps the text.
class TPersistedTextCombo : public TGuardedControl<QComboBox> {
 public:
  TPersistedTextCombo(QComboBox* box, std::string_view section, std::string_view key, std::string_view default_text)
      : TGuardedControl(pcTextCombo, box), section_(section), key_(key), default_text_(default_text) {}
  void Save(TIniStore& store, bool) const override {
    if (Control()) store.WriteString(section_, key_, FromQString(Control()->currentText()));
  }
  void Load(const TIniStore& store) override {
    std::string text;
    // An editable box takes any text. One that is not editable moves only to an entry with this
    // text and otherwise keeps its selection.
    if (Control() && store.TryReadString(section_, key_, text)) Control()->setCurrentText(ToQString(text));
  }
  void Reset() override {
    if (Control()) Control()->setCurrentText(ToQString(default_text_));
  }

 private:
  std::string section_;
  std::string key_;
  std::string default_text_;
};

// Its text under Section/Key, spelled in the box's language: a text read back is rewritten
// into the spellings of the language the box was last given.
class TPersistedNormalizingCombo : public TGuardedControl<TNormalizingComboBox> {
 public:
  TPersistedNormalizingCombo(TNormalizingComboBox* box, std::string_view section, std::string_view key,
                             std::string_view default_text)
      : TGuardedControl(pcNormalizingCombo, box), section_(section), key_(key), default_text_(default_text) {}
  void ApplyLanguage(int32_t language_id) override {
    // The box's mode is the language id, so a language change respells the text it holds.
    if (Control()) Control()->SetMode(language_id);
  }
  void Save(TIniStore& store, bool) const override {
    if (Control()) store.WriteString(section_, key_, Control()->Text());
  }
  void Load(const TIniStore& store) override {
    std::string text;
    if (!Control() || !store.TryReadString(section_, key_, text)) return;
    Control()->SetText(text);
    // Setting the mode to its present value is what starts the respelling, so it must come after
    // SetText. Without it the text would stay as it was saved.
    Control()->SetMode(Control()->Mode());
  }
  void Reset() override {
    if (!Control()) return;
    Control()->SetText(default_text_);
    // The default takes the same two steps as a loaded text and so ends up in the current
    // spellings too.
    Control()->SetMode(Control()->Mode());
  }

 private:
  std::string section_;
  std::string key_;
  std::string default_text_;
};

template <typename TControl>
TControl* As(QWidget* control) {
  // Gives null for a null control as well as for one of another class, and both then end at the
  // plain object in MakePersistedControl.
  return qobject_cast<TControl*>(control);
}

}  // namespace

// The result is never null, so a caller can use it unchecked. The key matters only to adapters
// that store a value of their own, and the defaults only to check states and the two kinds of
// combo box.
std::unique_ptr<TPersistedControl> MakePersistedControl(QWidget* control, TPersistedControlType type,
                                                        std::string_view section, std::string_view key,
                                                        const TPersistedDefaults& defaults) {
  // A new type needs a case here; without one it falls through to the plain object at the end.
  switch (type) {
    case pcOptionsPanel:
      if (auto* panel = As<TOptionsPanel>(control)) return std::make_unique<TPersistedOptionsPanel>(panel);
      break;
    case pcFileList:
      if (auto* list = As<TFileListView>(control))
        return std::make_unique<TPersistedSectionControl<TFileListView>>(pcFileList, list, section);
      break;
    case pcOutputPanel:
      if (auto* panel = As<TLocalizedOutputPanel>(control))
        return std::make_unique<TPersistedSectionControl<TLocalizedOutputPanel>>(pcOutputPanel, panel, section);
      break;
    case pcCheckBox:
      // The tag alone is not enough: pcCheckBox with a radio button fails the cast and leaves the
      // switch.
      if (auto* box = As<QCheckBox>(control))
        return std::make_unique<TPersistedCheckState>(type, box, section, key, defaults.State);
      break;
    case pcRadioButton:
      if (auto* radio = As<QRadioButton>(control))
        return std::make_unique<TPersistedCheckState>(type, radio, section, key, defaults.State);
      break;
    case pcTextCombo:
      if (auto* box = As<QComboBox>(control))
        return std::make_unique<TPersistedTextCombo>(box, section, key, defaults.Text);
      break;
    case pcNormalizingCombo:
      if (auto* box = As<TNormalizingComboBox>(control))
        return std::make_unique<TPersistedNormalizingCombo>(box, section, key, defaults.Text);
      break;
    case pcSplitPanel:
      if (auto* split = As<TSplitPanel>(control)) return std::make_unique<TPersistedSplitPanel>(split, section, key);
      break;
    case pcTypedList:
      if (auto* list = As<TTypedListView>(control)) return std::make_unique<TPersistedTypedList>(list, section, key);
      break;
  }
  // Keeps the type but is tied to no widget, so a mismatched control is neither saved nor loaded
  // through it.
  return std::make_unique<TPersistedControl>(type);
}

#include "app/settings/persisted_controls.h"

#include <QPointer>

#include <string>

#include "controls/choices/normalizing_combo_box.h"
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
  void Save(TIniStore& store, bool) const override {
    if (Control()) Control()->SaveToIni(store);
  }
  void Load(const TIniStore& store) override {
    if (Control()) Control()->LoadFromIni(store);
  }
};

// A control with a settings section of its own: the file list, the output panel.
template <typename TControl>
class TPersistedSectionControl : public TGuardedControl<TControl> {
 public:
  TPersistedSectionControl(TPersistedControlType type, TControl* control, std::string_view section)
      : TGuardedControl<TControl>(type, control), section_(section) {}
  void ApplyLanguage(int32_t language_id) override {
    TControl* control = this->Control();
    if (control == nullptr) return;
    if constexpr (requires { control->ApplyLanguage(language_id); }) {
      control->ApplyLanguage(language_id);
    } else {
      control->ApplyLanguage();
    }
  }
  void Save(TIniStore& store, bool remember_layout) const override {
    TControl* control = this->Control();
    if (control == nullptr) return;
    if constexpr (requires { control->SaveSettings(store, remember_layout, section_); }) {
      control->SaveSettings(store, remember_layout, section_);
    } else {
      control->SaveSettings(store, section_);
    }
  }
  void Load(const TIniStore& store) override {
    if (this->Control()) this->Control()->LoadSettings(store, section_);
  }

 private:
  std::string section_;
};

class TPersistedSplitPanel : public TGuardedControl<TSplitPanel> {
 public:
  TPersistedSplitPanel(TSplitPanel* split, std::string_view section, std::string_view key)
      : TGuardedControl(pcSplitPanel, split), section_(section), key_(key) {}
  void SaveLayout(TIniStore& store) const override {
    if (Control() && Control()->GetSplitPercent() > 0) store.WriteInteger(section_, key_, Control()->GetSplitPercent());
  }
  void LoadLayout(const TIniStore& store) override {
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
    if (Control()) store.WriteStringMatrix(section_, key_, Control()->ExportRows(WithIds, ExportChecks));
  }
  void Load(const TIniStore& store) override {
    TStringRows rows;
    if (Control() && store.ReadStringMatrix(section_, key_, rows)) Control()->ImportRows(WithIds, ExportChecks, rows, true);
  }

 private:
  std::string section_;
  std::string key_;
};

// Its text under Section/Key, spelled in the box's language: a text read back is rewritten
// into the spellings of the language the box was last given.
class TPersistedNormalizingCombo : public TGuardedControl<TNormalizingComboBox> {
 public:
  TPersistedNormalizingCombo(TNormalizingComboBox* box, std::string_view section, std::string_view key)
      : TGuardedControl(pcNormalizingCombo, box), section_(section), key_(key) {}
  void ApplyLanguage(int32_t language_id) override {
    if (Control()) Control()->SetMode(language_id);
  }
  void Save(TIniStore& store, bool) const override {
    if (Control()) store.WriteString(section_, key_, Control()->Text());
  }
  void Load(const TIniStore& store) override {
    std::string text;
    if (!Control() || !store.TryReadString(section_, key_, text)) return;
    Control()->SetText(text);
    Control()->SetMode(Control()->Mode());
  }

 private:
  std::string section_;
  std::string key_;
};

template <typename TControl>
TControl* As(QWidget* control) {
  return qobject_cast<TControl*>(control);
}

}  // namespace

std::unique_ptr<TPersistedControl> MakePersistedControl(QWidget* control, TPersistedControlType type,
                                                        std::string_view section, std::string_view key) {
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
    case pcNormalizingCombo:
      if (auto* box = As<TNormalizingComboBox>(control))
        return std::make_unique<TPersistedNormalizingCombo>(box, section, key);
      break;
    case pcSplitPanel:
      if (auto* split = As<TSplitPanel>(control)) return std::make_unique<TPersistedSplitPanel>(split, section, key);
      break;
    case pcTypedList:
      if (auto* list = As<TTypedListView>(control)) return std::make_unique<TPersistedTypedList>(list, section, key);
      break;
  }
  return std::make_unique<TPersistedControl>(type);
}

#pragma once
// The options window: one page per option group of the controller's registry and the
// fixed pages (encodings, languages, settings files, integration), built in code from the
// controller's values and captioned anew on every language pass. Only the page in front
// is laid out; the others are when they come to the front. Every control reports to the
// controller, on a user's change only.
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/support/layout_cursor.h"

class QCheckBox;
class QRadioButton;
class TMarkupLabel;
class TOptionsController;
class TPaddedLabel;
struct TOptionItem;

// A label's or button's caption, the control sized to it.
void SetControlCaption(QWidget* control, const std::string& caption);

// A page of the window. Controls as wide as the page (less the margins they were fitted
// with) follow its width.
class TOptionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit TOptionsPage(QWidget* parent = nullptr) : QWidget(parent) {}

  // Keeps the control's present right margin; a control fitted again replaces its entry.
  void AnchorRight(QWidget* control);
  void ClearAnchors() { anchored_.clear(); }
  // Tall enough for its controls and the bottom margin, so that its scroll area scrolls.
  void FitHeightToControls(int bottom_margin);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TAnchor {
    QPointer<QWidget> control;
    int right_margin = 0;
  };
  void FitAnchor(const TAnchor& anchor) const;

  std::vector<TAnchor> anchored_;
};

class TOptionsWindow : public QWidget {
  Q_OBJECT

 public:
  TOptionsWindow(TOptionsController& controller, QWidget* parent);

  QTabWidget* Pages() const { return pages_; }
  // The tag of the page in front, -1 when there is none.
  int32_t ActivePageId() const;
  // 7000 to 7003 a fixed page, any other id the group page of that index; an id without a
  // page keeps the page in front.
  void SelectPage(int32_t page_id);
  // Window and tab captions, and the page in front captioned and laid out anew.
  void ApplyLanguage();

 private:
  struct TEncodingsPage {
    QLabel* heading = nullptr;
    std::vector<QRadioButton*> code_pages;
    QCheckBox* bom = nullptr;
    TMarkupLabel* info = nullptr;
  };
  struct TLanguagesPage {
    QLabel* heading = nullptr;
    // With the menu position each radio button stands for.
    std::vector<std::pair<int, QRadioButton*>> languages;
    TPaddedLabel* store = nullptr;
    QLabel* file_heading = nullptr;
    QLabel* file_text = nullptr;
    TMarkupLabel* info = nullptr;
  };
  struct TSettingsPage {
    QLabel* heading = nullptr;
    QLabel* texts[2] = {};
    TPaddedLabel* save = nullptr;
    TPaddedLabel* load = nullptr;
    QCheckBox* auto_save = nullptr;
    QLabel* profiles_heading = nullptr;
    QLabel* profiles_texts[2] = {};
    TPaddedLabel* profile_buttons[4] = {};
    QLabel* storage_heading = nullptr;
    QRadioButton* portable = nullptr;
    QRadioButton* per_user = nullptr;
    QCheckBox* remember_layout = nullptr;
    QLabel* folder_heading = nullptr;
    QLabel* folder_text = nullptr;
    TPaddedLabel* delete_button = nullptr;
    TMarkupLabel* info = nullptr;
  };
  // One of the integration page's blocks, in the order they are shown.
  struct TIntegrationBlock {
    int32_t heading_slot = 0;
    int32_t text_slot = 0;
    QLabel* heading = nullptr;
    QLabel* text = nullptr;
    TPaddedLabel* button = nullptr;
  };

  // Each page scrolls in its tab.
  TOptionsPage* AddPage(const std::string& name, int32_t tag);
  TOptionsPage* PageAt(int tab) const;
  TOptionsPage* PageNamed(std::string_view name) const;
  int TabOf(const TOptionsPage* page) const;
  void SetTabCaption(const TOptionsPage* page, int32_t slot);
  void ResetCursor();

  // Control makers: each control a child of the page, named when a name is given.
  QLabel* NewHeading(QWidget* page);
  QLabel* NewText(QWidget* page);
  TPaddedLabel* NewButton(QWidget* page, const std::string& name, std::function<void(QWidget*)> click);
  TMarkupLabel* NewInfo(QWidget* page);
  // Captions a label or button, sizes it to the caption and places it below the last one.
  void CaptionBelow(QWidget* control, const std::string& caption);
  // The information label: as wide as the page, growing with the window.
  void PlaceInfo(TOptionsPage* page, TMarkupLabel* info, const std::string& caption);
  void FitToPageWidth(TOptionsPage* page, QWidget* control, int32_t indent);

  // Group pages.
  void BuildGroupPage(int32_t group);
  void BuildItemControls(TOptionItem& item, QWidget* page);
  QWidget* NewItemControl(TOptionItem& item, QWidget* page);
  void LayOutGroupPage(int32_t group, TOptionsPage* page);
  void PlaceItem(TOptionItem& item, TOptionsPage* page, bool first_on_page, std::vector<QWidget*>& row);
  void PlaceSingle(TOptionItem& item, TOptionsPage* page, bool first_on_page);
  void IndentControl(QWidget* control, int32_t indent);
  void PlaceCaptionRight(TOptionItem& item);
  void WrapToPage(QLabel* label);
  void PlaceCaptionAbove(TOptionItem& item, TOptionsPage* page);

  // Fixed pages.
  void BuildEncodingsPage();
  void LayOutEncodingsPage();
  void EncodingDefaultsClick(QWidget* sender);
  void BuildLanguagesPage();
  void LayOutLanguagesPage();
  void LanguageRadioClick(QRadioButton* sender);
  void BuildSettingsPage();
  void LayOutSettingsPage();
  void StorageRadioClick(QRadioButton* sender);
  void BuildIntegrationPage();
  void LayOutIntegrationPage();
  void IntegrateAutostartClick();
  void IntegrateFileTypesClick();

  TOptionsController& controller_;
  QTabWidget* pages_;
  TLayoutCursor cursor_;
  TEncodingsPage encodings_;
  TLanguagesPage languages_;
  TSettingsPage settings_;
  std::vector<TIntegrationBlock> integration_;
  TMarkupLabel* integration_info_ = nullptr;
};

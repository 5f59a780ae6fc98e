// The options window's encodings, languages and settings pages.
#include <QCheckBox>
#include <QRadioButton>

#include <unistd.h>

#include "app/settings/option_control_names.h"
#include "app/settings/options_controller.h"
#include "app/settings/options_window.h"
#include "app/settings/options_window_texts.h"
#include "app/settings/settings_locations.h"
#include "controls/choices/selector_names.h"
#include "controls/markup/markup_label.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/padded_label.h"
#include "lang/ui_strings.h"
#include "text/encoding/code_page_names.h"

namespace {

// Creates the controls of the encodings, languages and settings pages and ties them to the
// controller. Each page comes in two steps: the build step makes the controls without captions but
// already showing the controller's values, and the layout step gives them their texts and places
// them from the top down. The build has to run first, because layout works on the control pointers
// it stored. Layout creates nothing, so it can run again after a language change. Clicks go into
// the controller's fields or through its setters and commands.
constexpr int kLanguageMenuPositions = 13;

// The state is set before the caller connects a handler, so showing the stored value is not
// reported as a change.
template <typename TButton>
TButton* NewNamed(QWidget* page, std::string_view name, bool checked) {
  auto* button = new TButton(page);
  button->setObjectName(ToQString(name));
  button->setChecked(checked);
  return button;
}

// access() checks the rights of the process's real user and also fails when the folder does not
// exist, so a missing folder counts as not writable.
bool ProgramFolderWritable() { return access(ProgramFolder().c_str(), W_OK) == 0; }

}  // namespace

void TOptionsWindow::BuildEncodingsPage() {
  TOptionsPage* page = AddPage(std::string(kEncodingsPageName), kEncodingsPageId);
  encodings_.heading = NewHeading(page);
  for (int32_t code_page : ListCodePages()) {
    // These two get no radio button. If one of them is the stored default, no radio starts out
    // checked.
    if (code_page == cpUtf8Bom || code_page == cpUtf7NoBom) continue;
    auto* radio = NewNamed<QRadioButton>(page, NumberedName(kCodePageRadioPrefix, code_page),
                                         code_page == controller_.DefaultCodePage);
    // The tag carries the code page: layout turns it into the display name and the click handler
    // stores it as the default.
    SetTag(*radio, code_page);
    OnChecked(radio, [this](QWidget* sender) { EncodingDefaultsClick(sender); });
    encodings_.code_pages.push_back(radio);
  }
  encodings_.bom = NewNamed<QCheckBox>(page, kBomCheckBoxName, controller_.DefaultBom);
  // clicked comes only from the user; a setChecked in code does not raise it.
  QObject::connect(encodings_.bom, &QCheckBox::clicked, this, [this] { EncodingDefaultsClick(encodings_.bom); });
  encodings_.info = NewInfo(page);
}

void TOptionsWindow::LayOutEncodingsPage() {
  ResetCursor();
  CaptionBelow(encodings_.heading, UIText(181));
  for (QRadioButton* radio : encodings_.code_pages) CaptionBelow(radio, CodePageDisplayName(TagOf(radio), true));
  CaptionBelow(encodings_.bom, UIText(257));
  cursor_.SkipLine();
  PlaceInfo(PageNamed(kEncodingsPageName), encodings_.info,
            InfoCaption(UIText(695), EncodingsInfoText(controller_.LanguageId)));
}

// Serves the radios and the BOM box alike: the sender's type decides which default changes, and
// the callback gets both. Ticking the box while 65001 is the default reports 65001 and true.
void TOptionsWindow::EncodingDefaultsClick(QWidget* sender) {
  if (auto* radio = qobject_cast<QRadioButton*>(sender)) controller_.DefaultCodePage = TagOf(radio);
  if (auto* box = qobject_cast<QCheckBox*>(sender)) controller_.DefaultBom = box->isChecked();
  if (controller_.OnEncodingDefaultsChanged)
    controller_.OnEncodingDefaultsChanged(controller_.DefaultCodePage, controller_.DefaultBom);
}

void TOptionsWindow::BuildLanguagesPage() {
  TOptionsPage* page = AddPage(std::string(kLanguagesPageName), kLanguagesPageId);
  languages_.heading = NewHeading(page);
  for (int position = 0; position < kLanguageMenuPositions; ++position) {
    // Bit n stands for menu position n, not for a language id: a mask of 5 (binary 101) offers
    // positions 0 and 2, and a mask of 0 leaves the page without radios.
    if ((controller_.LanguageMask & (1 << position)) == 0) continue;
    const int language = LanguageIdAtMenuPos(position);
    auto* radio = NewNamed<QRadioButton>(page, NumberedName(kLanguageRadioPrefix, language),
                                         language == controller_.LanguageId);
    SetTag(*radio, language);
    OnChecked(radio, [this](QRadioButton* sender) { LanguageRadioClick(sender); });
    // The position is kept beside the radio because layout looks up the language's name by
    // position, while the tag holds the id that the click handler needs.
    languages_.languages.emplace_back(position, radio);
  }
  languages_.store = NewButton(page, std::string(kStoreLanguageButtonName), [this](QWidget*) { controller_.StoreLanguage(); });
  languages_.file_heading = NewHeading(page);
  languages_.file_text = NewText(page);
  languages_.info = NewInfo(page);
}

void TOptionsWindow::LayOutLanguagesPage() {
  ResetCursor();
  CaptionBelow(languages_.heading, UIText(663));
  for (const auto& [position, radio] : languages_.languages) CaptionBelow(radio, LanguageMenuName(position));
  CaptionBelow(languages_.store, UIText(670));
  cursor_.SkipLine();
  CaptionBelow(languages_.file_heading, UIText(664));
  CaptionBelow(languages_.file_text, UIText(665));
  PlaceInfo(PageNamed(kLanguagesPageName), languages_.info, LanguagesInfoText(controller_.LanguageId));
}

// The language is applied first, so a listener of OnLanguageChanged already finds the controller
// switched.
void TOptionsWindow::LanguageRadioClick(QRadioButton* sender) {
  const int32_t language = TagOf(sender);
  controller_.ApplyLanguage(language);
  if (controller_.OnLanguageChanged) controller_.OnLanguageChanged(language);
}

void TOptionsWindow::BuildSettingsPage() {
  TOptionsPage* page = AddPage(std::string(kSettingsPageName), kSettingsPageId);
  TSettingsPage& s = settings_;
  TOptionsController& controller = controller_;
  // Three buttons share each of these handlers, so a button added here needs its own object name
  // and a matching case in the controller.
  const auto save = [&controller](QWidget* sender) { controller.SaveButtonClick(sender); };
  const auto load = [&controller](QWidget* sender) { controller.LoadButtonClick(sender); };
  s.heading = NewHeading(page);
  for (QLabel*& text : s.texts) text = NewText(page);
  s.save = NewButton(page, std::string(kSaveButtonName), save);
  s.load = NewButton(page, std::string(kLoadButtonName), load);
  s.auto_save = NewNamed<QCheckBox>(page, kAutoSaveCheckBoxName, controller_.AutoSave);
  QObject::connect(s.auto_save, &QCheckBox::clicked, this, [&controller](bool on) { controller.SetAutoSave(on); });
  s.profiles_heading = NewHeading(page);
  for (QLabel*& text : s.profiles_texts) text = NewText(page);
  s.profile_buttons[0] = NewButton(page, std::string(kSaveProfileButtonName), save);
  s.profile_buttons[1] = NewButton(page, std::string(kLoadProfileButtonName), load);
  s.profile_buttons[2] = NewButton(page, std::string(kExportButtonName), save);
  s.profile_buttons[3] = NewButton(page, std::string(kImportButtonName), load);
  s.storage_heading = NewHeading(page);
  s.portable = NewNamed<QRadioButton>(page, kPortableRadioName, controller_.Portable);
  // Starts as the opposite of the portable radio, so exactly one of the two is checked from the
  // beginning, even when the portable one is disabled below.
  s.per_user = NewNamed<QRadioButton>(page, kPerUserRadioName, !controller_.Portable);
  // Settings could not be saved there.
  s.portable->setEnabled(ProgramFolderWritable());
  // Both radios are connected, yet a switch makes one call, since only the radio that becomes
  // checked reports.
  OnChecked(s.portable, [this](QRadioButton* sender) { StorageRadioClick(sender); });
  OnChecked(s.per_user, [this](QRadioButton* sender) { StorageRadioClick(sender); });
  s.remember_layout = NewNamed<QCheckBox>(page, kRememberLayoutCheckBoxName, controller_.RememberLayout);
  QObject::connect(s.remember_layout, &QCheckBox::clicked, this,
                   [&controller](bool on) { controller.SetRememberLayout(on); });
  s.folder_heading = NewHeading(page);
  s.folder_text = NewText(page);
  s.delete_button = NewButton(page, std::string(kDeleteUserSettingsButtonName),
                              [&controller](QWidget*) { controller.DeleteUserSettingsClick(); });
  s.info = NewInfo(page);
}

void TOptionsWindow::LayOutSettingsPage() {
  TSettingsPage& s = settings_;
  const std::string suffix(kCommandSuffix);
  ResetCursor();
  CaptionBelow(s.heading, UIText(666));
  CaptionBelow(s.texts[0], UIText(667));
  CaptionBelow(s.texts[1], UIText(668));
  // These three get their captions without being placed, because the row is laid out in one go and
  // needs the final widths.
  SetControlCaption(s.save, UIText(157));
  SetControlCaption(s.load, UIText(174));
  SetControlCaption(s.auto_save, UIText(679));
  // The buttons are sized to their captions with their padding already.
  cursor_.PlaceRowOfControls({s.save, s.load, s.auto_save});
  cursor_.SkipLine();
  CaptionBelow(s.profiles_heading, UIText(671));
  CaptionBelow(s.profiles_texts[0], UIText(672));
  CaptionBelow(s.profiles_texts[1], UIText(673));
  // In the order of profile_buttons: save profile, load profile, export, import. The two arrays
  // must stay in step.
  const int32_t profile_slots[] = {420, 421, 422, 423};
  for (int i = 0; i < 4; ++i) SetControlCaption(s.profile_buttons[i], UIText(profile_slots[i]) + suffix);
  cursor_.PlaceRowOfControls({s.profile_buttons[0], s.profile_buttons[1], s.profile_buttons[2], s.profile_buttons[3]});
  cursor_.SkipLine();
  CaptionBelow(s.storage_heading, UIText(180));
  CaptionBelow(s.portable, UIText(677));
  CaptionBelow(s.per_user, UIText(676));
  CaptionBelow(s.remember_layout, UIText(669));
  cursor_.SkipLine();
  CaptionBelow(s.folder_heading, UIText(674));
  CaptionBelow(s.folder_text, UIText(675));
  CaptionBelow(s.delete_button, UIText(38));
  cursor_.SkipLine();
  PlaceInfo(PageNamed(kSettingsPageName), s.info, InfoCaption(UIText(696), SettingsInfoText(controller_.LanguageId)));
}

// Only the newly checked radio arrives here, so comparing it with the portable one gives the new
// flag: per-user yields false.
void TOptionsWindow::StorageRadioClick(QRadioButton* sender) {
  controller_.SetPortable(sender == settings_.portable);
}

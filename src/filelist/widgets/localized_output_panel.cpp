/*
 * Puts the interface texts on the output panel and answers its browse button. ApplyLanguage stores
 * the language id and fills the captions from the text table; DisplayText uses the stored id to
 * translate a base text. Loading settings and resetting them run the base class first and then
 * redisplay the combo texts.
 */
#include "filelist/widgets/localized_output_panel.h"

#include <QToolButton>

#include "controls/widgets/wrap_buttons.h"
#include "filelist/naming/output_name_display.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "text/strings/file_paths.h"
#include "controls/support/qt_text.h"

namespace {

// The longest alternative extension caption that fits; a longer one gives way to the short form.
constexpr size_t kAlternativeCaptionMaxBytes = 17;
constexpr size_t kChooseFolderSlot = 429;

// A slot's text, or nothing when no language has filled the table that far.
std::string Slot(size_t index) { return index < UIStrings.size() ? UIStrings[index] : std::string(); }

QString SlotText(size_t index) { return ToQString(Slot(index)); }

}  // namespace

TLocalizedOutputPanel::TLocalizedOutputPanel(QWidget* parent) : TOutputPanel(parent) {
  connect(BrowseButton(), &QToolButton::clicked, this, [this] { BrowseClick(); });
}

void TLocalizedOutputPanel::ApplyLanguage(int32_t language_id) {
  language_id_ = language_id;
  const std::string suffix = lang::kLabelSuffix;
  std::string alternative = Slot(244);
  // The length is in bytes: a caption of 17 is kept, one of 18 is replaced by slot 245.
  if (alternative.size() > kAlternativeCaptionMaxBytes) alternative = Slot(245);
  WriteToSourceChoice()->setText(SlotText(425));
  WriteElsewhereChoice()->setText(ToQString(Slot(424) + suffix));
  SetFolderCaption(Slot(200) + suffix);
  SetNameCaption(Slot(190) + suffix);
  // A kind other than 0, 1 or 2 leaves the extension caption as it was.
  switch (extension_caption_kind_) {
    case 0: SetExtensionCaption(Slot(241) + suffix); break;
    case 1: SetExtensionCaption(alternative + suffix); break;
    case 2: SetExtensionCaption(Slot(241) + lang::kJoinText + alternative + suffix); break;
    default: break;
  }
  OpenOutputBox()->setText(SlotText(143));
  DeleteSourceBox()->setText(SlotText(426));
  // Must follow the assignment of language_id_, which DisplayText reads.
  RedisplayComboTexts();
  AlignCaptions();
}

void TLocalizedOutputPanel::LoadSettings(const TIniStore& ini, std::string_view section) {
  TOutputPanel::LoadSettings(ini, section);
  RedisplayComboTexts();
}

void TLocalizedOutputPanel::ResetToDefaults() {
  TOutputPanel::ResetToDefaults();
  RedisplayComboTexts();
}

void TLocalizedOutputPanel::BrowseClick() {
  if (!ChooseFolder) return;
  // A folder that does not exist is not offered as the starting point; the chooser then gets an
  // empty path.
  const std::string start = FolderExists(OutputFolder()) ? OutputFolder() : std::string();
  const std::optional<std::string> chosen = ChooseFolder(this, Slot(kChooseFolderSlot), start);
  // No choice, or the folder already set, leaves the panel untouched and raises no change.
  if (!chosen || *chosen == OutputFolder()) return;
  SetOutputFolder(*chosen);
  RaiseChange();
}

std::string TLocalizedOutputPanel::DisplayText(std::string_view base_text) const {
  return LocalizedDisplayText(base_text, language_id_);
}

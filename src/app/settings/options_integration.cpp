// The options window's integration page: its blocks in the order B, D, C, A, and what
// their buttons do.
#include <QCoreApplication>

#include "app/integration/desktop_integration.h"
#include "app/settings/option_control_names.h"
#include "app/settings/options_controller.h"
#include "app/settings/options_window.h"
#include "app/settings/options_window_texts.h"
#include "app/settings/settings_messages.h"
#include "controls/markup/markup_label.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/padded_label.h"
#include "lang/ui_strings.h"
#include "text/strings/trim.h"
#include "text/text_message.h"

namespace {

constexpr int32_t kOptionsCaptionSlot = 11;
constexpr int32_t kInstallSlot = 22;
constexpr char kAssociationSeparator = '=';

std::string ExecutablePath() { return PathFromQString(QCoreApplication::applicationFilePath()); }

}  // namespace

// A line of AssociationList is split at its first '=', so "ext=a=b" gives the name "ext" and the
// value "a=b". A line without '=' or with it in front is passed over. The program's own extension,
// when wanted, goes in ahead of the list.
TNameValueMap TOptionsController::IntegrationAssociations() const {
  TNameValueMap map;
  if (IncludeOwnExtension) map.Add(SettingsExtension, UIText(kOptionsCaptionSlot));
  for (const std::string& line : AssociationList) {
    const size_t separator = line.find(kAssociationSeparator);
    if (separator == std::string::npos || separator == 0) continue;
    map.Add(Trim(std::string_view(line).substr(0, separator)), Trim(std::string_view(line).substr(separator + 1)));
  }
  return map;
}

void TOptionsWindow::BuildIntegrationPage() {
  TOptionsPage* page = AddPage(std::string(kIntegrationPageName), kIntegrationPageId);
  // Captured by reference, this reaches the controller's field itself, so a click shows its text
  // in the language of that moment, not in that of the build. A local copy would be gone by the
  // time of the click.
  const int32_t& language = controller_.LanguageId;
  const struct {
    bool shown;
    int32_t heading_slot;
    int32_t text_slot;
    std::function<void()> action;
  } blocks[] = {
      {controller_.IntegrationB, 623, 625, [this] { IntegrateFileTypesClick(); }},
      {controller_.IntegrationD, 641, 642, [&language] { ShowTextMessage(DesktopShortcutText(language)); }},
      {controller_.IntegrationC, 637, 638, [&language] { ShowTextMessage(SendToText(language)); }},
      {controller_.IntegrationA, 643, 649, [this] { IntegrateAutostartClick(); }},
  };
  for (const auto& block : blocks) {
    // A block that is switched off gets no controls and no entry in integration_, so the layout
    // pass needs no check of its own.
    if (!block.shown) continue;
    TIntegrationBlock shown{block.heading_slot, block.text_slot, NewHeading(page), NewText(page), nullptr};
    // The button keeps its own copy of the action, because the blocks array ends with this
    // function. The heading slots differ, which keeps the button names apart.
    shown.button = NewButton(page, NumberedName("IntegrationButton", block.heading_slot),
                             [action = block.action](QWidget*) { action(); });
    integration_.push_back(shown);
  }
  integration_info_ = NewInfo(page);
}

// Runs again on each language pass while this page is in front: the cursor starts over at the top
// and the same controls are captioned and placed anew, none created.
void TOptionsWindow::LayOutIntegrationPage() {
  ResetCursor();
  for (const TIntegrationBlock& block : integration_) {
    CaptionBelow(block.heading, UIText(block.heading_slot));
    CaptionBelow(block.text, UIText(block.text_slot));
    CaptionBelow(block.button, UIText(kInstallSlot) + std::string(kCommandSuffix));
    cursor_.SkipLine();
  }
  // Comes after the loop, so the information lands below the last block shown.
  PlaceInfo(PageNamed(kIntegrationPageName), integration_info_,
            InfoCaption(UIText(696), IntegrationInfoText(controller_.LanguageId)));
}

void TOptionsWindow::IntegrateAutostartClick() {
  const TIntegrationResult result = IntegrateAutostart(controller_.ProgramName, ExecutablePath(),
                                                       controller_.IntegrationModeFlag ? 7 : 3,
                                                       controller_.IntegrationOptionFlag);
  ShowSettingsMessage(result.Ok, result.Message);
}

void TOptionsWindow::IntegrateFileTypesClick() {
  const TIntegrationResult result =
      IntegrateFileTypes(controller_.ProgramName, ExecutablePath(), controller_.IntegrationAssociations());
  ShowSettingsMessage(result.Ok, result.Message);
}

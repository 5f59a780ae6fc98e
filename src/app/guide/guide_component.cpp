/*
 * Opens the guide window, or brings the open one forward at the wanted page, and fills it in the
 * current language. ShowGuide makes the window and has ApplyLanguage caption the tabs, build each
 * page's text through BuildPageText and set the picture. The public fields are read at that
 * moment, so a later change to them shows after the next ApplyLanguage.
 */
#include "app/guide/guide_component.h"

#include <QLabel>
#include <QTabWidget>
#include <QUrl>

#include <array>

#include "app/guide/guide_page_text.h"
#include "app/guide/guide_window.h"
#include "controls/markup/markup_label.h"
#include "controls/support/desktop_services.h"
#include "controls/support/qt_text.h"
#include "filelist/widgets/file_url.h"
#include "lang/ui_strings.h"

namespace {

constexpr int kCaptionSlot = 686;
// Indexed by page id less kGuideStartPage: page 5003 takes entry 3, slot 691. The size follows the
// page range, so a page added to the range needs a slot here.
constexpr std::array<int, kGuideLicensePage - kGuideStartPage + 1> kTabCaptionSlots{658, 688, 659, 691, 692, 694};

// The address is a local file (the documentation shipped with the program) or a URL.
QUrl AddressUrl(const std::string& address) {
  return address.starts_with('/') ? FileUrl(address) : QUrl(PathToQString(address));
}

}  // namespace

TGuideComponent::TGuideComponent(QObject* parent) : QObject(parent) {}

// The pointer is null when the window has already gone with its parent, and deleting null does
// nothing.
TGuideComponent::~TGuideComponent() { delete Window.data(); }

void TGuideComponent::ShowGuide(int32_t page_id) {
  if (auto* window = qobject_cast<TGuideWindow*>(Window.data())) {
    window->ShowPage(page_id);
    window->show();
    window->raise();
    window->activateWindow();
    return;
  }
  Window = new TGuideWindow(page_id, WindowParent);
  // Comes after Window is set, as ApplyLanguage fills nothing without a window, and before show(),
  // so that the window appears with its texts.
  ApplyLanguage(LanguageId);
  Window->show();
}

void TGuideComponent::ApplyLanguage(int32_t language_id) {
  LanguageId = language_id;
  auto* window = qobject_cast<TGuideWindow*>(Window.data());
  if (window == nullptr) return;
  window->setWindowTitle(ToQString(UIText(kCaptionSlot)));
  const std::string address = WebAddress;
  for (int32_t page_id = kGuideStartPage; page_id <= kGuideLicensePage; ++page_id) {
    const int index = window->Tabs()->indexOf(window->Page(page_id));
    if (index >= 0) window->Tabs()->setTabText(index, ToQString(UIText(kTabCaptionSlots[page_id - kGuideStartPage])));
    if (TMarkupLabel* text = window->PageText(page_id)) {
      text->SetCaption(BuildPageText(page_id));
      // The opener keeps its own copy of the address, so a later click needs nothing of this
      // component.
      text->SetUrlOpener([address](const std::string&) { DesktopServices().OpenUrl(AddressUrl(address)); });
    }
  }
  ShowPicture(*window);
}

void TGuideComponent::ShowPicture(TGuideWindow& window) const {
  QLabel* strip = window.Strip();
  if (strip == nullptr) return;
  QPixmap picture;
  if (OnGetPicture) OnGetPicture(LanguageId, picture);
  if (picture.isNull()) {
    strip->hide();
    return;
  }
  strip->setPixmap(picture);
  strip->setFixedHeight(picture.height() + 1);
  strip->show();
}

std::string TGuideComponent::BuildPageText(int32_t page_id) const {
  return GuidePageText(page_id, {.LanguageId = LanguageId,
                                 .ApplicationId = ApplicationId,
                                 .WithLinks = !WebAddress.empty(),
                                 .DateText = DateText,
                                 .FirstYear = FirstYear,
                                 .LatestYear = LatestYear,
                                 .TopicSlots = TopicSlots,
                                 .ExtraLines = ExtraLines});
}

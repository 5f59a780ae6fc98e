/*
 * Builds the guide's window and scrolls its pages. The constructor lays out a hidden strip and the
 * tab widget, then adds a page for every id from the start page to the license page. The window
 * keeps no pointers to its parts: each is found again by its object name, so a part must be named
 * and parented before anything asks for it. A wheel event over a text passes through eventFilter,
 * which reads the page id stored on the label and has ScrollPage move that page's bar. Captions
 * and texts start out empty and can be set through Tabs and PageText.
 */
#include "app/guide/guide_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/guide/guide_component.h"
#include "controls/markup/markup_label.h"

namespace {

constexpr QSize kClientSize(730, 600);
constexpr QSize kMinimumSize(660, 550);
// The tabs keep 10 pixels below the strip and 5 to the other edges.
constexpr QMargins kTabsMargins(5, 10, 5, 5);
constexpr int kTextMargin = 15;
constexpr int kParagraphSpacing = 12;
constexpr int kSectionSpacing = 6;
constexpr TColor kLinkColor = 0xB57254;
// Names a text's page, for the wheel.
constexpr char kPageProperty[] = "guidePage";

// Page 5002 gives "GuidePage5002", "GuideScroll5002" and "GuideText5002" with the three prefixes
// used below.
QString NumberedName(const char* prefix, int32_t page_id) { return QString::fromLatin1(prefix) + QString::number(page_id); }

TMarkupLayoutOptions TextLayout() {
  TMarkupLayoutOptions options;
  options.Margin = kTextMargin;
  options.ParagraphSpacing = kParagraphSpacing;
  options.SectionSpacing = kSectionSpacing;
  options.LinkColor = kLinkColor;
  return options;
}

}  // namespace

QString GuidePageName(int32_t page_id) { return NumberedName("GuidePage", page_id); }
QString GuideScrollName(int32_t page_id) { return NumberedName("GuideScroll", page_id); }
QString GuideTextName(int32_t page_id) { return NumberedName("GuideText", page_id); }

TGuideWindow::TGuideWindow(int32_t active_page, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("GuideWindow");
  // Closing deletes the object, so the window has to be created with new, and a plain pointer to
  // it dangles after Esc or the close button.
  setAttribute(Qt::WA_DeleteOnClose);
  // Esc closes it, as it does a dialog.
  new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
  setMinimumSize(kMinimumSize);
  resize(kClientSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* strip = new QLabel(this);
  strip->setObjectName(kGuideStripName);
  strip->setAlignment(Qt::AlignCenter);
  // Hidden, the strip takes no room in the layout; it appears once a caller shows it.
  strip->hide();
  layout->addWidget(strip);
  auto* tabs_layout = new QVBoxLayout;
  tabs_layout->setContentsMargins(kTabsMargins);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(kGuideTabsName);
  tabs_layout->addWidget(tabs);
  layout->addLayout(tabs_layout, 1);
  // The loop counts through the page ids, so they must stay consecutive and in tab order.
  for (int32_t page_id = kGuideStartPage; page_id <= kGuideLicensePage; ++page_id) {
    AddPage(page_id);
    // Tabs added later do not change the current one. An active_page outside the range matches
    // nothing and leaves the first tab current, as QTabWidget selects the first tab it is given.
    if (page_id == active_page) ShowPage(page_id);
  }
}

void TGuideWindow::AddPage(int32_t page_id) {
  auto* page = new QWidget;
  page->setObjectName(GuidePageName(page_id));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setObjectName(GuideScrollName(page_id));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* text = new TMarkupLabel;
  text->setObjectName(GuideTextName(page_id));
  text->SetLayoutOptions(TextLayout());
  // This property is what eventFilter recognizes a page's text by; without it the wheel event
  // would take Qt's normal path.
  text->setProperty(kPageProperty, page_id);
  text->installEventFilter(this);
  scroll->setWidget(text);
  layout->addWidget(scroll);
  // The tab widget becomes the page's owner here, and from now on findChild reaches the page and
  // its parts from the window.
  Tabs()->addTab(page, QString());
}

QTabWidget* TGuideWindow::Tabs() const { return findChild<QTabWidget*>(kGuideTabsName); }

QLabel* TGuideWindow::Strip() const { return findChild<QLabel*>(kGuideStripName); }

QWidget* TGuideWindow::Page(int32_t page_id) const { return findChild<QWidget*>(GuidePageName(page_id)); }

TMarkupLabel* TGuideWindow::PageText(int32_t page_id) const { return findChild<TMarkupLabel*>(GuideTextName(page_id)); }

void TGuideWindow::ShowPage(int32_t page_id) {
  if (QWidget* page = Page(page_id)) Tabs()->setCurrentWidget(page);
}

// The text fills its scroll area, so the area would scroll once more when the event went on.
bool TGuideWindow::eventFilter(QObject* watched, QEvent* event) {
  const QVariant page_id = watched->property(kPageProperty);
  if (event->type() != QEvent::Wheel || !page_id.isValid()) return QWidget::eventFilter(watched, event);
  ScrollPage(page_id.toInt(), static_cast<QWheelEvent*>(event)->angleDelta().y());
  return true;
}

void TGuideWindow::ScrollPage(int32_t page_id, int wheel_delta) {
  if (auto* scroll = findChild<QScrollArea*>(GuideScrollName(page_id))) {
    QScrollBar* bar = scroll->verticalScrollBar();
    // A usual wheel notch reports 120, so turning it away from the user moves the text up by 120
    // pixels. setValue clamps to the bar's range, so neither end needs a check.
    bar->setValue(bar->value() - wheel_delta);
  }
}

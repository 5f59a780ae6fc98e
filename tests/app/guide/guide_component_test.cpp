// The guide window: opened at a page, re-captioned with the language, its picture strip,
// its links and the wheel over a page's text.
#include "app/guide/guide_component.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include "app/guide/guide_page_text.h"
#include "app/guide/guide_window.h"
#include "controls/markup/markup_label.h"
#include "controls/support/qt_text.h"
#include "lang/ui_strings.h"
#include "support/base_language.h"
#include "support/gui/fake_desktop_services.h"

namespace {

// Counts the wheel events that reach a widget.
class TWheelCounter : public QObject {
 public:
  // Qt drops a filter object when it is destroyed, so a counter may go out of scope before the
  // widget it watches.
  explicit TWheelCounter(QObject* watched) { watched->installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel) ++Count;
    // False lets the event go on to the widget, so counting does not change how it reacts.
    return false;
  }
};

// As a base class the loaded language is set up before the guide member and outlives it.
class GuideComponentTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // This body runs before guide is destroyed. Going back to language 0 keeps a test that switched
  // it from changing the texts the next test sees.
  ~GuideComponentTest() override { SetLanguage(0); }

  // Null when there is no window or it has another type, as qobject_cast passes null on.
  // CurrentPage and TabText dereference the result, so they need an open window.
  TGuideWindow* Window() const { return qobject_cast<TGuideWindow*>(guide.Window.data()); }
  QWidget* CurrentPage() const { return Window()->Tabs()->currentWidget(); }
  // Looks the tab up through its page widget, not by the id's distance from the first page. For a
  // page that is in no tab indexOf gives -1 and the text is empty.
  QString TabText(int32_t page_id) const {
    return Window()->Tabs()->tabText(Window()->Tabs()->indexOf(Window()->Page(page_id)));
  }

  TGuideComponent guide;
};

TEST_F(GuideComponentTest, ShowGuideOnAClosedWindowBuildsItAtThatPage) {
  guide.ShowGuide(kGuideReportPage);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(CurrentPage()->objectName(), "GuidePage5003");
  EXPECT_EQ(Window()->windowTitle(), ToQString(UIText(686)));
  EXPECT_EQ(Window()->Tabs()->count(), 6);
  EXPECT_EQ(Window()->PageText(kGuideReportPage)->MarkupText(), guide.BuildPageText(kGuideReportPage));
  EXPECT_NE(Window()->findChild<QScrollArea*>("GuideScroll5003"), nullptr);
}

TEST_F(GuideComponentTest, ShowGuideOnAnOpenWindowKeepsThePageForAnUnknownId) {
  guide.ShowGuide(kGuideToolsPage);
  TGuideWindow* first = Window();
  // The start page is 5000, so this asks for 4999, which belongs to no page. The call has to leave
  // both the window and its current page 5002 as they are.
  guide.ShowGuide(kGuideStartPage - 1);
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(CurrentPage()->objectName(), "GuidePage5002");
  guide.ShowGuide(kGuideLicensePage);
  EXPECT_EQ(CurrentPage()->objectName(), "GuidePage5005");
}

TEST_F(GuideComponentTest, AClosedWindowIsBuiltAgainByTheNextShowGuide) {
  guide.ShowGuide(kGuideToolsPage);
  Window()->close();
  // A deferred deletion waits for the event loop, which does not run here. Sending the posted
  // event by hand destroys the window now; only then can the guide's pointer be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(guide.Window, nullptr);
  guide.ShowGuide(kGuideStartPage);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(CurrentPage()->objectName(), "GuidePage5000");
}

TEST_F(GuideComponentTest, EscClosesTheWindow) {
  guide.ShowGuide(kGuideToolsPage);
  Window()->activateWindow();
  // The key press is sent only once the window is active, so a slow window system cannot make the
  // test fail at the closing itself.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  QTest::keyClick(Window(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(guide.Window, nullptr);
}

TEST_F(GuideComponentTest, ALanguageChangeRecaptionsAndRefillsTheOpenWindow) {
  guide.ShowGuide(kGuideStartPage);
  // SetLanguage switches what UIText answers, and with it the expected captions below;
  // ApplyLanguage then makes the open window take the new texts over.
  SetLanguage(1);
  guide.ApplyLanguage(1);
  EXPECT_EQ(Window()->windowTitle(), ToQString(UIText(686)));
  // The slots follow no order by page id, so each pair is spelt out.
  const std::vector<std::pair<int32_t, int>> captions{{5000, 658}, {5001, 688}, {5002, 659},
                                                      {5003, 691}, {5004, 692}, {5005, 694}};
  for (const auto& [page_id, slot] : captions) EXPECT_EQ(TabText(page_id), ToQString(UIText(slot))) << page_id;
  // A literal in the new language: the loop above would also pass if both sides had stayed in the
  // old one.
  EXPECT_EQ(TabText(kGuideCommandLinePage), "Befehlszeile");
  EXPECT_EQ(Window()->PageText(kGuideReportPage)->MarkupText(), guide.BuildPageText(kGuideReportPage));
  EXPECT_NE(guide.BuildPageText(kGuideReportPage).find("So melden Sie"), std::string::npos);
}

TEST_F(GuideComponentTest, ThePictureStripIsAsHighAsThePictureAndHiddenWithoutOne) {
  // Only language 0 gets a picture. For language 2 the pixmap stays as it was handed in, which
  // counts as having none.
  guide.OnGetPicture = [](int32_t language_id, QPixmap& picture) {
    if (language_id == 0) picture = QPixmap(40, 20);
  };
  guide.ShowGuide(kGuideStartPage);
  EXPECT_TRUE(Window()->Strip()->isVisible());
  // The strip is one pixel higher than the picture: 20 gives 21.
  EXPECT_EQ(Window()->Strip()->height(), 21);
  guide.ApplyLanguage(2);
  EXPECT_FALSE(Window()->Strip()->isVisible());
}

TEST_F(GuideComponentTest, ALinkOpensTheDocumentationAsALocalFile) {
  TFakeDesktopServices desktop;
  // The blank in the path shows that it is turned into a file URL as a path and not parsed as a
  // web address.
  guide.WebAddress = "/usr/share/doc/text conv/README.md";
  guide.ShowGuide(kGuideReportPage);
  TMarkupLabel* text = Window()->PageText(kGuideReportPage);
  // Stops the test here if there is no link, because front() on an empty list is undefined.
  ASSERT_EQ(text->CurrentLayout().Links.size(), 1u);
  const TMarkupRect bounds = text->CurrentLayout().Links.front().Bounds;
  // Two pixels inside the link's top left corner, in the label's own coordinates.
  QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(bounds.Left + 2, bounds.Top + 2));
  ASSERT_EQ(desktop.Opened.size(), 1u);
  EXPECT_EQ(desktop.Opened.front(), QUrl::fromLocalFile("/usr/share/doc/text conv/README.md"));
}

// One notch is 120 in the wheel's units. The event comes as from the system, so that Qt would
// hand it on to the scroll area, which would scroll once more, when the page left it unhandled.
TEST_F(GuideComponentTest, AWheelNotchOverAPageScrollsThatPageOnceByTheDelta) {
  guide.SetExtraLines(TStringArray(60, "a line"));
  guide.ShowGuide(kGuideLicensePage);
  // Lets the pending layout events run, so that the scroll bar has its final range before it is
  // read.
  QApplication::processEvents();
  TMarkupLabel* text = Window()->PageText(kGuideLicensePage);
  auto* area = Window()->findChild<QScrollArea*>("GuideScroll5005");
  QScrollBar* bar = area->verticalScrollBar();
  const TWheelCounter area_wheel(area->viewport());
  // Twice a notch: with less room a second scroll by 120 could be cut off at the end of the range
  // and go unnoticed.
  ASSERT_GE(bar->maximum(), 240);
  const QPoint at(20, 20);
  // Down comes first. From 0 a delta of -120 leads to 120, and the delta of 120 leads back to 0;
  // an upward notch at the top would move nothing.
  for (const int delta : {-120, 120}) {
    const int before = bar->value();
    QWheelEvent notch(at, text->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&notch);
    // notify() keeps the event spontaneous, where sendEvent() would not.
    qApp->notify(text, &notch);
    EXPECT_EQ(bar->value(), before - delta);
  }
  // No event reached the viewport, so the label handled both notches itself.
  EXPECT_EQ(area_wheel.Count, 0);
  EXPECT_EQ(Window()->findChild<QScrollArea*>("GuideScroll5000")->verticalScrollBar()->value(), 0);
}

}  // namespace

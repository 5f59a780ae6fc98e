#pragma once
// The guide's window: a picture strip over one tab per page, each a frameless scroll area
// around a markup label. Its parts carry fixed names followed by the page id, so they are
// found by name. The wheel over a page's text scrolls that page by the wheel's own delta.
#include <QWidget>

#include <cstdint>

class QLabel;
class QScrollArea;
class QTabWidget;
class TMarkupLabel;

QString GuidePageName(int32_t page_id);
QString GuideScrollName(int32_t page_id);
QString GuideTextName(int32_t page_id);
inline constexpr char kGuideStripName[] = "GuideStrip";
inline constexpr char kGuideTabsName[] = "GuidePages";

class TGuideWindow : public QWidget {
  Q_OBJECT

 public:
  // The page of `active_page` is the current one from the start.
  explicit TGuideWindow(int32_t active_page, QWidget* parent = nullptr);

  QTabWidget* Tabs() const;
  QLabel* Strip() const;
  // Null for an id that names no page.
  QWidget* Page(int32_t page_id) const;
  TMarkupLabel* PageText(int32_t page_id) const;
  // Makes the page current; nothing for an id that names no page.
  void ShowPage(int32_t page_id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddPage(int32_t page_id);
  void ScrollPage(int32_t page_id, int wheel_delta);
};

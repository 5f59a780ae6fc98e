#pragma once
// The guide window: a picture strip over six pages of formatted text (page ids 5000 to
// 5005), assembled from the language table and fixed texts and rebuilt on every language
// change. The shell's help menu opens it at a page.
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "app/guide/guide_page_text.h"
#include "text/text_types.h"

class TGuideWindow;


class TGuideComponent : public QObject {
  Q_OBJECT

 public:
  explicit TGuideComponent(QObject* parent = nullptr);
  ~TGuideComponent() override;

  int32_t LanguageId = 0;
  // The guide window while it is open.
  QPointer<QWidget> Window;
  // The window the guide belongs to: it closes and goes with it.
  QPointer<QWidget> WindowParent;
  // Page 5002 leaves out the entry of this program.
  std::string ApplicationId;
  // Fills the strip's picture; an empty picture hides the strip.
  std::function<void(int32_t language_id, QPixmap& picture)> OnGetPicture;
  // What every page's links open.
  std::string WebAddress;
  std::string DateText;
  std::string FirstYear;
  std::string LatestYear;
  TIntegerArray TopicSlots;  // listed on page 5000
  TStringArray ExtraLines;   // listed at the end of page 5005

  // Shows the window at that page; an open window keeps its page when there is no such page.
  void ShowGuide(int32_t page_id);
  // Re-captions and refills the open window.
  void ApplyLanguage(int32_t language_id);
  // The page's markup text.
  std::string BuildPageText(int32_t page_id) const;
  void SetExtraLines(const TStringArray& lines) { ExtraLines = lines; }

 private:
  // Fills the strip from OnGetPicture; no picture hides it.
  void ShowPicture(TGuideWindow& window) const;
};

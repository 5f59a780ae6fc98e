/*
 * Builds the pages once from the controller's values and lays them out as often as needed.
 * ApplyLanguage captions the window and the tabs, then lays out the page in front alone; a tab
 * change calls it again, so a page left behind catches up when it returns. Layout goes through the
 * one shared cursor_, which ResetCursor must send back to the top before a page's controls are
 * placed in order. Controls fitted to the page width are also recorded as anchors, with which the
 * page refits them when it is resized.
 */
#include "app/settings/options_window.h"

#include <QCheckBox>
#include <QFont>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/settings/option_control_names.h"
#include "app/settings/options_controller.h"
#include "app/settings/options_window_texts.h"
#include "controls/markup/markup_label.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/padded_label.h"
#include "lang/ui_strings.h"

namespace {

constexpr int32_t kWindowCaptionSlot = 11;
constexpr int kPageBorder = 5;
constexpr int kButtonPaddingX = 12;
constexpr int kButtonPaddingY = 4;
constexpr int kInfoWidth = 400;
constexpr int kInfoHeight = 20;
constexpr TColor kInfoLinkColor = 0xB57254;

}  // namespace

// The margin is taken from the present geometry, so the control must be placed and sized first. On
// a page 700 wide, a control at x 10 with width 680 keeps a margin of 10; at 900 it becomes 880
// wide. Dropping the old entry keeps repeated layouts from piling up anchors.
void TOptionsPage::AnchorRight(QWidget* control) {
  std::erase_if(anchored_, [control](const TAnchor& anchor) { return anchor.control == control; });
  anchored_.push_back({control, width() - control->x() - control->width()});
}

void TOptionsPage::FitHeightToControls(int bottom_margin) {
  int bottom = 0;
  // QRect's bottom is the last row inside, so a child at y 10 with height 20 reports 29 and needs
  // 30. isHidden asks for the child's own state and so works before the window is on screen, when
  // isVisible would be false.
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isHidden()) bottom = std::max(bottom, child->geometry().bottom() + 1);
  setMinimumHeight(bottom + bottom_margin);
}

void TOptionsPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const TAnchor& anchor : anchored_) FitAnchor(anchor);
}

void TOptionsPage::FitAnchor(const TAnchor& anchor) const {
  QWidget* control = anchor.control.data();
  // The control may have been deleted since it was anchored; the QPointer is null then.
  if (control == nullptr) return;
  const int fitted = std::max(0, width() - control->x() - anchor.right_margin);
  // The new width comes first, since a wrapped text needs another height for it. Controls without
  // that dependency keep their height.
  const int height = control->hasHeightForWidth() ? control->heightForWidth(fitted) : control->height();
  control->resize(fitted, height);
}

TOptionsWindow::TOptionsWindow(TOptionsController& controller, QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(controller), pages_(new QTabWidget(this)) {
  // Closing deletes the window with its controls, so nothing may hold on to them past that.
  // ShowOptionsWindow builds a new one when the controller has none.
  setAttribute(Qt::WA_DeleteOnClose);
  // Esc closes it, as it does a dialog.
  new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
  resize(720, 480);
  setMinimumSize(500, 300);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPageBorder, kPageBorder, kPageBorder, kPageBorder);
  layout->addWidget(pages_);
  pages_->setObjectName(ToQString(kOptionPagesName));
  // Group pages come before the fixed ones in the tab row. The first tab added already makes
  // QTabWidget emit currentChanged, which is why the signal is connected only after the pages are
  // built.
  for (int32_t group = 0; group < controller_.GroupCount(); ++group) BuildGroupPage(group);
  if (controller_.ShowEncodingsPage) BuildEncodingsPage();
  if (controller_.IntegrationA || controller_.IntegrationB || controller_.IntegrationC || controller_.IntegrationD)
    BuildIntegrationPage();
  if (controller_.ShowLanguagesPage) BuildLanguagesPage();
  if (controller_.ShowSettingsPage) BuildSettingsPage();
  // A page that comes to the front is captioned in the language of now.
  connect(pages_, &QTabWidget::currentChanged, this, [this] { ApplyLanguage(); });
}

TOptionsPage* TOptionsWindow::AddPage(const std::string& name, int32_t tag) {
  auto* area = new QScrollArea();
  area->setFrameShape(QFrame::NoFrame);
  // The page takes the width of the viewport, which drives its resizeEvent and the anchors, while
  // its minimum height makes the area scroll.
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* page = new TOptionsPage();
  page->setObjectName(ToQString(name));
  SetTag(*page, tag);
  // The area takes ownership of the page, and the tab widget that of the area. The tab has no
  // caption until SetTabCaption gives it one.
  area->setWidget(page);
  pages_->addTab(area, QString());
  return page;
}

// Goes through the scroll area that AddPage puts around a page. With no tabs the current index is
// -1, and the result is null.
TOptionsPage* TOptionsWindow::PageAt(int tab) const {
  auto* area = qobject_cast<QScrollArea*>(pages_->widget(tab));
  return area ? qobject_cast<TOptionsPage*>(area->widget()) : nullptr;
}

TOptionsPage* TOptionsWindow::PageNamed(std::string_view name) const {
  return FindNamed<TOptionsPage>(this, std::string(name));
}

// Gives -1 for a null page too, so SetTabCaption can be called for a fixed page that was not
// built.
int TOptionsWindow::TabOf(const TOptionsPage* page) const {
  for (int tab = 0; tab < pages_->count(); ++tab)
    if (page && PageAt(tab) == page) return tab;
  return -1;
}

void TOptionsWindow::SetTabCaption(const TOptionsPage* page, int32_t slot) {
  const int tab = TabOf(page);
  if (tab >= 0) pages_->setTabText(tab, ToQString(UIText(slot)));
}

int32_t TOptionsWindow::ActivePageId() const { return TagOf(PageAt(pages_->currentIndex())); }

void TOptionsWindow::SelectPage(int32_t page_id) {
  for (int tab = 0; tab < pages_->count(); ++tab)
    if (TagOf(PageAt(tab)) == page_id) pages_->setCurrentIndex(tab);
}

// The spacings are read from the controller on each pass, so changed values take effect with the
// next layout.
void TOptionsWindow::ResetCursor() {
  cursor_.LineHeight = controller_.LineHeight;
  cursor_.VSpacing = controller_.RowSpacing;
  cursor_.SetOrigin(controller_.MarginLeft, controller_.MarginTop);
  cursor_.Reset();
}

QLabel* TOptionsWindow::NewHeading(QWidget* page) {
  QLabel* heading = NewText(page);
  QFont font = heading->font();
  font.setBold(true);
  heading->setFont(font);
  return heading;
}

QLabel* TOptionsWindow::NewText(QWidget* page) { return new QLabel(page); }

TPaddedLabel* TOptionsWindow::NewButton(QWidget* page, const std::string& name, std::function<void(QWidget*)> click) {
  auto* button = new TPaddedLabel(page);
  button->setObjectName(ToQString(name));
  button->SetPaddingX(kButtonPaddingX);
  button->SetPaddingY(kButtonPaddingY);
  button->setFocusPolicy(Qt::StrongFocus);
  // No frame: QFrame draws it inside the padding, where it cuts into the caption.
  button->setStyleSheet(QStringLiteral("background: palette(base); border-radius: 3px;"));
  button->OnClick = [click = std::move(click)](TPaddedLabel* sender) { click(sender); };
  return button;
}

TMarkupLabel* TOptionsWindow::NewInfo(QWidget* page) {
  auto* info = new TMarkupLabel(page);
  info->resize(kInfoWidth, kInfoHeight);
  TMarkupLayoutOptions options = info->LayoutOptions();
  options.LinkColor = kInfoLinkColor;
  info->SetLayoutOptions(options);
  info->SetLinkSuffix(controller_.HelpAddress, std::string(kInfoLinkMatch));
  return info;
}

void SetControlCaption(QWidget* control, const std::string& caption) {
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(ToQString(caption));
  if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(ToQString(caption));
  control->adjustSize();
}

void TOptionsWindow::CaptionBelow(QWidget* control, const std::string& caption) {
  SetControlCaption(control, caption);
  cursor_.PlaceBelow(control);
  if (auto* label = qobject_cast<QLabel*>(control)) WrapToPage(label);
}

// A text wider than the page wraps at its edge instead of running past it.
void TOptionsWindow::WrapToPage(QLabel* label) {
  // On one line first: a wrapping label sizes itself to a width of its own choosing.
  label->setWordWrap(false);
  label->adjustSize();
  // The width on one line, against which the room on the page is measured.
  const int natural = label->width();
  const int top = label->y();
  cursor_.FitToParentWidth(label, true);
  // With a natural width of 500, a fitted width of 600 puts the label back to 500 on one line, and
  // 300 makes it wrap. With no room at all it also stays on one line.
  if (label->width() >= natural || label->width() <= 0) {
    label->setGeometry(label->x(), top, natural, label->height());
    return;
  }
  label->setWordWrap(true);
  label->resize(label->width(), label->heightForWidth(label->width()));
  // The label has grown since it was placed; the cursor must know its wrapped height, or the next
  // control would overlap it.
  cursor_.LastHeight = label->height();
}

void TOptionsWindow::FitToPageWidth(TOptionsPage* page, QWidget* control, int32_t indent) {
  cursor_.FitToParentWidth(control, true);
  // The left edge moves and the right edge stays: x 10, width 680 and indent 20 give x 30 and
  // width 660. The anchor is recorded afterwards, from this final geometry.
  if (indent != 0) control->setGeometry(control->x() + indent, control->y(), control->width() - indent, control->height());
  page->AnchorRight(control);
}

void TOptionsWindow::PlaceInfo(TOptionsPage* page, TMarkupLabel* info, const std::string& caption) {
  info->SetCaption(caption);
  cursor_.PlaceBelow(info);
  FitToPageWidth(page, info, 0);
  // The height depends on the caption and the fitted width, so it is set last, and never below
  // kInfoHeight.
  info->resize(info->width(), std::max(kInfoHeight, info->heightForWidth(info->width())));
}

void TOptionsWindow::ApplyLanguage() {
  const int32_t active = ActivePageId();
  setWindowTitle(ToQString(UIText(kWindowCaptionSlot)));
  const struct {
    std::string_view name;
    int32_t caption_slot;
  } fixed_pages[] = {{kIntegrationPageName, 620}, {kSettingsPageName, 157}, {kLanguagesPageName, 12},
                     {kEncodingsPageName, 480}};
  for (const auto& fixed : fixed_pages) SetTabCaption(PageNamed(fixed.name), fixed.caption_slot);
  // A page's pointers stay null when it was not built, so they are checked along with the id.
  if (active == kEncodingsPageId && encodings_.heading) LayOutEncodingsPage();
  if (active == kIntegrationPageId && integration_info_) LayOutIntegrationPage();
  if (active == kLanguagesPageId && languages_.heading) LayOutLanguagesPage();
  if (active == kSettingsPageId && settings_.heading) LayOutSettingsPage();
  for (int32_t group = 0; group < controller_.GroupCount(); ++group) {
    TOptionsPage* page = PageNamed(GroupPageName(group));
    if (page == nullptr) continue;
    SetTabCaption(page, controller_.Groups[group].PageSlot);
    // A group page's id is its group index, so it can be compared with the active id directly.
    if (group == active) LayOutGroupPage(group, page);
  }
  // Must follow the layout, since it measures the controls where they now stand.
  if (TOptionsPage* page = PageAt(pages_->currentIndex())) page->FitHeightToControls(controller_.MarginTop);
}

void TOptionsController::ShowOptionsWindow(int32_t page_id) {
  if (!Window) {
    Window = new TOptionsWindow(*this, WindowParent);
    UpdateWindowControls();
  }
  auto* window = static_cast<TOptionsWindow*>(Window.data());
  // Shown before it is laid out, so that the page has its real width when texts are fitted to it.
  // Selecting the page already in front emits no signal, hence the language pass asked for at the
  // end.
  window->show();
  window->raise();
  window->SelectPage(page_id);
  ApplyLanguage(LanguageId);
}

// The file list's popup menu and its one command dispatch.
#include <QContextMenuEvent>
#include <QMenu>

#include <array>

#include "controls/support/qt_text.h"
#include "filelist/rows/popup_visibility.h"
#include "filelist/widgets/file_list_view.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"

namespace {

// Ties a command to the slot its caption is read from. The text is looked up again each time
// captions are applied, so a change of language needs no rebuilt menu.
struct TPopupCaption {
  TListCommand Tag;
  int Slot;
  bool OpensDialog;  // the caption ends in the command suffix
};

// The count is spelled out, so a new entry must raise it: too small a count does not compile, too
// large a one leaves zeroed entries at the end. A tag that is not listed gets an empty caption
// from CaptionOf.
constexpr std::array<TPopupCaption, 15> kPopupCaptions{{{lcOpen, 175, true},
                                                         {lcAddFiles, 432, true},
                                                         {lcAddFolder, 434, true},
                                                         {lcRemoveSelected, 50, false},
                                                         {lcRemoveUnselected, 51, false},
                                                         {lcRemoveWithStatus, 46, false},
                                                         {lcRemoveWithoutStatus, 47, false},
                                                         {lcRemoveAll, 44, false},
                                                         {lcImportList, 212, true},
                                                         {lcExportList, 213, true},
                                                         {lcCopy, 460, false},
                                                         {lcOpenFolders, 260, false},
                                                         {lcShellAction, 261, true},
                                                         {lcScanOptions, 72, true},
                                                         {lcColumnDialog, 491, true}}};

// Tags from lcFirstExtra up are indices into the extra commands: lcFirstExtra + 2 is extras[2],
// whose caption is taken as it stands. An index past the end gives an empty text.
std::string CaptionOf(int32_t tag, const TExtraCommands& extras) {
  if (tag >= lcFirstExtra) {
    const size_t k = static_cast<size_t>(tag - lcFirstExtra);
    return k < extras.size() ? extras[k].Caption : std::string();
  }
  for (const TPopupCaption& caption : kPopupCaptions)
    if (caption.Tag == tag) return UIText(caption.Slot) + (caption.OpensDialog ? lang::kCommandSuffix : "");
  return {};
}

// An action without data would read as 0, so each action of the menu is given its tag when it is
// built. In a status sub-menu the same number is the status, not a command.
int32_t TagOf(const QAction& action) { return action.data().toInt(); }

bool IsStatusMenu(int32_t tag) { return tag == lcRemoveWithStatus || tag == lcRemoveWithoutStatus; }

}  // namespace

// The menu exists just while it is on, and turning it off relies on that: the pointer is used
// there without a check.
void TFileListView::SetShowPopupMenu(bool value) {
  if (value == ShowPopupMenu()) return;
  if (value) {
    BuildPopupMenu();
    return;
  }
  // Later: the menu may be the one whose command turned it off.
  popup_menu_->hide();
  popup_menu_->deleteLater();
  popup_menu_ = nullptr;
}

// Builds the menu from the extra commands and status texts as they are now; if either changes in
// number, it must be built again. Items start without text, and ApplyPopupCaptions fills them in
// at the end.
void TFileListView::BuildPopupMenu() {
  if (popup_menu_ != nullptr) {
    popup_menu_->hide();
    popup_menu_->deleteLater();
  }
  popup_menu_ = new QMenu(this);
  // What is shown depends on rows, selection and options that change between openings, so it is
  // worked out each time the menu is about to appear.
  connect(popup_menu_, &QMenu::aboutToShow, this, [this] { UpdatePopupItems(); });
  for (int32_t tag : PopupMenuTags(ExtraCommands)) {
    if (tag == lcSeparator) {
      // Separators carry their tag as well, because UpdatePopupItems hands the tag of every action
      // to PopupItemsShown.
      popup_menu_->addSeparator()->setData(tag);
    } else if (IsStatusMenu(tag)) {
      AddStatusMenu(static_cast<TListCommand>(tag));
    } else {
      QAction* action = popup_menu_->addAction(QString());
      action->setData(tag);
      connect(action, &QAction::triggered, this, [this, tag] { RunCommand(tag); });
    }
  }
  ApplyPopupCaptions();
}

// Each item stands for one index into the status texts, which serves both as its data and as the
// status given to RunCommand. The parent action holds the command's tag.
void TFileListView::AddStatusMenu(TListCommand tag) {
  QMenu* statuses = popup_menu_->addMenu(QString());
  statuses->menuAction()->setData(tag);
  const int32_t count = static_cast<int32_t>(model_->Display().StatusTexts.size());
  for (TJobStatus status = 0; status < count; ++status) {
    QAction* action = statuses->addAction(QString());
    action->setData(status);
    connect(action, &QAction::triggered, this, [this, tag, status] { RunCommand(tag, status); });
  }
}

void TFileListView::ApplyPopupCaptions() {
  if (popup_menu_ == nullptr) return;
  const TStringArray& status_texts = model_->Display().StatusTexts;
  for (QAction* action : popup_menu_->actions()) {
    if (action->isSeparator()) continue;
    action->setText(ToQString(CaptionOf(TagOf(*action), ExtraCommands)));
    QMenu* statuses = action->menu();
    // A sub-menu built for another number of statuses is left alone, since its items index the
    // texts: built for five and now given four, item 4 would read past the end.
    if (statuses == nullptr || statuses->actions().size() != static_cast<qsizetype>(status_texts.size())) continue;
    for (QAction* item : statuses->actions()) item->setText(ToQString(status_texts[static_cast<size_t>(TagOf(*item))]));
  }
}

void TFileListView::UpdatePopupItems() {
  if (popup_menu_ == nullptr) return;
  const TPopupContext context{.HasRows = GetCount() > 0,
                              .HasSelection = selectionModel()->hasSelection(),
                              .StatusShown = IsColumnVisible(fcStatus),
                              .OfferOpenCommand = OfferOpenCommand,
                              .OfferAddCommands = OfferAddCommands,
                              .OfferImportList = OfferImportList,
                              .OfferExportList = OfferExportList,
                              .CustomColumns = Settings().CustomColumns};
  // The actions, their tags and the resulting flags share one order, so flag k belongs to action
  // k; separators must stay in the list for that to hold.
  const QList<QAction*> actions = popup_menu_->actions();
  TIntegerArray tags;
  for (const QAction* action : actions) tags.push_back(TagOf(*action));
  const std::vector<bool> shown = PopupItemsShown(tags, context, ExtraCommands);
  for (qsizetype k = 0; k < actions.size(); ++k) actions[k]->setVisible(shown[static_cast<size_t>(k)]);
  // Without rows or the status column the status items keep the visibility they last had, and the
  // search through all rows is spared.
  if (!context.HasRows || !context.StatusShown) return;
  // The sub-menus offer only the statuses the rows have.
  const std::vector<bool> present =
      PresentStatuses(List().Items(), static_cast<int32_t>(model_->Display().StatusTexts.size()));
  for (const QAction* action : actions) {
    if (action->menu() == nullptr) continue;
    const QList<QAction*> items = action->menu()->actions();
    const std::vector<bool> items_shown = StatusItemsShown(static_cast<int32_t>(items.size()), present);
    for (qsizetype k = 0; k < items.size(); ++k) items[k]->setVisible(items_shown[static_cast<size_t>(k)]);
  }
}

// Does nothing during a scan, which is still adding rows. The status matters to the two commands
// that remove by status; the others ignore it.
void TFileListView::RunCommand(int32_t tag, TJobStatus status) {
  if (Scanning()) return;
  if (tag >= lcFirstExtra) {
    const size_t k = static_cast<size_t>(tag - lcFirstExtra);
    if (k >= ExtraCommands.size() || !OnExtraCommand) return;
    const int32_t item = SelectedItem();
    // With no item selected the handler is still called, with an empty path, state 0 and index -1,
    // so it must check the index before using it.
    if (item < 0) {
      OnExtraCommand(this, ExtraCommands[k].CommandId, {}, 0, -1);
    } else {
      OnExtraCommand(this, ExtraCommands[k].CommandId, List().Item(item).FullPath(), List().Item(item).State, item);
    }
    return;
  }
  switch (tag) {
    case lcOpen: OpenSelected(); break;
    case lcOpenFolders: OpenSelectedFolders(); break;
    case lcRemoveAll: RemoveAll(); break;
    case lcRemoveSelected: RemoveSelected(); break;
    case lcRemoveUnselected: RemoveUnselected(); break;
    case lcRemoveWithStatus: RemoveByStatus(status, true); break;
    case lcRemoveWithoutStatus: RemoveByStatus(status, false); break;
    case lcCopy: CopySelectedToClipboard(); break;
    case lcShellAction: ShellActionOnSelected(); break;
    case lcAddFiles: ExecuteAddFiles(); break;
    case lcAddFolder: ExecuteAddFolder(); break;
    case lcExportList: ExecuteExportList(); break;
    case lcImportList: ExecuteImportList(); break;
    case lcScanOptions: ExecuteScanOptions(); break;
    case lcColumnDialog: ExecuteColumnDialog(); break;
    case lcSelectAll: selectAll(); break;
    default: break;
  }
}

// Without a menu of its own the view leaves the event to Qt. Otherwise popup() returns at once,
// and the chosen command runs later through the action's signal.
void TFileListView::contextMenuEvent(QContextMenuEvent* event) {
  if (popup_menu_ == nullptr) {
    QTreeView::contextMenuEvent(event);
    return;
  }
  popup_menu_->popup(event->globalPos());
  event->accept();
}

/*
 * Shows folders as a tree whose nodes are listed from the file system only when they are opened. A
 * new node with subfolders gets an empty placeholder child, which makes it openable; opening
 * raises itemExpanded, and ListChildren replaces the children with a fresh listing. SetPath relies
 * on this happening at once: it opens one level, looks for the next folder among the new children
 * and goes on. Paths live in the nodes' data, so lookups compare stored paths, not captions.
 */
#include "controls/widgets/folder_tree_view.h"

#include <QHeaderView>

#include "controls/support/qt_text.h"
#include "controls/support/desktop_folders.h"
#include "controls/support/subfolders.h"
#include "text/strings/file_paths.h"

namespace {

constexpr const char* kDesktopCaption = "Desktop";
constexpr int kPathRole = Qt::UserRole;
// A root node's icon is its folder's own; every other folder shares one.
constexpr int kRootIconRole = Qt::UserRole + 1;

QByteArray PathBytes(const std::string& path) { return QByteArray(path.data(), static_cast<qsizetype>(path.size())); }

std::string StoredPath(const QTreeWidgetItem* node) {
  const QByteArray bytes = node->data(0, kPathRole).toByteArray();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// An empty child stands for the subfolders until the node is opened.
void AddPlaceholder(QTreeWidgetItem* node) { node->addChild(new QTreeWidgetItem); }

std::string LastComponent(const std::string& path) { return ExtractFileName(ExcludeTrailingPathDelimiter(path)); }

}  // namespace

// The members are initialised in the order of their declaration, so ProfilePath is ready when
// ProfileCaption is cut from its last component.
TFolderTreeView::TFolderTreeView(QWidget* parent, std::unique_ptr<TIconSource> icons)
    : QTreeWidget(parent),
      DesktopPath(SpecialFolderPath(0)),
      ProfilePath(SpecialFolderPath(1)),
      ProfileCaption(LastComponent(ProfilePath)),
      images_(std::move(icons)) {
  setHeaderHidden(true);
  setColumnCount(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setIconSize(QSize(TSystemImageList::kIconSize, TSystemImageList::kIconSize));
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { ListChildren(node); });
}

void TFolderTreeView::FillRoots() {
  root_path_.clear();
  clear();
  if (!DesktopPath.empty()) AddRoot(kDesktopCaption, DesktopPath);
  if (!ProfilePath.empty()) AddRoot(ProfileCaption, ProfilePath);
  for (const TFolderRoot& root : VolumeRoots()) AddRoot(root.Caption, root.Path);
}

void TFolderTreeView::SetRootPath(const std::string& path) {
  const std::string root = path.empty() ? std::string() : NormalFolderPath(AbsolutePath(path, WorkingFolder()));
  if (root.empty()) {
    FillRoots();
    return;
  }
  // The same root again keeps the nodes the user has opened; FillRoots clears root_path_, so a
  // root set after it is built anew.
  if (root == root_path_ && topLevelItemCount() == 1) return;
  clear();
  root_path_ = root;
  AddRoot(root, root)->setExpanded(true);
}

QTreeWidgetItem* TFolderTreeView::AddRoot(const std::string& caption, const std::string& path) {
  QTreeWidgetItem* node = NewNode(caption, path, true);
  node->setData(0, kRootIconRole, true);
  addTopLevelItem(node);
  ShowIconOf(node);
  return node;
}

QTreeWidgetItem* TFolderTreeView::NewNode(const std::string& caption, const std::string& path, bool has_subfolders) {
  auto* node = new QTreeWidgetItem(QStringList(PathToQString(caption)));
  node->setData(0, kPathRole, PathBytes(path));
  if (has_subfolders) AddPlaceholder(node);
  return node;
}

void TFolderTreeView::ListChildren(QTreeWidgetItem* node) {
  const std::string folder = StoredPath(node);
  // Both the placeholder and the nodes of an earlier opening go, with everything below them, so
  // pointers to nodes under this one do not outlive it.
  qDeleteAll(node->takeChildren());
  for (const TSubfolderInfo& subfolder : ListSubfolders(folder)) {
    QTreeWidgetItem* child = NewNode(subfolder.Name, subfolder.FullPath, subfolder.HasSubfolders);
    node->addChild(child);
    ShowIconOf(child);
  }
  // Nothing to show: the expand button goes.
  if (node->childCount() == 0) node->setExpanded(false);
}

void TFolderTreeView::ShowIconOf(QTreeWidgetItem* node) {
  if (!show_icons_) {
    node->setIcon(0, QIcon());
    return;
  }
  const std::string path = StoredPath(node);
  const bool is_root = node->data(0, kRootIconRole).toBool();
  node->setIcon(0, images_.Icon(is_root ? images_.GetPathIconIndex(path) : images_.GetFolderIconIndex(path)));
}

void TFolderTreeView::SetShowIcons(bool value) {
  if (value == show_icons_) return;
  show_icons_ = value;
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    // A placeholder has no stored path and gets no icon.
    if (!StoredPath(*it).empty()) ShowIconOf(*it);
  }
}

std::string TFolderTreeView::NodePath(const QTreeWidgetItem* node) const {
  return node ? StoredPath(node) : std::string();
}

std::string TFolderTreeView::SelectedPath() const { return NodePath(currentItem()); }

QTreeWidgetItem* TFolderTreeView::WalkStart(const std::string& path) const {
  // A full path is found through the file system's root, never through the home or
  // desktop roots, whatever their captions.
  const std::string start = root_path_.empty() ? std::string("/") : root_path_;
  if (!IsInFolder(path, start)) return nullptr;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (StoredPath(topLevelItem(i)) == start) return topLevelItem(i);
  }
  return nullptr;
}

QTreeWidgetItem* TFolderTreeView::ChildWithPath(QTreeWidgetItem* node, const std::string& path) const {
  for (int i = 0; i < node->childCount(); ++i) {
    if (StoredPath(node->child(i)) == path) return node->child(i);
  }
  return nullptr;
}

void TFolderTreeView::SetPath(const std::string& path) {
  if (path.empty() || !FolderExists(path)) return;
  const std::string target = NormalFolderPath(AbsolutePath(path, WorkingFolder()));
  QTreeWidgetItem* node = WalkStart(target);
  if (!node) return;
  setUpdatesEnabled(false);
  const std::string start = StoredPath(node);
  // done is where the next component begins. From "/" to "/home/ann" it is 1, then 6, and the walk
  // looks for "/home" and "/home/ann"; a start of "/home" gives 6 at once. When the target is the
  // start itself, done is already past its end and the loop is skipped; for "/" one pass runs,
  // finds no child and stops.
  size_t done = start == "/" ? 1 : start.size() + 1;
  while (done <= target.size()) {
    // Opening lists the children before the call returns, so ChildWithPath can search them; a node
    // already open keeps its old list.
    node->setExpanded(true);
    const size_t end = std::min(target.find('/', done), target.size());
    QTreeWidgetItem* child = ChildWithPath(node, target.substr(0, end));
    // A folder the tree does not list ends the walk here, and its nearest listed ancestor is
    // selected.
    if (!child) break;
    node = child;
    done = end + 1;
  }
  node->setExpanded(true);
  setCurrentItem(node);
  scrollToItem(node);
  setUpdatesEnabled(true);
}

#pragma once
// A read-only tree of folders, filled as the user opens it: the desktop, the home folder,
// the file system's root and the mounted volumes, or one given root folder and what lies
// below it. Every node keeps its folder's path as bytes, so names that are not UTF-8 and
// captions that look alike never lead to another folder. A node shows an expand button
// while its folder seems to hold subfolders; opening it lists the folder again.
#include <QTreeWidget>

#include <memory>
#include <string>

#include "controls/widgets/system_image_list.h"

class TFolderTreeView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TFolderTreeView(QWidget* parent = nullptr,
                           std::unique_ptr<TIconSource> icons = std::make_unique<TSystemIconSource>());

  // The standard roots; a root path set before is forgotten.
  void FillRoots();
  // One root for this folder and its subtree; an empty path gives the standard roots.
  void SetRootPath(const std::string& path);
  // Opens the tree down to an existing folder and selects the deepest node reached; a
  // missing folder or one outside the root path changes nothing.
  void SetPath(const std::string& path);
  std::string SelectedPath() const;
  // Empty for none.
  std::string NodePath(const QTreeWidgetItem* node) const;
  void SetShowIcons(bool value);

  const std::string& RootPath() const { return root_path_; }
  bool ShowIcons() const { return show_icons_; }
  TSystemImageList& Images() { return images_; }

  // Read when the roots are filled.
  std::string DesktopPath;
  std::string ProfilePath;
  std::string ProfileCaption;

 private:
  QTreeWidgetItem* AddRoot(const std::string& caption, const std::string& path);
  QTreeWidgetItem* NewNode(const std::string& caption, const std::string& path, bool has_subfolders);
  void ListChildren(QTreeWidgetItem* node);
  void ShowIconOf(QTreeWidgetItem* node);
  // The root node under which the walk to `path` starts, or null.
  QTreeWidgetItem* WalkStart(const std::string& path) const;
  QTreeWidgetItem* ChildWithPath(QTreeWidgetItem* node, const std::string& path) const;

  TSystemImageList images_;
  std::string root_path_;
  bool show_icons_ = true;
};

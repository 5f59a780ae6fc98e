#pragma once
// Where the system image list gets its icons: the desktop's icon theme by file type, and
// Qt's file icon provider for real files and folders. Tests put a counting fake in its place.
#include <QFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>

#include <string>

class TIconSource {
 public:
  virtual ~TIconSource() = default;
  // The icon of files with this extension (no dot; empty for names without one). A null
  // icon means none.
  virtual QIcon ExtensionIcon(const std::string& extension) = 0;
  // The icon of the file or folder itself.
  virtual QIcon PathIcon(const std::string& path) = 0;
};

class TSystemIconSource : public TIconSource {
 public:
  QIcon ExtensionIcon(const std::string& extension) override;
  QIcon PathIcon(const std::string& path) override;

 private:
  QMimeDatabase mime_types_;
  QFileIconProvider provider_;
};

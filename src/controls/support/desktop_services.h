#pragma once
// What the program asks of the desktop: file dialogs, opening and revealing files, the
// clipboard, questions and messages. One interface, so that tests put a fake in its place
// and no test waits for a user or starts a file manager. Nothing here runs a shell.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <string>

class QMimeData;
class QWidget;

struct TFileDialogRequest {
  QString Title{};
  QString Folder{};         // where the dialog starts
  QString FileName{};       // the name a save dialog proposes
  QString Filter{};         // Qt name filters, ";;" between
  QString DefaultSuffix{};  // given to a saved name without one
};

class TDesktopServices {
 public:
  virtual ~TDesktopServices() = default;

  // Existing files; none when the user cancels.
  virtual QStringList ChooseFilesToOpen(QWidget* parent, const TFileDialogRequest& request) = 0;
  // Empty when the user cancels; replacing an existing file has been confirmed.
  virtual QString ChooseFileToSave(QWidget* parent, const TFileDialogRequest& request) = 0;
  // The desktop's handler for the URL's scheme.
  virtual void OpenUrl(const QUrl& url) = 0;
  // Shows the file selected in the file manager; when none answers, `fallback` is opened.
  virtual void ShowInFileManager(const QUrl& file, const QUrl& fallback) = 0;
  virtual void SetClipboard(std::unique_ptr<QMimeData> data) = 0;
  // True for yes.
  virtual bool Confirm(const std::string& title, const std::string& text, const std::string& yes_caption,
                       const std::string& no_caption) = 0;
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};

// The installed services: Qt's, unless a test installed its own.
TDesktopServices& DesktopServices();

// Puts `services` in place for its lifetime (tests).
class TDesktopServicesOverride {
 public:
  explicit TDesktopServicesOverride(TDesktopServices& services);
  ~TDesktopServicesOverride();
  TDesktopServicesOverride(const TDesktopServicesOverride&) = delete;
  TDesktopServicesOverride& operator=(const TDesktopServicesOverride&) = delete;

 private:
  TDesktopServices* previous_;
};

/*
 * Carries out desktop requests with Qt's dialogs, clipboard and URL handling, and asks the file
 * manager over D-Bus. Callers reach the services through DesktopServices, which prefers an
 * installed pointer and otherwise uses one Qt-backed object. TDesktopServicesOverride swaps that
 * pointer and puts the earlier one back, so nested overrides must end in reverse order.
 */
#include "controls/support/desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMimeData>

#include "controls/dialogs/choice_dialog.h"
#include "controls/dialogs/message_dialogs.h"

namespace {

constexpr const char* kFileManagerService = "org.freedesktop.FileManager1";
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";
constexpr const char* kFileManagerInterface = "org.freedesktop.FileManager1";
constexpr const char* kShowItemsMethod = "ShowItems";

// Qt's own dialog: a native one shows only the names its pattern matches with letter case,
// hiding README.TXT under *.txt.
void PrepareFileDialog(QFileDialog& dialog, const TFileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(request.Title);
  dialog.setDirectory(request.Folder);
  dialog.setNameFilter(request.Filter);
  dialog.setViewMode(QFileDialog::Detail);
}

class TQtDesktopServices : public TDesktopServices {
 public:
  QStringList ChooseFilesToOpen(QWidget* parent, const TFileDialogRequest& request) override {
    QFileDialog dialog(parent);
    PrepareFileDialog(dialog, request);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
  }

  QString ChooseFileToSave(QWidget* parent, const TFileDialogRequest& request) override {
    QFileDialog dialog(parent);
    PrepareFileDialog(dialog, request);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.selectFile(request.FileName);
    // value(0) gives an empty string if the list is empty, where indexing would be out of range.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  }

  void OpenUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }

  // Asked without waiting: a file manager that starts on the call must not freeze the window.
  void ShowInFileManager(const QUrl& file, const QUrl& fallback) override {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is nobody to ask, so the fallback opens at once.
    if (!bus.isConnected()) {
      OpenUrl(fallback);
      return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath, kFileManagerInterface, kShowItemsMethod);
    // ShowItems takes a list of URIs and a startup id, left empty here. The encoded URL is plain
    // ASCII, so fromLatin1 loses nothing.
    call << QStringList{QString::fromLatin1(file.toEncoded())} << QString();
    // The watcher has to outlive this method to receive the reply. qApp owns it until the handler
    // below disposes of it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), qApp);
    // The fallback is captured by copy because the caller's reference may be gone when the reply
    // arrives. The captured this must still exist then too; DesktopServices keeps its object in a
    // static.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp, [this, fallback](QDBusPendingCallWatcher* done) {
      if (QDBusPendingReply<>(*done).isError()) OpenUrl(fallback);
      // Deletion is deferred because the watcher is still emitting the signal that runs this
      // handler.
      done->deleteLater();
    });
  }

  void SetClipboard(std::unique_ptr<QMimeData> data) override {
    // The clipboard takes ownership of the data, so the unique_ptr must let go of it.
    QApplication::clipboard()->setMimeData(data.release());
  }

  bool Confirm(const std::string& title, const std::string& text, const std::string& yes_caption,
               const std::string& no_caption) override {
    return dialogs::ConfirmYesNo(title, text, yes_caption, no_caption, true);
  }

  void ShowMessage(const std::string& title, const std::string& text) override {
    dialogs::ShowMessageBox(title, text, dialogs::kTextMessageLimit);
  }
};

// Returns a reference to the pointer itself, so that the override can both read and replace it.
// Null means that nothing is installed.
TDesktopServices*& InstalledServices() {
  static TDesktopServices* installed = nullptr;
  return installed;
}

}  // namespace

TDesktopServices& DesktopServices() {
  static TQtDesktopServices qt_services;
  TDesktopServices* installed = InstalledServices();
  return installed != nullptr ? *installed : qt_services;
}

// The earlier pointer is saved in the initialiser, before the body overwrites it. Only the address
// of services is kept, so the object must outlive the override.
TDesktopServicesOverride::TDesktopServicesOverride(TDesktopServices& services) : previous_(InstalledServices()) {
  InstalledServices() = &services;
}

TDesktopServicesOverride::~TDesktopServicesOverride() { InstalledServices() = previous_; }

#pragma once
// Desktop services that answer from the test and record what was asked, installed for the
// fake's lifetime: no dialog waits for a user, no file manager starts.
#include <QMimeData>

#include <memory>
#include <string>
#include <vector>

#include "controls/support/desktop_services.h"

struct TShownMessage {
  std::string Title;
  std::string Text;
};

class TFakeDesktopServices : public TDesktopServices {
 public:
  TFakeDesktopServices() : override_(*this) {}

  QStringList ChooseFilesToOpen(QWidget*, const TFileDialogRequest& request) override {
    Requests.push_back(request);
    return FilesToOpen;
  }
  QString ChooseFileToSave(QWidget*, const TFileDialogRequest& request) override {
    Requests.push_back(request);
    return FileToSave;
  }
  void OpenUrl(const QUrl& url) override { Opened.push_back(url); }
  void ShowInFileManager(const QUrl& file, const QUrl& fallback) override {
    Revealed.push_back(file);
    RevealFallbacks.push_back(fallback);
  }
  void SetClipboard(std::unique_ptr<QMimeData> data) override { Clipboard = std::move(data); }
  bool Confirm(const std::string& title, const std::string& text, const std::string&, const std::string&) override {
    Questions.push_back({title, text});
    return ConfirmAnswer;
  }
  void ShowMessage(const std::string& title, const std::string& text) override { Messages.push_back({title, text}); }

  // The answers.
  QStringList FilesToOpen;
  QString FileToSave;
  bool ConfirmAnswer = false;
  // What was asked.
  std::vector<TFileDialogRequest> Requests;
  std::vector<QUrl> Opened;
  std::vector<QUrl> Revealed;
  std::vector<QUrl> RevealFallbacks;
  std::unique_ptr<QMimeData> Clipboard;
  std::vector<TShownMessage> Questions;
  std::vector<TShownMessage> Messages;

 private:
  TDesktopServicesOverride override_;
};

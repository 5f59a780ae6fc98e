#pragma once
// The program's application object. Qt lets no exception cross its event loop, so an
// exception that escapes a handler is caught here, shown through the error display, and
// the program goes on with the next event, as a user expects of a desktop program.
#include <QApplication>

#include <functional>
#include <string>

using TErrorDisplay = std::function<void(const std::string& message)>;

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Replaces the error display (tests record, unattended runs write to standard error);
  // an empty function restores the default message box.
  void SetErrorDisplay(TErrorDisplay display);
  const TErrorDisplay& ErrorDisplay() const { return error_display_; }
  void ShowError(const std::string& message);

  static TApplication* Instance();

 private:
  void ShowErrorBox(const std::string& message);

  TErrorDisplay error_display_;
  // While the message box is open, its own event loop runs: a second error then goes to
  // standard error instead of stacking boxes.
  bool error_box_open_ = false;
};

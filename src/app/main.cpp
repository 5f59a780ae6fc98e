// The program: the help, or a batch on the offscreen platform, or the window; what the
// main window's start leaves to do is the event loop.
#include <QLocale>

#include <cstdio>

#include "app/startup/application.h"
#include "app/startup/app_shell.h"
#include "app/conversion/batch_exit_status.h"
#include "app/command_line/command_line_help.h"
#include "app/startup/locale_format.h"
#include "app/window/main_form.h"
#include "app/startup/program_start.h"
#include "controls/dialogs/message_dialogs.h"
#include "lang/language_extension.h"
#include "text/strings/program_info.h"
#include "text/text_message.h"

namespace {

// A batch's standard error is read by scripts: a line per failed file and nothing else.
// Qt's own notes (such as a runtime folder it does not find) stay out; its criticals do not.
void KeepQtNotesOutOfBatchErrors(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  // The parameters' own bytes, whatever they are; Qt sees none of them, so that no
  // parameter is taken for an option of its own.
  SetProgramArguments(argc, argv);
  switch (ChooseProgramStart(ProgramParameters(), kWindowAllowsBatchSwitches, DisplayAvailable())) {
    case TProgramStart::Help:
      std::fputs(CommandLineHelpText(kWindowAllowsTraySwitch).c_str(), stdout);
      return kExitSucceeded;
    case TProgramStart::NoDisplay:
      WriteErrorLine(kNoDisplayLine);
      return kExitUsage;
    case TProgramStart::Batch:
      qputenv("QT_QPA_PLATFORM", QByteArray(kBatchPlatform.data(), static_cast<qsizetype>(kBatchPlatform.size())));
      qInstallMessageHandler(KeepQtNotesOutOfBatchErrors);
      break;
    case TProgramStart::Window:
      break;
  }
  InstallLanguageExtension();
  int qt_argc = 1;
  TApplication application(qt_argc, argv);
  DefaultFormatSettings() = FormatSettingsFromLocale(QLocale::system());
  SetTextMessageHandler(dialogs::ShowTextMessage);

  TMainForm form;
  if (!form.Start()) return form.Shell->ExitStatus;
  if (form.Shell->ShowMainForm) form.show();
  return application.exec();
}

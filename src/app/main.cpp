// The program: the language tables and the user's formats first, then the main window;
// the paths given on the command line go into its list.
#include "app/application.h"
#include "app/locale_format.h"
#include "app/main_form.h"
#include "app/window_settings.h"
#include "controls/message_dialogs.h"
#include "lang/language_extension.h"
#include "lang/ui_strings.h"
#include "platform/file_system.h"
#include "text/strings/program_info.h"
#include "text/text_message.h"

int main(int argc, char** argv) {
  SetProgramArguments(argc, argv);
  InstallLanguageExtension();
  SetLanguage(0);
  TApplication application(argc, argv);
  TApplication::setApplicationDisplayName(QStringLiteral("textconv"));
  DefaultFormatSettings() = FormatSettingsFromLocale(QLocale::system());
  SetTextMessageHandler(dialogs::ShowTextMessage);

  const std::unique_ptr<TMainForm> form = NewMainFormWithSettings();
  // Qt has taken its own options out of argv; the rest are paths, as the file system's bytes.
  TStringArray files;
  TStringArray folders;
  for (int i = 1; i < argc; ++i) (DirectoryExistsUTF8(argv[i]) ? folders : files).push_back(argv[i]);
  form->AddPathLists(files, folders);
  form->show();
  return application.exec();
}

// Draws the main window offscreen into a PNG file, as the README shows it: a few sample
// files of mixed encodings and line breaks in the list, measured, after one conversion run to LF
// line breaks into new files beside them, as the output panel names them by default (one
// file having vanished before the run), one row selected.
//
//   window_picture OUTPUT.png
#include <QFont>
#include <QFontDatabase>
#include <QItemSelectionModel>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTimer>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup/application.h"
#include "app/conversion/conversion_run.h"
#include "app/settings/options_controller.h"
#include "app/startup/app_shell.h"
#include "app/window/main_form.h"
#include "app/window/conversion_choices.h"
#include "controls/options_panel/options_panel.h"
#include "filelist/widgets/file_list_view.h"
#include "lang/language_extension.h"
#include "lang/ui_strings.h"
#include "platform/ansi_codepage.h"

namespace {

struct TSampleFile {
  const char* name;
  const char* bytes;
  size_t size;
};

constexpr char kReport[] = "Zpr\xE1va o \xE8innosti\r\nP\xF8\xEDloha 1\r\n";  // Windows-1250, CR LF
constexpr char kNotes[] = "Shopping list\nbread\nmilk\n";
constexpr char kReadme[] = "Read me first\r\nThe tool converts text files.\r\n";
constexpr char kData[] = "\xFF\xFE" "a\0;\0b\0\r\0\n\0" "1\0;\0" "2\0\r\0\n\0";  // UTF-16 LE with BOM
constexpr char kLetter[] = "\xEF\xBB\xBF<p>Caf\xC3\xA9</p>\r\n";
constexpr char kVanished[] = "gone\r\n";

constexpr TSampleFile kSamples[] = {
    {"Report 2024.txt", kReport, sizeof kReport - 1}, {"notes.txt", kNotes, sizeof kNotes - 1},
    {"readme.md", kReadme, sizeof kReadme - 1},       {"data.csv", kData, sizeof kData - 1},
    {"letter.html", kLetter, sizeof kLetter - 1},     {"old list.txt", kVanished, sizeof kVanished - 1},
};

void UseBundledFont() {
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/picture_fonts/DejaVuSans.ttf"));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return;
  QFont font(families.first());
  font.setPixelSize(13);
  QApplication::setFont(font);
}

// The options window at the page of the first text operations, one of them switched on.
QPixmap OptionsWindowPicture(TMainForm& form) {
  TOptionsController& controller = *form.Shell->Controller;
  for (TOptionItem& item : controller.Items) {
    if (item.Key == "DoReplace") item.Text = "1", item.Value = 1;
    if (item.Key == "ReplaceText") item.Text = "colour";
    if (item.Key == "ReplaceWith") item.Text = "color";
  }
  const auto replace_page = std::find_if(controller.Items.begin(), controller.Items.end(),
                                         [](const TOptionItem& item) { return item.Key == "DoReplace"; });
  controller.ShowOptionsWindow(replace_page == controller.Items.end() ? 0 : replace_page->Group);
  QApplication::processEvents();
  return controller.Window->grab();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [OPTIONS-WINDOW.png]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InstallLanguageExtension();
  SetLanguage(0);
  SetAnsiCodePage(1250);
  TApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  UseBundledFont();

  std::string pattern = (std::filesystem::temp_directory_path() / "textconv-sample-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = std::filesystem::path(pattern) / "Documents";
  std::filesystem::create_directories(folder);
  TStringArray paths;
  for (const TSampleFile& sample : kSamples) {
    paths.push_back((folder / sample.name).string());
    std::ofstream(paths.back(), std::ios::binary).write(sample.bytes, static_cast<std::streamsize>(sample.size));
  }

  TMainForm form;
  form.resize(1320, 580);
  // The picture shows what the list measured of each file.
  QEventLoop measured;
  form.FileList->OnMetadataDone = [&](TFileListView*) { measured.quit(); };
  QTimer::singleShot(10000, &measured, &QEventLoop::quit);
  form.FileList->AddFiles(paths, true);
  measured.exec();
  std::filesystem::remove(paths.back());
  form.OptionsPanel->SetSectionChecked(kLineBreakSection, true);
  form.OptionsPanel->SetRowValue(kRowOutputLineBreak, "", lbLF, true, 1);
  form.ProcessFiles(TRunScope::Unattended);
  form.FileList->selectionModel()->select(form.FileList->model()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  form.show();
  QApplication::processEvents();
  bool saved = form.grab().save(QString::fromLocal8Bit(argv[1]));
  if (argc == 3) saved = saved && OptionsWindowPicture(form).save(QString::fromLocal8Bit(argv[2]));
  std::filesystem::remove_all(pattern);
  return saved ? 0 : 1;
}

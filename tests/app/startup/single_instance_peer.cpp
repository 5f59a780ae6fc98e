// A start of the program reduced to its single-instance check, for the single-instance
// tests, with the id in SINGLE_INSTANCE_PEER_ID when that is set. A first instance prints
// "first", then one line per frame it receives, and ends when its standard input closes; a
// second one ends with the exit status and the standard-error line a second start of the
// program gives. Parameters are given and printed in hexadecimal: a process starter takes
// text, and any bytes must get through.
#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/startup/single_instance.h"
#include "text/strings/program_info.h"

namespace {

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string HexText(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char byte : bytes) hex.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return hex;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments = {argv[0]};
  for (int i = 1; i < argc; ++i) arguments.push_back(QByteArray::fromHex(argv[i]).toStdString());
  std::vector<const char*> decoded;
  for (const std::string& argument : arguments) decoded.push_back(argument.c_str());
  SetProgramArguments(static_cast<int>(decoded.size()), decoded.data());
  int qt_argc = 1;
  QCoreApplication application(qt_argc, argv);
  // A test may give an id of its own, for a place no other test run shares.
  const char* id = std::getenv("SINGLE_INSTANCE_PEER_ID");
  TSingleInstance guard(id != nullptr ? id : "textconv peer-test");
  guard.SendActivate = true;
  guard.OnActivate = [](TSingleInstance&) { PrintLine("activate"); };
  guard.OnParams = [](TSingleInstance&, bool batch, const TStringArray& parameters) {
    std::string line = batch ? "params batch" : "params";
    for (const std::string& parameter : parameters) line += " " + HexText(parameter);
    PrintLine(line);
  };
  if (guard.CheckRunning()) {
    if (guard.HandedOver()) return 0;
    std::fprintf(stderr, "single_instance_peer: %s\n", guard.ErrorText().c_str());
    return 1;
  }
  if (!guard.ErrorText().empty()) std::fprintf(stderr, "single_instance_peer: %s\n", guard.ErrorText().c_str());
  PrintLine("first");
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}

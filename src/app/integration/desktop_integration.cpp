/*
 * Registers the program with a Linux desktop, either to start at sign-in or to open its settings
 * files and associated extensions. Both entry points check the name and path first, then find the
 * user's folder, and only then write, so a refused input leaves no file behind. For file types,
 * the associations become a MIME package and a desktop entry, and three system tools then make the
 * desktop take notice of them. Failures come back as a result with a message for the user. The
 * runner for the tools is passed in, so a caller can replace the real processes.
 */
#include "app/integration/desktop_integration.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>

#include <algorithm>

#include "app/command_line/command_line_switches.h"
#include "app/integration/desktop_entry.h"
#include "app/integration/mime_package.h"
#include "app/settings/settings_locations.h"
#include "platform/case_mapping.h"
#include "platform/file_system.h"
#include "text/strings/file_paths.h"

namespace {

constexpr int32_t kTrayStartMode = 7;
// Applies to starting and to finishing separately, so one tool may hold up the caller for close to
// twice this time.
constexpr int kToolTimeoutMs = 30000;

bool IsUsableProgramName(std::string_view name) {
  // The name becomes a file name, so a slash is refused. Line breaks and tabs could be escaped in
  // an entry but are refused here too.
  return !name.empty() && name.find(kPathDelimiter) == std::string_view::npos && CanBeWrittenInDesktopEntry(name) &&
         name.find_first_of("\n\t\r") == std::string_view::npos;
}

// The desktop starts the entry's command from anywhere, so only a full path will do.
bool IsUsableExecutable(std::string_view executable) {
  return executable.starts_with(kPathDelimiter) && CanBeWrittenInDesktopEntry(executable);
}

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsUsableExtension(std::string_view extension) {
  // A dot is refused, so neither ".txt" nor "tar.gz" passes; nor does a "*" that would act as a
  // wildcard in the package's glob pattern.
  return !extension.empty() && std::all_of(extension.begin(), extension.end(), [](char c) {
           return IsAsciiLetterOrDigit(c) || c == '_' || c == '+' || c == '-';
         });
}

TIntegrationResult Refused(std::string message) { return {false, std::move(message)}; }

// Returns an empty string when nothing is wrong; both entry points refuse with any other text
// before they touch the disk.
std::string ProblemWithStart(std::string_view program_name, const std::string& executable) {
  if (!IsUsableProgramName(program_name)) return "The program name cannot name a desktop entry.";
  if (!IsUsableExecutable(executable)) return "The program's path cannot be written in a desktop entry: " + executable;
  return {};
}

// A MIME subtype holds no blanks or upper case; the program name may.
std::string MimeToken(std::string_view program_name) {
  std::string token = AsciiLowerCase(program_name);
  for (char& c : token)
    if (!IsAsciiLetterOrDigit(c) && c != '+' && c != '-' && c != '.') c = '-';
  return token;
}

// For "My Tool" this is "application/x-my-tool-", to which the callers add "settings" or an
// extension.
std::string OwnMimeTypePrefix(std::string_view program_name) { return "application/x-" + MimeToken(program_name) + "-"; }

// The system's type for files with the extension; empty when it has none but the generic
// one. A type of ours counts as unknown: an earlier package brought it, and the new one
// replaces that package, so it has to bring the type again.
std::string KnownMimeType(std::string_view extension, std::string_view own_prefix) {
  // Only the extension matters for the lookup, so an invented name does and no such file has to
  // exist.
  const QString file_name = QStringLiteral("x.") + QString::fromUtf8(extension.data(), qsizetype(extension.size()));
  const QMimeType type = QMimeDatabase().mimeTypeForFile(file_name, QMimeDatabase::MatchExtension);
  const std::string name = type.name().toStdString();
  if (!type.isValid() || type.isDefault() || name.starts_with(own_prefix)) return {};
  return name;
}

// What the package defines (the settings type first) and what the entry offers to open.
struct TFileTypes {
  std::vector<TOwnMimeType> Own;
  TStringArray Offered;
};

// Several extensions can share one type, as htm and html usually do; the type is then offered
// once.
void Offer(TFileTypes& types, const std::string& mime_type) {
  if (std::find(types.Offered.begin(), types.Offered.end(), mime_type) == types.Offered.end())
    types.Offered.push_back(mime_type);
}

bool IsSeen(const TStringArray& seen_extensions, std::string_view extension) {
  return std::find(seen_extensions.begin(), seen_extensions.end(), AsciiLowerCase(extension)) != seen_extensions.end();
}

TFileTypes CollectFileTypes(std::string_view program_name, const TNameValueMap& associations) {
  const std::string own_prefix = OwnMimeTypePrefix(program_name);
  TFileTypes types;
  TStringArray seen_extensions;
  for (const TNameValuePair& pair : associations.Pairs) {
    // Letter case does not count: after "txt" a later "TXT" is skipped, and the first description
    // stays.
    if (!IsUsableExtension(pair.Name) || IsSeen(seen_extensions, pair.Name)) continue;
    seen_extensions.push_back(AsciiLowerCase(pair.Name));
    // The first pair is recognized by its address, so the loop variable must stay a reference; a
    // copy would never match. This pair gets our own type even if the system knows the extension.
    const bool settings_type = &pair == &associations.Pairs.front();
    std::string mime_type = settings_type ? own_prefix + "settings" : KnownMimeType(pair.Name, own_prefix);
    // An unknown extension such as "abc" gets a type of its own, for "My Tool"
    // "application/x-my-tool-abc".
    if (mime_type.empty()) mime_type = own_prefix + AsciiLowerCase(pair.Name);
    // Only types of our own are defined in the package; those the system already has are merely
    // offered in the entry.
    if (mime_type.starts_with(own_prefix)) types.Own.push_back({mime_type, pair.Value, pair.Name});
    Offer(types, mime_type);
  }
  return types;
}

std::string MimeTypeList(const TStringArray& mime_types) {
  std::string list;
  // The last type gets its semicolon too, as lists in desktop entries end with one.
  for (const std::string& mime_type : mime_types) list += mime_type + ";";
  return list;
}

bool WriteFile(const std::string& path, std::string_view text) {
  // The folders may not exist yet in a new account, so they are made first; if that fails, nothing
  // is written.
  return ForceDirectoriesUTF8(ExtractFilePath(path)) && ReplaceFileContents(path, text);
}

// Empty when the tool ran and succeeded.
std::string ToolProblem(const TProcessRunner& runner, const std::string& program, const TStringArray& arguments) {
  const int status = runner(program, arguments);
  if (status == 0) return {};
  // The system runner gives -1 for a timeout or a crash as well as for a failed start, so all
  // three are reported with these words.
  if (status < 0) return program + " could not be run";
  return program + " ended with status " + std::to_string(status);
}

std::string FileTypesEntryText(std::string_view program_name, const std::string& executable,
                               const TStringArray& offered) {
  TNameValueMap keys;
  keys.Add("Type", "Application");
  keys.Add("Name", program_name);
  // The field code %F, which the desktop replaces with the chosen files, is added after the
  // quoting; inside it the percent sign would be doubled and lose its meaning.
  keys.Add("Exec", QuoteExecArgument(executable) + " %F");
  keys.Add("MimeType", MimeTypeList(offered));
  keys.Add("Terminal", "false");
  keys.Add("NoDisplay", "false");
  keys.Add("Categories", "Utility;TextTools;");
  return DesktopEntryText(keys);
}

std::string AutostartEntryText(std::string_view program_name, const std::string& executable, int32_t mode) {
  std::string command = QuoteExecArgument(executable);
  // Any mode other than 7 gives the plain command without a switch.
  if (mode == kTrayStartMode) command += " " + QuoteExecArgument(kTraySwitch);
  TNameValueMap keys;
  keys.Add("Type", "Application");
  keys.Add("Name", program_name);
  keys.Add("Exec", command);
  keys.Add("Terminal", "false");
  return DesktopEntryText(keys);
}

// Every tool runs even after one failed: each registers a part of its own.
std::string RegistrationProblems(const TProcessRunner& runner, const std::string& data_home,
                                 const std::string& desktop_file_name, const std::string& settings_type) {
  // The elements of a braced list are evaluated from left to right, so the MIME database knows the
  // settings type before xdg-mime makes our entry its default.
  const std::string problems[] = {
      ToolProblem(runner, "update-mime-database", {data_home + "mime"}),
      ToolProblem(runner, "update-desktop-database", {data_home + "applications"}),
      ToolProblem(runner, "xdg-mime", {"default", desktop_file_name, settings_type}),
  };
  std::string joined;
  for (const std::string& problem : problems)
    if (!problem.empty()) joined += (joined.empty() ? "" : "; ") + problem;
  return joined;
}

}  // namespace

// The returned function blocks its caller until the tool has ended or timed out.
TProcessRunner SystemProcessRunner() {
  return [](const std::string& program, const TStringArray& arguments) {
    QStringList argument_list;
    for (const std::string& argument : arguments) argument_list << QString::fromStdString(argument);
    QProcess process;
    // With all three streams on the null device, a tool can neither wait for input nor print into
    // the program's terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), argument_list);
    if (!process.waitForStarted(kToolTimeoutMs)) return -1;
    if (!process.waitForFinished(kToolTimeoutMs)) {
      process.kill();
      // The killed process is waited for, so that it has ended before the QProcess object is
      // destroyed.
      process.waitForFinished();
      return -1;
    }
    // The exit code means nothing after a crash, so it is used only for a normal exit.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  };
}

// The batch-switch permission (`option`) has no bearing on how the program starts.
TIntegrationResult IntegrateAutostart(std::string_view program_name, const std::string& executable, int32_t mode,
                                      bool) {
  if (std::string problem = ProblemWithStart(program_name, executable); !problem.empty()) return Refused(problem);
  const std::string config_home = UserConfigHome();
  if (config_home.empty()) return Refused("No configuration folder: neither XDG_CONFIG_HOME nor HOME is absolute.");
  // The file is named after the program, so integrating again replaces the earlier entry instead
  // of adding a second one.
  const std::string path =
      IncludeTrailingPathDelimiter(config_home) + "autostart/" + std::string(program_name) + ".desktop";
  if (!WriteFile(path, AutostartEntryText(program_name, executable, mode)))
    return Refused("The autostart entry could not be written: " + path);
  return {true, "The program now starts when you sign in: " + path};
}

TIntegrationResult IntegrateFileTypes(std::string_view program_name, const std::string& executable,
                                      const TNameValueMap& associations, const TProcessRunner& runner) {
  if (std::string problem = ProblemWithStart(program_name, executable); !problem.empty()) return Refused(problem);
  // CollectFileTypes skips unusable extensions, so the settings extension is checked here. This
  // ensures that types.Own is not empty and that its front is the settings type, which the
  // registration below relies on.
  if (associations.Pairs.empty() || !IsUsableExtension(associations.Pairs.front().Name))
    return Refused("The settings files' extension is not usable.");
  const TFileTypes types = CollectFileTypes(program_name, associations);
  if (UserDataHome().empty()) return Refused("No data folder: neither XDG_DATA_HOME nor HOME is absolute.");
  const std::string data_home = IncludeTrailingPathDelimiter(UserDataHome());
  const std::string name(program_name);
  const std::string package = data_home + "mime/packages/" + name + "-settings.xml";
  const std::string entry = data_home + "applications/" + name + ".desktop";
  // Both files have to be in place before the tools run, because the tools read these folders. If
  // the entry fails, the package already written stays.
  if (!WriteFile(package, MimePackageText(types.Own))) return Refused("The file types could not be written: " + package);
  if (!WriteFile(entry, FileTypesEntryText(program_name, executable, types.Offered)))
    return Refused("The desktop entry could not be written: " + entry);
  const std::string problems = RegistrationProblems(runner, data_home, name + ".desktop", types.Own.front().Type);
  // The files are kept when a tool fails; the message names the folder and each failed tool.
  if (!problems.empty()) return Refused("Written to " + data_home + ", but " + problems + ".");
  return {true, "Settings files now open with the program: " + entry};
}

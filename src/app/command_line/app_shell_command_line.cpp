// The shell's command line: its settings files, the paths it hands to the window, and the
// unattended batch that converts them and ends with an exit status.
#include <QTimer>

#include <exception>

#include "app/startup/app_shell.h"
#include "app/command_line/batch_options.h"
#include "app/conversion/batch_exit_status.h"
#include "app/conversion/batch_reporting.h"
#include "app/command_line/command_line_parameters.h"
#include "app/settings/settings_file_check.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/output_panel.h"
#include "text/strings/char_conversions.h"
#include "text/strings/file_paths.h"
#include "text/strings/program_info.h"

TCommandLine TAppShell::SortedCommandLine(const TStringArray& parameters) const {
  return SortParameters(parameters, OptionMap, settings_extension_, WorkingFolder());
}

TStringArray TAppShell::StartupSettingsFiles() const {
  TStringArray readable;
  for (const std::string& file : SortedCommandLine(ProgramParameters()).SettingsFiles)
    if (SettingsFileProblem(file).empty()) readable.push_back(file);
  return readable;
}

bool TAppShell::BatchCommandLineRuns() {
  const TCommandLine command_line = SortedCommandLine(ProgramParameters());
  TStringArray problems;
  for (const std::string& file : command_line.SettingsFiles)
    if (std::string problem = SettingsFileProblem(file); !problem.empty()) problems.push_back(std::move(problem));
  for (std::string& problem : BatchUsageProblems(command_line)) problems.push_back(std::move(problem));
  for (const std::string& problem : problems) WriteErrorLine(problem);
  return problems.empty();
}

void TAppShell::ProcessCommandLine(bool batch_mode, const TStringArray& parameters) {
  const TCommandLine command_line = SortedCommandLine(parameters);
  for (const std::string& file : command_line.SettingsFiles) LoadCommandLineSettings(file);
  if (batch_mode) {
    RunBatch(command_line);
    return;
  }
  if (OnOpenPaths && (!command_line.Files.empty() || !command_line.Folders.empty()))
    OnOpenPaths(command_line.Files, command_line.Folders);
  ReportUnusedParameters(WindowUnusedParameters(command_line));
}

// Once, when the window is there to be seen: at start the window shows before the queued
// report runs.
void TAppShell::ReportUnusedParameters(const TStringArray& reasons) {
  if (reasons.empty()) return;
  std::string text = reasons.front();
  for (size_t k = 1; k < reasons.size(); ++k) text += "\n" + reasons[k];
  QTimer::singleShot(0, this, [this, text] { Report(text); });
}

// The user named the file: one that cannot be read is said so.
void TAppShell::LoadCommandLineSettings(const std::string& file) {
  if (const std::string problem = SettingsFileProblem(file); !problem.empty()) {
    Report(problem);
    return;
  }
  if (!Controller->LoadSettings(file) && !Controller->LastLoadProblem().empty())
    Report(Controller->LastLoadProblem());
}

void TAppShell::RunBatch(const TCommandLine& command_line) {
  ClearBatchStop();
  const TBatchStopHandlers stop_handlers;
  const int errors_before = batch_reporting_->ErrorCount();
  if (FileList) PrepareBatchList(command_line);
  if (OutputPanel && !PrepareBatchOutput(command_line.Options)) {
    ExitStatus = kExitUsage;
    return;
  }
  bool ended_by_exception = false;
  if (OnBatch) {
    try {
      OnBatch(command_line.Options, command_line.Files, command_line.Folders, command_line.OtherTexts);
    } catch (const std::exception& error) {
      Report(error.what());
      ended_by_exception = true;
    }
  }
  ReportFailedFiles();
  TIntegerArray statuses;
  if (FileList)
    for (const TFileItem& item : FileList->List().Items()) statuses.push_back(item.Status);
  // A message shown meanwhile (a scan that could not go on, say) fails the run as well.
  ExitStatus = BatchExitStatus(statuses, ended_by_exception || batch_reporting_->ErrorCount() > errors_before,
                               BatchStopSignal());
}

// Directly given files pass the list's own filters; the folders' scans take the command
// line's scan options, and start no metadata work: nobody looks at the list.
void TAppShell::PrepareBatchList(const TCommandLine& command_line) {
  TFileListSettings& settings = FileList->Settings();
  settings.ShowScanProgress = false;
  for (const std::string& file : command_line.Files) FileList->AddFile(file, false);
  if (command_line.Folders.empty()) return;
  const TBatchScanOptions scan = BatchScanOptions(command_line.Options);
  if (scan.Regex) settings.RegexFilter.Expression = *scan.Regex;
  if (scan.Patterns) settings.NameFilter.AddPatterns(*scan.Patterns, kPatternSeparator, true);
  settings.RegexFilter.UseRegex = scan.UseRegex;
  settings.RegexFilter.CaseSensitive = scan.RegexCaseSensitive;
  settings.ScanRecursive = scan.Recursive;
  settings.IncludeHidden = scan.IncludeHidden;
  settings.SkipBinary = scan.SkipBinary;
  for (const std::string& folder : command_line.Folders) FileList->ScanFolder(folder, settings.ScanRecursive, false);
}

// An output path that names no file would leave the defaults, which write into the sources.
bool TAppShell::PrepareBatchOutput(const TNameValueMap& options) {
  const TBatchOutputOptions output = BatchOutputOptions(options);
  OutputPanel->SetOutputFolder(output.Folder);
  OutputPanel->SetNameTemplate(output.NameTemplate);
  OutputPanel->SetExtension(output.Extension);
  OutputPanel->SetOpenOutput(output.OpenOutput);
  OutputPanel->SetDeleteSource(output.DeleteSource);
  if (output.Path && !OutputPanel->SetFromPath(*output.Path)) {
    WriteErrorLine(std::string(kDiagnosticPrefix) + "out=" + *output.Path +
                   ": names no file with an extension (folder= names the output folder)");
    return false;
  }
  return true;
}

void TAppShell::ReportFailedFiles() const {
  if (!FileList) return;
  for (const TFileItem& item : FileList->List().Items())
    if (IsFailedStatus(item.Status) || item.Status == jsBinarySkipped)
      WriteErrorLine(FailedFileLine(item.FullPath(), FileList->GetStatusText(item.Status)));
}

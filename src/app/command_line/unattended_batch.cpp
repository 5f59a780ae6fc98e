/*
 * Carries out one conversion run without a window: it fills the file list, sets the output panel,
 * calls the conversion it was given, writes a line for each file that failed or was skipped as
 * binary, and turns the outcome into an exit status. List and panel must be ready before the
 * conversion is called, and the statuses are read from the list after it.
 */
#include "app/command_line/unattended_batch.h"

#include <exception>

#include "app/command_line/batch_options.h"
#include "app/command_line/command_line_parameters.h"
#include "app/conversion/batch_exit_status.h"
#include "app/conversion/batch_reporting.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/output_panel.h"
#include "text/strings/char_conversions.h"
#include "text/strings/program_info.h"

// Either pointer may be null, and the steps that need it are then skipped; without a list no file
// status reaches the exit status.
TUnattendedBatch::TUnattendedBatch(TFileListView* list, TOutputPanel* output, TBatchReporting& reporting)
    : list_(list), output_(output), reporting_(reporting) {}

int TUnattendedBatch::Run(const TCommandLine& command_line, const TBatchEvent& convert) {
  // Cleared before the handlers object exists, so that a stop arriving under it is not wiped out.
  // The object is a local and lasts until Run returns.
  ClearBatchStop();
  const TBatchStopHandlers stop_handlers;
  // Taken before the list is filled, so errors shown during a scan count and those from before the
  // run do not.
  const int errors_before = reporting_.ErrorCount();
  if (list_) PrepareList(command_line);
  // Leaves before the conversion is called, with the folders already scanned but no outcomes
  // reported.
  if (output_ && !PrepareOutput(command_line.Options)) return kExitUsage;
  bool ended_by_exception = false;
  if (convert) {
    try {
      convert(command_line.Options, command_line.Files, command_line.Folders, command_line.OtherTexts);
    } catch (const std::exception& error) {
      reporting_.WriteError(error.what());
      // The files are still reported after an exception, and this flag makes the run fail whatever
      // their statuses say.
      ended_by_exception = true;
    }
  }
  ReportFileOutcomes();
  TIntegerArray statuses;
  if (list_)
    for (const TFileItem& item : list_->List().Items()) statuses.push_back(item.Status);
  // A message shown meanwhile (a scan that could not go on, say) fails the run as well.
  return BatchExitStatus(statuses, ended_by_exception || reporting_.ErrorCount() > errors_before, BatchStopSignal());
}

void TUnattendedBatch::PrepareList(const TCommandLine& command_line) {
  TFileListSettings& settings = list_->Settings();
  settings.ShowScanProgress = false;
  for (const std::string& file : command_line.Files) list_->AddFile(file, false);
  // Without folders the scan options are not applied, and the list's filters stay as they were.
  if (command_line.Folders.empty()) return;
  const TBatchScanOptions scan = BatchScanOptions(command_line.Options);
  // The settings are a reference into the list, so all of them must be in place before ScanFolder
  // is called below. A blank regex or pattern text leaves the present filter alone.
  if (scan.Regex) settings.RegexFilter.Expression = *scan.Regex;
  if (scan.Patterns) settings.NameFilter.AddPatterns(*scan.Patterns, kPatternSeparator, true);
  settings.RegexFilter.UseRegex = scan.UseRegex;
  settings.RegexFilter.CaseSensitive = scan.RegexCaseSensitive;
  settings.ScanRecursive = scan.Recursive;
  settings.IncludeHidden = scan.IncludeHidden;
  settings.SkipBinary = scan.SkipBinary;
  for (const std::string& folder : command_line.Folders) list_->ScanFolder(folder, settings.ScanRecursive, false);
}

bool TUnattendedBatch::PrepareOutput(const TNameValueMap& options) {
  const TBatchOutputOptions output = BatchOutputOptions(options);
  output_->SetOutputFolder(output.Folder);
  output_->SetNameTemplate(output.NameTemplate);
  output_->SetExtension(output.Extension);
  output_->SetOpenOutput(output.OpenOutput);
  output_->SetDeleteSource(output.DeleteSource);
  // Comes after the single settings, so that they do not overwrite what "out" sets. A path the
  // panel refuses ends the run as a usage error.
  if (output.Path && !output_->SetFromPath(*output.Path)) {
    WriteErrorLine(std::string(kDiagnosticPrefix) + "out=" + *output.Path +
                   ": names no file with an extension (folder= names the output folder)");
    return false;
  }
  return true;
}

void TUnattendedBatch::ReportFileOutcomes() const {
  if (!list_) return;
  for (const TFileItem& item : list_->List().Items())
    if (IsFailedStatus(item.Status) || item.Status == jsBinarySkipped)
      WriteErrorLine(FailedFileLine(item.FullPath(), list_->GetStatusText(item.Status)));
}

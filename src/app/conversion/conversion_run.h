#pragma once
// The conversion run: rows of the file list go one by one through the conversion job into
// the targets the naming value gives, and each gets its status. With a progress interface
// the run can be cancelled and asks before a file is replaced; without one (unattended
// runs) existing targets are written over.
// Only a source that cannot be opened becomes a row status and lets the run go on; any other
// exception ends the run and reaches the caller, the statuses stored so far staying.
#include <cstdint>
#include <functional>
#include <string>

#include "filelist/naming/output_naming.h"
#include "platform/date_format.h"
#include "text/text_types.h"

class TFileListModel;
class TRunProgress;
class TTextJob;

// Which rows a run takes and how it treats them.
enum class TRunScope {
  AllRows,       // every row, with the progress window
  SelectedRows,  // the selected rows, with the progress window
  Unattended,    // every row, no window, the rows not read again
};

class TConversionRun {
 public:
  // `progress` may be null.
  TConversionRun(TFileListModel& list, TTextJob& job, TOutputNaming naming, TRunProgress* progress);

  // The time the names are made at.
  std::function<TDateTime()> Clock = Now;
  // A row converted in place is measured again.
  bool RefreshRows = true;

  // Converts the rows (indices of the list, ascending) in their order.
  void Run(const TIntegerArray& rows);

 private:
  TJobStatus ConvertFile(const std::string& source, const std::string& target, bool named, bool& same_file);
  void FinishRow(int32_t row, const std::string& source, const std::string& target, TJobStatus status,
                 bool same_file);

  TFileListModel& list_;
  TTextJob& job_;
  TOutputNaming naming_;
  TRunProgress* progress_;
};

#pragma once
// The conversion run: rows of the file list go one by one through the conversion job into
// the targets the naming value gives, and each gets its status. With a progress interface
// the run can be cancelled and asks before a file is replaced; without one (unattended
// runs) existing targets are written over.
// Only a source that cannot be opened becomes a row status and lets the run go on; any other
// exception ends the run and reaches the caller, the statuses stored so far staying.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <sys/types.h>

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

  // Converts the rows (indices of the list, ascending) in their order. Each file is
  // converted once and each target written once: a row whose source this run already
  // converted or wrote is skipped, and one whose target it already wrote is refused.
  void Run(const TIntegerArray& rows);

 private:
  using TFileKey = std::pair<dev_t, ino_t>;
  struct TRowOutcome {
    TJobStatus Status = 0;
    bool Converted = false;  // the job ran
    bool SameFile = false;   // the target was the source itself
    TFileKey Source{};
  };

  TRowOutcome ConvertFile(const std::string& source, const std::string& target, bool named);
  void FinishRow(int32_t row, const std::string& source, const std::string& target, const TRowOutcome& outcome);
  // The source and the written target are done for the rest of the run.
  void NoteConverted(const TFileKey& source, const std::string& target);

  TFileListModel& list_;
  TTextJob& job_;
  TOutputNaming naming_;
  TRunProgress* progress_;
  std::set<TFileKey> converted_;  // sources converted and targets written
  std::set<TFileKey> written_;    // targets written
};

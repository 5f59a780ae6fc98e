#pragma once
// One unattended batch: the command line's files and folders into the list, its naming
// options into the output panel, the conversion through the window's batch event, then a
// line on standard error for each file that failed or was left as it was, and the exit
// status.
#include <functional>
#include <string>

#include "text/containers/name_value_map.h"
#include "text/text_types.h"

class TBatchReporting;
class TFileListView;
class TOutputPanel;
struct TCommandLine;

using TBatchEvent = std::function<void(const TNameValueMap& options, const TStringArray& files,
                                       const TStringArray& folders, const TStringArray& other_texts)>;

class TUnattendedBatch {
 public:
  // Either control may be missing; what it would take is then passed over.
  TUnattendedBatch(TFileListView* list, TOutputPanel* output, TBatchReporting& reporting);

  // The process's exit status. An exception of the conversion is reported and fails it.
  int Run(const TCommandLine& command_line, const TBatchEvent& convert);

 private:
  // Directly given files pass the list's own filters; the folders' scans take the command
  // line's scan options, and start no metadata work: nobody looks at the list.
  void PrepareList(const TCommandLine& command_line);
  // False, having said why, when the output cannot be named as asked.
  bool PrepareOutput(const TNameValueMap& options);
  void ReportFileOutcomes() const;

  TFileListView* list_;
  TOutputPanel* output_;
  TBatchReporting& reporting_;
};

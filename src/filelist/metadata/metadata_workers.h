#pragma once
// The background workers that fill the file list's metadata records, one kind at a time
// per worker. Each run copies its work list and the records' generation, checks a stop flag
// between files and sends its results to the GUI thread by queued calls, where they land
// only in records of the same generation that still wait. A start while a kind runs is
// remembered and run once the worker is done; a clear stops and joins every worker.
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "filelist/metadata/metadata_analysers.h"
#include "filelist/metadata/metadata_kind.h"
#include "filelist/metadata/metadata_thread.h"
#include "filelist/metadata/metadata_work.h"
#include "filelist/rows/file_list.h"

class TMetadataWorkers : public QObject {
  Q_OBJECT

 public:
  TMetadataWorkers(TFileList& list, QObject* parent = nullptr);
  ~TMetadataWorkers() override;

  // Without a factory no worker starts.
  void SetAnalyserFactory(std::shared_ptr<const TMetadataAnalyserFactory> factory);
  // The ids of the shown columns, which decide which file properties are fetched.
  std::function<TIntegerArray()> ShownColumnIds;

  // Starts the kind's worker over the rows that wait (all rows when `from_start`); while it
  // runs, the start is remembered for when it ends.
  void Start(TMetadataKind kind, bool from_start);
  // After rows were added: every kind that is on, from where its records stand.
  void StartEnabled();
  // Switching a kind on starts it from the first row; switching it off lets a running
  // worker finish.
  void SetEnabled(TMetadataKind kind, bool enabled);
  bool Busy() const;
  bool Busy(TMetadataKind kind) const { return State(kind).busy; }
  // Tells every worker to stop and waits for each to end; their results never land.
  void StopAll();

 signals:
  // Records were filled: cells may read something new.
  void resultsArrived();
  // The last busy worker ended.
  void metadataDone();

 private:
  struct TKindState {
    bool busy = false;
    bool rerun = false;
    uint64_t run = 0;  // tells a finishing worker from one stopped before it
    std::unique_ptr<TMetadataThread> thread;
  };

  TKindState& State(TMetadataKind kind) { return states_[static_cast<size_t>(kind)]; }
  const TKindState& State(TMetadataKind kind) const { return states_[static_cast<size_t>(kind)]; }
  // The body of a run over `work`, or an empty one when nothing is to be done.
  TMetadataThread::TBody AnalysisBody(TMetadataKind kind, bool from_start);
  template <class Record>
  TMetadataThread::TBody ItemBody(TMetadataWorkList work, std::function<Record(const std::string&)> analyse);
  TMetadataThread::TBody PairBody(TMetadataWorkList work);
  TMetadataThread::TBody FilePropertyBody(bool from_start);
  template <class Record>
  void Post(TMetadataResultBatch<Record> batch, uint64_t generation);
  void Launch(TMetadataKind kind, TMetadataThread::TBody body);
  void Finished(TMetadataKind kind, uint64_t run);

  TFileList& list_;
  std::shared_ptr<const TMetadataAnalyserFactory> factory_;
  std::array<TKindState, kMetadataKindCount> states_;
};

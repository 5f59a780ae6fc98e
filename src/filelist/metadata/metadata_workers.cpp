/*
 * Runs one thread per kind at most and brings its results back to the thread that owns this
 * object. Start collects the work and builds a body, Launch runs the body on a new thread, and the
 * body posts batches as queued calls that write into the list's records. The last queued call of a
 * run is Finished, which joins the thread and begins a remembered start. List, records and kind
 * states are touched only outside the worker threads, so they need no lock; a worker has its own
 * copy of paths and slots.
 */
#include "filelist/metadata/metadata_workers.h"

#include <exception>
#include <utility>

namespace {

// Post knows only the record type, so the type selects the vector. It is looked up when results
// land, not when the run starts.
template <class Record>
std::vector<Record>& RecordsOf(TMetadataResults& results);
template <>
std::vector<TTextStatsRecord>& RecordsOf(TMetadataResults& results) { return results.TextStats; }
template <>
std::vector<TImageRecord>& RecordsOf(TMetadataResults& results) { return results.Image; }
template <>
std::vector<TAudioRecord>& RecordsOf(TMetadataResults& results) { return results.Audio; }
template <>
std::vector<TVideoRecord>& RecordsOf(TMetadataResults& results) { return results.Video; }
template <>
std::vector<TCat57Record>& RecordsOf(TMetadataResults& results) { return results.Cat57; }
template <>
std::vector<TPairRecord>& RecordsOf(TMetadataResults& results) { return results.Pair; }
template <>
std::vector<TFolderInfoRecord>& RecordsOf(TMetadataResults& results) { return results.FolderInfo; }

// A file whose analysis fails all the same gives an empty record: nothing leaves a worker.
template <class Record, class Analyse>
Record Guarded(Analyse& analyse, const std::string& path) {
  try {
    return analyse(path);
  } catch (const std::exception&) {
    // The empty record is published like any other and marked done, so a failing file is not
    // analysed again by later runs.
    return Record{};
  }
}

// The analysis of one file by the run's own analyser, with the arguments the kind passes.
template <class Analyser, class... Options>
auto Analysing(std::unique_ptr<Analyser> analyser, Options... options) {
  // The body is kept in a std::function, which requires a copyable callable; a unique_ptr in the
  // capture would prevent that, so ownership moves to a shared_ptr.
  return [analyser = std::shared_ptr<Analyser>(std::move(analyser)), options...](const std::string& path) {
    return analyser->Analyse(path, options...);
  };
}

}  // namespace

TMetadataWorkers::TMetadataWorkers(TFileList& list, QObject* parent) : QObject(parent), list_(list) {}

// The threads hold a pointer to this object and must be joined before its members go away.
TMetadataWorkers::~TMetadataWorkers() { StopAll(); }

void TMetadataWorkers::SetAnalyserFactory(std::shared_ptr<const TMetadataAnalyserFactory> factory) {
  factory_ = std::move(factory);
}

bool TMetadataWorkers::Busy() const {
  for (const TKindState& state : states_)
    if (state.busy) return true;
  return false;
}

void TMetadataWorkers::StopAll() {
  // All flags are set before the first wait, so the workers wind down side by side instead of one
  // after another.
  for (TKindState& state : states_)
    if (state.thread) state.thread->Stop();
  for (TKindState& state : states_) {
    if (state.thread) state.thread->wait();
    state.thread.reset();
    state.busy = state.rerun = false;
    // A Finished call of the stopped run may still be queued; the raised number makes it return
    // before it touches the missing thread or a newer run.
    ++state.run;
  }
}

void TMetadataWorkers::SetEnabled(TMetadataKind kind, bool enabled) {
  bool& flag = KindFlag(list_.Settings.RowFill.Kinds, kind);
  if (flag == enabled) return;
  flag = enabled;
  if (enabled) Start(kind, true);
}

void TMetadataWorkers::StartEnabled() {
  for (TMetadataKind kind : kMetadataKindOrder)
    if (KindFlag(list_.Settings.RowFill.Kinds, kind)) Start(kind, false);
}

void TMetadataWorkers::Start(TMetadataKind kind, bool from_start) {
  TKindState& state = State(kind);
  if (list_.GetCount() == 0 || factory_ == nullptr) {
    state.rerun = false;
    return;
  }
  if (state.busy) {
    // The from_start argument is not kept: the remembered start covers all rows, which includes
    // anything a shorter start would have found.
    state.rerun = true;
    return;
  }
  TMetadataThread::TBody body = AnalysisBody(kind, from_start);
  if (!body) {
    state.rerun = false;
    return;
  }
  Launch(kind, std::move(body));
}

TMetadataThread::TBody TMetadataWorkers::AnalysisBody(TMetadataKind kind, bool from_start) {
  if (kind == TMetadataKind::FileProps) return FilePropertyBody(from_start);
  TMetadataWorkList work = CollectMetadataWork(list_, kind, from_start);
  if (work.empty()) return {};
  // The analysers are made here, before the thread starts, and then used only by the body that
  // owns them.
  const TMetadataAnalyserFactory& factory = *factory_;
  switch (kind) {
    case TMetadataKind::TextStats: return ItemBody<TTextStatsRecord>(std::move(work), Analysing(factory.TextStats()));
    case TMetadataKind::Image: return ItemBody<TImageRecord>(std::move(work), Analysing(factory.Image()));
    case TMetadataKind::Audio: return ItemBody<TAudioRecord>(std::move(work), Analysing(factory.Audio(), true));
    case TMetadataKind::Video: return ItemBody<TVideoRecord>(std::move(work), Analysing(factory.Video()));
    case TMetadataKind::Cat57: return ItemBody<TCat57Record>(std::move(work), Analysing(factory.Cat57()));
    case TMetadataKind::FolderInfo: return ItemBody<TFolderInfoRecord>(std::move(work), Analysing(factory.FolderInfo()));
    case TMetadataKind::Pair: return PairBody(std::move(work));
    case TMetadataKind::FileProps: break;
  }
  return {};
}

template <class Record>
TMetadataThread::TBody TMetadataWorkers::ItemBody(TMetadataWorkList work,
                                                  std::function<Record(const std::string&)> analyse) {
  // Taken together with the slots, so that results can be refused if the records were replaced
  // while the worker ran.
  const uint64_t generation = list_.Results.Generation;
  return [this, work = std::move(work), analyse = std::move(analyse), generation](const std::atomic<bool>& stop) {
    TPublishPacer pacer;
    TMetadataResultBatch<Record> batch;
    for (size_t i = 0; i < work.size() && !stop; ++i) {
      batch.emplace_back(work[i].Slot, Guarded<Record>(analyse, work[i].Path));
      // The pacer is asked about the clock after items 1, 3, 5 and so on. The exchange leaves an
      // empty batch for the files that follow.
      if (pacer.Due(i)) Post(std::exchange(batch, {}), generation);
    }
    // After a stop the unposted results are dropped. Their records are still not done, so a later
    // collection can list them again.
    if (!batch.empty() && !stop) Post(std::move(batch), generation);
  };
}

TMetadataThread::TBody TMetadataWorkers::PairBody(TMetadataWorkList work) {
  const uint64_t generation = list_.Results.Generation;
  return [this, work = std::move(work), analyser = std::shared_ptr(factory_->Pair()),
          generation](const std::atomic<bool>& stop) {
    TStringArray paths;
    paths.reserve(work.size());
    for (const TMetadataWorkItem& item : work) paths.push_back(item.Path);
    std::vector<TPairRecord> records;
    try {
      records = analyser->Analyse(paths);
    } catch (const std::exception&) {
      records.clear();
    }
    // Records are matched to work by position. Resizing fills up a short or failed answer with
    // empty records and cuts a long one, so the loop below stays in range.
    records.resize(work.size());
    TMetadataResultBatch<TPairRecord> batch;
    for (size_t i = 0; i < work.size(); ++i) batch.emplace_back(work[i].Slot, std::move(records[i]));
    if (!stop) Post(std::move(batch), generation);
  };
}

TMetadataThread::TBody TMetadataWorkers::FilePropertyBody(bool from_start) {
  const TIntegerArray shown = ShownColumnIds ? ShownColumnIds() : TIntegerArray{};
  std::vector<TFilePropertyRequest> requests = FilePropertyRequests(shown);
  std::vector<TFilePropertyWork> work = CollectFilePropertyWork(list_, requests, from_start);
  if (work.empty()) return {};
  const uint64_t generation = list_.Results.Generation;
  // The lambda is mutable because the fetched values are written into its own copy of the work.
  return [this, requests = std::move(requests), work = std::move(work), reader = std::shared_ptr(factory_->FileProperties()),
          generation](const std::atomic<bool>& stop) mutable {
    TPublishPacer pacer;
    size_t published = 0;
    const auto publish = [&](size_t end) {
      // The finished stretch is copied, since the worker goes on using its list while the queued
      // call waits. If 10 items are out and end is 14, items 10 to 13 are sent.
      auto done = std::make_shared<std::vector<TFilePropertyWork>>(work.begin() + published, work.begin() + end);
      published = end;
      QMetaObject::invokeMethod(
          this,
          [this, requests, done, generation] {
            if (PublishFileProperties(list_.Results.FileProps, list_.Results.Generation, generation, requests, *done))
              emit resultsArrived();
          },
          Qt::QueuedConnection);
    };
    for (size_t i = 0; i < work.size() && !stop; ++i) {
      for (const TFilePropertyRequest& request : requests) {
        std::string& value = work[i].Values[static_cast<size_t>(request.ValueIndex)];
        // Values copied from the record at collection are not read again.
        if (!value.empty()) continue;
        try {
          value = reader->GetFileProperty(work[i].Path, request.PropertyId);
        } catch (const std::exception&) {
          value.clear();
        }
      }
      if (pacer.Due(i, true)) publish(i + 1);
    }
    // Sends what the pacer held back, unless the last item was already published in the loop.
    if (!stop && published < work.size()) publish(work.size());
  };
}

template <class Record>
void TMetadataWorkers::Post(TMetadataResultBatch<Record> batch, uint64_t generation) {
  auto results = std::make_shared<TMetadataResultBatch<Record>>(std::move(batch));
  QMetaObject::invokeMethod(
      this,
      [this, results, generation] {
        if (PublishMetadataResults(RecordsOf<Record>(list_.Results), list_.Results.Generation, generation, *results))
          emit resultsArrived();
      },
      Qt::QueuedConnection);
}

void TMetadataWorkers::Launch(TMetadataKind kind, TMetadataThread::TBody body) {
  TKindState& state = State(kind);
  state.busy = true;
  const uint64_t run = ++state.run;
  state.thread = std::make_unique<TMetadataThread>([this, kind, run, body = std::move(body)](const std::atomic<bool>& stop) {
    body(stop);
    // Queued after the body's own posts to the same object, so the results of a run are handled
    // before its end is.
    QMetaObject::invokeMethod(this, [this, kind, run] { Finished(kind, run); }, Qt::QueuedConnection);
  });
  state.thread->start();
}

void TMetadataWorkers::Finished(TMetadataKind kind, uint64_t run) {
  TKindState& state = State(kind);
  if (run != state.run) return;
  // The call was queued from inside the thread, which may still be returning from run();
  // destroying a QThread that is still running would abort the program.
  state.thread->wait();
  state.thread.reset();
  state.busy = false;
  if (state.rerun) {
    state.rerun = false;
    Start(kind, true);
    // The new start may find nothing to do and launch no thread; then control goes on to the check
    // below, so that the end is still announced.
    if (state.busy) return;
  }
  if (!Busy()) emit metadataDone();
}

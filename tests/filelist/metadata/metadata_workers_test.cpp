/*
 * Runs the file list model with its real metadata workers but fake analysers, whose results follow
 * from the path alone. A shared factory counts the calls and can slow each one down, which lets a
 * test act while a worker is busy. Results and the done signal reach the model through Qt's event
 * loop, so tests wait on signal spies before they look at records. The main subject is what
 * happens when the list is cleared, extended or destroyed during a run.
 */
#include "filelist/metadata/metadata_workers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "filelist/file_entries.h"
#include "filelist/widgets/file_list_model.h"

namespace {

using namespace std::chrono_literals;

// Tells a file by its path: the "line count" is the path's length.
class FakeTextStats : public TTextStatsAnalyser {
 public:
  // The counter is held by reference and belongs to the factory, which must outlive this analyser;
  // the delay is a copy.
  FakeTextStats(std::atomic<int>& calls, std::chrono::milliseconds delay) : calls_(calls), delay_(delay) {}
  TTextStatsRecord Analyse(const std::string& path) override {
    // Counted before the pause, so the number includes a file still being worked on.
    ++calls_;
    std::this_thread::sleep_for(delay_);
    TTextStatsRecord record;
    record.Lines = static_cast<int32_t>(path.size());
    return record;
  }

 private:
  std::atomic<int>& calls_;
  std::chrono::milliseconds delay_;
};

class FakeProperties : public TFilePropertyReader {
 public:
  std::string GetFileProperty(const std::string& path, int32_t id) override { return path + "#" + std::to_string(id); }
};

// Gives a default record for any file, for kinds whose values these tests do not look at.
template <class Interface, class Record>
class EmptyAnalyser : public Interface {
 public:
  Record Analyse(const std::string&) override { return {}; }
};

class FakeFactory : public TMetadataAnalyserFactory {
 public:
  // Atomic because worker threads raise it while the test reads it, and mutable because the const
  // factory methods hand out a reference to it.
  mutable std::atomic<int> calls{0};
  std::chrono::milliseconds delay{0ms};

  // The delay is copied when the analyser is made, so a test sets it before starting the workers.
  std::unique_ptr<TTextStatsAnalyser> TextStats() const override { return std::make_unique<FakeTextStats>(calls, delay); }
  std::unique_ptr<TImageAnalyser> Image() const override {
    return std::make_unique<EmptyAnalyser<TImageAnalyser, TImageRecord>>();
  }
  std::unique_ptr<TAudioAnalyser> Audio() const override { return nullptr; }
  std::unique_ptr<TVideoAnalyser> Video() const override {
    return std::make_unique<EmptyAnalyser<TVideoAnalyser, TVideoRecord>>();
  }
  std::unique_ptr<TCat57Analyser> Cat57() const override {
    return std::make_unique<EmptyAnalyser<TCat57Analyser, TCat57Record>>();
  }
  std::unique_ptr<TPairAnalyser> Pair() const override { return nullptr; }
  std::unique_ptr<TFilePropertyReader> FileProperties() const override { return std::make_unique<FakeProperties>(); }
  std::unique_ptr<TFolderInfoAnalyser> FolderInfo() const override {
    return std::make_unique<EmptyAnalyser<TFolderInfoAnalyser, TFolderInfoRecord>>();
  }
};

class MetadataWorkersTest : public testing::Test {
 protected:
  // The line count column is what makes the model want text statistics; the factory is set before
  // any run can start.
  MetadataWorkersTest() : factory_(std::make_shared<FakeFactory>()), model_(std::make_unique<TFileListModel>()) {
    model_->SetAnalyserFactory(factory_);
    model_->AddColumn(fcLines, true, 50);
  }

  void AddRows(const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) model_->AppendRow(prefix + std::to_string(i) + ".txt", FileEntryOfSize(10), false);
  }
  const TTextStatsRecord* Stats(int row) const {
    return RecordAt(model_->List().Results.TextStats, model_->List().Item(row).TextStatsSlot);
  }
  // The signal may have come already, and wait() only returns early for a new one, so the count is
  // looked at first.
  bool WaitDone(QSignalSpy& done) { return done.count() > 0 || done.wait(5000); }

  std::shared_ptr<FakeFactory> factory_;
  std::unique_ptr<TFileListModel> model_;
};

TEST_F(MetadataWorkersTest, ShownColumnsSwitchTheirKindOn) {
  EXPECT_TRUE(model_->List().Settings.RowFill.Kinds.TextStats);
  EXPECT_FALSE(model_->List().Settings.RowFill.Kinds.Image);
}

TEST_F(MetadataWorkersTest, AShortRunPublishesOnceAtItsEndAndSaysDoneOnce) {
  AddRows("/a/f", 3);
  // The spies must exist before the start, or an early signal would be missed.
  QSignalSpy results(&model_->Workers(), &TMetadataWorkers::resultsArrived);
  QSignalSpy done(model_.get(), &TFileListModel::metadataDone);
  model_->StartMetadataWorkers();
  ASSERT_TRUE(WaitDone(done));
  EXPECT_EQ(results.count(), 1);
  EXPECT_EQ(done.count(), 1);
  for (int row = 0; row < 3; ++row) {
    ASSERT_NE(Stats(row), nullptr);
    EXPECT_TRUE(Stats(row)->Done);
    EXPECT_EQ(Stats(row)->Lines, static_cast<int32_t>(model_->List().Item(row).FullPath().size()));
  }
}

TEST_F(MetadataWorkersTest, AClearDuringARunKeepsOldResultsOutOfTheNewRows) {
  AddRows("/old/long-name-", 20);
  QSignalSpy done(model_.get(), &TFileListModel::metadataDone);
  model_->StartMetadataWorkers();
  // The worker ends and its results wait in the event queue while the list is refilled.
  while (factory_->calls < 20) std::this_thread::sleep_for(1ms);
  model_->Clear();
  model_->AddColumn(fcLines, true, 50);
  AddRows("/n", 3);
  model_->StartMetadataWorkers();
  ASSERT_TRUE(WaitDone(done));
  // Lets events left over from the old run arrive before the records are checked.
  QCoreApplication::processEvents();
  ASSERT_EQ(model_->List().Results.TextStats.size(), 3u);
  // A result from the old rows would stand out: "/old/long-name-0.txt" has 20 characters, not 7.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(Stats(row)->Lines, 7) << row;  // "/n0.txt"
}

TEST_F(MetadataWorkersTest, AClearStopsARunningWorkerBetweenFiles) {
  // All 20 files would take about 400 ms, and the clear comes after about 30, so the count can
  // stay below 20 only if the worker stops early.
  factory_->delay = 20ms;
  AddRows("/a/f", 20);
  model_->StartMetadataWorkers();
  std::this_thread::sleep_for(30ms);
  model_->Clear();
  EXPECT_LT(factory_->calls, 20);
  EXPECT_FALSE(model_->Workers().Busy());
}

TEST_F(MetadataWorkersTest, AStartWhileBusyRunsOnceMoreAfterwards) {
  factory_->delay = 10ms;
  AddRows("/a/f", 3);
  QSignalSpy done(model_.get(), &TFileListModel::metadataDone);
  model_->StartMetadataWorkers();
  EXPECT_TRUE(model_->Workers().Busy(TMetadataKind::TextStats));
  AddRows("/b/g", 2);
  // Two starts during one run must merge into a single further run, which picks up the two new
  // rows.
  model_->StartMetadataWorkers();
  model_->StartMetadataWorkers();
  ASSERT_TRUE(WaitDone(done));
  EXPECT_EQ(done.count(), 1);
  // 3 files in the first run and 2 in the second: none is analysed twice.
  EXPECT_EQ(factory_->calls, 5);
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(Stats(row)->Done) << row;
}

TEST_F(MetadataWorkersTest, TheListMayGoWhileAWorkerRuns) {
  factory_->delay = 10ms;
  AddRows("/a/f", 50);
  model_->StartMetadataWorkers();
  // The test still holds the factory, so the call count can be read after the model is gone.
  model_.reset();
  QCoreApplication::processEvents();
  EXPECT_LT(factory_->calls, 50);
}

TEST_F(MetadataWorkersTest, PropertiesAreFetchedForShownColumnsOnly) {
  model_->AddColumn(fcProperty1 + 3, true, 50);
  model_->AppendRow("/p/a", FileEntryOfSize(10), false);
  QSignalSpy done(model_.get(), &TFileListModel::metadataDone);
  model_->StartMetadataWorkers();
  ASSERT_TRUE(WaitDone(done));
  const TFilePropsRecord* record = RecordAt(model_->List().Results.FileProps, model_->List().Item(0).FilePropsSlot);
  ASSERT_NE(record, nullptr);
  // The fake returns the path and the id it was asked for, so this also shows which property the
  // column stands for.
  EXPECT_EQ(record->Texts[3], "/p/a#7001");
  EXPECT_EQ(record->Texts[0], "");
}

}  // namespace

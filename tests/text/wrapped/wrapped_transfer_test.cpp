/*
 * Runs the transfer templates on a counting class and handle in place of real ones, to check what
 * they pass on and what they release. The doubles report through one global record, because a
 * transfer is a plain function of two strings that creates the instance itself. Each test resets
 * that record before every transfer and expects both live counts to be back at zero afterwards,
 * whether the transfer succeeded or threw.
 */
#include "text/wrapped/wrapped_transfer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

enum class TStep { None, Read, Write };

// Counts the live instances and handles, and throws at the step it is told to.
struct TCounts {
  int instances = 0;
  int handles = 0;
  TStep failing = TStep::None;
  std::string written;
};
TCounts counts;

void FailAt(TStep step) {
  if (counts.failing == step) throw std::runtime_error("step failed");
}

class TCountingHandle final : public IWrappedHandle {
 public:
  TCountingHandle() { ++counts.handles; }
  ~TCountingHandle() override { --counts.handles; }
  void WriteTo(bool with_bom, const std::string& target) override {
    // Failing before the record is made keeps the written text empty when a write fails, which the
    // failure test relies on.
    FailAt(TStep::Write);
    // The prefix makes the flag visible: a bare "out" in the expected results means that no mark
    // was asked for.
    counts.written = (with_bom ? "bom " : "") + target;
  }
  void WriteToPlain(const std::string& target) override {
    FailAt(TStep::Write);
    counts.written = "plain " + target;
  }
};

class TCountingClass {
 public:
  TCountingClass() { ++counts.instances; }
  ~TCountingClass() { --counts.instances; }
  // An implicit copy would not be counted when made but would be when destroyed, pushing the count
  // below zero.
  TCountingClass(const TCountingClass&) = delete;
  TCountingClass& operator=(const TCountingClass&) = delete;

  void Open(const std::string& source, TWrappedHandlePtr& handle, int32_t first, int32_t second) {
    EXPECT_EQ(source, "in");
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    HandOut(handle);
  }
  void Load(const std::string& source, TCodePageId encoding, TWrappedHandlePtr& handle) {
    EXPECT_EQ(source, "in");
    EXPECT_EQ(encoding, cpUtf8);
    HandOut(handle);
  }

 private:
  // The handle is handed out before the step fails, so that a failing read must release it too.
  void HandOut(TWrappedHandlePtr& handle) {
    handle = std::make_unique<TCountingHandle>();
    FailAt(TStep::Read);
  }
};

struct TShapeCase {
  const char* name;
  void (*transfer)(const std::string&, const std::string&);
  const char* written;
};

const TShapeCase kShapes[] = {
    {"opened", TransferOpened<TCountingClass>, "out"},
    {"loaded", TransferLoaded<TCountingClass>, "out"},
    {"loaded plain", TransferLoadedPlain<TCountingClass>, "plain out"},
};

TEST(WrappedTransferTest, EachShapeWritesTheTargetAndReleasesBoth) {
  for (const TShapeCase& shape : kShapes) {
    counts = {};
    shape.transfer("in", "out");
    EXPECT_EQ(counts.written, shape.written) << shape.name;
    EXPECT_EQ(counts.instances, 0) << shape.name;
    EXPECT_EQ(counts.handles, 0) << shape.name;
  }
}

TEST(WrappedTransferTest, AFailingStepPassesThroughAfterInstanceAndHandleAreReleased) {
  for (const TShapeCase& shape : kShapes) {
    for (const TStep step : {TStep::Read, TStep::Write}) {
      // Resetting also clears the failing step, so it has to come before the step is set.
      counts = {};
      counts.failing = step;
      EXPECT_THROW(shape.transfer("in", "out"), std::runtime_error) << shape.name;
      EXPECT_EQ(counts.instances, 0) << shape.name;
      EXPECT_EQ(counts.handles, 0) << shape.name;
      EXPECT_EQ(counts.written, "") << shape.name;
    }
  }
}

}  // namespace

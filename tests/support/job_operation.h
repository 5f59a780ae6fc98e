#pragma once
// Runs single operations of a fresh conversion job on a text with LF breaks.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "text/job/text_job.h"

using TJobSetup = std::function<void(TTextJob&)>;
using TJobOperation = void (TTextJob::*)();

// One case of an operation table: the settings, the input text, the expected output.
struct TJobCase {
  const char* name;
  TJobSetup setup;
  std::string input;
  std::string expected;
};

// The job's whole text after the operation ran on `text`.
inline std::string RunJobOperation(TJobOperation operation, const TJobSetup& setup, const std::string& text) {
  TTextJob job;
  job.DetectedLineBreak = lbLF;
  job.Text = text;
  if (setup) setup(job);
  (job.*operation)();
  job.SetRepresentation(trText);
  return job.Text;
}

// Runs every case on a fresh job and compares the text that comes out.
inline void ExpectCases(TJobOperation operation, std::initializer_list<TJobCase> cases) {
  for (const TJobCase& c : cases) EXPECT_EQ(RunJobOperation(operation, c.setup, c.input), c.expected) << c.name;
}

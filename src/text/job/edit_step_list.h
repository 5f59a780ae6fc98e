#pragma once
// User-defined edit steps that the conversion job applies after its operations.
#include <cstdint>
#include <string>
#include <vector>

using TTextRepresentation = int32_t;
constexpr TTextRepresentation trText = 0;
constexpr TTextRepresentation trLines = 1;
constexpr TTextRepresentation trTable = 2;
constexpr TTextRepresentation trDocument = 3;

// Other values do nothing.
using TEditStepKind = int32_t;
constexpr TEditStepKind esReplace = 0;  // every occurrence of Text replaced by Replacement
constexpr TEditStepKind esDelete = 1;   // every occurrence of Text removed
constexpr TEditStepKind esAppend = 2;   // Text added at the end
constexpr TEditStepKind esPrepend = 3;  // Text put at the start

struct TEditStep {
  TEditStepKind Kind = esReplace;
  // The representation the job works in for the step: the whole text, each line, each
  // cell, or the document's text.
  TTextRepresentation Representation = trText;
  std::string Text;
  std::string Replacement;
};

class TEditStepList {
 public:
  virtual ~TEditStepList() = default;
  int32_t Count() const { return static_cast<int32_t>(Steps.size()); }

  std::vector<TEditStep> Steps;
};

// The text after one step; replacing and deleting are exact, an empty step text changes nothing.
std::string ApplyEditStep(const TEditStep& step, const std::string& text);

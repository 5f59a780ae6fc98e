#include "filelist/rows/row_filter.h"

#include <memory>
#include <optional>
#include <string_view>

#include "platform/case_mapping.h"
#include "platform/regex_engine.h"

namespace {

// The text a condition tests, or nothing where the row has none.
std::optional<std::string_view> TestedText(const TFileItem& item, const TMetadataResults& results,
                                           TFileColumnId id) {
  if (id == fcFullPath) return std::string_view(item.FullPath());
  const bool audio_text = (id >= fcAudioText1 && id <= fcAudioText3) || (id >= fcAudioText5 && id <= fcAudioText7);
  if (!audio_text) return std::nullopt;
  // A record not filled yet has no texts to test, only empty ones.
  const TAudioRecord* audio = RecordAt(results.Audio, item.AudioSlot);
  if (audio == nullptr || !audio->Done) return std::nullopt;
  const int text = id <= fcAudioText3 ? id - fcAudioText1 : id - fcAudioText5 + 4;
  return std::string_view(audio->Texts[static_cast<size_t>(text)]);
}

// One condition made ready for a pass over the rows: its value upper-cased and its
// expression compiled once.
class TPreparedCondition {
 public:
  explicit TPreparedCondition(const TFilterCondition& condition)
      : condition_(condition), value_(condition.IgnoreCase ? UTF8UpperCase(condition.Value) : condition.Value) {
    if (condition.Operator != foRegexMatches || condition.Kind != 0) return;
    try {
      matcher_ = std::make_unique<TRegexMatcher<char>>(
          condition.Value, TRegexOptions{.Caseless = condition.IgnoreCase, .FullMatch = true});
    } catch (const ERegexError&) {
      // Matches nothing.
    }
  }

  bool Matches(const TFileItem& item, const TMetadataResults& results) const {
    if (condition_.Kind != 0) return false;
    const std::optional<std::string_view> text = TestedText(item, results, condition_.ColumnId);
    if (!text) return false;
    if (condition_.Operator == foRegexMatches) return RegexMatches(*text);
    if (!condition_.IgnoreCase) return Compare(*text);
    return Compare(UTF8UpperCase(*text));
  }

 private:
  bool Compare(std::string_view text) const {
    switch (condition_.Operator) {
      case foEquals: return text == value_;
      case foContains: return !value_.empty() && text.find(value_) != std::string_view::npos;
      case foStartsWith: return !value_.empty() && text.starts_with(value_);
      default: return false;
    }
  }

  // Upper-casing an expression would change its classes (\d to \D): case is left to the
  // engine instead.
  bool RegexMatches(std::string_view text) const {
    if (!matcher_) return false;
    try {
      return matcher_->FindFirst(text);
    } catch (const ERegexError&) {
      return false;
    }
  }

  const TFilterCondition& condition_;
  std::string value_;
  std::unique_ptr<TRegexMatcher<char>> matcher_;
};

}  // namespace

TIntegerArray FilterRows(const std::deque<TFileItem>& items, const TMetadataResults& results,
                         const std::vector<TFilterCondition>& conditions) {
  std::vector<TPreparedCondition> prepared;
  prepared.reserve(conditions.size());
  for (const TFilterCondition& condition : conditions) prepared.emplace_back(condition);
  TIntegerArray shown;
  for (size_t row = 0; row < items.size(); ++row) {
    for (const TPreparedCondition& condition : prepared) {
      if (condition.Matches(items[row], results)) {
        shown.push_back(static_cast<int32_t>(row));
        break;
      }
    }
  }
  return shown;
}

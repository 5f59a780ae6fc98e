#pragma once
// The base-name filter of scans and of files added one by one: a regular expression that
// must cover the whole base name (no folder, no extension), or plain text it must hold.
// The expression is compiled once when set, so a bad one fails there and never while
// files are added.
#include <memory>
#include <string>
#include <string_view>

#include "platform/regex_engine.h"

class TRegexNameFilter {
 public:
  // Throws ERegexError like SetExpression.
  explicit TRegexNameFilter(std::string_view expression = {}, bool use_regex = false, bool case_sensitive = true);
  ~TRegexNameFilter();
  TRegexNameFilter(const TRegexNameFilter&) = delete;
  TRegexNameFilter& operator=(const TRegexNameFilter&) = delete;

  // An expression that does not compile raises ERegexError (the engine's message and
  // position) and leaves the filter searching it as plain text, UseRegex false.
  void SetExpression(std::string_view text, bool use_regex, bool case_sensitive);
  // Prepared from the source's three public values, also when they were written directly.
  void Assign(const TRegexNameFilter& source);
  // Back to the construction's expression and mode, keeping CaseSensitive.
  void Refresh();

  bool HasExpression() const { return has_expression_; }
  // Throws ERegexError when the expression exceeds the engine's limits on this name.
  bool Matches(std::string_view file_name);

  // The command line writes these directly; Matches follows such writes only after the
  // next SetExpression, while Assign takes them at once.
  std::string Expression;
  bool UseRegex = false;
  bool CaseSensitive = true;

 private:
  bool has_expression_ = false;
  // What Matches uses, fixed by SetExpression.
  std::string text_;
  std::string text_upper_;
  bool text_case_sensitive_ = true;
  std::unique_ptr<TRegexMatcher<char16_t>> compiled_;

  std::string initial_expression_;
  bool initial_use_regex_ = false;
};

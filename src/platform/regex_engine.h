#pragma once
// Regular expressions on PCRE2, in two variants: TRegexMatcher<char> works on UTF-8
// bytes, TRegexMatcher<char16_t> on UTF-16 units. Both run in UTF mode with Unicode
// classes (\w, \d, \b know every script) and accept invalid UTF in the subject (such
// bytes match nothing), so no match ever splits a character. Compiled expressions are
// cached per thread; match, depth and heap limits and a time budget per search (see
// platform/regex_search_budget.h) turn a runaway expression into an ERegexError instead
// of a hang.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/regex_search_budget.h"

// An expression that does not compile, or that exceeded the engine's limits.
class ERegexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Compile options beyond the engine's own; an expression compiled with other options
// is cached apart.
struct TRegexOptions {
  bool Caseless = false;   // letters of every script match in either case
  bool FullMatch = false;  // a match starts at the subject's start and ends at its end
};

template <class CharT>
struct TCompiledRegex;
template <class CharT>
struct TMatchBuffer;

template <class CharT>
class TRegexMatcher {
 public:
  using TView = std::basic_string_view<CharT>;

  // Throws ERegexError when the expression does not compile.
  explicit TRegexMatcher(TView expression, TRegexOptions options = {});
  ~TRegexMatcher();
  TRegexMatcher(const TRegexMatcher&) = delete;
  TRegexMatcher& operator=(const TRegexMatcher&) = delete;

  // Searches from the start of `subject`, which must stay alive while matches are read.
  // Starts the search's budget: this call and the FindNext calls after it share it.
  bool FindFirst(TView subject);
  // Searches behind the last match; after an empty match, one character further on.
  bool FindNext();

  // Offsets of the last match in code units, 0-based; the end is exclusive.
  size_t MatchStart() const { return ovector_[0]; }
  size_t MatchEnd() const { return ovector_[1]; }
  // The span of a capture group (0 is the whole match); false when the group does
  // not exist or took no part in the last match.
  bool GroupSpan(int group, size_t& start, size_t& end) const;

 private:
  bool FindFrom(size_t offset);
  // Where the window of start positions from `offset` ends, possibly inside a character;
  // behind the subject when the call may search all of the rest.
  size_t WindowEnd(size_t offset) const;
  size_t CharacterLengthAt(size_t offset) const;

  std::shared_ptr<const TCompiledRegex<CharT>> compiled_;
  std::unique_ptr<TMatchBuffer<CharT>> buffer_;
  const size_t* ovector_ = nullptr;
  int group_slots_ = 0;  // groups the last match reported, the whole match included
  TView subject_;
  bool subject_valid_ = true;  // valid UTF: the JIT-compiled pattern runs
  TRegexSearchBudget budget_;
};

extern template class TRegexMatcher<char>;
extern template class TRegexMatcher<char16_t>;

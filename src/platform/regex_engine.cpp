#include "platform/regex_engine.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/utf8.h"

#define PCRE2_CODE_UNIT_WIDTH 0
#include <pcre2.h>

namespace {

// Bounds that stop a runaway expression beside the search budget: nesting depth and
// interpreter heap (KiB), and the JIT stack.
constexpr uint32_t kDepthLimit = 1'000'000;
constexpr uint32_t kHeapLimitKiB = 512 * 1024;
constexpr size_t kJitStackStart = 32 * 1024;
// Reserved, not taken: pages are used only as deep backtracking reaches them.
constexpr size_t kJitStackMax = 256 * 1024 * 1024;
// Compiled expressions kept per thread and variant; a line operation needs one.
constexpr size_t kCacheCapacity = 64;

// Classes, \b and POSIX names know every script's letters and digits. \C could end a match
// inside a character, where no later search may start. The offset limit bounds a call to
// its window of start positions.
constexpr uint32_t kCompileOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C | PCRE2_USE_OFFSET_LIMIT;
// Valid subjects run through the JIT on the pattern above. Only a subject with invalid UTF
// takes the tolerant pattern, on the interpreter: with invalid UTF allowed, the JIT of some
// PCRE2 releases gets \S, \D, \W and the like wrong on non-ASCII characters.
constexpr uint32_t kTolerantCompileOptions = kCompileOptions | PCRE2_MATCH_INVALID_UTF;

uint32_t CallerOptions(TRegexOptions options) {
  uint32_t flags = 0;
  if (options.Caseless) flags |= PCRE2_CASELESS;
  // Both ends anchored when compiling, so the engine backtracks into other alternatives
  // until one covers the whole subject ("a|ab" on "ab").
  if (options.FullMatch) flags |= PCRE2_ANCHORED | PCRE2_ENDANCHORED;
  return flags;
}

template <class CharT>
struct TPcre2;

// The same calls on the 8-bit and the 16-bit library.
#define TEXTCONV_PCRE2_API(W, CharT)                                                 \
  template <>                                                                         \
  struct TPcre2<CharT> {                                                              \
    using Code = pcre2_code_##W;                                                      \
    using MatchData = pcre2_match_data_##W;                                           \
    using MatchContext = pcre2_match_context_##W;                                     \
    using JitStack = pcre2_jit_stack_##W;                                             \
    using Units = PCRE2_SPTR##W;                                                      \
    using Unit = PCRE2_UCHAR##W;                                                      \
    static constexpr auto compile = &pcre2_compile_##W;                               \
    static constexpr auto code_free = &pcre2_code_free_##W;                           \
    static constexpr auto jit_compile = &pcre2_jit_compile_##W;                       \
    static constexpr auto match = &pcre2_match_##W;                                   \
    static constexpr auto match_data_create = &pcre2_match_data_create_from_pattern_##W; \
    static constexpr auto match_data_free = &pcre2_match_data_free_##W;               \
    static constexpr auto ovector = &pcre2_get_ovector_pointer_##W;                   \
    static constexpr auto context_create = &pcre2_match_context_create_##W;           \
    static constexpr auto context_free = &pcre2_match_context_free_##W;               \
    static constexpr auto set_match_limit = &pcre2_set_match_limit_##W;               \
    static constexpr auto set_offset_limit = &pcre2_set_offset_limit_##W;             \
    static constexpr auto pattern_info = &pcre2_pattern_info_##W;                     \
    static constexpr auto set_depth_limit = &pcre2_set_depth_limit_##W;               \
    static constexpr auto set_heap_limit = &pcre2_set_heap_limit_##W;                 \
    static constexpr auto jit_stack_create = &pcre2_jit_stack_create_##W;             \
    static constexpr auto jit_stack_free = &pcre2_jit_stack_free_##W;                 \
    static constexpr auto jit_stack_assign = &pcre2_jit_stack_assign_##W;             \
    static constexpr auto error_message = &pcre2_get_error_message_##W;               \
  };

TEXTCONV_PCRE2_API(8, char)
TEXTCONV_PCRE2_API(16, char16_t)
#undef TEXTCONV_PCRE2_API

template <class CharT>
std::string ErrorText(int code) {
  using Api = TPcre2<CharT>;
  typename Api::Unit buffer[256];
  int length = Api::error_message(code, buffer, std::size(buffer));
  if (length < 0) return "error " + std::to_string(code);
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(buffer[i]);  // PCRE2's messages are ASCII
  return text;
}

bool IsValidUtf(std::string_view subject) { return IsValidUtf8(subject); }
bool IsValidUtf(std::u16string_view subject) { return IsValidUtf16(subject); }

// Limits and JIT stack shared by every match on this thread; each call sets its own match
// and offset limits.
template <class CharT>
class TThreadMatchContext {
  using Api = TPcre2<CharT>;

 public:
  TThreadMatchContext() : context_(Api::context_create(nullptr)), stack_(Api::jit_stack_create(kJitStackStart, kJitStackMax, nullptr)) {
    Api::set_depth_limit(context_, kDepthLimit);
    Api::set_heap_limit(context_, kHeapLimitKiB);
    if (stack_) Api::jit_stack_assign(context_, nullptr, stack_);
  }
  ~TThreadMatchContext() {
    Api::jit_stack_free(stack_);
    Api::context_free(context_);
  }
  TThreadMatchContext(const TThreadMatchContext&) = delete;
  TThreadMatchContext& operator=(const TThreadMatchContext&) = delete;

  // The context for a call whose start positions end at `offset_limit` (PCRE2_UNSET: none)
  // and may take `match_limit` steps each.
  static typename Api::MatchContext* ForThisThread(uint32_t match_limit, PCRE2_SIZE offset_limit) {
    thread_local TThreadMatchContext instance;
    return instance.WithLimits(match_limit, offset_limit);
  }

 private:
  // Each setter is a library call, and most calls keep the match limit of the last one.
  typename Api::MatchContext* WithLimits(uint32_t match_limit, PCRE2_SIZE offset_limit) {
    if (match_limit != match_limit_) Api::set_match_limit(context_, match_limit_ = match_limit);
    if (offset_limit != offset_limit_) Api::set_offset_limit(context_, offset_limit_ = offset_limit);
    return context_;
  }

  typename Api::MatchContext* context_;
  typename Api::JitStack* stack_;
  uint32_t match_limit_ = 0;
  PCRE2_SIZE offset_limit_ = PCRE2_UNSET;
};

template <class CharT>
typename TPcre2<CharT>::Code* CompileWith(std::basic_string_view<CharT> expression, uint32_t options) {
  using Api = TPcre2<CharT>;
  int error = 0;
  PCRE2_SIZE error_offset = 0;
  auto* code = Api::compile(reinterpret_cast<typename Api::Units>(expression.data()), expression.size(), options,
                            &error, &error_offset, nullptr);
  if (!code)
    throw ERegexError("Invalid regular expression at position " + std::to_string(error_offset + 1) + ": " +
                      ErrorText<CharT>(error));
  return code;
}

// (*SKIP) and (*COMMIT) decide where, or whether, the search moves on to the next start
// position, and \G holds at the position a call starts from: windows would change what such
// an expression finds.
template <class CharT>
bool SteersItsStartPositions(std::basic_string_view<CharT> expression) {
  auto same = [](CharT unit, char ascii) { return unit == static_cast<CharT>(ascii); };
  for (std::string_view marker : {"(*SKIP", "(*COMMIT", "\\G"})
    if (std::search(expression.begin(), expression.end(), marker.begin(), marker.end(), same) != expression.end())
      return true;
  return false;
}

template <class CharT>
bool IsAnchored(const typename TPcre2<CharT>::Code* code) {
  uint32_t options = 0;
  TPcre2<CharT>::pattern_info(code, PCRE2_INFO_ALLOPTIONS, &options);
  return (options & PCRE2_ANCHORED) != 0;
}

[[noreturn]] void ThrowOutOfTime(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  throw ERegexError(std::string("The regular expression cannot be used on this text: the search was stopped after ") +
                    text + " seconds");
}

// The first character boundary at or behind `offset`, where the call after a window may
// start. Only then is the text there read: most calls find their match well before it.
size_t CharacterStartFrom(std::string_view subject, size_t offset) {
  while (offset < subject.size() && (static_cast<unsigned char>(subject[offset]) & 0xC0) == 0x80) ++offset;
  return offset;
}

size_t CharacterStartFrom(std::u16string_view subject, size_t offset) {
  const bool inside_pair = offset < subject.size() && (subject[offset] & 0xFC00) == 0xDC00 &&
                           (subject[offset - 1] & 0xFC00) == 0xD800;
  return inside_pair ? offset + 1 : offset;
}

template <class CharT>
struct TCodeFree {
  void operator()(typename TPcre2<CharT>::Code* code) const { TPcre2<CharT>::code_free(code); }
};

template <class CharT>
std::shared_ptr<const TCompiledRegex<CharT>> CachedCompile(std::basic_string_view<CharT> expression,
                                                           TRegexOptions options) {
  using TCache = std::unordered_map<std::basic_string<CharT>, std::shared_ptr<const TCompiledRegex<CharT>>>;
  thread_local TCache cache;
  // The options lead the key as one code unit.
  std::basic_string<CharT> key(1, static_cast<CharT>(int{options.Caseless} | int{options.FullMatch} << 1));
  key += expression;
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  auto compiled = std::make_shared<const TCompiledRegex<CharT>>(expression, CallerOptions(options));
  // Matchers hold their own reference, so dropping the lot never frees one in use.
  if (cache.size() >= kCacheCapacity) cache.clear();
  cache.emplace(std::move(key), compiled);
  return compiled;
}

}  // namespace

template <class CharT>
struct TCompiledRegex {
  using TCode = std::unique_ptr<typename TPcre2<CharT>::Code, TCodeFree<CharT>>;

  TCompiledRegex(std::basic_string_view<CharT> expression, uint32_t caller_options)
      : valid(CompileWith(expression, kCompileOptions | caller_options)),
        tolerant(CompileWith(expression, kTolerantCompileOptions | caller_options)),
        anchored(IsAnchored<CharT>(valid.get())),
        windowed(!anchored && !SteersItsStartPositions(expression)) {
    // Without JIT support the interpreter runs the expression instead.
    TPcre2<CharT>::jit_compile(valid.get(), PCRE2_JIT_COMPLETE);
  }

  TCode valid;     // for valid UTF, JIT-compiled
  TCode tolerant;  // for any subject, interpreted
  bool anchored;  // each call tries its start offset only
  bool windowed;  // searched in windows of start positions, else each call takes all the rest
};

template <class CharT>
struct TMatchBuffer {
  explicit TMatchBuffer(const TCompiledRegex<CharT>& compiled)
      : data(TPcre2<CharT>::match_data_create(compiled.valid.get(), nullptr)) {
    if (!data) throw std::bad_alloc();
  }
  ~TMatchBuffer() { TPcre2<CharT>::match_data_free(data); }
  TMatchBuffer(const TMatchBuffer&) = delete;
  TMatchBuffer& operator=(const TMatchBuffer&) = delete;

  typename TPcre2<CharT>::MatchData* data;
};

template <class CharT>
TRegexMatcher<CharT>::TRegexMatcher(TView expression, TRegexOptions options)
    : compiled_(CachedCompile(expression, options)),
      buffer_(std::make_unique<TMatchBuffer<CharT>>(*compiled_)),
      ovector_(TPcre2<CharT>::ovector(buffer_->data)) {}

template <class CharT>
TRegexMatcher<CharT>::~TRegexMatcher() = default;

template <class CharT>
bool TRegexMatcher<CharT>::FindFirst(TView subject) {
  subject_ = subject;
  subject_valid_ = IsValidUtf(subject);
  budget_.Restart(subject.size());
  return FindFrom(0);
}

template <class CharT>
bool TRegexMatcher<CharT>::FindNext() {
  if (group_slots_ == 0) return false;
  size_t offset = MatchEnd();
  if (offset == MatchStart()) offset += CharacterLengthAt(offset);
  return FindFrom(offset);
}

template <class CharT>
bool TRegexMatcher<CharT>::GroupSpan(int group, size_t& start, size_t& end) const {
  if (group < 0 || group >= group_slots_ || ovector_[2 * group] == PCRE2_UNSET) return false;
  start = ovector_[2 * group];
  end = ovector_[2 * group + 1];
  return true;
}

template <class CharT>
bool TRegexMatcher<CharT>::FindFrom(size_t offset) {
  using Api = TPcre2<CharT>;
  group_slots_ = 0;
  while (offset <= subject_.size()) {
    const size_t window_end = WindowEnd(offset);
    const uint32_t step_limit = budget_.StepLimit();
    auto* context = TThreadMatchContext<CharT>::ForThisThread(
        step_limit, window_end <= subject_.size() ? window_end - 1 : PCRE2_UNSET);
    // The subject was checked once; every offset searched from lies at a character boundary.
    const int rc = Api::match((subject_valid_ ? compiled_->valid : compiled_->tolerant).get(),
                              reinterpret_cast<typename Api::Units>(subject_.data()), subject_.size(), offset,
                              subject_valid_ ? PCRE2_NO_UTF_CHECK : 0, buffer_->data, context);
    // The start positions the call may have tried, each up to the step limit.
    const size_t positions = compiled_->anchored ? 1 : window_end - offset;
    const size_t tried = rc > 0 ? std::min(positions, MatchStart() - offset + 1) : positions;
    if (!budget_.Spend(uint64_t{tried} * step_limit)) ThrowOutOfTime(budget_.AllowedSeconds());
    if (rc == PCRE2_ERROR_MATCHLIMIT && budget_.Narrow()) continue;
    if (rc == PCRE2_ERROR_NOMATCH && window_end <= subject_.size()) {
      budget_.Widen();
      offset = CharacterStartFrom(subject_, window_end);
      continue;
    }
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (rc < 0) throw ERegexError("The regular expression cannot be used on this text: " + ErrorText<CharT>(rc));
    group_slots_ = rc;
    return true;
  }
  return false;
}

template <class CharT>
size_t TRegexMatcher<CharT>::WindowEnd(size_t offset) const {
  const size_t positions = budget_.WindowPositions();
  if (!compiled_->windowed || positions > subject_.size() - offset) return subject_.size() + 1;
  return offset + positions;
}

template <class CharT>
size_t TRegexMatcher<CharT>::CharacterLengthAt(size_t offset) const {
  if (offset >= subject_.size()) return 1;
  if constexpr (sizeof(CharT) == 1) {
    int length = Utf8CharacterStrictLength(subject_.data() + offset, subject_.size() - offset);
    return length > 0 ? static_cast<size_t>(length) : 1;
  } else {
    bool pair = offset + 1 < subject_.size() && (subject_[offset] & 0xFC00) == 0xD800 &&
                (subject_[offset + 1] & 0xFC00) == 0xDC00;
    return pair ? 2 : 1;
  }
}

template class TRegexMatcher<char>;
template class TRegexMatcher<char16_t>;

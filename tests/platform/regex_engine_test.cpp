/*
 * Checks the regex matcher for 8-bit and 16-bit text: match positions, groups, options, invalid
 * encodings, threads and searches that would run too long. Small cases compare against spans
 * written out by hand. Larger ones run each expression through the matcher and through PCRE2's own
 * interpreter, bring both results into the same list of group spans and demand equality. The long
 * texts repeat that comparison on subjects big enough to be searched in windows of start
 * positions, and the last tests check that costly searches end with an error.
 */
#include "platform/regex_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/utf8.h"

// Must come before the include. With width 0 the header defines no unsuffixed function names, so
// both the _8 and the _16 functions are called by their full names here.
#define PCRE2_CODE_UNIT_WIDTH 0
#include <pcre2.h>

namespace {

using TSpans = std::vector<std::pair<size_t, size_t>>;

// Collects spans until FindNext reports no more. Offsets count code units: bytes for char, 16-bit
// units for char16_t.
template <class CharT>
TSpans AllMatches(std::basic_string_view<CharT> expression, std::basic_string_view<CharT> subject) {
  TRegexMatcher<CharT> matcher(expression);
  TSpans spans;
  for (bool found = matcher.FindFirst(subject); found; found = matcher.FindNext())
    spans.emplace_back(matcher.MatchStart(), matcher.MatchEnd());
  return spans;
}

// These two take concrete views so that string literals convert; the template could not deduce
// CharT from a literal.
TSpans Narrow(std::string_view expression, std::string_view subject) { return AllMatches(expression, subject); }
TSpans Wide(std::u16string_view expression, std::u16string_view subject) { return AllMatches(expression, subject); }

}  // namespace

TEST(RegexEngine, AfterAnEmptyMatchTheSearchMovesOnOneCharacter) {
  // The x is taken as {1, 2}, then an empty match is still allowed right behind it at 2, and the
  // last one lies at the end of the text.
  EXPECT_EQ(Narrow("x*", "axb"), (TSpans{{0, 0}, {1, 2}, {2, 2}, {3, 3}}));
  // "é" is two bytes and the emoji four: an empty match never lands inside them.
  EXPECT_EQ(Narrow("", "a\xC3\xA9\xF0\x9F\x98\x80"), (TSpans{{0, 0}, {1, 1}, {3, 3}, {7, 7}}));
  EXPECT_EQ(Wide(u"", u"a\U0001F600b"), (TSpans{{0, 0}, {1, 1}, {3, 3}, {4, 4}}));
}

TEST(RegexEngine, DotAndClassesTakeWholeCharacters) {
  EXPECT_EQ(Narrow(".", "\xC3\xA9\xE2\x82\xAC"), (TSpans{{0, 2}, {2, 5}}));
  EXPECT_EQ(Narrow("[^a]", "a\xC3\xA9"), (TSpans{{1, 3}}));
  EXPECT_EQ(Wide(u".", u"\U0001F600x"), (TSpans{{0, 2}, {2, 3}}));
}

TEST(RegexEngine, InvalidUtf8InTheSubjectMatchesNothingAndNeverSplits) {
  // A stray continuation byte, a cut-off sequence, an overlong form and 0xFF.
  const std::string subject = "a\x80" "b\xE2\x82" "c\xC0\xAF" "d\xFF" "\xC3\xA9";
  // The letters lie at 0, 2, 5 and 8 and the é at 10 to 12. The bytes between them are invalid, so
  // not even a dot may take one.
  EXPECT_EQ(Narrow(".", subject), (TSpans{{0, 1}, {2, 3}, {5, 6}, {8, 9}, {10, 12}}));
  EXPECT_EQ(Narrow("[a-d]+", subject).size(), 4u);
  // The expression means the character U+0080, which UTF-8 writes as C2 80; the lone byte 80 in
  // the subject is not that character.
  EXPECT_TRUE(Narrow("\\x{80}", subject).empty());
  // Every empty match lies at a character boundary or inside an invalid run.
  for (auto [start, end] : Narrow("", subject)) EXPECT_NE(start, 11u);
}

TEST(RegexEngine, GroupSpans) {
  TRegexMatcher<char> matcher("(a)|(b)");
  ASSERT_TRUE(matcher.FindFirst("xb"));
  size_t start = 0, end = 0;
  // The second alternative matched, so group 1 exists but has no span. The same false answers a
  // number out of range, so callers cannot tell the two apart.
  EXPECT_FALSE(matcher.GroupSpan(1, start, end));  // took no part
  ASSERT_TRUE(matcher.GroupSpan(2, start, end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 2u);
  EXPECT_TRUE(matcher.GroupSpan(0, start, end));
  EXPECT_FALSE(matcher.GroupSpan(3, start, end));  // no such group
  EXPECT_FALSE(matcher.GroupSpan(-1, start, end));
  EXPECT_FALSE(matcher.FindNext());
  EXPECT_FALSE(matcher.FindNext());  // stays ended
}

TEST(RegexEngine, AnExpressionThatDoesNotCompileRaisesWithItsReason) {
  for (std::string_view bad : {"(ab", "a[", "*a", "a{2,1}", "\\"}) {
    try {
      TRegexMatcher<char> matcher(bad);
      // A non-fatal failure, so the remaining expressions are still tried.
      ADD_FAILURE() << bad << " compiled";
    } catch (const ERegexError& error) {
      EXPECT_NE(std::string(error.what()).find("position"), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(TRegexMatcher<char16_t>(u"(ab"), ERegexError);
}

TEST(RegexEngine, CatastrophicBacktrackingEndsWithAnError) {
  // Each of these takes exponential time in a naive backtracker.
  const std::string as = std::string(40, 'a') + "!";
  for (std::string_view expression : {"(a+)+$", "^(a|a)*$", "(a|aa)+$", "^(\\w+\\s?)*$"}) {
    TRegexMatcher<char> matcher(expression);
    // Construction lies outside the check: these expressions compile, and only the search may
    // throw.
    EXPECT_THROW(matcher.FindFirst(as), ERegexError) << expression;
  }
  TRegexMatcher<char16_t> wide(u"(a+)+$");
  EXPECT_THROW(wide.FindFirst(std::u16string(40, u'a') + u"!"), ERegexError);
}

TEST(RegexEngine, ThreadsShareNoMatchState) {
  auto count_in_thread = [](size_t& count) {
    std::string subject;
    for (int i = 0; i < 2000; ++i) subject += "k" + std::to_string(i) + "=v;";
    // Narrow builds a new matcher each round, so the threads keep compiling and matching the same
    // expression at the same time. The subject holds 2000 pairs, each giving one match.
    for (int round = 0; round < 50; ++round) count = Narrow("(\\w+)=(\\w+)", subject).size();
  };
  std::vector<size_t> counts(4);
  std::vector<std::thread> threads;
  // std::thread copies its arguments, so std::ref is needed for the result to reach counts. The
  // vector has its full size beforehand, so the references stay valid, and it is read only after
  // the joins.
  for (size_t& count : counts) threads.emplace_back(count_in_thread, std::ref(count));
  for (std::thread& thread : threads) thread.join();
  for (size_t count : counts) EXPECT_EQ(count, 2000u);
}

TEST(RegexEngine, CompileOptionsForCaselessAndFullMatches) {
  struct Case {
    std::u16string_view expression;
    TRegexOptions options;
    std::u16string_view subject;
    bool found;
  };
  const Case cases[] = {
      {u"a|ab", {.FullMatch = true}, u"ab", true},  // the longer alternative once the shorter one falls short
      {u"report|report_old", {.FullMatch = true}, u"report_old", true},
      {u"abc", {.FullMatch = true}, u"xabc", false},
      {u"abc", {.FullMatch = true}, u"abcx", false},
      {u"abc", {}, u"xabcx", true},
      {u"stra\u00DFe", {.Caseless = true}, u"Stra\u00DFe", true},  // no upper-casing to STRASSE on the way
      {u"\u00E9t\u00E9", {.Caseless = true, .FullMatch = true}, u"\u00C9T\u00C9", true},
      {u"ab", {}, u"AB", false},
  };
  for (const Case& c : cases) {
    TRegexMatcher<char16_t> matcher(c.expression, c.options);
    // The narrowed expression serves only as a label; characters outside ASCII do not survive the
    // conversion.
    EXPECT_EQ(matcher.FindFirst(c.subject), c.found) << std::string(c.expression.begin(), c.expression.end());
  }
}

TEST(RegexEngine, TheSameExpressionWithOtherOptionsIsCompiledApart) {
  TRegexMatcher<char> plain("ab");
  TRegexMatcher<char> caseless("ab", {.Caseless = true});
  // All three matchers exist before the first search. If compiled expressions were shared by text
  // alone, one of them would get the wrong case rule.
  TRegexMatcher<char> plain_again("ab");
  EXPECT_FALSE(plain.FindFirst("AB"));
  EXPECT_TRUE(caseless.FindFirst("AB"));
  EXPECT_FALSE(plain_again.FindFirst("AB"));
}

// The differential check: every match and group of the matcher against PCRE2's interpreter
// compiled with invalid UTF allowed, which the JIT must agree with on valid text.
namespace {

using TGroupSpans = std::vector<std::pair<size_t, size_t>>;
// The largest size_t, which cannot be a real offset, stands for both start and end of a group
// without a match.
constexpr size_t kUnsetGroup = ~size_t{0};
// UCP makes \w, \d, \s and \b go by Unicode properties. The last option lets a search pass over
// invalid sequences, which then match nothing, instead of failing with an error.
constexpr uint32_t kReferenceOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;

// An invalid sequence counts as one byte, so the walk still moves forward.
size_t CharacterLength(std::string_view text, size_t offset) {
  const int length = Utf8CharacterStrictLength(text.data() + offset, text.size() - offset);
  return length > 0 ? static_cast<size_t>(length) : 1;
}

// Masking with 0xFC00 keeps the top six bits that mark a surrogate: D83D gives D800 and DE00 gives
// DC00. A lone surrogate, also one at the very end, counts as one unit.
size_t CharacterLength(std::u16string_view text, size_t offset) {
  const bool pair = offset + 1 < text.size() && (text[offset] & 0xFC00) == 0xD800 &&
                    (text[offset + 1] & 0xFC00) == 0xDC00;
  return pair ? 2 : 1;
}

// One match: its whole span, then each group's (kUnsetGroup when it took no part).
template <class Match>
std::vector<TGroupSpans> ReferenceMatches(size_t subject_size, Match match_at, auto character_length) {
  std::vector<TGroupSpans> matches;
  // The end offset itself is tried, since an empty match may lie there.
  for (size_t offset = 0; offset <= subject_size;) {
    TGroupSpans groups = match_at(offset);
    if (groups.empty()) break;
    // Copies of the two offsets, so they remain valid after groups is moved away.
    const auto [start, end] = groups[0];
    matches.push_back(std::move(groups));
    // An empty match must step on a whole character or it would be found again for ever. On "aé"
    // with an empty expression the offsets are 0, 1 and 3; then 4 lies past the size and ends the
    // loop.
    offset = end == start ? end + (end < subject_size ? character_length(end) : 1) : end;
  }
  return matches;
}

// The expression is compiled but not handed to the JIT, so pcre2_match runs the interpreter.
template <class CharT>
std::vector<TGroupSpans> InterpreterMatches(std::basic_string_view<CharT> expression,
                                            std::basic_string_view<CharT> subject) {
  int error = 0;
  PCRE2_SIZE error_offset = 0;
  // rc is one more than the highest group that was set, and negative when nothing matched or an
  // error occurred. The list is then empty, which ends the walk in ReferenceMatches.
  auto groups_of = [](int rc, const PCRE2_SIZE* ovector) {
    TGroupSpans groups;
    for (int g = 0; g < rc; ++g)
      groups.emplace_back(ovector[2 * g] == PCRE2_UNSET ? kUnsetGroup : ovector[2 * g],
                          ovector[2 * g] == PCRE2_UNSET ? kUnsetGroup : ovector[2 * g + 1]);
    return groups;
  };
  auto character_length = [subject](size_t offset) { return CharacterLength(subject, offset); };
  if constexpr (sizeof(CharT) == 1) {
    pcre2_code_8* code = pcre2_compile_8(reinterpret_cast<PCRE2_SPTR8>(expression.data()), expression.size(),
                                         kReferenceOptions, &error, &error_offset, nullptr);
    pcre2_match_data_8* data = pcre2_match_data_create_from_pattern_8(code, nullptr);
    auto matches = ReferenceMatches(subject.size(), [&](size_t offset) {
      // The whole subject is passed with a start offset, not a shortened one, so that \b, ^ and
      // lookbehind see the text before the offset.
      const int rc = pcre2_match_8(code, reinterpret_cast<PCRE2_SPTR8>(subject.data()), subject.size(), offset, 0,
                                   data, nullptr);
      return groups_of(rc, pcre2_get_ovector_pointer_8(data));
    }, character_length);
    pcre2_match_data_free_8(data);
    pcre2_code_free_8(code);
    return matches;
  } else {
    pcre2_code_16* code = pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(expression.data()), expression.size(),
                                           kReferenceOptions, &error, &error_offset, nullptr);
    pcre2_match_data_16* data = pcre2_match_data_create_from_pattern_16(code, nullptr);
    auto matches = ReferenceMatches(subject.size(), [&](size_t offset) {
      const int rc = pcre2_match_16(code, reinterpret_cast<PCRE2_SPTR16>(subject.data()), subject.size(), offset,
                                    0, data, nullptr);
      return groups_of(rc, pcre2_get_ovector_pointer_16(data));
    }, character_length);
    pcre2_match_data_free_16(data);
    pcre2_code_free_16(code);
    return matches;
  }
}

template <class CharT>
std::vector<TGroupSpans> MatcherMatches(std::basic_string_view<CharT> expression,
                                        std::basic_string_view<CharT> subject) {
  TRegexMatcher<CharT> matcher(expression);
  std::vector<TGroupSpans> matches;
  for (bool found = matcher.FindFirst(subject); found; found = matcher.FindNext()) {
    TGroupSpans groups;
    for (int g = 0;; ++g) {
      size_t start = kUnsetGroup, end = kUnsetGroup;
      // GroupSpan answers false both for an unset group and for one that does not exist, so the
      // loop cannot stop at the first false. It asks for groups 0 to 9 in any case, and unset ones
      // keep kUnsetGroup. The surplus is removed from the back: (a)|(\w) on "a" leaves the whole
      // match and group 1.
      if (!matcher.GroupSpan(g, start, end) && g >= 10) break;
      groups.emplace_back(start, end);
    }
    // The interpreter reports groups up to the last one set.
    while (groups.size() > 1 && groups.back().first == kUnsetGroup) groups.pop_back();
    matches.push_back(std::move(groups));
  }
  return matches;
}

// Some literals are split, as in "\xC3\x9F" "e", because a hex escape takes every hex digit that
// follows and would swallow the e.
const std::vector<std::string> kDifferentialExpressions = {
    "(\\S+)@(\\S+)", "\\S", "\\S+", "\\D+", "\\W+", "\\w+", "\\d+", "\\s+", "\\b\\w", "\\B.", "\\b", "^\\S*$",
    "(?m)^\\S*$", "(?m)^(\\w+)\\s*$", "[^\\s]+", "[\\w-]+", "[^\\W\\d]+", ".", ".+?", "(?s).{3}", "(?i)\xC3\x96",
    "(?i)stra\xC3\x9F" "e", "[[:alpha:]]+", "[[:^space:]]+", "[[:digit:]]", "\\p{L}+", "\\p{Lu}", "\\P{L}+",
    "\\X", "(\\w)\\1", "(?<=\xC3\xB6)\\w", "\\w+(?=\\s)", "[\xC3\xA0-\xC3\xBF]+", "\xC3\xB6|\xC3\xA4", "x*", "",
    "\\h+", "\\R", "[^a-z]", "(a)|(\\w)", "\\w{2,}?", "(?:\\S\\s?){3}", "[\\d\\s]+", "\\N+", "\\V+",
};

// Valid texts in several scripts, and texts with invalid UTF-8 and zero bytes.
const std::vector<std::string> kDifferentialSubjects = {
    "j\xC3\xB6rg@h\xC3\xB6st",
    "na\xC3\xAFve caf\xC3\xA9 \xC3\xB6\xC3\xA4\xC3\xBC",
    "stra\xC3\x9F" "e STRASSE \xC3\x96L",
    "\xD9\xA1\xD9\xA2\xD9\xA3 123 \xE0\xA5\xAA\xE0\xA5\xAB",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88\n\xE6\xAC\xA1",
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC \xD0\xA0\xD1\x83\xD1\x81",
    "emoji \xF0\x9F\x98\x80 x\xF0\x9F\x98\x80y e\xCC\x81",
    "a\tb\r\nc\xC2\xA0" "d\xE2\x80\xA8" "e",
    "aa bb \xC3\xB6\xC3\xB6",
    "",
    "j\xC3\xB6\xFFrg@h\xC3st \xC3\xB6",
    "\xC3\xA9\x80\xE2\x82 \xED\xA0\x80 \xF4\x90\x80\x80 \xC0\xAF",
    std::string("a\0\xC3\xB6\0b", 6),
};

}  // namespace

TEST(RegexEngine, Utf8MatchesAgreeWithTheInterpreter) {
  for (const std::string& expression : kDifferentialExpressions)
    for (const std::string& subject : kDifferentialSubjects)
      EXPECT_EQ(MatcherMatches<char>(expression, subject), InterpreterMatches<char>(expression, subject))
          << "/" << expression << "/ on \"" << subject << "\"";
}

TEST(RegexEngine, Utf16MatchesAgreeWithTheInterpreter) {
  std::vector<std::u16string> subjects;
  // Both engines get the same converted text, so the comparison holds whatever the conversion
  // makes of invalid bytes.
  for (const std::string& subject : kDifferentialSubjects) subjects.push_back(Utf8ToUtf16(subject));
  // Lone surrogates, which only a UTF-16 text can hold.
  subjects.push_back(u"a\xD800" u"b \xDC00\u00F6");
  // A high surrogate as the very last unit, with no unit behind it that could be its partner.
  subjects.push_back(std::u16string(u"\u00F6\u00F6 x") + char16_t{0xD83D});
  for (const std::string& expression : kDifferentialExpressions) {
    const std::u16string wide_expression = Utf8ToUtf16(expression);
    for (const std::u16string& subject : subjects)
      EXPECT_EQ(MatcherMatches<char16_t>(wide_expression, subject),
                InterpreterMatches<char16_t>(wide_expression, subject))
          << "/" << expression << "/ on \"" << Utf16ToUtf8(subject) << "\"";
  }
}

namespace {

std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Words with a digit, a quote or an "x" now and then: the expressions below match seldom,
// so that their searches go window by window.
std::string SparseWords() {
  const char* const kWords[] = {"Zeile", "mit", "W\xC3\xB6rtern", "und", "\xE6\x97\xA5\xE6\x9C\xAC", "na\xC3\xAFve"};
  std::string text;
  // Starts at 1, since 0 is a multiple of 500 and would put a "12" at the front.
  for (size_t i = 1; text.size() < 60'000; ++i) {
    // The first test that fits wins, so word 3500, a multiple of both 500 and 700, is "12".
    text += i % 500 == 0 ? "12" : i % 700 == 0 ? "\"zitiert\"" : i % 900 == 0 ? "x" : kWords[i % 6];
    // Line breaks after every 13th word give (?m)^12 something to find: word 5499 ends a line and
    // word 5500 is "12".
    text += i % 13 == 0 ? "\n" : " ";
  }
  return text;
}

// An invalid byte every 997 bytes sends the text to the tolerant pattern.
std::string WithInvalidBytes(std::string text) {
  // Bytes are overwritten, not inserted, so the length stays the same. Where one falls inside a
  // longer character, the rest of that character becomes invalid too.
  for (size_t pos = 997; pos < text.size(); pos += 997) text[pos] = '\xFF';
  return text;
}

// One long subject with the expressions to run on it.
struct TLongCase {
  std::string subject;
  std::vector<std::string> expressions;
};

// In the emoji text, [^\x{1F600}b] takes the "a" at 0 and then nothing before the space at 12002,
// as 3000 characters of four bytes start at 2. A search has to cross many windows to get there,
// and must not begin in the middle of a character.
std::vector<TLongCase> LongCases() {
  const std::vector<std::string> sparse = {"\\d+", "\"\\w+\"", "\\bx\\b", "(?m)^12", "12\\s\\S", "(?i)X$|\\d\\s"};
  // Emoji one letter behind where a search after the "a" starts: window ends fall inside
  // characters.
  const std::string emoji = "ab" + Repeated("\xF0\x9F\x98\x80", 3000) + " 12 " + Repeated("\xF0\x9F\x98\x80", 3001) + "x";
  // The first positions of each run need more steps than a wide window gives them.
  const std::string runs = "ac " + Repeated(Repeated("ab", 2500) + "c ", 2) + Repeated("ab", 2500) + "c1 ";
  // Quoted text longer than a window, an "a" without a "b", and a "b" at every window start.
  const std::string verbs = "ac\"" + std::string(10'000, 'b') + "\" w ab";
  // The verbs act on a whole search, not on one window. a(*COMMIT)b fails at the first "a" and
  // must not go on to the "ab" at the end. \Gb|c finds only the "c" at 1, since \G means the
  // offset where the search began, not where a window begins. With (*SKIP)(*F) the quoted part is
  // jumped over, which leaves "ac", "w" and "ab".
  return {
      {SparseWords(), sparse},
      {WithInvalidBytes(SparseWords()), sparse},
      {emoji, {"[^\\x{1F600}b]", "\\d+", "\\s\\d", "a\\X"}},
      {WithInvalidBytes(emoji), {"[^\\x{1F600}b]", "\\d+"}},
      {runs, {"(?:a|b)*c\\d", "(?:a|b)*c", "\\bc\\d"}},
      {verbs, {"\"[^\"]*\"(*SKIP)(*F)|\\w+", "a(*COMMIT)b", "\\Gb|c", "w\\s\\w"}},
  };
}

}  // namespace

TEST(RegexEngine, WindowsOfStartPositionsFindWhatOneSearchFinds) {
  for (const TLongCase& c : LongCases())
    for (const std::string& expression : c.expressions) {
      EXPECT_EQ(MatcherMatches<char>(expression, c.subject), InterpreterMatches<char>(expression, c.subject))
          << "/" << expression << "/ on " << c.subject.size() << " bytes";
      // Texts with invalid bytes have no exact UTF-16 form, so they are compared as bytes only.
      if (!IsValidUtf8(c.subject)) continue;
      const std::u16string wide_expression = Utf8ToUtf16(expression);
      const std::u16string wide_subject = Utf8ToUtf16(c.subject);
      EXPECT_EQ(MatcherMatches<char16_t>(wide_expression, wide_subject),
                InterpreterMatches<char16_t>(wide_expression, wide_subject))
          << "/" << expression << "/ on " << wide_subject.size() << " units";
    }
}

// The classes must go by Unicode properties, not ASCII. In "été à" the t at 2 starts no word
// because the é before it is a word character, so \b\w finds only 0 to 2 and 6 to 8.
TEST(RegexEngine, ClassesKnowEveryScript) {
  struct Case {
    const char* expression;
    const char* subject;
    TSpans spans;
  } cases[] = {
      {"\\w+", "na\xC3\xAFve", {{0, 6}}},
      {"\\d", "\xD9\xA1" "2", {{0, 2}, {2, 3}}},  // ARABIC-INDIC DIGIT ONE
      {"\\b\\w", "\xC3\xA9t\xC3\xA9 \xC3\xA0", {{0, 2}, {6, 8}}},
      {"\\S+", "j\xC3\xB6rg h\xC3\xB6st", {{0, 5}, {6, 11}}},
      {"\\W", "\xC3\xB6-", {{2, 3}}},
      {"\\D+", "\xC3\xB6" "1\xC3\xA4", {{0, 2}, {3, 5}}},
      {"\\s", "a\xC2\xA0" "b", {{1, 3}}},  // NO-BREAK SPACE
  };
  for (const Case& c : cases) EXPECT_EQ(Narrow(c.expression, c.subject), c.spans) << c.expression;
}

TEST(RegexEngine, BackslashCNeverSplitsACharacter) {
  // \C takes a single code unit, in UTF-8 one byte, which could end a match inside a character.
  // The expression is therefore refused when it is compiled.
  EXPECT_THROW(TRegexMatcher<char>("a\\C"), ERegexError);
}

TEST(RegexEngine, OrdinaryExpressionsRunOnTextsOfTensOfMegabytes) {
  std::string text;
  while (text.size() < 24'000'000) text += "Zeile mit W\xC3\xB6rtern und 12 Zahlen\n";
  TRegexMatcher<char> lines("(?m)^(?:.*\\n)+");
  ASSERT_TRUE(lines.FindFirst(text));
  // Every appended line ends in a line break, so the repeated group must reach exactly the end of
  // the text.
  EXPECT_EQ(lines.MatchEnd(), text.size());
  TRegexMatcher<char> words("^(?:\\S+\\s)*\\S*$");
  EXPECT_TRUE(words.FindFirst(text));
  // One that needs a frame per character still ends with the engine's error.
  TRegexMatcher<char> runaway("(.|\\n)*");
  EXPECT_THROW(runaway.FindFirst(text), ERegexError);
}

namespace {

// Ten lines of a million letters, then an "x": "(.)*x" tries every start position, each up
// to the end of its line, before it reaches the "x". PCRE2's limits hold for each position.
std::string RunawayText() { return Repeated(std::string(1'000'000, 'a') + "\n", 10) + "x"; }

// Constructing the matcher outside the try lets a compile error fail the test instead of passing
// for a stopped search. The message is checked as well, because the engine's other errors have the
// same type.
template <class CharT>
void ExpectTheBudgetStops(std::basic_string_view<CharT> expression, std::basic_string_view<CharT> subject) {
  TRegexMatcher<CharT> matcher(expression);
  try {
    matcher.FindFirst(subject);
    ADD_FAILURE() << "the search ended";
  } catch (const ERegexError& error) {
    EXPECT_NE(std::string(error.what()).find("stopped after"), std::string::npos) << error.what();
  }
  // The next search has a budget of its own.
  const CharT line[] = {'a', 'x'};
  // The same matcher is used again: what the stopped search used up must not count against this
  // one.
  EXPECT_TRUE(matcher.FindFirst(std::basic_string_view<CharT>(line, 2)));
}

}  // namespace

TEST(RegexEngine, ARunawaySearchOverTenMegabytesStopsWithTheEngineError) {
  // A million letters per line with every start running to the line's end come to about 5 x 10^11
  // steps a line, over ten lines.
  const std::string text = RunawayText();
  ExpectTheBudgetStops<char>("(.)*x", text);
  // The converted text is a temporary that lives until the call returns, so the view into it stays
  // valid. Naming the template argument lets literal and string convert to views.
  ExpectTheBudgetStops<char16_t>(u"(.)*x", Utf8ToUtf16(text));
}

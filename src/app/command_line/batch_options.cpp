/*
 * Keeps one table of all options and derives the rest from it: the defaults the option map starts
 * with, the check of the values given, and the settings read back for the scan, the output and the
 * conversion rows. A run goes through these in that order. The readers at the end report nothing:
 * a Boolean text they do not know counts as off and a bad conversion text gives the default, so
 * BatchUsageProblems has to be asked first if a mistake is to be noticed. The spans and pointers
 * handed out point into the table, which is built once and not changed afterwards.
 */
#include "app/command_line/batch_options.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/conversion/batch_exit_status.h"
#include "app/command_line/command_line_switches.h"
#include "controls/choices/selector_lists.h"
#include "platform/case_mapping.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"
#include "text/strings/trim.h"

namespace {

// Where the table splits: indexes 0 to 13 are shell options, 14 to 18 conversion options. A shell
// option added to the table must raise this number too, or "delete" would slide into the
// conversion part, where ConversionRowTexts expects every option to have an entry for its default.
constexpr size_t kShellOptionCount = 14;
constexpr std::string_view kEntrySeparator = ", ";

using K = TBatchOptionKind;

// The order of the rows is a rule, not a matter of taste: OptionDefaults fills the map in it, and
// BatchUsageProblems sorts its messages by the map. Row 0 marks an option without a row in the
// window, and the help text lists accepted texts just for the others.
std::vector<TBatchOption> BuildOptions() {
  const std::string marker(kOutputDefaultMarker);
  const std::string on(kOptionTrueText);
  const std::string off(kOptionFalseText);
  const std::string detect = DetectDefaultText();
  const std::string as_input = AsInputDefaultText();
  return {
      {"out", K::Text, "", 0, false, "output folder, name and extension in one path"},
      {"folder", K::Text, marker, 0, false, "output folder (a template)"},
      {"name", K::Text, marker, 0, false, "output name template"},
      {"extension", K::Text, marker, 0, false, "output extension, when ext is not given"},
      {"ext", K::Text, marker, 0, false, "output extension"},
      {"recursive", K::Boolean, on, 0, false, "scan the folders' subfolders too"},
      {"patterns", K::Text, "", 0, false, "the name patterns a scan takes (extensions), separated by -"},
      {"regex", K::Text, "", 0, false, "text a scanned file's base name must match"},
      {"regexcase", K::Boolean, off, 0, false, "the regex match is case-sensitive"},
      {"useregex", K::Boolean, off, 0, false, "regex is a regular expression, not plain text"},
      {"hidden", K::Boolean, off, 0, false, "a scan takes hidden files too"},
      {"skipbinary", K::Boolean, off, 0, false, "a scan leaves binary files out"},
      {"open", K::Boolean, off, 0, false, "open each result"},
      {"delete", K::Boolean, off, 0, false, "delete each source after its result was written elsewhere"},
      {"inbreak", K::LineBreak, detect, kRowInputLineBreak, true, "line break of the input"},
      {"outbreak", K::LineBreak, as_input, kRowOutputLineBreak, false, "line break of the output"},
      {"incode", K::CodePage, detect, kRowInputCodePage, true, "encoding of the input"},
      {"outcode", K::CodePage, as_input, kRowOutputCodePage, false, "encoding of the output"},
      {"bom", K::BomMode, as_input, kRowBomMode, false, "byte-order mark of the output (0 without, 1 with)"},
  };
}

// Built on the first call rather than at program start, so the engine's names used for the
// defaults are not asked for during static initialization.
const std::vector<TBatchOption>& Options() {
  static const std::vector<TBatchOption> options = BuildOptions();
  return options;
}

bool IsConversionKind(TBatchOptionKind kind) {
  return kind == K::LineBreak || kind == K::CodePage || kind == K::BomMode;
}

// The engine reads a name it does not know as UTF-8. A true name of UTF-8 still names a code
// page with the BOM suffix after it ("utf8" + " with BOM"); a text that names nothing does not.
bool NamesUtf8(std::string_view text) {
  const std::string with_suffix = CodePageAltNameWithSuffix(cpUtf8, true);
  // Cuts the suffix out of the engine's own name instead of spelling it here; this needs the name
  // with the suffix to begin with the plain name.
  const std::string suffix = with_suffix.substr(CodePageAltName(cpUtf8).size());
  return CodePageFromName(Trim(text) + suffix) == cpUtf8Bom;
}

// The value the engine reads in a text for the option's kind; none when it reads nothing.
std::optional<int32_t> ValueOfName(TBatchOptionKind kind, std::string_view text) {
  if (kind == K::LineBreak) {
    const TLineBreakKind value = LineBreakKindFromName(text);
    return value == lbUnknownName ? std::nullopt : std::optional<int32_t>(value);
  }
  // cpUtf8 is an ambiguous answer, being the fallback as well. "utf8" passes the second test and
  // keeps its value, while an unknown "foo" comes back as cpUtf8, fails it and gives none.
  const TCodePageId value = CodePageFromName(text);
  return value == cpUtf8 && !NamesUtf8(text) ? std::nullopt : std::optional<int32_t>(value);
}

// Turns a text into the form in which the BOM row's entries are compared: "0" and "1" become the
// row's keys, anything else is trimmed and put in upper case. As that comparison is exact, an
// entry can be named by its own text only if the text holds no lower-case ASCII letters.
std::string BomEntryText(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed == kBomAliasWithout) return std::string(kWithoutBomKey);
  if (trimmed == kBomAliasWith) return std::string(kWithBomKey);
  return AsciiUpperCase(trimmed);
}

bool IsBooleanText(std::string_view text) { return text == kOptionTrueText || text == kOptionFalseText; }

// The key must be one of the table's, because the option found is used without a null check. Any
// text but "1" is off, so "yes" would be off as well.
bool IsOn(const TNameValueMap& options, std::string_view key) {
  return options.GetValue(key, FindBatchOption(key)->Default) == kOptionTrueText;
}

// The text as it stands in the map, blanks included; the key must be in the table, as for IsOn.
std::string Value(const TNameValueMap& options, std::string_view key) {
  return options.GetValue(key, FindBatchOption(key)->Default);
}

// Trims for the test alone: " a " is returned with its blanks, "  " gives none.
std::optional<std::string> UnlessBlank(std::string text) {
  return Trim(text).empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

// Trimmed, with the marker for an empty text.
std::string OutputText(const TNameValueMap& options, std::string_view key) {
  const std::string text = Trim(Value(options, key));
  return text.empty() ? std::string(kOutputDefaultMarker) : text;
}

std::string OptionText(const TNameValuePair& pair) { return pair.Name + "=" + pair.Value; }

std::string Problem(std::string_view text) { return std::string(kDiagnosticPrefix) + std::string(text); }

// The problem with one pair of the map; empty when there is none.
std::string OptionProblem(const TNameValuePair& pair) {
  // The unknown key has to be dealt with first, since the checks below read the option.
  const TBatchOption* option = FindBatchOption(pair.Name);
  if (option == nullptr) return Problem(OptionText(pair) + ": \"" + pair.Name + "\" is no option");
  // Compared without trimming, so "recursive= 1" is refused along with "recursive=yes".
  if (option->Kind == K::Boolean && !IsBooleanText(pair.Value)) {
    return Problem(OptionText(pair) + ": " + std::string(option->Key) + " takes " + std::string(kOptionTrueText) +
                   " or " + std::string(kOptionFalseText));
  }
  if (IsConversionKind(option->Kind) && !ConversionEntryOfText(*option, pair.Value)) {
    return Problem(OptionText(pair) + ": " + std::string(option->Key) + " takes one of " + ConversionEntryList(*option));
  }
  // Text options end here with any value, an empty one included.
  return {};
}

}  // namespace

std::span<const TBatchOption> BatchOptions() { return Options(); }

std::span<const TBatchOption> ShellOptions() { return BatchOptions().first(kShellOptionCount); }

std::span<const TBatchOption> ConversionOptions() { return BatchOptions().subspan(kShellOptionCount); }

// The pointer goes into the static table, so callers may keep it and must not free it.
const TBatchOption* FindBatchOption(std::string_view key) {
  const auto found =
      std::find_if(Options().begin(), Options().end(), [key](const TBatchOption& option) { return option.Key == key; });
  return found == Options().end() ? nullptr : &*found;
}

// Adds the pairs in the order of the span, which gives each key the index that BatchUsageProblems
// later sorts by.
TNameValueMap OptionDefaults(std::span<const TBatchOption> options) {
  TNameValueMap defaults;
  for (const TBatchOption& option : options) defaults.Add(option.Key, option.Default);
  return defaults;
}

std::string DetectDefaultText() { return CodePageName(cpAutoDetect, false); }

std::string AsInputDefaultText() { return CodePageName(cpSameAsInput, false); }

// Made anew on each call from what the window's selectors offer, so the command line accepts the
// same choices as the window. Text and Boolean options have no entries and give an empty list.
std::vector<TConversionEntry> ConversionEntries(const TBatchOption& option) {
  std::vector<TConversionEntry> entries;
  switch (option.Kind) {
    case K::LineBreak:
      // The side decides the first two arguments: an input row passes true and false, an output
      // row false and true.
      for (int32_t kind : SelectorLineBreakKinds(option.InputSide, !option.InputSide, true, true).Values)
        entries.push_back({kind, LineBreakAltName(kind)});
      break;
    case K::CodePage:
      for (int32_t code_page : SelectorCodePages(option.InputSide, !option.InputSide).Values)
        entries.push_back({code_page, CodePageAltName(code_page)});
      break;
    case K::BomMode:
      entries = {{bmAsInput, AsInputDefaultText()},
                 {bmWithBomToo, std::string(kWithBomKey)},
                 {bmWithoutBom, std::string(kWithoutBomKey)}};
      break;
    default:
      break;
  }
  return entries;
}

std::optional<TConversionEntry> ConversionEntryOfText(const TBatchOption& option, std::string_view text) {
  if (!IsConversionKind(option.Kind)) return std::nullopt;
  const std::vector<TConversionEntry> entries = ConversionEntries(option);
  // The BOM row is matched by text, the other rows by value. Matching by value lets each spelling
  // the engine knows lead to the one entry, whose own text is then returned instead of the
  // spelling typed.
  const auto matches = [&](const TConversionEntry& entry) {
    if (option.Kind == K::BomMode) return entry.Text == BomEntryText(text);
    // An empty optional equals no value, so a name the engine cannot read matches no entry.
    return ValueOfName(option.Kind, text) == entry.Value;
  };
  const auto found = std::find_if(entries.begin(), entries.end(), matches);
  return found == entries.end() ? std::nullopt : std::optional<TConversionEntry>(*found);
}

std::string ConversionEntryList(const TBatchOption& option) {
  std::string list;
  for (const TConversionEntry& entry : ConversionEntries(option)) {
    if (!list.empty()) list.append(kEntrySeparator);
    list.append(entry.Text);
  }
  // The aliases are accepted but are no entries of the row, so they are added by hand. The three
  // entries before them make the list non-empty, and the separator needs no test.
  if (option.Kind == K::BomMode) {
    list.append(kEntrySeparator).append(kBomAliasWithout).append(kEntrySeparator).append(kBomAliasWith);
  }
  return list;
}

std::vector<TRowText> ConversionRowTexts(const TNameValueMap& options) {
  std::vector<TRowText> rows;
  for (const TBatchOption& option : ConversionOptions()) {
    const std::optional<TConversionEntry> entry = ConversionEntryOfText(option, options.GetValue(option.Key, option.Default));
    // The default's entry is used without a check, so each conversion option's default in the
    // table must name an entry its own row offers.
    rows.push_back({option.Row, entry ? entry->Text : ConversionEntryOfText(option, option.Default)->Text});
  }
  return rows;
}

// The two texts keep their blanks, which may matter in an expression; a blank one becomes none, so
// that the caller can leave its filter as it is.
TBatchScanOptions BatchScanOptions(const TNameValueMap& options) {
  return {.Regex = UnlessBlank(Value(options, "regex")),
          .Patterns = UnlessBlank(Value(options, "patterns")),
          .UseRegex = IsOn(options, "useregex"),
          .RegexCaseSensitive = IsOn(options, "regexcase"),
          .Recursive = IsOn(options, "recursive"),
          .IncludeHidden = IsOn(options, "hidden"),
          .SkipBinary = IsOn(options, "skipbinary")};
}

TBatchOutputOptions BatchOutputOptions(const TNameValueMap& options) {
  std::string extension = OutputText(options, "ext");
  // "ext" wins when it says something: ext=txt with extension=md gives txt. The marker counts as
  // saying nothing even when typed, so ext with the marker and extension=md gives md. With neither
  // set the result is the marker.
  if (extension == kOutputDefaultMarker) extension = OutputText(options, "extension");
  return {.Folder = OutputText(options, "folder"),
          .NameTemplate = OutputText(options, "name"),
          .Extension = std::move(extension),
          .Path = UnlessBlank(Value(options, "out")),
          .OpenOutput = IsOn(options, "open"),
          .DeleteSource = IsOn(options, "delete")};
}

TStringArray UnusableNames(const TCommandLine& command_line) {
  TStringArray reasons;
  for (const std::string& text : command_line.OtherTexts) {
    // Start switches land among the other texts because sorting drops the batch switches alone.
    // The quotes keep an empty parameter visible in the message.
    if (!IsStartSwitch(text)) reasons.push_back("\"" + text + "\" names no file, folder or option");
  }
  for (const std::string& path : command_line.SpecialFiles)
    reasons.push_back(path + ": neither a regular file nor a folder");
  return reasons;
}

// Gives bare reasons in the order typed, without the diagnostic prefix that BatchUsageProblems
// puts before each line.
TStringArray WindowUnusedParameters(const TCommandLine& command_line) {
  TStringArray reasons = UnusableNames(command_line);
  for (const TNameValuePair& pair : command_line.GivenOptions)
    reasons.push_back(OptionText(pair) + ": only an unattended run (" + std::string(kBatchSwitch) + ") takes options");
  return reasons;
}

TStringArray BatchUsageProblems(const TCommandLine& command_line) {
  TStringArray problems;
  for (const std::string& reason : UnusableNames(command_line)) problems.push_back(Problem(reason));
  // Every value given, not only the one the map kept: a bad value is no less a mistake for
  // a later good one.
  std::vector<TNameValuePair> given = command_line.GivenOptions;
  const TNameValueMap& options = command_line.Options;
  // Each given name is in the map, as sorting the parameters enters it in both places; names the
  // defaults lack were appended and so come last. The sort must be stable to keep repeated keys in
  // typed order: foo=1 open=2 recursive=x open=3 is reported as recursive=x, open=2, open=3,
  // foo=1.
  std::stable_sort(given.begin(), given.end(), [&options](const TNameValuePair& a, const TNameValuePair& b) {
    return options.IndexOfName(a.Name) < options.IndexOfName(b.Name);
  });
  for (const TNameValuePair& pair : given) {
    if (std::string problem = OptionProblem(pair); !problem.empty()) problems.push_back(std::move(problem));
  }
  return problems;
}

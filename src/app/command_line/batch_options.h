#pragma once
// The name=value options of the command line: their keys in the order the option map holds
// them, the kind of value each takes and its default, what they mean for the scan, the output
// and the five conversion choices of an unattended run, and the checks that stop such a run
// before it converts anything when a parameter would otherwise be ignored.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line/command_line_parameters.h"
#include "app/window/conversion_choices.h"
#include "text/containers/name_value_map.h"
#include "text/strings/fixed_tokens.h"
#include "text/text_types.h"

enum class TBatchOptionKind { Text, Boolean, LineBreak, CodePage, BomMode };

struct TBatchOption {
  std::string_view Key;
  TBatchOptionKind Kind;
  std::string Default;     // the option map's text before the command line
  int32_t Row = 0;         // a conversion option's row of the window's options panel; 0 for the others
  bool InputSide = false;  // a conversion row of the input (it offers detection) or the output
  std::string_view Help;   // one line of the help text
};

// A Boolean option is on exactly for the true text; a batch refuses any text but these two.
inline constexpr std::string_view kOptionTrueText = "1";
inline constexpr std::string_view kOptionFalseText = "0";
// The output panel's default for folder, name and extension, which an empty output text
// stands for too: each result goes beside its source under the source's own name.
inline constexpr std::string_view kOutputDefaultMarker = kSameAsSourceToken;
// The byte-order-mark option takes the keys of the window's row (window_options.h; as
// input is AsInputDefaultText()) and these two, without and with BOM, like a Boolean.
inline constexpr std::string_view kBomAliasWithout = kOptionFalseText;
inline constexpr std::string_view kBomAliasWith = kOptionTrueText;

// Separates the name patterns of a scan (TNameFilter::AddPatterns).
inline constexpr std::string_view kPatternSeparator = "-";

// Every option in map order: out folder name extension ext recursive patterns regex
// regexcase useregex hidden skipbinary open delete, then the conversion options inbreak
// outbreak incode outcode bom.
std::span<const TBatchOption> BatchOptions();
// The shell's fourteen options, then the five conversion options of the main window.
std::span<const TBatchOption> ShellOptions();
std::span<const TBatchOption> ConversionOptions();
// None for a key that is no option; keys match exactly.
const TBatchOption* FindBatchOption(std::string_view key);
// Key and default of each option.
TNameValueMap OptionDefaults(std::span<const TBatchOption> options);

// The conversion rows' default texts: the engine's short names of detection and of "same
// as input", which both the code-page and the line-break rows read. The latter is also the
// BOM row's key for "as input".
std::string DetectDefaultText();
std::string AsInputDefaultText();

struct TConversionEntry {
  int32_t Value;
  std::string Text;  // the text the row stores for the entry, which selects it again
  bool operator==(const TConversionEntry&) const = default;
};
// The entries a conversion option's row offers, in list order.
std::vector<TConversionEntry> ConversionEntries(const TBatchOption& option);
// The entry a text names: any name the engine reads as a value the row offers (blanks
// around and ASCII case aside); for the BOM row its keys and the two alias texts. None for a
// text that names no entry: an unknown name, an empty text, a value the row does not offer.
std::optional<TConversionEntry> ConversionEntryOfText(const TBatchOption& option, std::string_view text);
// The texts of the entries, and for the BOM row its aliases, joined by ", ".
std::string ConversionEntryList(const TBatchOption& option);

struct TRowText {
  int32_t Row;
  std::string Text;
  bool operator==(const TRowText&) const = default;
};
// The five rows' texts from the map, in the order inbreak outbreak incode outcode bom; a
// value that names no entry gives the option's default.
std::vector<TRowText> ConversionRowTexts(const TNameValueMap& options);

// What a folder scan of an unattended run takes from the map.
struct TBatchScanOptions {
  std::optional<std::string> Regex;     // as given; none when blank
  std::optional<std::string> Patterns;  // as given, split at kPatternSeparator; none when blank
  bool UseRegex = false;
  bool RegexCaseSensitive = false;
  bool Recursive = true;
  bool IncludeHidden = false;
  bool SkipBinary = false;
};
TBatchScanOptions BatchScanOptions(const TNameValueMap& options);

// What the output panel of an unattended run takes from the map.
struct TBatchOutputOptions {
  // Trimmed; kOutputDefaultMarker where the text was empty or the marker. The extension
  // falls back to the second form's.
  std::string Folder;
  std::string NameTemplate;
  std::string Extension;
  std::optional<std::string> Path;  // folder, name and extension in one; none when blank
  bool OpenOutput = false;
  bool DeleteSource = false;
};
TBatchOutputOptions BatchOutputOptions(const TNameValueMap& options);

// Why a batch command line cannot run, one line each: every parameter that names nothing and
// is no start switch, every path that is neither a regular file nor a folder, then in map
// order every option given (each value of a key given more than once) of unknown key,
// Boolean other than "1" and "0" and conversion value naming no entry of its row. Empty
// when the run may go ahead.
TStringArray BatchUsageProblems(const TCommandLine& command_line);
// What the window does not take of a command line, one reason each: the names as above, and
// every option given, which only a batch reads.
TStringArray WindowUnusedParameters(const TCommandLine& command_line);

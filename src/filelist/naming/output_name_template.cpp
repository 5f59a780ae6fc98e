/*
 * Builds an output path from a folder, a name and an extension template and the path of a source
 * file. SetSource splits the source path into the values that placeholders stand for, so it has to
 * run before Resolve; ResolveFor does both. Templates are expanded as lists of pieces that
 * remember which text came from a value, so a "%" in a file name is not taken for a placeholder.
 * Resolve joins the three parts and gives nothing when the result names no file or a value forms a
 * dot component. The free functions at the end recognise and translate the same-as-source token.
 */
#include "filelist/naming/output_name_template.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "platform/case_mapping.h"
#include "text/strings/case_insensitive_search.h"
#include "text/strings/file_paths.h"
#include "text/strings/fixed_tokens.h"
#include "text/strings/placeholders.h"
#include "text/strings/replace_all.h"
#include "text/strings/text_transforms.h"
#include "text/strings/trim.h"

namespace {

// A stretch of an expanded part: template text, or a value put in for a placeholder.
// Later steps look only into template text.
struct TPiece {
  std::string text;
  // Also read by ValuesFormNoDotComponent, which lets the template's own ".." pass but not one
  // that a value helped to form.
  bool from_value = false;
};
using TPieces = std::vector<TPiece>;

// A placeholder found in one piece of template text and what replaces it.
struct TSpan {
  // In bytes, counted from the start of the piece, not of the whole part.
  size_t position = 0;
  size_t length = 0;
  std::string value;
};

// Views into the strings of the template object, so it must not outlive them or a change of
// source. Folder and path are the normalized ones.
struct TSourceValues {
  std::string_view name;
  std::string_view extension;
  std::string_view folder;
  std::string_view path;
  int32_t index = 1;
  int32_t count = 1;
};

constexpr std::array<std::string_view, 3> kTranslatedSameAsSourceForms{
    kSameAsSourceTokenLanguage1, kSameAsSourceTokenLanguage4, kSameAsSourceTokenLanguage6};

std::string_view SameAsSourceForm(int32_t language_id) {
  switch (language_id) {
    case 1: return kSameAsSourceTokenLanguage1;
    case 4: return kSameAsSourceTokenLanguage4;
    case 6: return kSameAsSourceTokenLanguage6;
    default: return kSameAsSourceToken;
  }
}

// The folder part of a path without its trailing "/"; "/" for a file at the root.
std::string FolderOf(std::string_view path) {
  // "/a/b.txt" gives "/a", "/b.txt" gives "/" and "b.txt" gives an empty folder.
  const size_t slash = path.rfind(kPathDelimiter);
  if (slash == std::string_view::npos) return {};
  return slash == 0 ? std::string(1, kPathDelimiter) : std::string(path.substr(0, slash));
}

// A name without ".", whose last "." ends it, or whose only "." leads it (a dot-file),
// is all name and no extension.
void SplitName(std::string_view file_name, std::string& name, std::string& extension) {
  // "a.tar.gz" splits into "a.tar" and "gz"; "a." keeps its dot in the name.
  const size_t dot = file_name.rfind(kExtensionSeparator);
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == file_name.size()) {
    name = file_name;
    extension.clear();
  } else {
    name = file_name.substr(0, dot);
    extension = file_name.substr(dot + 1);
  }
}

std::string Join(const TPieces& pieces) {
  std::string text;
  for (const TPiece& piece : pieces) text += piece.text;
  return text;
}

template <class Test>
bool AnyTemplateText(const TPieces& pieces, const Test& test) {
  return std::any_of(pieces.begin(), pieces.end(),
                     [&test](const TPiece& piece) { return !piece.from_value && test(piece.text); });
}

bool TemplateTextHolds(const TPieces& pieces, std::string_view token) {
  return AnyTemplateText(pieces, [token](const std::string& text) { return text.find(token) != std::string::npos; });
}

bool TemplateTextHoldsAnyCase(const TPieces& pieces, std::string_view token) {
  return AnyTemplateText(pieces, [token](const std::string& text) { return ContainsIgnoreCase(text, token); });
}

// Looks at the first piece alone: once a value stands in front, even an empty one, the answer is
// false.
bool TemplateTextStartsWith(const TPieces& pieces, std::string_view token) {
  return !pieces.empty() && !pieces.front().from_value && pieces.front().text.starts_with(token);
}

// Cuts every piece of template text at the spans `find` gives (in order, not overlapping).
template <class Find>
void ReplaceSpans(TPieces& pieces, const Find& find) {
  TPieces result;
  result.reserve(pieces.size());
  for (TPiece& piece : pieces) {
    if (piece.from_value) {
      result.push_back(std::move(piece));
      continue;
    }
    size_t at = 0;
    for (TSpan& span : find(std::string_view(piece.text))) {
      // Empty stretches of template text are left out, while an empty value still gets its piece.
      if (span.position > at) result.push_back({piece.text.substr(at, span.position - at), false});
      result.push_back({std::move(span.value), true});
      at = span.position + span.length;
    }
    if (at < piece.text.size()) result.push_back({piece.text.substr(at), false});
  }
  pieces = std::move(result);
}

// The search resumes behind each match, which gives ReplaceSpans the ordered, separate spans it
// needs. The length comes from the match, not from the token.
void ReplaceAnyCase(TPieces& pieces, std::string_view token, std::string_view value) {
  ReplaceSpans(pieces, [token, value](std::string_view text) {
    std::vector<TSpan> spans;
    for (TTextMatch match = FindIgnoreCase(text, token); match.Found();
         match = FindIgnoreCase(text, token, match.position + match.length))
      spans.push_back({match.position, match.length, std::string(value)});
    return spans;
  });
}

struct TFolderToken {
  size_t position = 0;
  size_t length = 0;
  int32_t number = 0;
  bool from_end = false;
};

// 1 to 51 written without leading zeros, or 0 when the digits at `at` are no such number.
int32_t FolderNumberAt(std::string_view text, size_t& at) {
  // Up to three digits are read so that a number that is too long shows: "123" is refused instead
  // of being taken as 12. The caller's position moves past the digits read, even when the result
  // is 0.
  const size_t start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3) ++at;
  const std::string_view digits = text.substr(start, at - start);
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
  const int32_t number = std::stoi(std::string(digits));
  return number <= kMaxFolderTokenIndex ? number : 0;
}

// Every prefix + [marker] + n + closing text in the text, in any case.
std::vector<TFolderToken> FindFolderTokens(std::string_view text, std::string_view prefix) {
  std::vector<TFolderToken> tokens;
  for (TTextMatch match = FindIgnoreCase(text, prefix); match.Found();
       match = FindIgnoreCase(text, prefix, match.position + match.length)) {
    size_t at = match.position + match.length;
    const bool from_end = text.substr(at).starts_with(kFolderNegativeMarker);
    if (from_end) at += kFolderNegativeMarker.size();
    const int32_t number = FolderNumberAt(text, at);
    // A malformed token stays in the text as it is, and the search goes on right behind its
    // prefix.
    if (number == 0 || !text.substr(at).starts_with(kFolderTokenClose)) continue;
    at += kFolderTokenClose.size();
    tokens.push_back({match.position, at - match.position, number, from_end});
  }
  return tokens;
}

// The folder tokens of one prefix are replaced number by number, from the start before
// from the end, each leftmost first; a token that overlaps one replaced before stays.
std::vector<TSpan> FolderTokenSpans(std::string_view text, std::string_view prefix, std::string_view path) {
  std::vector<TFolderToken> tokens = FindFolderTokens(text, prefix);
  // Tokens are found from left to right and the sort is stable, so equal ones stay leftmost first.
  // Numbers 2, 1 from the end and 1 from the start are handled as 1, 1 from the end, 2.
  std::stable_sort(tokens.begin(), tokens.end(), [](const TFolderToken& a, const TFolderToken& b) {
    return a.number != b.number ? a.number < b.number : a.from_end < b.from_end;
  });
  // One flag for each byte of the text, set once a replaced token covers it.
  std::vector<bool> taken(text.size(), false);
  std::vector<TSpan> spans;
  for (const TFolderToken& token : tokens) {
    const auto first = taken.begin() + static_cast<std::ptrdiff_t>(token.position);
    const auto last = first + static_cast<std::ptrdiff_t>(token.length);
    if (std::find(first, last, true) != last) continue;
    std::fill(first, last, true);
    // A negative number asks PathComponent to count from the end.
    spans.push_back({token.position, token.length, PathComponent(path, token.from_end ? -token.number : token.number)});
  }
  // Back to text order, because ReplaceSpans cuts from left to right.
  std::sort(spans.begin(), spans.end(), [](const TSpan& a, const TSpan& b) { return a.position < b.position; });
  return spans;
}

// The width is the number of digits in the count: 3 for a count of 120.
std::string PaddedIndex(int32_t index, int32_t count) {
  return PadUtf8(std::to_string(index), '0', static_cast<int32_t>(std::to_string(count).size()));
}

// The steps in their order; each decides on template text only.
TPieces ExpandPieces(std::string_view text, TTemplatePart part, const TSourceValues& source, TDateTime now) {
  TPieces pieces{{std::string(text), false}};
  // Without a "%" no step runs, and the text comes back as one piece of template text.
  if (text.find('%') == std::string_view::npos) return pieces;
  for (const auto& [token, value] : {std::pair{FileNameToken(TFileNamePart::NameOnly), source.name},
                                     std::pair{FileNameToken(TFileNamePart::ExtNoDot), source.extension}})
    if (TemplateTextHoldsAnyCase(pieces, token)) ReplaceAnyCase(pieces, token, value);
  // A source folder token counts only at the very start of the folder template, but then its other
  // occurrences are replaced too. The value now in front keeps the remaining tokens of the list
  // from matching. With an empty source folder the tokens stay as text.
  if (part == TTemplatePart::Folder && !source.folder.empty())
    for (std::string_view token : kSourceFolderTokens)
      if (TemplateTextStartsWith(pieces, token)) ReplaceAnyCase(pieces, token, source.folder);
  // A "%" inside an inserted value does not count here, so it cannot keep the later steps going.
  if (!TemplateTextHolds(pieces, "%")) return pieces;
  for (std::string_view prefix : kFolderTokenPrefixes)
    if (TemplateTextHoldsAnyCase(pieces, prefix))
      ReplaceSpans(pieces, [prefix, &source](std::string_view t) { return FolderTokenSpans(t, prefix, source.path); });
  if (!TemplateTextHolds(pieces, "%")) return pieces;
  // The test is for the exact case and the replacement for any case: one exact occurrence is
  // needed before variants in other case are replaced as well.
  for (const auto& [token, value] : {std::pair{kRunIndexToken, std::to_string(source.index)},
                                     std::pair{kRunPaddedIndexToken, PaddedIndex(source.index, source.count)},
                                     std::pair{kRunCountToken, std::to_string(source.count)}})
    if (TemplateTextHolds(pieces, token)) ReplaceAnyCase(pieces, token, value);
  // Dates go in place and remain template text, unlike the values above. This step therefore has
  // to be last, or later steps would search its output.
  if (TemplateTextHolds(pieces, kFolderTokenClose))
    for (TPiece& piece : pieces)
      if (!piece.from_value) piece.text = ExpandDateTimePlaceholders(piece.text, now);
  return pieces;
}

// False when a component is "." or ".." and a value had a part in it: values never
// lead out of the folder the template chose.
bool ValuesFormNoDotComponent(const TPieces& pieces) {
  // Components are gathered across pieces, since a template "." next to a value "." forms "..". An
  // empty value adds no character and so does not mark its component.
  std::string component;
  bool value_in_component = false;
  const auto component_is_safe = [&] { return !value_in_component || (component != "." && component != ".."); };
  for (const TPiece& piece : pieces)
    for (char ch : piece.text) {
      if (ch == kPathDelimiter) {
        if (!component_is_safe()) return false;
        component.clear();
        value_in_component = false;
      } else {
        component += ch;
        value_in_component = value_in_component || piece.from_value;
      }
    }
  // The last component has no delimiter behind it and is checked here.
  return component_is_safe();
}

// A relative folder whose first values are empty would otherwise start at the root.
void DropLeadingDelimiters(TPieces& pieces) {
  for (TPiece& piece : pieces) {
    // A piece of nothing but delimiters gives npos, is emptied whole, and the loop goes on to the
    // next: an empty value followed by "/sub" becomes "sub".
    const size_t kept = piece.text.find_first_not_of(kPathDelimiter);
    piece.text.erase(0, kept);
    if (kept != std::string::npos) return;
  }
}

// A path that ends in "/" has no file name, and a zero byte would cut the path short in system
// calls.
bool NamesAFile(const std::string& path) {
  const std::string file_name = ExtractFileName(path);
  return path.find('\0') == std::string::npos && !file_name.empty() && file_name != "." && file_name != "..";
}

void Append(TPieces& to, TPieces from) {
  for (TPiece& piece : from) to.push_back(std::move(piece));
}

}  // namespace

// Forgets templates and source and sets the run back to file 1 of 1; LowerCaseExtension keeps its
// value.
void TOutputNameTemplate::Reset() {
  source_path_.clear();
  folder_template_.clear();
  source_folder_.clear();
  own_folder_.clear();
  normal_path_.clear();
  name_template_.clear();
  source_name_.clear();
  source_extension_.clear();
  extension_template_.clear();
  Index = 1;
  Count = 1;
}

// Trimming matters for the same-as-source token, which is recognised only when it is the whole
// text.
void TOutputNameTemplate::SetFolderTemplate(std::string_view text) { folder_template_ = Trim(text); }
void TOutputNameTemplate::SetNameTemplate(std::string_view text) { name_template_ = Trim(text); }
void TOutputNameTemplate::SetExtensionTemplate(std::string_view text) { extension_template_ = Trim(text); }

// Keeps the path both as given and normalized. For "/a/../b/c.txt" the own folder is "/a/../b",
// where output goes, and the source folder is "/b", which placeholders insert. Normalizing works
// on the text alone, so with links the two can be different directories.
void TOutputNameTemplate::SetSource(std::string_view path) {
  source_path_ = path;
  normal_path_ = std::filesystem::path(source_path_).lexically_normal().string();
  own_folder_ = FolderOf(source_path_);
  source_folder_ = FolderOf(normal_path_);
  SplitName(ExtractFileName(normal_path_), source_name_, source_extension_);
}

// Expands a single text without the checks of Resolve; a same-as-source token is not treated
// specially here.
std::string TOutputNameTemplate::ExpandPlaceholders(std::string_view text, TTemplatePart part, TDateTime now) const {
  const TSourceValues source{source_name_, source_extension_, source_folder_, normal_path_, Index, Count};
  return Join(ExpandPieces(text, part, source, now));
}

// For "/a/b.TXT" with folder "out" and the other two same as source, the result is "/a/out/b.TXT",
// or "/a/out/b.txt" with LowerCaseExtension. An empty folder template counts as relative and gives
// the source's own folder.
std::optional<std::string> TOutputNameTemplate::Resolve(TDateTime now) const {
  const bool same_extension = IsSameAsSourceToken(extension_template_);
  // In place: the source itself, whatever the case of its extension.
  if (same_extension && IsSameAsSourceToken(folder_template_) && IsSameAsSourceToken(name_template_))
    return NamesAFile(source_path_) ? std::optional(source_path_) : std::nullopt;
  const TSourceValues source{source_name_, source_extension_, source_folder_, normal_path_, Index, Count};
  // The own folder enters as template text, so a ".." the source path already had is accepted; own
  // name and extension enter as values and are checked.
  const auto part_of = [&](const std::string& text, TTemplatePart part, const std::string& own) {
    return IsSameAsSourceToken(text) ? TPieces{{own, part != TTemplatePart::Folder}}
                                     : ExpandPieces(text, part, source, now);
  };
  TPieces path = part_of(folder_template_, TTemplatePart::Folder, own_folder_);
  // A relative folder lies below the source's own folder, never below the working folder.
  if (FolderTemplateIsRelative()) {
    // Delimiters are dropped before the own folder goes in front, or its leading "/" would be
    // lost.
    DropLeadingDelimiters(path);
    if (!own_folder_.empty()) {
      std::string base = Join(path).empty() ? own_folder_ : IncludeTrailingPathDelimiter(own_folder_);
      path.insert(path.begin(), TPiece{std::move(base), false});
    }
  }
  const std::string folder = Join(path);
  // An empty folder gets no delimiter, since a lone "/" would move the file to the root.
  if (!folder.empty() && !folder.ends_with(kPathDelimiter)) path.push_back({std::string(1, kPathDelimiter), false});
  Append(path, part_of(name_template_, TTemplatePart::Name, source_name_));
  TPieces extension = part_of(extension_template_, TTemplatePart::Extension, source_extension_);
  const std::string extension_text = Join(extension);
  // An empty extension adds no separator either, so "README" does not become "README.".
  if (!extension_text.empty()) {
    path.push_back({std::string(1, kExtensionSeparator), false});
    Append(path, std::move(extension));
  }
  std::string result = Join(path);
  if (!NamesAFile(result) || !ValuesFormNoDotComponent(path)) return std::nullopt;
  // Only an extension taken over from the source is lowered; one written in the template keeps its
  // case. It is the last part of the path, so its byte length marks the tail to replace, even if
  // lowering changes that length.
  if (LowerCaseExtension && same_extension && !extension_text.empty())
    result.replace(result.size() - extension_text.size(), extension_text.size(), UTF8LowerCase(extension_text));
  return result;
}

// Decided on the template before values go in. A folder that begins with the source's
// own folder is not relative, whatever that folder is.
bool TOutputNameTemplate::FolderTemplateIsRelative() const {
  // The source folder tokens are compared in exact case, as in ExpandPieces; both tests must
  // agree, or an absolute value would be put below the own folder. With an empty source folder the
  // tokens are not replaced, so the template counts as relative.
  if (IsSameAsSourceToken(folder_template_) || folder_template_.starts_with(kPathDelimiter)) return false;
  const auto begins_with = [this](std::string_view token) { return folder_template_.starts_with(token); };
  return source_folder_.empty() || std::none_of(kSourceFolderTokens.begin(), kSourceFolderTokens.end(), begins_with);
}

// The source stays set for later calls.
std::optional<std::string> TOutputNameTemplate::ResolveFor(std::string_view path, TDateTime now) {
  SetSource(path);
  return Resolve(now);
}

bool IsSameAsSourceToken(std::string_view text) {
  return text == kSameAsSourceToken ||
         std::find(kTranslatedSameAsSourceForms.begin(), kTranslatedSameAsSourceForms.end(), text) !=
             kTranslatedSameAsSourceForms.end();
}

// Replaces the token anywhere in the text, first every translated form by the base form, then that
// by the form of the language. Languages without a form stop at the base form.
std::string LocalizeSameAsSourceToken(std::string_view text, int32_t language_id) {
  std::string result(text);
  if (result.find('<') == std::string::npos) return result;
  for (std::string_view form : kTranslatedSameAsSourceForms) result = ReplaceAll(result, form, kSameAsSourceToken);
  const std::string_view form = SameAsSourceForm(language_id);
  return form == kSameAsSourceToken ? result : ReplaceAll(result, kSameAsSourceToken, form);
}

/*
 * Replaces %-delimited tokens in a template by parts of a date-time, parts of a file path or a
 * counter. Three independent entry points each copy the template and run through a token table in
 * its order, rewriting that copy. The file-name expansion works on its own result, so a "%" token
 * brought in by an inserted name is still met by later table entries and by the folder step.
 */
#include "text/strings/placeholders.h"

#include "platform/case_mapping.h"
#include "text/strings/case_insensitive_search.h"
#include "text/strings/file_paths.h"
#include "text/strings/fixed_tokens.h"
#include "text/strings/text_transforms.h"

namespace {

constexpr TReplaceFlags kEveryOccurrenceAnyCase = rfReplaceAll | rfIgnoreCase;

bool Holds(std::string_view text, std::string_view token) { return text.find(token) != std::string_view::npos; }

// Replaces every occurrence of token in any case, when there is one.
void ReplaceTokenAnyCase(std::string& text, std::string_view token, std::string_view value) {
  // The value is already computed by the caller; the test only spares rebuilding the text when the
  // token is absent.
  if (ContainsIgnoreCase(text, token)) text = StringReplace(text, token, value, kEveryOccurrenceAnyCase);
}

// For "/a/b.txt" the parts are, in case order, "/a/b.txt", "b.txt", "b", "txt", "/a/" and the
// empty text.
std::string FileNamePart(TFileNamePart part, std::string_view file_name) {
  switch (part) {
    case TFileNamePart::FullName: return std::string(file_name);
    case TFileNamePart::NameWithExt: return ExtractFileName(file_name);
    case TFileNamePart::NameOnly: return FileNameWithoutExt(file_name);
    case TFileNamePart::ExtNoDot: return ExtractExtNoDot(file_name);
    case TFileNamePart::FolderWithDelimiter: return ExtractFilePath(file_name);
    case TFileNamePart::Drive: return ExtractFileDrive(file_name);
  }
  return {};
}

// For example "%DIR", true and 2 give "%DIR-2%". The closing text keeps "%DIR1%" from matching
// inside "%DIR12%".
std::string FolderToken(std::string_view prefix, bool counted_back, int n) {
  std::string token(prefix);
  if (counted_back) token += kFolderNegativeMarker;
  token += std::to_string(n);
  token += kFolderTokenClose;
  return token;
}

// With "/a/b/c.txt", "%DIR1%" gives "a", "%DIR-1%" gives "b" and "%DIR-2%" gives "a". The loop
// stops as soon as the prefix is gone from the text.
void ExpandFolderTokens(std::string& text, std::string_view prefix, std::string_view file_name) {
  for (int n = 1; n <= kMaxFolderTokenIndex && ContainsIgnoreCase(text, prefix); ++n) {
    ReplaceTokenAnyCase(text, FolderToken(prefix, false, n), PathComponent(file_name, n));
    ReplaceTokenAnyCase(text, FolderToken(prefix, true, n), PathComponent(file_name, -n));
  }
}

}  // namespace

std::string ExpandDateTimePlaceholders(std::string_view pattern, TDateTime date_time) {
  // Taken once, before any replacement; the table's tokens hold no lower-case letters, so a plain
  // search in this copy finds them in any case.
  const std::string upper_pattern = AsciiUpperCase(pattern);
  std::string result(pattern);
  for (const TDateTimeToken& token : kDateTimeTokens)
    if (Holds(upper_pattern, token.token))
      result = ReplaceUtf8(result, token.token, FormatDateTime(token.format, date_time), kEveryOccurrenceAnyCase);
  return result;
}

std::string ExpandFileNamePlaceholders(std::string_view template_text, std::string_view file_name) {
  std::string result(template_text);
  if (!Holds(result, "%")) return result;
  for (const TFileNameToken& token : kFileNameTokens)
    ReplaceTokenAnyCase(result, token.token, FileNamePart(token.part, file_name));
  // The file-name tokens may have used up every "%", and then the folder loops have nothing to
  // find.
  if (!Holds(result, "%")) return result;
  for (std::string_view prefix : kFolderTokenPrefixes) ExpandFolderTokens(result, prefix, file_name);
  return result;
}

std::string ExpandCounterPlaceholders(std::string_view template_text, int32_t counter) {
  std::string result(template_text);
  if (!Holds(result, kCounterMarker)) return result;
  const std::string digits = std::to_string(counter);
  // The test is case-sensitive but the replacement is not: "%count%" alone stays, yet beside
  // "%COUNT%" both are replaced.
  if (Holds(result, kCounterToken)) result = StringReplace(result, kCounterToken, digits, kEveryOccurrenceAnyCase);
  if (!Holds(result, kCounterMarker)) return result;
  // With counter 7, "%COUNT3%" becomes "007".
  for (const TPaddedCounterToken& token : kPaddedCounterTokens)
    if (Holds(result, token.token))
      result = StringReplace(result, token.token, PadUtf8(digits, '0', token.width), kEveryOccurrenceAnyCase);
  return result;
}

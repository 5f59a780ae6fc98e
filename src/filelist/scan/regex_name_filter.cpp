/*
 * Tests a file's base name against a compiled expression or, without one, as a plain substring
 * search. SetExpression prepares private copies of the text and mode, and Matches reads only
 * those, not the public fields.
 */
#include "filelist/scan/regex_name_filter.h"

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/strings/file_paths.h"

TRegexNameFilter::TRegexNameFilter(std::string_view expression, bool use_regex, bool case_sensitive) {
  SetExpression(expression, use_regex, case_sensitive);
  initial_expression_ = expression;
  initial_use_regex_ = use_regex;
}

TRegexNameFilter::~TRegexNameFilter() = default;

void TRegexNameFilter::SetExpression(std::string_view text, bool use_regex, bool case_sensitive) {
  has_expression_ = !text.empty();
  Expression = text;
  text_ = text;
  text_upper_ = UTF8UpperCase(text);
  UseRegex = use_regex;
  CaseSensitive = case_sensitive;
  text_case_sensitive_ = case_sensitive;
  // Dropped before compiling, so a failure leaves no older expression behind and Matches falls
  // back to the plain text already stored above.
  compiled_.reset();
  if (!UseRegex || !has_expression_) return;
  try {
    // A full match is asked for: "rep.*" accepts "report" but not "myreport", which a plain "rep"
    // would find.
    compiled_ = std::make_unique<TRegexMatcher<char16_t>>(
        Utf8ToUtf16(text), TRegexOptions{.Caseless = !case_sensitive, .FullMatch = true});
  } catch (const ERegexError&) {
    UseRegex = false;
    throw;
  }
}

void TRegexNameFilter::Assign(const TRegexNameFilter& source) {
  SetExpression(source.Expression, source.UseRegex, source.CaseSensitive);
}

// The case mode is the public field's present value, including one written directly.
void TRegexNameFilter::Refresh() { SetExpression(initial_expression_, initial_use_regex_, CaseSensitive); }

bool TRegexNameFilter::Matches(std::string_view file_name) {
  if (!has_expression_) return true;
  const std::string base = FileNameWithoutExt(file_name);
  // Caseless matching works on the name as it is: upper-casing first would turn
  // "Straße" into "STRASSE", which "straße" no longer matches.
  if (compiled_) {
    const std::u16string subject = Utf8ToUtf16(base);
    return compiled_->FindFirst(subject);
  }
  if (text_case_sensitive_) return base.find(text_) != std::string::npos;
  return UTF8UpperCase(base).find(text_upper_) != std::string::npos;
}

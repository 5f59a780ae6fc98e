/*
 * Translates the same-as-source token and the placeholder words in two passes: display forms to
 * base forms, then base forms to the wanted language.
 */
#include "filelist/naming/output_name_display.h"

#include "filelist/naming/output_name_template.h"
#include "text/strings/replace_all.h"

namespace {

std::string_view FormFor(const TPlaceholderWord& word, int32_t language_id) {
  switch (language_id) {
    case 1: return word.language1;
    case 4: return word.language4;
    case 6: return word.language6;
    default: return {};
  }
}

}  // namespace

std::string LocalizedDisplayText(std::string_view text, int32_t language_id) {
  if (text.empty()) return {};
  std::string result = LocalizeSameAsSourceToken(text, language_id);
  if (result.find('%') == std::string::npos) return result;
  // Going through the base form lets text in one language move to another: %NOM% becomes %NAME%,
  // then %DATEINAME% for language 1.
  for (const TPlaceholderWord& word : kPlaceholderWords)
    for (std::string_view form : {word.language1, word.language4, word.language6})
      if (!form.empty()) result = ReplaceAll(result, form, word.base);
  for (const TPlaceholderWord& word : kPlaceholderWords)
    if (std::string_view form = FormFor(word, language_id); !form.empty()) result = ReplaceAll(result, word.base, form);
  return result;
}

// Language 0 has no forms of its own, so the second pass changes nothing.
std::string OutputTemplateBaseText(std::string_view text) { return LocalizedDisplayText(text, 0); }

#pragma once
// How template texts are shown in a UI language: the same-as-source token and six
// placeholder words have translated display forms. Templates and settings hold the base
// forms only; what a user picks or types is mapped back before it is kept.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TPlaceholderWord {
  std::string_view base;
  std::string_view language1;
  std::string_view language4;  // empty: the base form is shown
  std::string_view language6;
};

// The first two have forms for languages 1, 4 and 6, the other four for language 1.
inline constexpr std::array<TPlaceholderWord, 6> kPlaceholderWords{{
    {"%NAME%", "%DATEINAME%", "%NOM%", "%NAAM%"},
    {"%EXT%", "%ENDUNG%", "%EXTENSION%", "%EXTENSIE%"},
    {"%SOURCEDIR%", "%QUELLORDNER%", "", ""},
    {"%INDEX%", "%NUMMER%", "", ""},
    {"%PADINDEX%", "%NUMMER0%", "", ""},
    {"%TOTAL%", "%ANZAHL%", "", ""},
}};

// The text as the language shows it; an empty text stays empty.
std::string LocalizedDisplayText(std::string_view text, int32_t language_id);

// The text with every display form made its base form.
std::string OutputTemplateBaseText(std::string_view text);

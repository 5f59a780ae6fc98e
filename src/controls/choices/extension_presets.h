#pragma once
// The output extensions offered by name, each with a description after a separator:
// the output panel's extension presets and the mode box's long lists share them. The
// descriptions hold two tokens that some languages replace by their own word.
#include <array>
#include <string>
#include <string_view>

struct TDescribedExtension {
  std::string_view Extension;
  std::string_view Description;
};

// " - " splits an entry into the extension and its description; trimmed, it is the mark
// after which a typed entry's value ends.
constexpr std::string_view kExtensionDescriptionSeparator = " - ";
constexpr std::string_view kExtensionValueEndMarker = "-";

// The first three are the short list; all 29 the long one.
inline constexpr std::array<TDescribedExtension, 29> kDescribedExtensions = {{
    {"txt", "Plain text file"},
    {"csv", "Comma-separated values text file"},
    {"htm", "Web page text file"},
    {"html", "Web page text file"},
    {"xml", "XML data text file"},
    {"json", "JSON data text file"},
    {"md", "Markdown text file"},
    {"log", "Log text file"},
    {"ini", "Settings text file"},
    {"cfg", "Configuration text file"},
    {"conf", "Configuration text file"},
    {"tsv", "Tab-separated values text file"},
    {"srt", "Subtitles text file"},
    {"sub", "Subtitles text file"},
    {"nfo", "Information text file"},
    {"diz", "Description text file"},
    {"asc", "ASCII text file"},
    {"lst", "List text file"},
    {"sql", "Database script text file"},
    {"sh", "Shell script text file"},
    {"bat", "Batch script text file"},
    {"cmd", "Command script text file"},
    {"js", "Script text file"},
    {"css", "Style sheet text file"},
    {"php", "Server page text file"},
    {"c", "C source text file"},
    {"cpp", "C++ source text file"},
    {"h", "C header text file"},
    {"py", "Python source text file"},
}};
constexpr size_t kShortExtensionListSize = 3;

// The tokens in the descriptions and their variants: the first for language 1, the
// second for languages 4 and 6.
constexpr std::string_view kExtensionToken1 = "file";
constexpr std::string_view kExtensionToken1Language1 = "Datei";
constexpr std::string_view kExtensionToken2 = "text";
constexpr std::string_view kExtensionToken2Language4 = "texte";
constexpr std::string_view kExtensionToken2Language6 = "tekst";

// "txt - Plain text file".
inline std::string DescribedExtensionText(const TDescribedExtension& entry) {
  std::string text(entry.Extension);
  text.append(kExtensionDescriptionSeparator).append(entry.Description);
  return text;
}

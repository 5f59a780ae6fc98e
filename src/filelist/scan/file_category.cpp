/*
 * Classifies file extensions by fixed tables and supplies the names of the resulting categories.
 * Two independent classifications exist, the category and the dialog group, each searched through
 * a hash index that is built from its table on first use. Lookups raise the extension to ASCII
 * upper case, so table entries must be written in upper case and without a dot. Category names
 * come either straight from the name table or, for captions, through UIText by slot number.
 * GroupExtensions builds on the dialog groups to split a list of extensions.
 */
#include "filelist/scan/file_category.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "lang/ui_strings.h"
#include "platform/case_mapping.h"

namespace {

// Category 1 is the program's own kind; the others follow common use of the extensions.
// Documents and archives (5, 7) are the zip-based kinds.
constexpr std::array<TExtensionEntry, 101> kCategoryTable{{
    {"TXT", ctText},
    {"BMP", ctImage},    {"GIF", ctImage},    {"JPG", ctImage},   {"JPEG", ctImage},  {"JPE", ctImage},
    {"PNG", ctImage},    {"TIF", ctImage},    {"TIFF", ctImage},  {"ICO", ctImage},   {"CUR", ctImage},
    {"WEBP", ctImage},   {"SVG", ctImage},    {"PSD", ctImage},   {"TGA", ctImage},   {"PCX", ctImage},
    {"PPM", ctImage},    {"PGM", ctImage},    {"PBM", ctImage},   {"JP2", ctImage},   {"HEIC", ctImage},
    {"AVIF", ctImage},   {"WMF", ctImage},
    {"MP3", ctAudio},    {"WAV", ctAudio},    {"OGG", ctAudio},   {"FLAC", ctAudio},  {"AAC", ctAudio},
    {"M4A", ctAudio},    {"WMA", ctAudio},    {"AIF", ctAudio},   {"AIFF", ctAudio},  {"APE", ctAudio},
    {"OPUS", ctAudio},   {"MPC", ctAudio},    {"WV", ctAudio},    {"MID", ctAudio},   {"MIDI", ctAudio},
    {"AU", ctAudio},     {"AC3", ctAudio},    {"AMR", ctAudio},   {"RA", ctAudio},    {"CAF", ctAudio},
    {"MKA", ctAudio},
    {"AVI", ctVideo},    {"MP4", ctVideo},    {"MKV", ctVideo},   {"MOV", ctVideo},   {"WMV", ctVideo},
    {"MPG", ctVideo},    {"MPEG", ctVideo},   {"FLV", ctVideo},   {"WEBM", ctVideo},  {"M4V", ctVideo},
    {"3GP", ctVideo},    {"VOB", ctVideo},    {"OGV", ctVideo},   {"TS", ctVideo},
    {"DOCX", ctDocument}, {"XLSX", ctDocument}, {"PPTX", ctDocument}, {"ODT", ctDocument}, {"EPUB", ctDocument},
    {"ODS", ctDocument},  {"ODP", ctDocument},  {"PDF", ctDocument},
    {"TTF", ctFont},     {"OTF", ctFont},     {"WOFF", ctFont},
    {"ZIP", ctArchive},  {"JAR", ctArchive},
    {"HTM", ctMarkup},   {"HTML", ctMarkup},  {"XHTML", ctMarkup}, {"XHT", ctMarkup},  {"SHTML", ctMarkup},
    {"MHT", ctMarkup},   {"MHTML", ctMarkup}, {"XML", ctMarkup},   {"XSL", ctMarkup},  {"XSLT", ctMarkup},
    {"CSS", ctMarkup},   {"RSS", ctMarkup},
    {"EXE", ctProgram},  {"DLL", ctProgram},  {"COM", ctProgram}, {"MSI", ctProgram}, {"SO", ctProgram},
    {"JS", ctScript},    {"PY", ctScript},    {"SH", ctScript},   {"PL", ctScript},   {"PS1", ctScript},
    {"BAT", ctScript},
    {"CSV", ctOther},    {"LOG", ctOther},    {"INI", ctOther},   {"MD", ctOther},    {"JSON", ctOther},
    {"CFG", ctOther},    {"YAML", ctOther},
}};

// Narrower than the audio category and kept separately: "AIFF" is in both, while "AIF" is only in
// the category table. An extension added there does not become analysed by itself.
constexpr std::array<std::string_view, 11> kAnalysedAudio{"MP3", "WAV", "OGG",  "FLAC", "AAC", "M4A",
                                                          "WMA", "AIFF", "APE", "OPUS", "WV"};
// Likewise a subset of the video category: "MPG" is a video but is not listed here.
constexpr std::array<std::string_view, 6> kAnalysedVideo{"AVI", "MP4", "MKV", "MOV", "WMV", "WEBM"};

// One past the last real group, 6, so it cannot collide with a value in the table below.
constexpr int32_t kNoDialogGroup = 7;

// Groups 0 text, 1 images, 2 audio, 3 video, 4 documents, 5 archives, 6 markup.
constexpr std::array<TExtensionEntry, 38> kDialogGroupTable{{
    {"TXT", 0},
    {"BMP", 1},  {"GIF", 1},  {"JPG", 1},   {"JPEG", 1}, {"PNG", 1}, {"TIF", 1},   {"TIFF", 1},
    {"ICO", 1},  {"WEBP", 1}, {"SVG", 1},   {"PSD", 1},
    {"MP3", 2},  {"WAV", 2},  {"OGG", 2},   {"FLAC", 2},
    {"AVI", 3},  {"MP4", 3},  {"MKV", 3},   {"MOV", 3},
    {"DOCX", 4}, {"XLSX", 4}, {"ODT", 4},   {"EPUB", 4},
    {"ZIP", 5},  {"JAR", 5},
    {"HTM", 6},  {"HTML", 6}, {"XHTML", 6}, {"XHT", 6},  {"SHTML", 6}, {"MHT", 6}, {"MHTML", 6},
    {"XML", 6},  {"XSL", 6},  {"XSLT", 6},  {"CSS", 6},  {"RSS", 6},
}};

// The two texts are the built-in names; the slots are the numbers under which UIText is asked for
// the same two forms.
struct TCategoryNames {
  std::string_view text;
  std::string_view second_text;
  int slot;
  int second_slot;
};

// Category 12 has one language-independent name: the table names every known kind.
constexpr int kFixedNameSlot = 0;
// Indexed directly by category value, so the row order must follow the category numbers: row 0 is
// the folder, row 1 text, row 12 the "?" entry. Inserting a row in the middle would shift the
// names of all later categories.
constexpr std::array<TCategoryNames, kFileCategoryCount> kCategoryNames{{
    {"Folder", "Folders", 200, 202},
    {"Text", "Text files", 478, 480},
    {"Image", "Images", 498, 499},
    {"Audio", "Audio files", 598, 599},
    {"Video", "Videos", 614, 615},
    {"Document", "Documents", 492, 493},
    {"Font", "Fonts", 494, 495},
    {"Archive", "Archives", 487, 484},
    {"HTML", "HTML files", 503, 504},
    {"Program", "Programs", 278, 279},
    {"Script", "Scripts", 496, 497},
    {"Other", "Other", 568, 568},
    {"?", "?", kFixedNameSlot, kFixedNameSlot},
}};

// The keys are views, not copies; they stay valid because the tables point at string literals.
// With a repeated extension emplace keeps the first entry and ignores the later one.
template <size_t N>
std::unordered_map<std::string_view, int32_t> IndexOf(const std::array<TExtensionEntry, N>& table) {
  std::unordered_map<std::string_view, int32_t> index;
  for (const TExtensionEntry& entry : table) index.emplace(entry.Ext, entry.Value);
  return index;
}

// Turns "txt" into "TXT" before searching. An extension that still has its dot, such as ".txt",
// matches nothing and gives `missing`.
int32_t LookUp(const std::unordered_map<std::string_view, int32_t>& index, std::string_view ext,
               int32_t missing) {
  const auto found = index.find(AsciiUpperCase(ext));
  return found == index.end() ? missing : found->second;
}

// A linear search is enough for lists this short. The upper-cased copy makes "mp3" match "MP3".
template <size_t N>
bool Holds(const std::array<std::string_view, N>& list, std::string_view ext) {
  const std::string upper = AsciiUpperCase(ext);
  return std::find(list.begin(), list.end(), upper) != list.end();
}

// Guards the direct indexing of kCategoryNames: a value such as -1 has to be refused before it
// reaches the array.
bool IsCategory(TFileCategory category) { return category >= 0 && category < kFileCategoryCount; }

// A slot of kFixedNameSlot means the text in the table is the name, so UIText is not asked. A
// value outside the category range gives an empty string.
std::string SlotOrFixedName(TFileCategory category, bool second_form) {
  if (!IsCategory(category)) return {};
  const TCategoryNames& names = kCategoryNames[category];
  const int slot = second_form ? names.second_slot : names.slot;
  if (slot == kFixedNameSlot) return std::string(second_form ? names.second_text : names.text);
  return UIText(slot);
}

}  // namespace

// The spans returned here and below view constants with static storage, so callers may keep them
// for the whole run.
std::span<const TExtensionEntry> CategoryTable() { return kCategoryTable; }

std::span<const TExtensionEntry> DialogGroupTable() { return kDialogGroupTable; }

std::span<const std::string_view> AnalysedAudioExtensions() { return kAnalysedAudio; }

std::span<const std::string_view> AnalysedVideoExtensions() { return kAnalysedVideo; }

// The index is built once, on the first call, and C++ makes that initialization thread-safe. An
// empty or unlisted extension gives ctUnknown.
TFileCategory ExtensionCategory(std::string_view ext) {
  static const auto index = IndexOf(kCategoryTable);
  return LookUp(index, ext, ctUnknown);
}

bool IsAnalysedAudioExtension(std::string_view ext) { return Holds(kAnalysedAudio, ext); }

bool IsAnalysedVideoExtension(std::string_view ext) { return Holds(kAnalysedVideo, ext); }

// Reads the built-in text even where a slot exists, so the result does not depend on UIText as the
// captions do.
std::string CategoryText(TFileCategory category, bool second_form) {
  if (!IsCategory(category)) return {};
  const TCategoryNames& names = kCategoryNames[category];
  return std::string(second_form ? names.second_text : names.text);
}

std::string CategoryCaption(TFileCategory category) { return SlotOrFixedName(category, false); }

std::string CategoryCaptionAlt(TFileCategory category) { return SlotOrFixedName(category, true); }

// The group need not mirror the category: "PDF" is a document in the category table but has no
// dialog entry, so it gives 7.
int32_t FilterGroupOfExtension(std::string_view ext) {
  static const auto index = IndexOf(kDialogGroupTable);
  return LookUp(index, ext, kNoDialogGroup);
}

// Groups appear in the order in which their first extension occurs, and extensions keep their
// order, spelling and duplicates. For "mp3", "txt", "wav" the result is group 2 with "mp3" and
// "wav", then group 0 with "txt". Empty input gives no groups.
std::vector<TExtensionGroup> GroupExtensions(const TStringArray& exts) {
  std::vector<TExtensionGroup> groups;
  for (const std::string& ext : exts) {
    const int32_t group = FilterGroupOfExtension(ext);
    auto entry = std::find_if(groups.begin(), groups.end(), [&](const TExtensionGroup& g) { return g.Group == group; });
    // The iterator is taken from insert because growing the vector may invalidate the old one.
    if (entry == groups.end()) entry = groups.insert(groups.end(), TExtensionGroup{group, {}});
    entry->Extensions.push_back(ext);
  }
  return groups;
}

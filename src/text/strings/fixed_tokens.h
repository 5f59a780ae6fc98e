#pragma once
// Every fixed token of the placeholder expanders, the job and the output names, chosen
// in one place. All are %-delimited so that a text without "%" can be skipped at once.
// Rules that keep them apart (checked by a unit test): no token is a prefix or a part of
// a token of another family; none holds "/"; date-time tokens hold no lower-case ASCII
// letter; every counter token holds the counter marker; no token holds an earlier token
// of its own table (the earlier one is replaced first); the folder closing text and the
// negative marker are no digits; the same-as-source forms hold "<", no "%", no blank.
#include <array>
#include <string_view>

struct TDateTimeToken {
  std::string_view token;
  std::string_view format;  // for FormatDateTime
};

// Applied in this order. The one-letter formats give the number without a leading zero.
inline constexpr std::array<TDateTimeToken, 18> kDateTimeTokens{{
    {"%YYYY%", "yyyy"},        // F1
    {"%YEAR%", "yyyy"},        // F1
    {"%YY%", "yy"},            // F2
    {"%YEAR2%", "yy"},         // F2
    {"%MM%", "mm"},            // F3
    {"%M%", "m"},
    {"%DD%", "dd"},            // F4
    {"%D%", "d"},
    {"%DAY%", "dd"},           // F4
    {"%DAY1%", "d"},
    {"%HH%", "hh"},            // F5
    {"%H%", "h"},
    {"%NN%", "nn"},            // F6
    {"%N%", "n"},
    {"%SS%", "ss"},            // F7
    {"%S%", "s"},
    {"%DATE%", "yyyy-mm-dd"},  // F8
    {"%TIME%", "hh-nn-ss"},    // F9
}};

// What a file-name token stands for.
enum class TFileNamePart { FullName, NameWithExt, NameOnly, ExtNoDot, FolderWithDelimiter, Drive };

struct TFileNameToken {
  std::string_view token;
  TFileNamePart part;
};

// Applied in this order.
inline constexpr std::array<TFileNameToken, 9> kFileNameTokens{{
    {"%FULLNAME%", TFileNamePart::FullName},
    {"%SOURCE%", TFileNamePart::FullName},
    {"%FILENAME%", TFileNamePart::NameWithExt},
    {"%NAMEEXT%", TFileNamePart::NameWithExt},
    {"%NAME%", TFileNamePart::NameOnly},
    {"%EXT%", TFileNamePart::ExtNoDot},
    {"%FILEDIR%", TFileNamePart::FolderWithDelimiter},
    {"%LOCATION%", TFileNamePart::FolderWithDelimiter},
    {"%DRIVE%", TFileNamePart::Drive},
}};

// The token of the first file-name entry that stands for `part`.
constexpr std::string_view FileNameToken(TFileNamePart part) {
  for (const TFileNameToken& entry : kFileNameTokens)
    if (entry.part == part) return entry.token;
  return {};
}

// Folder tokens: prefix + n + closing text, or prefix + negative marker + n + closing
// text for the n-th folder counted back from the file's own folder.
inline constexpr std::array<std::string_view, 3> kFolderTokenPrefixes{"%FOLDER", "%DIR", "%PATH"};
inline constexpr std::string_view kFolderTokenClose = "%";
inline constexpr std::string_view kFolderNegativeMarker = "-";
inline constexpr int kMaxFolderTokenIndex = 51;
// The compact date-time text puts the same text between year, month and day.
inline constexpr std::string_view kCompactDateSeparator = kFolderNegativeMarker;

// Counter tokens: the expander looks no further unless the marker occurs.
inline constexpr std::string_view kCounterMarker = "%COUNT";
inline constexpr std::string_view kCounterToken = "%COUNT%";

struct TPaddedCounterToken {
  std::string_view token;
  int width;
};

// Applied in this order.
inline constexpr std::array<TPaddedCounterToken, 5> kPaddedCounterTokens{{
    {"%COUNT2%", 2},
    {"%COUNT3%", 3},
    {"%COUNT4%", 4},
    {"%COUNT5%", 5},
    {"%COUNT6%", 6},
}};

// The job's own placeholder step: its counter marker and its number token.
inline constexpr std::string_view kJobCounterMarker = kCounterMarker;
inline constexpr std::string_view kJobNumberToken = "%NUMBER%";

// Text that the job's numbering replaces by running numbers unless set otherwise.
inline constexpr std::string_view kDefaultNumberingPlaceholder = "%#%";

// Output-name tokens. The source file's folder (only where a folder template begins
// with it, in this case) comes after %NAME% and %EXT% and before the folder tokens; then
// the file's position in the run, that position padded with '0' to the width of the
// run's file count, and the count.
inline constexpr std::array<std::string_view, 4> kSourceFolderTokens{"%SOURCEDIR%", "%SOURCEFOLDER%",
                                                                     "%SOURCEPATH%", "%SRCDIR%"};
inline constexpr std::string_view kRunIndexToken = "%INDEX%";
inline constexpr std::string_view kRunPaddedIndexToken = "%PADINDEX%";
inline constexpr std::string_view kRunCountToken = "%TOTAL%";

// A template part made of this token alone is the source's own part. It holds "<" and
// no "%", so no expander touches it, and no blank, so that cutting a typed extension at
// its first blank keeps it whole. The base form, then the forms of languages 1, 4 and 6.
inline constexpr std::string_view kSameAsSourceToken = "<same-as-source>";
inline constexpr std::string_view kSameAsSourceTokenLanguage1 = "<wie-Quelle>";
inline constexpr std::string_view kSameAsSourceTokenLanguage4 = "<comme-la-source>";
inline constexpr std::string_view kSameAsSourceTokenLanguage6 = "<zelfde-als-bron>";

#pragma once
// The output panel's default texts and the presets its combo boxes offer by mode. The
// described extensions come from controls/extension_presets.h, shared with the mode box.
#include <array>
#include <string_view>

#include "text/strings/fixed_tokens.h"

// Default text A: the folder and the extension as the source has them.
inline constexpr std::string_view kOutputDefaultText = kSameAsSourceToken;
// Default text B: the source's name with a suffix, so that a fresh setup never writes
// over a source.
inline constexpr std::string_view kOutputDefaultNameTemplate = "%NAME%_converted";

inline constexpr std::array<std::string_view, 2> kOutputFolderPresets{"%SOURCEDIR%/converted", "%SOURCEDIR%/%DATE%"};
// Even modes offer only the last two.
inline constexpr std::array<std::string_view, 6> kOutputNamePresets{
    "%NAME%_%DATE%", "%NAME%_%DATE%_%TIME%", "%DIR-1%_%NAME%", "%NAME%_%EXT%", "%NAME%_%PADINDEX%",
    "%PADINDEX%_%NAME%"};
inline constexpr std::array<std::string_view, 2> kOutputFurtherExtensions{"out", "new"};

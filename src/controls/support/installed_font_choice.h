#pragma once
// The face a control uses: the first of a few well-drawn faces that the machine has, in the
// order of preference below, else a default.
#include <array>
#include <string>
#include <string_view>

#include "text/text_types.h"

inline constexpr std::array<std::string_view, 8> kPreferredFaces = {
    "DejaVu Sans", "Noto Sans", "Liberation Sans", "Ubuntu", "Cantarell", "Open Sans", "Droid Sans", "FreeSans"};

// Names compare exactly, case included.
std::string ChooseInstalledFont(const std::string& default_face, const TStringArray& installed);
// Among the installed families; the default is the system's own face.
std::string ChooseInstalledFont();

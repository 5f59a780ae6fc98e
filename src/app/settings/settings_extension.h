#pragma once
// The extension of the program's settings files, without the dot: the default settings
// file and the profiles carry it, and the command line takes a parameter with it for a
// settings file. Distinctive, so that no other program's files read as settings.
#include <string_view>

inline constexpr std::string_view kSettingsExtension = "tcsettings";

#pragma once
// Names of the pictures built into the program's resources (resources/ in this folder).
#include <string_view>

inline constexpr std::string_view kSplashPictureName = "pictures/splash.png";

#pragma once
// Pictures built into the program (its Qt resources), named by their path inside the
// resources: "pictures/splash.png". Only the resources are searched, never the disk.
#include <QPixmap>

#include <string_view>

// A null pixmap when the resources hold no picture of that name.
QPixmap LoadResourcePicture(std::string_view name);

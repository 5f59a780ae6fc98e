#pragma once
// The text that --help and -h print before any window exists: the switches, every option
// with its default (and a conversion option's accepted texts), and the exit statuses of an
// unattended run. Fixed English: it is printed before a language is chosen.
#include <string>

// with_tray_switch: the tray switch is honoured, so the text lists it.
std::string CommandLineHelpText(bool with_tray_switch);

#pragma once
// The image columns' texts of colour depth and resolution, in the display modes the list
// offers.
#include <cstdint>
#include <string>
#include <string_view>

// Mode 0: the bits (with the bit suffix when asked); 1: the number of colours (with
// colours_text when asked); 2: a name for the common depths, else the bits with the suffix.
// A colour count that does not fit 63 bits is shown as bits. Other modes give the empty text.
std::string ColourDepthText(int32_t bits, int32_t mode, bool with_suffix, std::string_view colours_text);

// The resolution in `unit` (0 unknown, 1 per inch, 2 per centimetre) of an image `pixels`
// wide or high. Mode 0: as stored; 1: per inch; 2: per centimetre; 3 and 4: the print size
// in inches and centimetres. A resolution of 0 gives the blank text.
std::string ResolutionText(int32_t resolution, int32_t unit, int32_t pixels, int32_t mode, bool show_unit);

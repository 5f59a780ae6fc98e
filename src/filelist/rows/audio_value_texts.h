#pragma once
// What the audio columns show of an audio record's values. A value of 0 or less is one the
// file did not give, shown as the blank text.
#include <cstdint>
#include <string>
#include <string_view>

// The channel count.
std::string FormatAudioValueA(int32_t channels);
// "44100 Hz", or "44.1 kHz" with in_kilohertz.
std::string FormatAudioValueB(int32_t sample_rate, bool in_kilohertz);
// "128 kbit/s", or "128" with number_only.
std::string FormatAudioValueC(int32_t bitrate, bool number_only);
// The text as stored, or with first_value_only its first value of a list ("Rock; Pop" gives
// "Rock").
std::string FormatAudioText(std::string_view text, bool first_value_only);

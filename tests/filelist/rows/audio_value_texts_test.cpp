/*
 * Checks the texts of audio figures, where zero shows as a single space and a flag picks one of
 * two forms, and the cutting of a list at its first ";".
 */
#include "filelist/rows/audio_value_texts.h"

#include <gtest/gtest.h>

#include "platform/format_settings.h"

namespace {

TEST(AudioValueTexts, ValuesShowWithTheirUnitsAndZeroIsBlank) {
  // The settings are shared state; fresh ones fix the decimal separator in "44.1 kHz".
  DefaultFormatSettings() = TFormatSettings{};
  EXPECT_EQ(FormatAudioValueC(128, false), "128 kbit/s");
  EXPECT_EQ(FormatAudioValueC(128, true), "128");
  EXPECT_EQ(FormatAudioValueC(0, false), " ");
  EXPECT_EQ(FormatAudioValueB(44100, false), "44100 Hz");
  EXPECT_EQ(FormatAudioValueB(44100, true), "44.1 kHz");
  EXPECT_EQ(FormatAudioValueB(48000, true), "48 kHz");
  EXPECT_EQ(FormatAudioValueB(0, true), " ");
  EXPECT_EQ(FormatAudioValueA(2), "2");
  EXPECT_EQ(FormatAudioValueA(0), " ");
}

TEST(AudioValueTexts, TheFirstValueOfAListIsTrimmed) {
  EXPECT_EQ(FormatAudioText("Rock; Pop", false), "Rock; Pop");
  EXPECT_EQ(FormatAudioText(" Rock ; Pop", true), "Rock");
  EXPECT_EQ(FormatAudioText("Jazz", true), "Jazz");
  EXPECT_EQ(FormatAudioText("", true), "");
}

}  // namespace

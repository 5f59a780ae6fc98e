/*
 * Checks conversions between text and integers, floating-point numbers, booleans and a set of six
 * named choices. Outputs are preset to values no case expects, which shows what a failed
 * conversion does to them: the integer parser leaves its output alone, while the float parser sets
 * it to 0. The float tests change the process-wide decimal separator, so their fixture restores it
 * afterwards.
 */
#include "text/strings/value_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/format_settings.h"

namespace {

TEST(IsIntegerText, AcceptsOnlyAWholeSignedDecimalWithin32Bits) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12a", std::nullopt},
      {"1.0", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    int32_t value = -99;
    EXPECT_EQ(IsIntegerText(c.text, &value), c.value.has_value()) << c.text;
    EXPECT_EQ(value, c.value.value_or(-99)) << c.text;
    // The output pointer may be left out when only the verdict is wanted.
    EXPECT_EQ(IsIntegerText(c.text), c.value.has_value()) << c.text;
  }
}

class TryTextToFloatTest : public ::testing::Test {
 protected:
  void TearDown() override { DefaultFormatSettings().DecimalSeparator = saved_; }
  // Initialised when the fixture is constructed, before the test body runs, so it holds the
  // separator from before ExpectFloats changes it.
  char saved_ = DefaultFormatSettings().DecimalSeparator;
};

struct FloatCase {
  const char* text;
  std::optional<long double> value;
};

void ExpectFloats(char decimal_separator, std::initializer_list<FloatCase> cases) {
  DefaultFormatSettings().DecimalSeparator = decimal_separator;
  for (const FloatCase& c : cases) {
    // A failure must replace this -99 with 0, unlike IsIntegerText, which keeps the old value.
    long double value = -99;
    EXPECT_EQ(TryTextToFloat(c.text, value), c.value.has_value()) << c.text << " with " << decimal_separator;
    EXPECT_EQ(value, c.value.value_or(0)) << c.text << " with " << decimal_separator;
  }
}

TEST_F(TryTextToFloatTest, CommaLocaleTakesEitherSeparatorOnce) {
  // With a comma locale "1.5" is read as "1,5". "1.2,3" becomes "1,2,3", which has two separators
  // and is rejected. "1e99999" fails because it is too large for a long double.
  ExpectFloats(',', {{"1.5", 1.5L},
                     {"1,5", 1.5L},
                     {"  -2,25 \t", -2.25L},
                     {"+3", 3.0L},
                     {"1e3", 1000.0L},
                     {"1.234.5", std::nullopt},  // only the first full stop is exchanged
                     {"1,2,3", std::nullopt},
                     {"1.2,3", std::nullopt},
                     {"", std::nullopt},
                     {"abc", std::nullopt},
                     {"1.5x", std::nullopt},
                     {"inf", std::nullopt},
                     {"nan", std::nullopt},
                     {"1e99999", std::nullopt}});
}

TEST_F(TryTextToFloatTest, FullStopLocaleTakesEitherSeparatorOnce) {
  ExpectFloats('.', {{"1.5", 1.5L}, {"1,5", 1.5L}, {"1,234,5", std::nullopt}, {"1,5.0", std::nullopt}});
}

TEST(TryTextToFloat, KeepsTheExtendedPrecision) {
  long double value = 0;
  ASSERT_TRUE(TryTextToFloat("0.1", value));
  EXPECT_EQ(value, 0.1L);
  // 0.1 has no exact binary form, so parsing through double would lose digits. This check needs a
  // platform where long double is more precise than double.
  EXPECT_NE(value, static_cast<long double>(0.1));
}

TEST(BoolTexts, ReadBackAsIntegers) {
  for (bool b : {false, true}) {
    int32_t value = -1;
    ASSERT_TRUE(IsIntegerText(BoolToText(b), &value));
    EXPECT_EQ(value, BoolToInt(b));
  }
  // The loop only proves that text and integer agree; this fixes true as 1.
  EXPECT_EQ(BoolToInt(true), 1);
}

TEST(SixChoice, TextsAreDistinctAndReadBackExactly) {
  for (int32_t value = 0; value < 6; ++value) {
    std::string text;
    SixChoiceText(value, text);
    ASSERT_FALSE(text.empty());
    // The fallback -1 lies outside 0 to 5, so an unrecognised text cannot pass. Two choices
    // sharing one text would fail too, since it could read back as only one of them.
    EXPECT_EQ(SixChoiceFromText(text, -1), value) << text;
  }
  std::string kept = "kept";
  // Values just outside 0 to 5 leave the caller's string as it was.
  SixChoiceText(6, kept);
  SixChoiceText(-1, kept);
  EXPECT_EQ(kept, "kept");

  std::string known;
  SixChoiceText(1, known);
  // std::toupper is undefined for negative values other than EOF, hence the cast. The fallback 4
  // differs from choice 1, so the next check shows that matching is case-sensitive.
  known[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(known[0])));
  EXPECT_EQ(SixChoiceFromText(known, 4), 4);
  SixChoiceText(2, known);
  EXPECT_EQ(SixChoiceFromText(" " + known, 4), 4);
  EXPECT_EQ(SixChoiceFromText("", 3), 3);
}

}  // namespace

/*
 * Checks number formatting and parsing with tables of inputs and expected texts, run first with
 * the default separators and then with German ones. Formatting is covered both by format kind with
 * precision and digits and by picture strings; parsing is covered by the variant that reports
 * success and the one that falls back to a default.
 */
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TFormatSettings German() {
  TFormatSettings settings;
  settings.DecimalSeparator = ',';
  settings.ThousandSeparator = '.';
  return settings;
}

}  // namespace

TEST(NumberFormat, FloatToStrF) {
  struct Case {
    double value;
    TFloatFormat format;
    // For ffFixed and ffNumber, precision limits the significant digits and digits sets the
    // decimals. 1234.5678 has four integer digits, so precision 3 turns it into 1.23E3. For
    // ffGeneral, digits is the least length of the exponent: 2 gives E-06, 0 gives E3.
    int precision, digits;
    std::string expected;
  } cases[] = {
      {1234567.891, ffNumber, 19, 2, "1,234,567.89"},
      {1234567.891, ffFixed, 19, 2, "1234567.89"},
      {-999.5, ffNumber, 19, 0, "-1,000"},        // half away from zero, carry into a new group
      {0.125, ffFixed, 19, 2, "0.13"},
      {2.675, ffFixed, 19, 2, "2.68"},             // rounds the value as written, not its binary tail
      {-0.001, ffFixed, 19, 2, "0.00"},            // no minus sign on a zero
      {0.977, ffNumber, 19, 3, "0.977"},
      {5, ffFixed, 19, 3, "5.000"},
      {123, ffNumber, 19, 0, "123"},
      {1e22, ffFixed, 19, 2, "1E22"},
      {1234.5678, ffFixed, 3, 2, "1.23E3"},        // more integer digits than the precision
      {1234.5678, ffGeneral, 15, 0, "1234.5678"},
      {1234.5678, ffGeneral, 3, 0, "1.23E3"},
      {0.00001, ffGeneral, 15, 0, "0.00001"},
      {0.000001234, ffGeneral, 15, 2, "1.234E-06"},
      {0, ffGeneral, 15, 0, "0"},
      {std::numeric_limits<double>::infinity(), ffNumber, 19, 0, "Inf"},
      {std::nan(""), ffFixed, 19, 0, "Nan"},
      {1.0, ffFixed, 19, 1000, "1.000000000000000000"},  // decimals are capped
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, FloatToStrFUsesTheSettingsSeparators) {
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 19, 2, German()), "1.234.567,89");
  EXPECT_EQ(FloatToStrF(0.5, ffGeneral, 15, 0, German()), "0,5");
}

TEST(NumberFormat, FormatFloat) {
  struct Case {
    // Up to three sections, split by semicolons, serve positive, negative and zero values. A
    // negative section brings its own sign, so -5 becomes (5); without one the minus goes before
    // any literal, as in -x5. A value that rounds to zero loses its sign.
    std::string format;
    double value;
    std::string expected;
  } cases[] = {
      {"0.###", 1.0, "1"},
      {"0.###", 1.77777, "1.778"},
      {"0.###", -0.0004, "0"},
      {"0.00", 2.5, "2.50"},
      {"#.##", 0.5, ".5"},
      {"#,##0", 1234567.4, "1,234,567"},
      {"000", 7, "007"},
      {"0.0#", 3.14159, "3.14"},
      {"0.0#", 3.1, "3.1"},
      {"0.0 \"MB\"", 12.34, "12.3 MB"},
      {"x0", -5, "-x5"},
      {"0;(0);zero", -5, "(5)"},
      {"0;(0);zero", 0, "zero"},
      {"0;(0)", 5, "5"},
      {"", 0.25, "0.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, German()), "1.234,50");
}

TEST(NumberFormat, StrToFloat) {
  struct Case {
    std::string text;
    bool ok;
    double value;
  } cases[] = {
      {"1.5", true, 1.5},   {" -2.25 ", true, -2.25}, {"+3", true, 3},     {"1e3", true, 1000},
      {"2.5E-1", true, 0.25}, {".5", true, 0.5},       {"5.", true, 5},     {"", false, 0},
      {"abc", false, 0},    {"1,5", false, 0},         {"1.2.3", false, 0}, {"1e", false, 0},
      {"inf", false, 0},    {"nan", false, 0},         {"1e999", false, 0}, {"1 2", false, 0},
      {"-", false, 0},      {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    // The result is compared only when parsing succeeds; after a failure nothing is expected of
    // it.
    double value = -1;
    EXPECT_EQ(TryStrToFloat(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    // No case parses to 42, so getting 42 means the fallback was used. Overflow such as 1e999 must
    // take it too instead of giving infinity.
    EXPECT_DOUBLE_EQ(StrToFloatDef(c.text, 42), c.ok ? c.value : 42) << c.text;
  }
  double value = 0;
  EXPECT_TRUE(TryStrToFloat("1,5", value, German()));
  EXPECT_DOUBLE_EQ(value, 1.5);
  // The separator is exchanged, not added: with German settings the point is no longer accepted as
  // a decimal sign.
  EXPECT_FALSE(TryStrToFloat("1.5", value, German()));
}

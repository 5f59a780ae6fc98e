/*
 * Checks the texts made from byte counts and from pairs of numbers. The size functions read their
 * separators from the shared default format settings at each call, so the tests run in a fixture
 * that saves those settings before each test and restores them afterwards.
 */
#include "text/strings/size_text.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/format_settings.h"

namespace {

// The size texts read the default settings; each test sets and restores them.
class SizeText : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = DefaultFormatSettings(); }
  // Assigns through the returned reference. Without this, the comma and dot set in the first test
  // would carry over, and a later "1,536 B" would come out as "1.536 B".
  void TearDown() override { DefaultFormatSettings() = saved_; }

 private:
  TFormatSettings saved_;
};

}  // namespace

// The number of decimal digits chooses the unit, while the division is by powers of 1024. So 1000,
// with four digits, is already KB and gives 1000 / 1024 = 0.977, and 999999 is still KB.
TEST_F(SizeText, FormatSizeByDigits) {
  struct Case {
    int64_t value;
    std::string expected;
  } cases[] = {
      {0, "0 B"},
      {999, "999 B"},
      {1000, "0.977 KB"},
      {-100, "-0.098 KB"},
      {1536, "1.500 KB"},
      {999999, "976.562 KB"},                    // half away from zero of 976.5615
      {1000000, "0.954 MB"},
      {1'000'000'000'000, "0.909 TB"},
      {INT64_MAX, "8,388,608.000 TB"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSizeByDigits(c.value), c.expected) << c.value;
  DefaultFormatSettings().DecimalSeparator = ',';
  DefaultFormatSettings().ThousandSeparator = '.';
  EXPECT_EQ(FormatSizeByDigits(1000), "0,977 KB");
}

// Unit 0 picks the largest unit that the value reaches: 1023 stays in B and 1024 becomes KB, but
// negative values stay in B. Units outside the known range give an empty text.
TEST_F(SizeText, FormatByteSize) {
  struct Case {
    int64_t value;
    TSizeUnit unit;
    int32_t decimals;
    bool with_unit, separators;
    std::string expected;
  } cases[] = {
      {1023, 0, 0, true, false, "1023 B"},
      {1024, 0, 0, true, false, "1 KB"},
      {1536, 2, 0, false, false, "1"},                       // quotient toward zero
      {1536, 2, 2, true, false, "1.50 KB"},
      {1536, 1, 2, true, true, "1,536 B"},                   // bytes never show decimals
      {-5000, 0, 0, true, false, "-5000 B"},
      {-1536, 2, 0, false, false, "-1"},
      {3LL << 40, 0, 1, true, true, "3.0 TB"},
      {5LL << 50, 0, 0, true, true, "5,120 TB"},             // nothing above TB
      {1048576, 3, 0, true, true, "1 MB"},
      {100, 6, 0, true, false, ""},
      {100, -1, 0, true, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatByteSize(c.value, c.unit, c.decimals, c.with_unit, c.separators), c.expected)
        << c.value << " unit " << c.unit;
}

// Mode 2 gives the reduced pair (1920 and 1080 share 120, hence 16:9), mode 1 the quotient with up
// to three decimals, and mode 0 chooses between them by how small the reduced numbers are. Zeros
// give 1:1, 0:1 or 1:0 as pairs, without a division by zero.
TEST_F(SizeText, FormatRatio) {
  struct Case {
    int32_t a, b, mode;
    bool larger_first;
    std::string expected;
  } cases[] = {
      {1920, 1080, 2, false, "16:9"},
      {1920, 1080, 0, false, "16:9"},             // 9 is below 20
      {1080, 1920, 0, true, "16:9"},
      {1080, 1920, 0, false, "9:16"},
      {1000, 999, 0, false, "1.001"},
      {1000, 999, 2, false, "1000:999"},
      {999, 1000, 1, true, "1.001"},
      {999, 1000, 1, false, "0.999"},
      {3, 3, 0, false, "1:1"},
      {0, 0, 2, false, "1:1"},
      {3, 3, 1, false, "1"},
      {0, 5, 1, false, "0"},
      {0, 5, 0, false, "0:1"},
      {7, 0, 2, true, "1:0"},
      {INT_MIN, INT_MAX, 0, false, "-2147483648:2147483647"},  // no overflow in the reduction
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatRatio(c.a, c.b, c.mode, c.larger_first, ":"), c.expected) << c.a << ":" << c.b << " mode " << c.mode;
}

/*
 * Checks helpers that let a callback write straight into a string's buffer. The caller passes an
 * upper bound, the callback returns how much it really wrote, and that count decides the final
 * size. The tests cover fresh, growing and reused buffers, a callback that throws, and wide
 * strings.
 */
#include "platform/string_fill.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Writes `count` bytes of a pattern that shows a lost or moved byte, and says it wrote them.
auto Pattern(size_t count, size_t seed) {
  // 7 and 251 share no factor, so the pattern repeats only after 251 bytes. A block moved by 4096
  // bytes shows at once: 4096 * 7 % 251 is 58, so every byte differs.
  return [count, seed](char* data) {
    for (size_t i = 0; i < count; ++i) data[i] = static_cast<char>((i * 7 + seed) % 251);
    return count;
  };
}

// The index starts at the view's first byte, so an appended part is checked as its own slice with
// its own seed.
bool HoldsPattern(std::string_view text, size_t seed) {
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != static_cast<char>((i * 7 + seed) % 251)) return false;
  return true;
}

TEST(StringFill, ALargeFreshStringHoldsWhatWasWrittenAndEndsWhereTheFillSaid) {
  // Large enough for whole huge pages, with an end that is on none.
  constexpr size_t kSize = (9u << 20) + 123;
  std::string text;
  FillString(text, kSize + 64, Pattern(kSize, 1));
  EXPECT_EQ(text.size(), kSize);
  EXPECT_TRUE(HoldsPattern(text, 1));
  // The terminator must follow the bytes written, not the bound, which is 64 higher.
  EXPECT_EQ(text.c_str()[kSize], '\0');
}

TEST(StringFill, AppendingKeepsTheOldContentsWhetherOrNotTheBufferGrows) {
  for (const size_t old_size : {size_t{3}, size_t{100}, size_t{5u << 20}}) {
    std::string text;
    FillString(text, old_size, Pattern(old_size, 2));
    // Guarantees room for the next 40 bytes, so that append can work in place.
    text.reserve(old_size + 50);
    AppendFilled(text, 40, Pattern(40, 9));  // fits
    AppendFilled(text, 6u << 20, Pattern(6u << 20, 4));  // grows
    ASSERT_EQ(text.size(), old_size + 40 + (6u << 20)) << old_size;
    EXPECT_TRUE(HoldsPattern(std::string_view(text).substr(0, old_size), 2)) << old_size;
    EXPECT_TRUE(HoldsPattern(std::string_view(text).substr(old_size, 40), 9)) << old_size;
    EXPECT_TRUE(HoldsPattern(std::string_view(text).substr(old_size + 40), 4)) << old_size;
  }
}

TEST(StringFill, FillingAgainReusesABufferThatIsLargeEnough) {
  std::string text;
  FillString(text, 1u << 20, Pattern(1u << 20, 5));
  const char* const buffer = text.data();
  // The bound is 1000 but only 10 bytes are reported, so the size must be 10 while the buffer
  // stays the same.
  FillString(text, 1000, Pattern(10, 6));
  EXPECT_EQ(text.data(), buffer);
  EXPECT_EQ(text.size(), 10u);
  EXPECT_TRUE(HoldsPattern(text, 6));
  FillString(text, 0, Pattern(0, 0));
  EXPECT_TRUE(text.empty());
}

TEST(StringFill, AFillThatThrowsLeavesTheOldContentsAndTheErrorGoesOn) {
  std::string text = "kept";
  EXPECT_THROW(AppendFilled(text, 4u << 20,
                            [](char* data) -> size_t {
                              // Writes before throwing, so the test also shows that a half-done
                              // fill leaves no trace in the text.
                              data[0] = 'x';
                              throw std::runtime_error("read error");
                            }),
               std::runtime_error);
  EXPECT_EQ(text, "kept");
}

TEST(StringFill, WideStringsAreFilledInUnits) {
  std::u16string units = u"old";
  // Bound and result count char16_t units, not bytes. The old text is also three units long, so
  // only the contents show that it was replaced.
  FillString(units, 5, [](char16_t* data) {
    for (int i = 0; i < 3; ++i) data[i] = static_cast<char16_t>(0x4E00 + i);
    return size_t{3};
  });
  EXPECT_EQ(units, u"\u4E00\u4E01\u4E02");
}

TEST(StringFill, AReservedStringGrowsByAppendingAsUsual) {
  std::string text = "head";
  ReserveFresh(text, 8u << 20);
  EXPECT_GE(text.capacity(), 8u << 20);
  EXPECT_EQ(text, "head");
  text.append(3u << 20, 'x');
  EXPECT_EQ(text.size(), 4 + (3u << 20));
  // Looks at the seam, where the first appended byte must directly follow the old contents.
  EXPECT_EQ(text.substr(0, 5), "headx");
}

}  // namespace

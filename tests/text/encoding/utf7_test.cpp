#include "text/encoding/utf7.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/utf8.h"

namespace {

// glibc's own UTF-7 decoder, as an independent reader of what we write.
std::optional<std::u16string> IconvUtf7ToUtf16(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-16LE", "UTF-7");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(bytes.size() * 2 + 16, '\0');
  char* in_ptr = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  if (rc != static_cast<size_t>(-1)) rc = iconv(cd, nullptr, nullptr, &out_ptr, &out_left);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return std::nullopt;
  std::u16string result;
  for (const char* p = out.data(); p + 1 < out_ptr; p += 2)
    result.push_back(static_cast<char16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8));
  return result;
}

std::string Printable(std::u16string_view text) {
  std::string out;
  for (char16_t unit : text) {
    if (unit >= 0x20 && unit < 0x7F) {
      out += static_cast<char>(unit);
    } else {
      char hex[12];
      snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(unit));
      out += hex;
    }
  }
  return out;
}

// Text with every class of character: direct, optional direct, white space,
// controls, "+", "-", "\", "~", Latin-1, BMP beyond it, surrogate pairs.
std::u16string RandomText(std::mt19937& rng, size_t length) {
  static const char16_t kPool[] = u"aZ09'(),-./:? \t\r\n!\"#$%&*;<=>@[]^_`{|}+\\~\x01\x7F\u00E9\u00FF\u0100\u263A\uFFFD";
  std::uniform_int_distribution<size_t> pick(0, std::size(kPool) - 1);  // the last slot stands for astral
  std::u16string text;
  while (text.size() < length) {
    size_t i = pick(rng);
    if (i == std::size(kPool) - 1) {
      text += u"\U0001F600";
    } else {
      text += kPool[i];
    }
  }
  return text;
}

// The codec's rules one unit or byte at a time, as a reference for its block-wise paths.
bool IsDirect(char16_t unit) {
  if (unit == u'\t' || unit == u'\r' || unit == u'\n') return true;
  return unit >= 0x20 && unit < 0x7E && unit != u'+' && unit != u'\\';
}

int Base64Value(char16_t c) {
  static const std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t at = alphabet.find(c);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

std::string PlainEncode(std::u16string_view text) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (IsDirect(text[i])) {
      out += static_cast<char>(text[i++]);
    } else if (text[i] == u'+') {
      out += "+-";
      ++i;
    } else {
      out += '+';
      std::vector<bool> bits;
      for (; i < text.size() && !IsDirect(text[i]); ++i)
        for (int b = 15; b >= 0; --b) bits.push_back(text[i] >> b & 1);
      while (bits.size() % 6) bits.push_back(false);
      for (size_t b = 0; b < bits.size(); b += 6) {
        int value = 0;
        for (size_t k = 0; k < 6; ++k) value = value << 1 | bits[b + k];
        out += kDigits[value];
      }
      if (i < text.size() && (Base64Value(text[i]) >= 0 || text[i] == u'-')) out += '-';
    }
  }
  return out;
}

std::u16string PlainDecode(std::string_view bytes) {
  std::u16string out;
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] != '+') {
      out += static_cast<char16_t>(static_cast<unsigned char>(bytes[i++]));
      continue;
    }
    const size_t start = ++i;
    uint32_t bits = 0;
    int count = 0;
    for (int value; i < bytes.size() && (value = Base64Value(static_cast<unsigned char>(bytes[i]))) >= 0; ++i) {
      bits = bits << 6 | static_cast<uint32_t>(value);
      if ((count += 6) >= 16) out += static_cast<char16_t>(bits >> (count -= 16));
    }
    if (i < bytes.size() && bytes[i] == '-') {
      if (i == start) out += u'+';
      ++i;
    }
  }
  return out;
}

// Stretches of direct units and runs of shifted ones, each 0 to 40 long, so that runs start,
// end and need "-" at every place of the 8- and 16-unit blocks.
std::u16string RunsAndStretches(std::mt19937& rng, size_t stretches) {
  static const std::u16string direct = u"aZ09/- !~\t";
  static const std::u16string shifted = u"\u00E9\u4E2D\xD83D\xDE00+\\~\x01\x7F\u0080\uFFFF";
  std::u16string text;
  for (size_t k = 0; k < stretches; ++k) {
    const std::u16string& pool = k % 2 ? shifted : direct;
    for (size_t n = rng() % 41; n > 0; --n) text += pool[rng() % pool.size()];
  }
  return text;
}

// The same for UTF-7 bytes: runs of Base64 digits behind "+", closed or not by "-" or any byte.
std::string DigitRunsAndBytes(std::mt19937& rng, size_t stretches) {
  static const std::string digits = "AZaz09+/";
  static const std::string others = "-+ !.\xE9\r\n";
  std::string bytes;
  for (size_t k = 0; k < stretches; ++k) {
    if (k % 2) bytes += '+';
    const std::string& pool = k % 2 ? digits : others;
    for (size_t n = rng() % 41; n > 0; --n) bytes += pool[rng() % pool.size()];
  }
  return bytes;
}

}  // namespace

TEST(Utf7, BlockWisePathsFollowThePlainRules) {
  std::mt19937 rng(16);
  for (int round = 0; round < 400; ++round) {
    const std::u16string text = RunsAndStretches(rng, 2 + round % 30);
    ASSERT_EQ(Utf7Encode(text), PlainEncode(text)) << Printable(text);
    ASSERT_EQ(Utf7Decode(PlainEncode(text)), text) << Printable(text);
    const std::string bytes = DigitRunsAndBytes(rng, 2 + round % 30);
    ASSERT_EQ(Utf7Decode(bytes), PlainDecode(bytes)) << bytes;
  }
}

// A full target stops the block-wise paths as it stops the plain ones, at every place.
TEST(Utf7, BuffersStopAtEveryRoomOfALongerText) {
  std::mt19937 rng(17);
  const std::u16string text = RunsAndStretches(rng, 8);
  const std::string full = Utf7Encode(text);
  for (size_t room = 0; room < full.size(); ++room) {
    std::string target(room, '\0');
    const char16_t* source = text.data();
    char* out = target.data();
    ASSERT_EQ(EncodeUtf7Buffer(source, text.data() + text.size(), out, target.data() + room, true, false),
              kUtf7TargetFull);
    ASSERT_EQ(std::string(target.data(), out), full.substr(0, static_cast<size_t>(out - target.data()))) << room;
  }
  const std::u16string decoded = Utf7Decode(full);
  for (size_t room = 0; room < decoded.size(); ++room) {
    std::u16string target(room, u'\0');
    const char* source = full.data();
    char16_t* out = target.data();
    DecodeUtf7Buffer(source, full.data() + full.size(), out, target.data() + room);
    ASSERT_EQ(out, target.data() + room);
    ASSERT_EQ(target, decoded.substr(0, room));
  }
}

TEST(Utf7, EncodesAsTheRfcExamplesShow) {
  struct Case {
    std::u16string text;
    std::string utf7;
  } cases[] = {
      {u"", ""},
      {u"A+B", "A+-B"},
      {u"+", "+-"},
      {u"Hi Mom -\u263A-!", "Hi Mom -+Jjo--!"},
      {u"a\u00E9x", "a+AOk-x"},         // "x" is Base64, so the run needs "-"
      {u"a\u00E9 ", "a+AOk "},          // space ends the run by itself
      {u"a\u00E9", "a+AOk"},            // end of text ends it too
      {u"a\u00E9-", "a+AOk--"},         // "-" would be eaten as the terminator
      {u"a\u00E9!", "a+AOk!"},          // optional direct characters stay themselves
      {u"!#$%&*;<=>@[]^_`{|}\"", "!#$%&*;<=>@[]^_`{|}\""},
      {u"~", "+AH4"},
      {u"\\", "+AFw"},
      {u"\u00E9+", "+AOkAKw"},          // "+" inside an open run is encoded in it
      {u"\t\r\n", "\t\r\n"},
      {std::u16string(1, u'\0'), "+AAA"},
      {u"\U0001F600", "+2D3eAA"},
      {u"\u65E5\u672C\u8A9E", "+ZeVnLIqe"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf7Encode(c.text), c.utf7) << Printable(c.text);
}

TEST(Utf7, DecodesWellFormedAndMalformedInput) {
  struct Case {
    std::string utf7;
    std::u16string text;
  } cases[] = {
      {"", u""},
      {"A+-B", u"A+B"},
      {"Hi Mom -+Jjo--!", u"Hi Mom -\u263A-!"},
      {"+AGE-x", u"ax"},
      {"+AGE", u"a"},
      {"+", u""},
      {"+!", u"!"},              // empty run closed by a direct character
      {"+AGE!", u"a!"},
      {"+AGE+AGI-", u"a\x3E00"},  // "+" is a Base64 digit inside a run: one run, two units
      {"+AGE.+AGI-", u"a.b"},
      {"+AGF-", u"a"},           // non-zero padding bits are dropped
      {"\xE9", u"\u00E9"},       // high bytes outside a run are Latin-1
      {"+AGE\xE9", u"a\u00E9"},  // and close a run
      {"+2D3eAA-", u"\U0001F600"},
      {"a+-+-b", u"a++b"},
      {"--", u"--"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf7Decode(c.utf7), c.text) << c.utf7;
}

TEST(Utf7, RandomTextRoundTripsAndGlibcReadsItTheSame) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const std::u16string text = RandomText(rng, 1 + round % 40);
    const std::string encoded = Utf7Encode(text);
    ASSERT_EQ(Utf7Decode(encoded), text) << Printable(text) << " -> " << encoded;
    const std::optional<std::u16string> by_glibc = IconvUtf7ToUtf16(encoded);
    ASSERT_TRUE(by_glibc.has_value()) << "glibc rejects " << encoded;
    ASSERT_EQ(*by_glibc, text) << encoded;
  }
}

// Every short mix of the characters that decide where runs open and close.
TEST(Utf7, AllShortMixesRoundTripAndGlibcReadsThemTheSame) {
  const std::u16string alphabet = u"a -+\u00E9!";
  std::u16string text;
  auto visit = [&](auto&& self, size_t length) -> void {
    const std::string encoded = Utf7Encode(text);
    ASSERT_EQ(Utf7Decode(encoded), text) << Printable(text) << " -> " << encoded;
    ASSERT_EQ(IconvUtf7ToUtf16(encoded), text) << Printable(text) << " -> " << encoded;
    if (length == 0) return;
    for (char16_t unit : alphabet) {
      text.push_back(unit);
      self(self, length - 1);
      text.pop_back();
    }
  };
  visit(visit, 6);
}

// Long texts are coded in pieces; the pieces must join up to what one pass of
// the buffer routines gives over the whole text.
TEST(Utf7, LongTextsCodeAsOnePassWould) {
  std::mt19937 rng(11);
  std::u16string text = RandomText(rng, 100'000);
  text += std::u16string(40'000, u'\u65E5');  // a run longer than a piece
  text += u"tail";
  std::string whole(text.size() * 7, '\0');
  const char16_t* source = text.data();
  char* out = whole.data();
  ASSERT_EQ(EncodeUtf7Buffer(source, text.data() + text.size(), out, whole.data() + whole.size(), true, false),
            kUtf7Done);
  whole.resize(static_cast<size_t>(out - whole.data()));
  EXPECT_EQ(Utf7Encode(text), whole);
  EXPECT_EQ(IconvUtf7ToUtf16(whole), text);

  // Malformed input too: runs closed by every kind of byte, stray "+" and "-".
  const std::string pool = "AZaz09+/-+-+ !.\xE9\r\n";
  std::string bytes;
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  for (int i = 0; i < 100'000; ++i) bytes += pool[pick(rng)];
  bytes += std::string(40'000, 'A');
  std::u16string decoded(bytes.size(), u'\0');
  const char* in = bytes.data();
  char16_t* units = decoded.data();
  DecodeUtf7Buffer(in, bytes.data() + bytes.size(), units, decoded.data() + decoded.size());
  decoded.resize(static_cast<size_t>(units - decoded.data()));
  EXPECT_EQ(Utf7Decode(bytes), decoded);
  EXPECT_EQ(Utf7Decode(whole), text);

  // The UTF-8 forms join up the same way; a pair split over two runs right at a
  // piece's length must still become one character.
  const std::string utf8 = Utf16ToUtf8(text);
  EXPECT_EQ(Utf8ToUtf7(utf8), whole);
  EXPECT_EQ(Utf8ToUtf7(utf8 + "\xFF\xC3"), Utf7Encode(Utf8ToUtf16(utf8 + "\xFF\xC3")));
  EXPECT_EQ(Utf7ToUtf8(whole), utf8);
  EXPECT_EQ(Utf7ToUtf8(bytes), Utf16ToUtf8(decoded));
  const std::string split_pair = std::string(16 * 1024 - 5, ' ') + "+2D3-+3gA-";
  EXPECT_EQ(Utf7ToUtf8(split_pair), std::string(16 * 1024 - 5, ' ') + "\U0001F600");
}

TEST(Utf7, EncodeBufferStopsWhenTargetIsFull) {
  const std::u16string text = u"ab\u263Acd";
  const std::string full = Utf7Encode(text);
  for (size_t room = 0; room < full.size(); ++room) {
    std::string target(room, '\0');
    const char16_t* source = text.data();
    char* out = target.data();
    EXPECT_EQ(EncodeUtf7Buffer(source, text.data() + text.size(), out, target.data() + room, true, false),
              kUtf7TargetFull)
        << room;
    EXPECT_LE(out, target.data() + room);
    EXPECT_EQ(std::string(target.data(), out), full.substr(0, static_cast<size_t>(out - target.data())));
  }
}

TEST(Utf7, EncodeBufferOptions) {
  struct Case {
    std::u16string text;
    bool direct_optional;
    bool always_terminate;
    std::string utf7;
  } cases[] = {
      {u"a!b", false, false, "a+ACE-b"},
      {u"a!", false, false, "a+ACE"},
      {u"\u00E9 x", true, true, "+AOk- x"},
      {u"\u00E9", true, true, "+AOk-"},
  };
  for (const Case& c : cases) {
    std::string target(64, '\0');
    const char16_t* source = c.text.data();
    char* out = target.data();
    EXPECT_EQ(EncodeUtf7Buffer(source, c.text.data() + c.text.size(), out, target.data() + target.size(),
                               c.direct_optional, c.always_terminate),
              kUtf7Done);
    EXPECT_EQ(source, c.text.data() + c.text.size());
    EXPECT_EQ(std::string(target.data(), out), c.utf7) << Printable(c.text);
  }
}

TEST(Utf7, DecodeBufferStopsWhenTargetIsFull) {
  const std::string utf7 = "ab+ZeVnLIqe-cd";
  const std::u16string full = Utf7Decode(utf7);
  for (size_t room = 0; room < full.size(); ++room) {
    std::u16string target(room, u'\0');
    const char* source = utf7.data();
    char16_t* out = target.data();
    DecodeUtf7Buffer(source, utf7.data() + utf7.size(), out, target.data() + room);
    EXPECT_EQ(out, target.data() + room);
    EXPECT_EQ(target, full.substr(0, room));
  }
}

TEST(Utf7, CodePointToUtf16) {
  struct Case {
    char32_t code_point;
    std::u16string units;
  } cases[] = {
      {U'a', u"a"},
      {0xFFFF, u"\uFFFF"},
      {0x10000, u"\U00010000"},
      {0x1F600, u"\xD83D\xDE00"},
      {0x10FFFF, u"\U0010FFFF"},
      {0xD800, u"\uFFFD"},
      {0xDFFF, u"\uFFFD"},
      {0x110000, u"\uFFFD"},
      {0xFFFFFFFF, u"\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePointToUtf16(c.code_point), c.units) << std::hex << static_cast<uint32_t>(c.code_point);
}

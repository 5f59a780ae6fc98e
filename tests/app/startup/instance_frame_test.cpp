/*
 * Checks the byte format in which one start of the program talks to another. The Encode functions
 * build frames, a TInstanceFrameReader is fed bytes with Append, and Next cuts them into frames
 * again until it needs more or meets a bad one. Frames with a foreign tag are skipped over by
 * their length, while a bad frame ends the reading for good.
 */
#include "app/startup/instance_frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TStep = TInstanceFrameReader::TStep;

// Drains the reader; last receives the step that ended the loop, which tells a reader waiting for
// bytes from one that has stopped.
std::vector<TInstanceFrame> ReadAll(TInstanceFrameReader& reader, TStep& last) {
  std::vector<TInstanceFrame> frames;
  TInstanceFrame frame;
  while ((last = reader.Next(frame)) == TStep::Frame) frames.push_back(frame);
  return frames;
}

std::string Payload(std::initializer_list<std::string_view> pieces) {
  std::string payload;
  for (std::string_view piece : pieces) payload.append(piece).push_back('\0');
  return payload;
}

}  // namespace

TEST(InstanceFrame, HeaderLayoutIsLittleEndian) {
  EXPECT_EQ(EncodeActivateFrame(), std::string("\xA9\xCD\x05\x00\x01\x00\x00\x00\x00", 9));
  // The header is 4 bytes of tag, 1 of kind and 4 of payload length. Each parameter ends in a NUL
  // and one more closes the list, so "ab" gives a payload of 4 and a frame of 9 + 4 = 13 bytes.
  // The literal is split because \x00 would otherwise take the a and b as further hex digits.
  EXPECT_EQ(EncodeParametersFrame({"ab"}), std::string("\xA9\xCD\x05\x00\x02\x04\x00\x00\x00" "ab\0\0", 13));
}

TEST(InstanceFrame, ParametersArriveByteForByteAndEmptyOnesAreLeftOut) {
  const TStringArray sent = {"caf\xE9.txt", "", "out=x=y", "/tmp/a b", "\xFF"};
  TInstanceFrameReader reader;
  // One byte at a time: frames are cut where they end, not where reads end.
  for (char byte : EncodeActivateFrame() + EncodeParametersFrame(sent)) reader.Append(std::string_view(&byte, 1));
  TStep last;
  const std::vector<TInstanceFrame> frames = ReadAll(reader, last);
  EXPECT_EQ(last, TStep::NeedMore);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frames[0].Ours);
  EXPECT_EQ(frames[0].Kind, kActivateFrame);
  EXPECT_EQ(frames[1].Kind, kParametersFrame);
  EXPECT_EQ(frames[1].Parameters, (TStringArray{"caf\xE9.txt", "out=x=y", "/tmp/a b", "\xFF"}));
}

TEST(InstanceFrame, FramesOfAnotherTagAreReadPastAndCarryNothing) {
  TInstanceFrameReader reader;
  // 380328 is one below the tag whose bytes are A9 CD 05 00. Under the right tag both foreign
  // frames would be bad, one for its missing closing NUL and one for its kind, so this also shows
  // that their content is not judged.
  reader.Append(EncodeInstanceFrame(380328, 2, Payload({"x"})) + EncodeInstanceFrame(1, 77, "anything") +
                EncodeActivateFrame());
  TStep last;
  const std::vector<TInstanceFrame> frames = ReadAll(reader, last);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_FALSE(frames[0].Ours);
  EXPECT_TRUE(frames[0].Parameters.empty());
  EXPECT_FALSE(frames[1].Ours);
  EXPECT_TRUE(frames[2].Ours);
}

TEST(InstanceFrame, BadFramesStopTheReader) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"unknown kind", EncodeInstanceFrame(kInstanceFrameTag, 3, "")},
      {"activate with a payload", EncodeInstanceFrame(kInstanceFrameTag, kActivateFrame, "x")},
      {"empty parameters payload", EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, "")},
      {"no NUL at all", EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, "abc")},
      {"no final NUL", EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, std::string("a\0", 2))},
      {"empty parameter", EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, std::string("a\0\0b\0\0", 6))},
      {"leading NUL", EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, std::string("\0a\0\0", 4))},
      // The header alone says enough: nothing of the payload is waited for.
      {"over the limit", EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, "").substr(0, 5) +
                             std::string("\x01\x00\x40\x00", 4)},
      {"another tag over the limit", std::string("\0\0\0\0\2\xFF\xFF\xFF\xFF", 9)},
  };
  for (const Case& c : cases) {
    TInstanceFrameReader reader;
    // The good frame in front must still come out, and the one behind must not: a reader that
    // searched for the next frame would return two.
    reader.Append(EncodeActivateFrame() + c.bytes + EncodeActivateFrame());
    TStep last;
    EXPECT_EQ(ReadAll(reader, last).size(), 1u) << c.what;
    EXPECT_EQ(last, TStep::Bad) << c.what;
    TInstanceFrame frame;
    EXPECT_EQ(reader.Next(frame), TStep::Bad) << c.what;  // and stays so
  }
}

TEST(InstanceFrame, PayloadLimit) {
  // A payload of exactly the limit is still accepted, here under a foreign tag.
  const std::string largest(kMaxInstancePayload, 'x');
  TInstanceFrameReader reader;
  reader.Append(EncodeInstanceFrame(1, 1, largest));
  TInstanceFrame frame;
  EXPECT_EQ(reader.Next(frame), TStep::Frame);

  // The two NULs count towards the payload, so a single parameter may have at most
  // kMaxInstancePayload - 2 bytes. With one byte more the encoder gives an empty string instead of
  // a frame.
  EXPECT_EQ(EncodeParametersFrame({std::string(kMaxInstancePayload - 2, 'x')}).size(),
            kInstanceFrameHeaderSize + kMaxInstancePayload);
  EXPECT_EQ(EncodeParametersFrame({std::string(kMaxInstancePayload - 1, 'x')}), "");
}

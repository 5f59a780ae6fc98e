#pragma once
// The frames a second start of the program sends to the first one over the local socket
// of the single-instance guard, and their reader.
//
// One connection carries one or more frames, each answered by the receiver with the
// single byte 1 once it is whole. All integers are little-endian:
//
//   offset  size  field
//   0       4     tag: 380329 (0x0005CDA9). A frame with another tag is read to its
//                 end, answered and otherwise ignored, so that other senders' frames
//                 pass without harm.
//   4       1     kind: 1 activate (come to the front), 2 parameters
//   5       4     payload length in bytes, at most kMaxInstancePayload (4 MiB)
//   9       n     payload:
//                   activate:   empty
//                   parameters: each parameter's bytes and a NUL, then one more NUL;
//                               the bytes are the command line's own, not converted.
//
// Parameters are never empty (an empty one would read as the end); the sender leaves
// empty ones out. A frame of our tag with another kind, an activate frame with a payload,
// a parameters payload that does not end as described, or a length above the limit is
// bad: the receiver drops the connection without answering. The limit bounds what one
// connection can make the receiver hold; command lines are far smaller.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"

inline constexpr uint32_t kInstanceFrameTag = 380329;
inline constexpr uint8_t kActivateFrame = 1;
inline constexpr uint8_t kParametersFrame = 2;
inline constexpr uint32_t kMaxInstancePayload = 4u << 20;
inline constexpr size_t kInstanceFrameHeaderSize = 9;
inline constexpr char kInstanceFrameReply = 1;

std::string EncodeActivateFrame();
// The frame of the non-empty parameters; empty when it would exceed the payload limit.
std::string EncodeParametersFrame(const TStringArray& parameters);
// A frame with any tag, kind and payload as given (also for frames that are not ours).
std::string EncodeInstanceFrame(uint32_t tag, uint8_t kind, std::string_view payload);

struct TInstanceFrame {
  bool Ours = false;  // false for a frame of another tag, which carries nothing
  uint8_t Kind = 0;
  TStringArray Parameters;
};

// Takes bytes as they arrive and cuts them into frames.
class TInstanceFrameReader {
 public:
  enum class TStep { NeedMore, Frame, Bad };

  void Append(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole frame, if there is one. After Bad the reader stays bad.
  TStep Next(TInstanceFrame& frame);

 private:
  std::string buffer_;
  bool bad_ = false;
};

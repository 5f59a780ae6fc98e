/*
 * Builds and parses the byte frames that pass between two starts of the program. The encoders
 * assemble a payload and put a nine-byte header before it. On the receiving side,
 * TInstanceFrameReader collects bytes in buffer_, and Next cuts one frame from its front per call,
 * so a caller repeats Next until it gets something other than Frame. Once bad_ is set, no later
 * call returns a frame.
 */
#include "app/startup/instance_frame.h"

namespace {

void AppendUint32(std::string& out, uint32_t value) {
  // Lowest byte first: 380329 goes out as A9 CD 05 00.
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

uint32_t ReadUint32(std::string_view bytes) {
  uint32_t value = 0;
  // Starts at the highest byte, index 3. The cast stops a byte such as 0xA9 from being
  // sign-extended over the bits already gathered.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
  return value;
}

// False for a payload that is not parameters, each with its NUL, and a last NUL.
bool SplitParameters(std::string_view payload, TStringArray& parameters) {
  if (payload.empty() || payload.back() != '\0') return false;
  payload.remove_suffix(1);
  while (!payload.empty()) {
    const size_t end = payload.find('\0');
    // An end of 0 is an empty parameter, npos one without its own NUL. A payload of one NUL never
    // gets here and gives an empty list.
    if (end == 0 || end == std::string_view::npos) return false;
    parameters.emplace_back(payload.substr(0, end));
    payload.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace

std::string EncodeInstanceFrame(uint32_t tag, uint8_t kind, std::string_view payload) {
  std::string frame;
  frame.reserve(kInstanceFrameHeaderSize + payload.size());
  AppendUint32(frame, tag);
  frame += static_cast<char>(kind);
  AppendUint32(frame, static_cast<uint32_t>(payload.size()));
  frame.append(payload);
  return frame;
}

std::string EncodeActivateFrame() { return EncodeInstanceFrame(kInstanceFrameTag, kActivateFrame, {}); }

std::string EncodeParametersFrame(const TStringArray& parameters) {
  std::string payload;
  for (const std::string& parameter : parameters) {
    if (parameter.empty()) continue;
    payload += parameter;
    payload += '\0';
  }
  payload += '\0';
  if (payload.size() > kMaxInstancePayload) return {};
  return EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, payload);
}

TInstanceFrameReader::TStep TInstanceFrameReader::Next(TInstanceFrame& frame) {
  if (bad_) return TStep::Bad;
  if (buffer_.size() < kInstanceFrameHeaderSize) return TStep::NeedMore;
  const std::string_view header(buffer_.data(), kInstanceFrameHeaderSize);
  const uint32_t tag = ReadUint32(header);
  const uint8_t kind = static_cast<uint8_t>(header[4]);
  const uint32_t length = ReadUint32(header.substr(5));
  const bool ours = tag == kInstanceFrameTag;
  bad_ = length > kMaxInstancePayload || (ours && kind != kActivateFrame && kind != kParametersFrame) ||
         (ours && kind == kActivateFrame && length != 0);
  if (bad_) return TStep::Bad;
  // The size check above keeps this subtraction from wrapping. Limits are tested first, so an
  // oversized length is refused from the header alone.
  if (buffer_.size() - kInstanceFrameHeaderSize < length) return TStep::NeedMore;

  frame = TInstanceFrame{.Ours = ours, .Kind = kind, .Parameters = {}};
  const std::string_view payload(buffer_.data() + kInstanceFrameHeaderSize, length);
  if (ours && kind == kParametersFrame && !SplitParameters(payload, frame.Parameters)) {
    bad_ = true;
    return TStep::Bad;
  }
  // Comes last because payload is a view into buffer_.
  buffer_.erase(0, kInstanceFrameHeaderSize + length);
  return TStep::Frame;
}

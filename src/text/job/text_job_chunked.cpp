// A plain conversion of a large file, piece by piece, so that neither the file nor its text
// is ever held whole. What the whole text would tell is found on the way: whether only a
// binary file holds it, and its line-break kind, which the first piece is taken to show.
#include <algorithm>
#include <array>

#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/job/text_job.h"
#include "text/strings/file_paths.h"
#include "text/strings/replace_all.h"

namespace {

// The line-break kind DetectLineBreakKind gives for the whole text, gathered piece by piece.
class TLineBreakDetection {
 public:
  void Add(std::string_view piece) {
    if (piece.empty()) return;
    // A CR LF cut between two pieces.
    if (last_was_cr_ && piece.front() == '\n') found_ = lbCRLF;
    last_was_cr_ = piece.back() == '\r';
    // Only kinds that come before the one found so far can change the answer.
    for (size_t k = 0; k < RankOf(found_); ++k) {
      if (piece.find(LineBreakText(kKinds[k])) == std::string_view::npos) continue;
      found_ = kKinds[k];
      break;
    }
  }
  TLineBreakKind Kind() const { return found_; }

 private:
  // In the order DetectLineBreakKind tries them.
  static constexpr std::array<TLineBreakKind, 9> kKinds{lbCRLF, lbLF, lbCR, lbNL, lbFF, lbNEL, lbLS, lbPS, lbVT};
  static size_t RankOf(TLineBreakKind kind) {
    return static_cast<size_t>(std::find(kKinds.begin(), kKinds.end(), kind) - kKinds.begin());
  }
  TLineBreakKind found_ = lbNone;
  bool last_was_cr_ = false;
};

// ReplaceAllInPlace over a text given in pieces: the start of a break at a piece's end waits
// for the next piece.
class TBreakReplacement {
 public:
  TBreakReplacement(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}
  // The piece converted, in `out`, with what waits for the next piece left out.
  void Convert(std::string_view piece, std::string& out) {
    out.assign(waiting_);
    out.append(piece);
    waiting_.clear();
    for (size_t length = from_.size() - 1; length > 0; --length) {
      if (!std::string_view(out).ends_with(std::string_view(from_).substr(0, length))) continue;
      waiting_ = out.substr(out.size() - length);
      out.resize(out.size() - length);
      break;
    }
    ReplaceAllInPlace(out, from_, to_);
  }
  // What waited at the text's end, which no break completes.
  const std::string& Rest() const { return waiting_; }

 private:
  std::string from_;
  std::string to_;
  std::string waiting_;
};

bool EncodesInPieces(TCodePageId code_page) { return code_page != cpUtf7 && code_page != cpUtf7NoBom; }

// The kind the whole text shows, looked through up to the first CR LF.
TLineBreakKind LineBreakKindOf(TTextFilePieces& pieces) {
  TLineBreakDetection detection;
  pieces.ForEach([&detection](std::string_view piece) {
    detection.Add(piece);
    return detection.Kind() != lbCRLF;
  });
  return detection.Kind();
}

}  // namespace

bool TTextJob::WritesInPieces() const {
  return ConvertsFilesApart() && !KeepsLoadedText() && EncodesInPieces(ResolvedOutputCodePage());
}

std::optional<TJobStatus> TTextJob::ConvertInPieces(const std::string& file_name, const std::string& out_name,
                                                    bool refuse_binary) {
  if (!WritesInPieces()) return std::nullopt;
  if (!RegularFileExistsUTF8(file_name)) return jsLoadFailed;
  TTextFilePieces pieces(file_name, InputCodePage);
  if (!pieces.InPieces()) return std::nullopt;
  Text.clear();
  LoadedText.clear();
  TakeLoadedFile(file_name, pieces.Detected());
  const TCodePageId code_page = ResolvedOutputCodePage();
  // The BOM goes before the first piece only; UTF-8 pieces after it are the text itself.
  const TCodePageId piece_code_page = code_page == cpUtf8Bom ? cpUtf8 : code_page;
  // Whether the kind decides anything.
  const bool converts_breaks = !SkipLineBreakConversion && OutputLineBreakKind != lbKeep;
  bool binary = false;
  bool kind_changed = false;
  // One pass that converts and writes the text. Unless the kind is settled, the first piece
  // tells it, and a later piece that changes it ends the pass.
  const auto write = [&](bool kind_settled) {
    TLineBreakDetection detection;
    std::optional<TBreakReplacement> breaks;
    std::string converted;
    bool first = true;
    // False when the piece may not be written.
    const auto take = [&](std::string_view piece) {
      if (refuse_binary && IsBinaryText(piece)) {
        binary = true;
        return false;
      }
      if (kind_settled) return true;
      const TLineBreakKind before = detection.Kind();
      detection.Add(piece);
      if (converts_breaks && !first && detection.Kind() != before) {
        kind_changed = true;
        return false;
      }
      DetectedLineBreak = detection.Kind();
      return true;
    };
    return WriteResultBytes(out_name, [&](const TBytePut& put) {
      if (!put(EncodedForFile("", code_page, WritesBom(), OutputBytes))) return false;
      const bool all = pieces.ForEach([&](std::string_view piece) {
        if (!take(piece)) return false;
        if (first && ConvertsLineBreaks()) breaks.emplace(InputLineBreakText(), OutputLineBreak());
        first = false;
        if (breaks) {
          breaks->Convert(piece, converted);
          piece = converted;
        }
        return put(EncodedForFile(piece, piece_code_page, false, OutputBytes));
      });
      return all && (!breaks || put(EncodedForFile(breaks->Rest(), piece_code_page, false, OutputBytes)));
    });
  };
  bool written = write(false);
  if (kind_changed) {
    // A later piece showed a kind that comes before the first piece's: the whole text
    // decides, and the file is written again.
    DetectedLineBreak = LineBreakKindOf(pieces);
    written = write(true);
  }
  if (binary) return jsBinarySkipped;
  return written ? jsWritten : jsWriteFailed;
}

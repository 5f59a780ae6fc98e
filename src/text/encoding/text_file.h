#pragma once
// The text-file layer: encoding detection, reading any supported encoding into UTF-8,
// and writing UTF-8 text in a chosen encoding with or without a byte-order mark.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "text/text_types.h"

// Only regular files are read: a name under which none stands (a folder, FIFO, device or
// socket) counts as missing, so that nothing here can block or read without end.

// The encoding of a file from its BOM or its content; with mark_bom, cpBomMarker is added
// when a BOM was found. A missing file gives cpAscii.
TCodePageId DetectFileEncoding(const std::string& file_name, bool mark_bom);
// DetectFileEncoding with the BOM marker split off. Always true.
bool DetectFileCodePage(const std::string& file_name, TCodePageId& code_page, bool& has_bom);

// The file's text in UTF-8, read as the given code page (its BOM skipped); empty when missing.
std::string ReadTextFileAs(const std::string& file_name, TCodePageId code_page);
// The file read in its detected encoding; empty when missing.
std::string LoadTextFile(const std::string& file_name);
// Detects the file's encoding and reads its text into `text` as `code_page`, or as the
// detected code page for cpAutoDetect; gives the detection with its BOM marker. A large
// file is read in pieces through `buffer`, so that its bytes are never held whole beside the
// text. Throws EFileOpenError when the file cannot be opened.
TCodePageId ReadDetectedText(const std::string& file_name, TCodePageId code_page, std::string& buffer,
                             std::string& text);

// A large file's text in UTF-8, read piece by piece, for work that never needs it whole.
class TTextFilePieces {
 public:
  // Opens the file; for a file larger than one piece, detects its encoding and takes the
  // code page to read it as, as ReadDetectedText does. Throws EFileOpenError.
  TTextFilePieces(const std::string& file_name, TCodePageId code_page);
  ~TTextFilePieces();
  TTextFilePieces(const TTextFilePieces&) = delete;
  TTextFilePieces& operator=(const TTextFilePieces&) = delete;

  // Whether the text comes in pieces: the file is larger than one piece and its code page
  // decodes piece by piece. Only then does the rest below hold.
  bool InPieces() const;
  // The detection, with its BOM marker.
  TCodePageId Detected() const;
  // Calls visit(text) for the text's pieces in order from the start of the file, its BOM
  // left out, each of whole characters. Stops as soon as visit gives false, and gives false.
  bool ForEach(const std::function<bool(std::string_view text)>& visit);

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

// False when the file cannot be created, replaced or appended to; an existing file is
// replaced only once the new one is complete.
bool WriteTextFile(std::string_view text, const std::string& file_name, TCodePageId code_page, bool with_bom,
                   bool append);
// Replaces the file with the bytes the source gives, as WriteTextFile does without append.
bool ReplaceTextFile(const std::string& file_name, const TByteSource& bytes);

// The bytes WriteTextFile writes: the text itself when it needs no encoding, else `encoded`
// filled with them.
std::string_view EncodedForFile(std::string_view text, TCodePageId code_page, bool with_bom, std::string& encoded);

void SwapUtf16Bytes(std::u16string& text);

// The same work on bytes in memory.
TCodePageId DetectEncoding(std::string_view bytes, bool mark_bom);
// Splits a detection result made with mark_bom into its code page and whether a BOM was found.
void SplitBomMarker(TCodePageId detected, TCodePageId& code_page, bool& has_bom);
std::string DecodeText(std::string_view bytes, TCodePageId code_page);
// The same into `text`, whose buffer is reused when it is large enough; bytes must not lie in it.
void DecodeTextInto(std::string_view bytes, TCodePageId code_page, std::string& text);
std::string EncodeText(std::string_view text, TCodePageId code_page, bool with_bom);
// The same into `bytes`, whose buffer is reused when it is large enough; text must not lie in it.
void EncodeTextInto(std::string_view text, TCodePageId code_page, bool with_bom, std::string& bytes);

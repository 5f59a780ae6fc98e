/*
 * Opens a PDF, clamps its page count to zero or more and copies two info entries into the record
 * as UTF-8.
 */
#include "filelist/metadata/pdf_metadata.h"

#include <poppler-document.h>
#include <poppler-global.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

void IgnoreMessage(const std::string&, void*) {}

void SilencePoppler() {
  static std::once_flag silenced;
  // The error function is one setting for the whole process, so concurrent calls must install it
  // just once.
  std::call_once(silenced, [] { poppler::set_debug_error_function(IgnoreMessage, nullptr); });
}

std::string Utf8(const poppler::ustring& text) {
  const poppler::byte_array bytes = text.to_utf8();
  // The text ends at the first zero byte, or at the end of the array if it has none.
  return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0'));
}

}  // namespace

TCat57Record PdfMetadata(const std::string& path) {
  SilencePoppler();
  const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
  if (!document) return {};
  TCat57Record record;
  record.PageCount = std::max(0, document->pages());
  record.Subject = Utf8(document->info_key("Subject"));
  record.Author = Utf8(document->info_key("Author"));
  return record;
}

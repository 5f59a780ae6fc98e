#include "filelist/metadata/document_analyser.h"

#include "filelist/metadata/package_metadata.h"
#include "filelist/metadata/pdf_metadata.h"
#include "platform/regular_file_reader.h"

namespace {

// PDF readers accept the header anywhere in the first kilobyte.
constexpr size_t kSignatureWindow = 1024;

TCat57Record Examine(const std::string& path) {
  std::string head;
  {
    TRegularFileReader file(path);
    if (!file.ReadInto(head, kSignatureWindow)) return {};
  }
  if (head.starts_with("PK\x03\x04")) return PackageMetadata(path);
  if (head.find("%PDF-") != std::string::npos) return PdfMetadata(path);
  return {};
}

}  // namespace

TCat57Record TDocumentAnalyser::Analyse(const std::string& path) {
  try {
    return Examine(path);
  } catch (...) {
    // Whatever a library throws on a crafted file, the record stays empty.
    return {};
  }
}

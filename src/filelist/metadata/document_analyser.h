#pragma once
// Subject, author and page count of documents and archives (categories 5 and 7), judged by
// their content: ZIP packages of office documents and books, and PDF files. Anything else,
// a .docx that is no archive say, gives an empty record. Each call opens its own archive or
// document, so every worker thread may use its own analyser.
#include <string>

#include "filelist/metadata/metadata_analysers.h"

class TDocumentAnalyser : public TCat57Analyser {
 public:
  TCat57Record Analyse(const std::string& path) override;
};

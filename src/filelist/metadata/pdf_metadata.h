#pragma once
// Subject, author and page count of a PDF file through poppler, whose messages about broken
// files are kept off standard error. One document object per call: poppler documents are
// not shared between threads.
#include <string>

#include "filelist/rows/file_metadata.h"

// An empty record when the file is no PDF poppler can open.
TCat57Record PdfMetadata(const std::string& path);

#pragma once
// The text of a shared-mime-info package: the file types the program brings along, each
// known by one glob on its extension (matched in any case).
#include <string>
#include <vector>

struct TOwnMimeType {
  std::string Type;  // "application/x-..."
  std::string Comment;
  std::string Extension;  // without the dot
};

// Every type is text (the program converts text files), so text editors stay among the
// programs offered for it.
std::string MimePackageText(const std::vector<TOwnMimeType>& types);

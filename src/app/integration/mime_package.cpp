/*
 * Writes the XML package that tells the shared MIME database about the program's own file types,
 * one element per type in the given order.
 */
#include "app/integration/mime_package.h"

#include "text/markup/markup_escapes.h"

namespace {

// The parameter is a copy, so escaping it in place leaves the caller's string alone.
std::string Escaped(std::string text) {
  EscapeMarkupChars(text);
  return text;
}

std::string MimeTypeElement(const TOwnMimeType& type) {
  // Being a subclass of text/plain lets ordinary text editors open these files too.
  return "  <mime-type type=\"" + Escaped(type.Type) + "\">\n" +
         "    <comment>" + Escaped(type.Comment) + "</comment>\n" +
         "    <sub-class-of type=\"text/plain\"/>\n" +
         "    <glob pattern=\"*." + Escaped(type.Extension) + "\"/>\n" +
         "  </mime-type>\n";
}

}  // namespace

std::string MimePackageText(const std::vector<TOwnMimeType>& types) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const TOwnMimeType& type : types) text += MimeTypeElement(type);
  return text + "</mime-info>\n";
}

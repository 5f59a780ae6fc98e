#pragma once
// A tolerant tokenizer for HTML and XML text. Every byte of the input belongs to
// exactly one part, so joining the parts' source texts gives the input back byte for
// byte. Nothing outside the text is ever read: no entity, DTD or other resource.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TMarkupPartKind {
  mpText,         // character data, entity references left as written
  mpRawText,      // the content of a script or style element
  mpStartTag,     // <name ...> or <name .../>
  mpEndTag,       // </name>
  mpComment,      // <!-- ... -->
  mpCData,        // <![CDATA[ ... ]]>
  mpDeclaration,  // <!DOCTYPE ...>, <?xml ...?> and other <! or <? parts
};

struct TMarkupPart {
  TMarkupPartKind Kind;
  std::string Source;
  std::string Name;  // lower-case tag name of start and end tags
  // For a start tag: the index one past the last part that belongs to its element
  // (its content and its end tag); the next index for an element without content.
  size_t ElementEnd = 0;
};

std::vector<TMarkupPart> TokenizeMarkup(std::string_view text);

// The value of an attribute of a start tag's source (name compared without case);
// false when the tag has no such attribute.
bool FindMarkupAttribute(std::string_view start_tag, std::string_view name, std::string& value);

// The character data of the parts: text and CDATA content; tags, comments,
// declarations and script and style content are left out.
std::string MarkupTextContent(const std::vector<TMarkupPart>& parts);

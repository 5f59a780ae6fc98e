#pragma once
// The job's document representation: a markup (HTML or XML) text whose items are
// its elements. A document loaded and saved unchanged gives its text back byte for byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/markup/markup_tokenizer.h"
#include "text/text_types.h"

class TDocumentItems {
 public:
  void Load(std::string_view text);
  void Clear();
  std::string Text() const;
  const std::vector<TMarkupPart>& Parts() const { return parts_; }
  // The first line break of the loaded text (CR LF, LF or CR), empty when it has none;
  // it separates the elements a selection keeps.
  const std::string& LineBreak() const { return line_break_; }

 private:
  std::vector<TMarkupPart> parts_;
  std::string line_break_;
};

class TTextDocument {
 public:
  void Clear();
  void LoadText(std::string_view text);
  std::string SaveText() const;

  TDocumentItems Items;
};

// Number of elements; a text without markup has none.
int32_t DocumentItemCount(const TDocumentItems& items);

// The selections: with keep set the document becomes what is selected, otherwise what
// is selected is removed. A: the character data (text without markup).
void DocumentItemsOpA(TDocumentItems& items, bool keep);
// B: the elements matching a simple selector: a tag name, "#id" or ".class".
void DocumentItemsOpB(TDocumentItems& items, std::string_view selector, bool keep);
// C: the elements with any of the tag names.
void DocumentItemsOpC(TDocumentItems& items, bool keep, const TStringArray& tag_names);
// D: removes the elements matching a simple selector, with their content.
void DocumentItemsOpD(TDocumentItems& items, std::string_view selector);
// E: puts the replacement in place of every comment; with include_scripts, of every
// script and style element too.
void DocumentOpE(TTextDocument& document, std::string_view replacement, bool include_scripts);

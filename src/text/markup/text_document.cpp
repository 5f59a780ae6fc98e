/*
 * Edits a markup document held as a flat list of parts, and writes it back by joining their source
 * texts. The selections turn their arguments into a test on a part; KeptParts or WithoutParts
 * builds a new text from it, and Load splits that text again. Parts, element ends and line break
 * therefore always belong to the current text, and indexes or references into Parts() do not
 * outlast an edit. Nesting shows only in ElementEnd of a start tag, by which a whole element is
 * taken or dropped in one step.
 */
#include "text/markup/text_document.h"

#include <algorithm>
#include <functional>

#include "platform/case_mapping.h"

namespace {

using TPartTest = std::function<bool(const TMarkupPart&)>;

std::string FirstLineBreak(std::string_view text) {
  const size_t pos = text.find_first_of("\r\n");
  if (pos == std::string_view::npos) return {};
  // Near the end of the text substr gives fewer than two characters, so a CR in last place is
  // returned alone.
  return text.substr(pos, 2) == "\r\n" ? "\r\n" : std::string(1, text[pos]);
}

// Index one past the part and, for a start tag, its whole element.
size_t PartEnd(const std::vector<TMarkupPart>& parts, size_t index) {
  // The loops below jump to this index, so they move forward only if ElementEnd lies behind its
  // start tag.
  return parts[index].Kind == TMarkupPartKind::mpStartTag ? parts[index].ElementEnd : index + 1;
}

void AppendSources(std::string& out, const std::vector<TMarkupPart>& parts, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) out += parts[i].Source;
}

// The outermost parts that pass the test, each with its element, one per line.
std::string KeptParts(const TDocumentItems& items, const TPartTest& test) {
  const std::vector<TMarkupPart>& parts = items.Parts();
  std::string result;
  bool first = true;
  for (size_t i = 0; i < parts.size();) {
    if (!test(parts[i])) {
      ++i;
      continue;
    }
    // The break goes before each kept part but the first, so none trails at the end. In a document
    // without line breaks the parts are joined directly.
    if (!first) result += items.LineBreak();
    first = false;
    const size_t end = PartEnd(parts, i);
    AppendSources(result, parts, i, end);
    // Jumping behind the element keeps matches nested in it from being written a second time.
    i = end;
  }
  return result;
}

// The document with the replacement in place of every part that passes the test.
std::string WithoutParts(const TDocumentItems& items, const TPartTest& test, std::string_view replacement) {
  const std::vector<TMarkupPart>& parts = items.Parts();
  std::string result;
  for (size_t i = 0; i < parts.size();) {
    if (test(parts[i])) {
      result += replacement;
      i = PartEnd(parts, i);
    } else {
      result += parts[i++].Source;
    }
  }
  return result;
}

void SelectParts(TDocumentItems& items, const TPartTest& test, bool keep) {
  // The new text is complete before Load replaces the parts that the test was reading. The line
  // break is then taken from the new text: keeping one element that has no break inside leaves
  // LineBreak() empty.
  items.Load(keep ? KeptParts(items, test) : WithoutParts(items, test, {}));
}

bool IsCharacterData(const TMarkupPart& part) {
  return part.Kind == TMarkupPartKind::mpText || part.Kind == TMarkupPartKind::mpCData;
}

bool IsElement(const TMarkupPart& part) { return part.Kind == TMarkupPartKind::mpStartTag; }

std::string_view TrimSpaces(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

bool HasClass(const TMarkupPart& tag, std::string_view class_name) {
  std::string classes;
  if (!FindMarkupAttribute(tag.Source, "class", classes)) return false;
  // Compares whole words, with case: "note big" holds the class "big" but not "bi" or "Big".
  for (size_t pos = 0; pos < classes.size();) {
    const size_t begin = classes.find_first_not_of(" \t\r\n\f", pos);
    if (begin == std::string::npos) break;
    const size_t end = std::min(classes.find_first_of(" \t\r\n\f", begin), classes.size());
    if (std::string_view(classes).substr(begin, end - begin) == class_name) return true;
    pos = end;
  }
  return false;
}

// A test for "tag", "#id" or ".class"; an empty selector matches nothing.
TPartTest SelectorTest(std::string_view selector) {
  // An owned copy, because the returned test may outlive the view. All behind the first mark is
  // one name: "div.note" is looked up as a tag of that name, not as a tag with a class.
  const std::string key(TrimSpaces(selector));
  if (key.empty()) return [](const TMarkupPart&) { return false; };
  if (key[0] == '#')
    return [id = key.substr(1)](const TMarkupPart& part) {
      std::string value;
      return IsElement(part) && FindMarkupAttribute(part.Source, "id", value) && value == id;
    };
  if (key[0] == '.')
    return [name = key.substr(1)](const TMarkupPart& part) { return IsElement(part) && HasClass(part, name); };
  return [tag = AsciiLowerCase(key)](const TMarkupPart& part) { return IsElement(part) && part.Name == tag; };
}

}  // namespace

void TDocumentItems::Load(std::string_view text) {
  // The text must not point into the current parts: they are replaced here, before the next line
  // reads it.
  parts_ = TokenizeMarkup(text);
  line_break_ = FirstLineBreak(text);
}

void TDocumentItems::Clear() {
  parts_.clear();
  line_break_.clear();
}

std::string TDocumentItems::Text() const {
  std::string text;
  AppendSources(text, parts_, 0, parts_.size());
  return text;
}

void TTextDocument::Clear() { Items.Clear(); }

void TTextDocument::LoadText(std::string_view text) { Items.Load(text); }

std::string TTextDocument::SaveText() const { return Items.Text(); }

int32_t DocumentItemCount(const TDocumentItems& items) {
  int32_t count = 0;
  for (const TMarkupPart& part : items.Parts()) count += IsElement(part) ? 1 : 0;
  return count;
}

void DocumentItemsOpA(TDocumentItems& items, bool keep) {
  // KeptParts would put a line break between the texts on either side of a tag, so the text
  // content is joined by the tokenizer's own function.
  if (keep)
    items.Load(MarkupTextContent(items.Parts()));
  else
    SelectParts(items, IsCharacterData, false);
}

void DocumentItemsOpB(TDocumentItems& items, std::string_view selector, bool keep) {
  SelectParts(items, SelectorTest(selector), keep);
}

void DocumentItemsOpC(TDocumentItems& items, bool keep, const TStringArray& tag_names) {
  std::vector<std::string> names;
  // Names are trimmed and lower-cased, so " DIV " finds "div", and blank ones are dropped. If none
  // remain, keep gives an empty document and removal changes nothing.
  for (const std::string& name : tag_names)
    if (!TrimSpaces(name).empty()) names.push_back(AsciiLowerCase(TrimSpaces(name)));
  SelectParts(
      items,
      [&names](const TMarkupPart& part) {
        return IsElement(part) && std::find(names.begin(), names.end(), part.Name) != names.end();
      },
      keep);
}

void DocumentItemsOpD(TDocumentItems& items, std::string_view selector) {
  SelectParts(items, SelectorTest(selector), false);
}

void DocumentOpE(TTextDocument& document, std::string_view replacement, bool include_scripts) {
  // A script or style element is one hit with all its content, so the replacement appears once for
  // it.
  const auto removed = [include_scripts](const TMarkupPart& part) {
    return part.Kind == TMarkupPartKind::mpComment ||
           (include_scripts && IsElement(part) && (part.Name == "script" || part.Name == "style"));
  };
  document.Items.Load(WithoutParts(document.Items, removed, replacement));
}

#include "text/markup/markup_tokenizer.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/case_mapping.h"

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kCDataOpen = "<![CDATA[";
constexpr std::string_view kCDataClose = "]]>";

// Elements that never have content, whether or not the tag says "/>".
constexpr std::array<std::string_view, 14> kVoidElements = {
    "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track", "wbr"};
// Elements whose content is not markup.
constexpr std::array<std::string_view, 2> kRawTextElements = {"script", "style"};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameStart(char c) { return IsAsciiLetter(c) || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string LowerName(std::string_view text, size_t pos) {
  std::string name;
  while (pos < text.size() && IsNameChar(text[pos])) name += AsciiLowerChar(text[pos++]);
  return name;
}

bool Contains(const auto& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// End (one past '>') of a tag or declaration starting at pos; a quote opens a value only
// after "=", brackets nest for the internal subset of a DOCTYPE. npos when it never ends.
size_t FindTagEnd(std::string_view text, size_t pos) {
  char quote = 0;
  bool after_equals = false;
  int brackets = 0;
  for (size_t i = pos + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '>' && brackets == 0) {
      return i + 1;
    } else if ((c == '"' || c == '\'') && after_equals) {
      quote = c;
      after_equals = false;
    } else if (c == '[' && text[pos + 1] == '!') {
      ++brackets;
    } else if (c == ']' && brackets > 0) {
      --brackets;
    } else if (c == '=') {
      after_equals = true;
    } else if (!IsSpace(c)) {
      after_equals = false;
    }
  }
  return npos;
}

// Searches for one closer at positions that only grow, as the tokenizer makes them. It keeps
// its last answer, which holds for every later start up to the hit (or for all of them when
// there was none), so each byte is read once however many parts lack their closer.
class TCloserSearch {
 public:
  TCloserSearch(std::string_view text, std::string_view closer) : text_(text), closer_(closer) {}

  size_t From(size_t from) {
    if (from < searched_from_ || from > hit_) {
      searched_from_ = from;
      hit_ = text_.find(closer_, from);
    }
    return hit_;
  }

 private:
  std::string_view text_;
  std::string_view closer_;
  // The first hit at or after searched_from_; none yet, as no start lies between the two.
  size_t searched_from_ = npos;
  size_t hit_ = 0;
};

size_t EndAfter(std::string_view text, size_t from, std::string_view closer) {
  const size_t hit = text.find(closer, from);
  return hit == npos ? text.size() : hit + closer.size();
}

// End of a tag or declaration at lt; one that never ends makes the rest of the text
// text, as nothing after it can be markup outside its open quote.
size_t TagEndOrTextEnd(std::string_view text, size_t lt, TMarkupPartKind tag_kind, TMarkupPartKind& kind) {
  const size_t end = FindTagEnd(text, lt);
  kind = end == npos ? TMarkupPartKind::mpText : tag_kind;
  return end == npos ? text.size() : end;
}

// Recognises the part at a '<'; npos when the '<' starts no markup and is text.
size_t FindPartEnd(std::string_view text, size_t lt, TCloserSearch& instruction_end, TMarkupPartKind& kind) {
  const std::string_view rest = text.substr(lt);
  if (rest.starts_with("<!--")) {
    kind = TMarkupPartKind::mpComment;
    return EndAfter(text, lt + 4, "-->");
  }
  if (rest.starts_with(kCDataOpen)) {
    kind = TMarkupPartKind::mpCData;
    return EndAfter(text, lt + kCDataOpen.size(), kCDataClose);
  }
  if (rest.starts_with("<?")) {
    const size_t end = instruction_end.From(lt + 2);
    if (end == npos) return TagEndOrTextEnd(text, lt, TMarkupPartKind::mpDeclaration, kind);
    kind = TMarkupPartKind::mpDeclaration;
    return end + 2;
  }
  if (rest.starts_with("<!")) return TagEndOrTextEnd(text, lt, TMarkupPartKind::mpDeclaration, kind);
  if (rest.starts_with("</") && rest.size() > 2 && IsNameStart(rest[2]))
    return TagEndOrTextEnd(text, lt, TMarkupPartKind::mpEndTag, kind);
  if (rest.size() > 1 && IsNameStart(rest[1])) return TagEndOrTextEnd(text, lt, TMarkupPartKind::mpStartTag, kind);
  return npos;
}

// Start of the end tag "</name" (any case) at or after from; the text's end when there is none.
size_t FindRawTextEnd(std::string_view text, size_t from, std::string_view name) {
  for (size_t pos = text.find("</", from); pos != npos; pos = text.find("</", pos + 1)) {
    if (text.size() - pos - 2 < name.size()) break;
    const bool same = std::equal(name.begin(), name.end(), text.begin() + pos + 2,
                                 [](char a, char b) { return a == AsciiLowerChar(b); });
    const size_t after = pos + 2 + name.size();
    if (same && (after == text.size() || !IsNameChar(text[after]))) return pos;
  }
  return text.size();
}

bool IsSelfClosing(const TMarkupPart& part) { return part.Source.ends_with("/>"); }

// Gives every start tag the end of its element. An end tag closes the nearest open element
// of its name and every element opened inside it; one without an open element is stray.
void MatchElements(std::vector<TMarkupPart>& parts) {
  std::vector<size_t> open;
  std::unordered_map<std::string, size_t> open_by_name;
  for (size_t i = 0; i < parts.size(); ++i) {
    TMarkupPart& part = parts[i];
    if (part.Kind == TMarkupPartKind::mpStartTag) {
      part.ElementEnd = i + 1;
      if (!IsSelfClosing(part) && !Contains(kVoidElements, part.Name)) {
        open.push_back(i);
        ++open_by_name[part.Name];
      }
    } else if (part.Kind == TMarkupPartKind::mpEndTag && open_by_name[part.Name] > 0) {
      for (;;) {
        TMarkupPart& element = parts[open.back()];
        open.pop_back();
        --open_by_name[element.Name];
        if (element.Name == part.Name) {
          element.ElementEnd = i + 1;
          break;
        }
        element.ElementEnd = i;
      }
    }
  }
  for (size_t index : open) parts[index].ElementEnd = parts.size();
}

}  // namespace

std::vector<TMarkupPart> TokenizeMarkup(std::string_view text) {
  std::vector<TMarkupPart> parts;
  size_t text_start = 0;
  TCloserSearch instruction_end(text, "?>");
  auto add_part = [&](TMarkupPartKind kind, size_t begin, size_t end) {
    if (end > begin) parts.push_back({kind, std::string(text.substr(begin, end - begin)), {}, 0});
  };
  for (size_t lt = text.find('<'); lt != npos; lt = text.find('<', std::max(lt + 1, text_start))) {
    TMarkupPartKind kind = TMarkupPartKind::mpText;
    const size_t end = FindPartEnd(text, lt, instruction_end, kind);
    if (end == npos) continue;
    add_part(TMarkupPartKind::mpText, text_start, lt);
    add_part(kind, lt, end);
    text_start = end;
    if (kind != TMarkupPartKind::mpStartTag && kind != TMarkupPartKind::mpEndTag) continue;
    TMarkupPart& tag = parts.back();
    tag.Name = LowerName(text, lt + (kind == TMarkupPartKind::mpEndTag ? 2 : 1));
    if (kind == TMarkupPartKind::mpStartTag && Contains(kRawTextElements, tag.Name) && !IsSelfClosing(tag)) {
      const size_t raw_end = FindRawTextEnd(text, end, tag.Name);
      add_part(TMarkupPartKind::mpRawText, end, raw_end);
      text_start = raw_end;
    }
  }
  add_part(TMarkupPartKind::mpText, text_start, text.size());
  MatchElements(parts);
  return parts;
}

bool FindMarkupAttribute(std::string_view tag, std::string_view name, std::string& value) {
  size_t pos = 1;
  while (pos < tag.size() && IsNameChar(tag[pos])) ++pos;
  while (pos < tag.size()) {
    while (pos < tag.size() && (IsSpace(tag[pos]) || tag[pos] == '/')) ++pos;
    const size_t name_start = pos;
    while (pos < tag.size() && !IsSpace(tag[pos]) && tag[pos] != '=' && tag[pos] != '>' && tag[pos] != '/') ++pos;
    if (pos == name_start) break;
    const std::string attribute = LowerName(tag.substr(name_start, pos - name_start), 0);
    const bool wanted = attribute == LowerName(name, 0);
    while (pos < tag.size() && IsSpace(tag[pos])) ++pos;
    std::string_view attribute_value;
    if (pos < tag.size() && tag[pos] == '=') {
      ++pos;
      while (pos < tag.size() && IsSpace(tag[pos])) ++pos;
      const char quote = pos < tag.size() && (tag[pos] == '"' || tag[pos] == '\'') ? tag[pos] : 0;
      const size_t value_start = quote ? pos + 1 : pos;
      size_t value_end = value_start;
      while (value_end < tag.size() && (quote ? tag[value_end] != quote : !IsSpace(tag[value_end]) && tag[value_end] != '>'))
        ++value_end;
      attribute_value = tag.substr(value_start, value_end - value_start);
      pos = quote && value_end < tag.size() ? value_end + 1 : value_end;
    }
    if (wanted) {
      value = std::string(attribute_value);
      return true;
    }
  }
  return false;
}

std::string MarkupTextContent(const std::vector<TMarkupPart>& parts) {
  std::string content;
  for (const TMarkupPart& part : parts) {
    if (part.Kind == TMarkupPartKind::mpText) {
      content += part.Source;
    } else if (part.Kind == TMarkupPartKind::mpCData) {
      std::string_view inner = std::string_view(part.Source).substr(kCDataOpen.size());
      if (inner.ends_with(kCDataClose)) inner.remove_suffix(kCDataClose.size());
      content += inner;
    }
  }
  return content;
}

/*
 * Turns filter text such as "*.txt;*.log" into upper-case extension lists and answers for a file's
 * extension whether it passes. The lists are kept for joining and for the dialog text, while
 * Matches reads only two hash lookups and two flags derived from them. New list entries therefore
 * reach the lookups only through RebuildLookup. The texts from construction or SetPatterns are
 * stored apart from the lists, so that Clear can parse them again after other calls have changed
 * the lists.
 */
#include "filelist/scan/name_filter.h"

#include <algorithm>

#include "filelist/scan/file_category.h"
#include "platform/case_mapping.h"
#include "text/strings/text_split.h"
#include "text/strings/trim.h"

namespace {

constexpr int32_t kLookupBuckets = 117;

constexpr std::string_view kAllFilesCaption = "All files";
constexpr std::string_view kAllFilesPattern = " (*)";
constexpr std::string_view kEntrySeparator = ";;";
constexpr std::string_view kOtherFilesCaption = "Other files";

TCharSet MakeSeparators() {
  TCharSet set;
  for (char c : std::string_view(";,| \t")) set.set(static_cast<unsigned char>(c));
  return set;
}

// The captions of the file-dialog groups (0 text, 1 images, 4 documents, 6 markup, 7 the
// rest); the audio, video and archive groups have none of their own and show the last.
std::string_view GroupCaption(int32_t group) {
  switch (group) {
    case 0: return "Text files";
    case 1: return "Images";
    case 4: return "Documents";
    case 6: return "Markup files";
    default: return kOtherFilesCaption;
  }
}

// "*.txt", ".txt" and "txt" all name TXT; "*.tar.gz" names the extension a file
// "x.tar.gz" has, GZ.
std::string_view BareExtension(std::string_view pattern) {
  // Skips stars and dots in any mix, so "*.*" has nothing left and comes back empty, which
  // ParseInto drops. With nothing permitted, a filter text of "*.*" alone therefore passes
  // everything.
  size_t start = pattern.find_first_not_of("*.");
  if (start == std::string_view::npos) return {};
  pattern.remove_prefix(start);
  size_t dot = pattern.rfind('.');
  return dot == std::string_view::npos ? pattern : pattern.substr(dot + 1);
}

std::string Join(const TStringArray& list, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += separator;
    text += list[i];
  }
  return text;
}

void Index(TStringIntHash& lookup, const TStringArray& list) {
  for (size_t i = 0; i < list.size(); ++i) lookup.Put(list[i], static_cast<int32_t>(i));
}

}  // namespace

// Filled during static initialization, so a filter with text must not be built by a static
// initializer of another source file, which may run earlier.
const TCharSet kNameFilterSeparators = MakeSeparators();

TNameFilter::TNameFilter(std::string_view selected_text, std::string_view permitted_text)
    : selected_lookup_(kLookupBuckets), permitted_lookup_(kLookupBuckets) {
  SetPatterns(selected_text, permitted_text);
}

void TNameFilter::SetPatterns(std::string_view selected_text, std::string_view permitted_text) {
  selected_text_ = selected_text;
  permitted_text_ = permitted_text;
  SetLists(selected_text_, permitted_text_);
}

void TNameFilter::SetLists(std::string_view selected_text, std::string_view permitted_text) {
  permitted_.clear();
  selected_.clear();
  // Permitted goes first: parsing the selected text checks its extensions against permitted_,
  // which must already hold the new list.
  ParseInto(permitted_text, permitted_, true);
  ParseInto(selected_text, selected_, false);
  RebuildLookup();
}

void TNameFilter::SetSelectedText(std::string_view text) {
  selected_.clear();
  ParseInto(text, selected_, false);
  RebuildLookup();
}

void TNameFilter::AddPatterns(std::string_view text, std::string_view separator, bool replace) {
  if (replace) selected_.clear();
  for (std::string& part : SplitText(separator, text)) selected_.push_back(std::move(part));
  pass_all_ = selected_.empty();
}

// Joining and parsing again brings entries from AddPatterns into the usual form, so "*.txt" there
// becomes TXT and is indexed here. The stored texts stay this filter's own, so a later Clear does
// not return to the source's.
void TNameFilter::Assign(const TNameFilter& source) {
  SetLists(source.JoinSelected(kNameFilterJoinSeparator), source.JoinPermitted(kNameFilterJoinSeparator));
}

void TNameFilter::Clear() { SetLists(selected_text_, permitted_text_); }

bool TNameFilter::Matches(std::string_view ext, bool permitted_only) const {
  if (pass_all_) return true;
  if (!permitted_only) return selected_lookup_.Contains(ext);
  // Without a permitted list nothing is ruled out here, even when extensions are selected.
  return !has_permitted_ || permitted_lookup_.Contains(ext);
}

std::string TNameFilter::JoinSelected(std::string_view separator) const { return Join(selected_, separator); }

std::string TNameFilter::JoinPermitted(std::string_view separator) const { return Join(permitted_, separator); }

std::string TNameFilter::BuildDialogFilter() const {
  TStringArray entries;
  // The groups come from the permitted list alone; a selection does not narrow what the dialog
  // offers.
  for (const TExtensionGroup& group : GroupExtensions(permitted_))
    entries.push_back(AppendFilterEntry(GroupCaption(group.Group), group.Extensions));
  if (pass_all_) entries.push_back(std::string(kAllFilesCaption) + std::string(kAllFilesPattern));
  return Join(entries, kEntrySeparator);
}

void TNameFilter::ParseInto(std::string_view text, TStringArray& list, bool is_permitted) const {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return;
  TStringArray parts;
  SplitAtChars(parts, kNameFilterSeparators, trimmed, false);
  for (const std::string& part : parts) {
    // Upper case before the comparison below, as permitted_ and the lookups hold upper-case keys
    // and Matches does not convert its argument.
    const std::string upper = UTF8UpperCase(Trim(part));
    const std::string ext(BareExtension(upper));
    if (ext.empty()) continue;
    // With TXT and LOG permitted, "txt;exe" selects TXT and drops EXE silently.
    if (is_permitted || permitted_.empty() || std::find(permitted_.begin(), permitted_.end(), ext) != permitted_.end())
      list.push_back(ext);
  }
}

void TNameFilter::RebuildLookup() {
  selected_lookup_.Clear();
  permitted_lookup_.Clear();
  if (!permitted_.empty()) {
    // An empty selection stands for everything permitted. That includes a selection emptied by
    // parsing: permitted "txt;log" with selected "exe" accepts TXT and LOG.
    Index(selected_lookup_, selected_.empty() ? permitted_ : selected_);
    Index(permitted_lookup_, permitted_);
  } else {
    Index(selected_lookup_, selected_);
  }
  pass_all_ = selected_.empty() && permitted_.empty();
  has_permitted_ = !permitted_.empty();
}

std::string AppendFilterEntry(std::string_view caption, const TStringArray& exts) {
  std::string entry(caption);
  if (exts.empty()) return entry + std::string(kAllFilesPattern);
  entry += " (";
  for (size_t i = 0; i < exts.size(); ++i) {
    if (i > 0) entry += ' ';
    entry += "*." + AsciiLowerCase(exts[i]);
  }
  return entry + ")";
}

#pragma once
// The extension filter of scans and of files added one by one: the extensions the user
// selected (upper case, without dot), optionally within a fixed set of permitted ones,
// looked up by hash because every file of a scan asks. Also writes the filter as the
// name-filter text of a file dialog.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/containers/string_int_hash.h"
#include "text/text_types.h"

// Between the parts of a filter text: ";" "," "|" blank and tab.
extern const TCharSet kNameFilterSeparators;
// What Assign joins the lists with; the parser splits there.
inline constexpr std::string_view kNameFilterJoinSeparator = ";";

class TNameFilter {
 public:
  explicit TNameFilter(std::string_view selected_text = {}, std::string_view permitted_text = {});

  // Stores both texts as the ones Clear returns to, then SetLists.
  void SetPatterns(std::string_view selected_text, std::string_view permitted_text);
  // Parses both texts into the lists and indexes them; the stored texts stay.
  void SetLists(std::string_view selected_text, std::string_view permitted_text);
  // What the dialogs and the settings load call.
  void SetSelectedText(std::string_view text);
  // Appends the parts of `text` between `separator`s as they are, undecorated and
  // unindexed: only a copy made with Assign matches on them.
  void AddPatterns(std::string_view text, std::string_view separator, bool replace);
  void Assign(const TNameFilter& source);
  // Back to the texts given at construction or to SetPatterns.
  void Clear();

  // `ext` is an extension without dot in upper case. Without permitted_only it must be
  // selected (when anything is); with it only the permitted list counts.
  bool Matches(std::string_view ext, bool permitted_only) const;
  bool PassAll() const { return pass_all_; }

  const TStringArray& Selected() const { return selected_; }
  const TStringArray& Permitted() const { return permitted_; }
  std::string JoinSelected(std::string_view separator) const;
  std::string JoinPermitted(std::string_view separator) const;

  // Qt name filters ("Caption (*.txt *.log)", ";;" between): one per file-dialog group of
  // the permitted extensions, and "all files" when the filter passes everything.
  std::string BuildDialogFilter() const;

 private:
  void ParseInto(std::string_view text, TStringArray& list, bool is_permitted) const;
  void RebuildLookup();

  bool pass_all_ = true;
  bool has_permitted_ = false;
  TStringArray selected_;
  TStringArray permitted_;
  TStringIntHash selected_lookup_;
  TStringIntHash permitted_lookup_;
  std::string selected_text_;
  std::string permitted_text_;
};

// One Qt name filter: "Caption (*.txt *.log)" with the extensions lower-cased; an empty
// list gives "Caption (*)", as Qt has no pattern for names without an extension.
std::string AppendFilterEntry(std::string_view caption, const TStringArray& exts);

#pragma once
// The output path of one source file from three template parts (folder, name,
// extension). Each part is expanded in one pass over its own text: placeholder values go
// in as they stand and are never scanned again, so a source file's name cannot steer
// where its result goes. Free of Qt; the clock comes in as a parameter.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_format.h"

enum class TTemplatePart { Folder = 1, Name = 2, Extension = 3 };

class TOutputNameTemplate {
 public:
  TOutputNameTemplate() { Reset(); }

  // Empties the texts; Index and Count become 1.
  void Reset();
  // Each stored trimmed.
  void SetFolderTemplate(std::string_view text);
  void SetNameTemplate(std::string_view text);
  void SetExtensionTemplate(std::string_view text);
  // Placeholder values come from the path made lexically normal; a same-as-source
  // folder, and the base of a relative folder, is the path's own folder as it stands.
  void SetSource(std::string_view path);

  // The output path; the source path itself when all three parts are same-as-source. No
  // value when the file name is empty, "." or "..", when a placeholder value would form a
  // "." or ".." component, or when the path holds a NUL. A relative folder template stays
  // below the source's folder even when its values are empty.
  std::optional<std::string> Resolve(TDateTime now) const;
  std::optional<std::string> ResolveFor(std::string_view path, TDateTime now);

  // One template part with its placeholders replaced; a text without "%" comes back as it is.
  std::string ExpandPlaceholders(std::string_view text, TTemplatePart part, TDateTime now) const;

  int32_t Index = 1;  // 1-based position of the file in the run
  int32_t Count = 1;  // files in the run
  // Lower-cases a same-as-source extension unless the output is the source itself; a
  // typed extension keeps its case.
  bool LowerCaseExtension = true;

 private:
  bool FolderTemplateIsRelative() const;

  std::string source_path_;
  std::string folder_template_;
  std::string source_folder_;  // of the normal path, without trailing "/"; "/" at the root
  std::string own_folder_;     // the same of the path as given
  std::string normal_path_;
  std::string name_template_;
  std::string source_name_;
  std::string source_extension_;
  std::string extension_template_;
};

// Exactly one of the forms of the same-as-source token (case-sensitive, whole text).
bool IsSameAsSourceToken(std::string_view text);

// Every form of the same-as-source token in the text made the form of the language
// (1, 4 and 6 have their own; every other id shows the base form).
std::string LocalizeSameAsSourceToken(std::string_view text, int32_t language_id);

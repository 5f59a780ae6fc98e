/*
 * Combines the user's naming choices with one source path into a target path. Each call fills a
 * fresh template object, so nothing carries over from one source to the next. Making the folder is
 * a separate step that starts from the finished target path.
 */
#include "filelist/naming/output_naming.h"

#include <algorithm>

#include "filelist/naming/output_name_template.h"
#include "platform/file_system.h"
#include "text/strings/file_paths.h"
#include "text/strings/trim.h"

std::string TemplateExtension(std::string_view text) {
  std::string extension = Trim(text);
  // Trimming has to come first: a leading blank would otherwise cut the text at position 0. " txt
  // Plain text" gives "txt".
  const auto blank = std::find_if(extension.begin(), extension.end(),
                                  [](char ch) { return static_cast<unsigned char>(ch) <= ' '; });
  extension.erase(blank, extension.end());
  return extension;
}

std::optional<std::string> NameTarget(const TOutputNaming& naming, std::string_view source, int32_t index,
                                      int32_t count, TDateTime now) {
  // Writing into the source overrides the templates, which are not even looked at.
  if (naming.WriteToSource) return std::string(source);
  TOutputNameTemplate name_template;
  name_template.SetFolderTemplate(naming.OutputFolder);
  name_template.SetNameTemplate(naming.NameTemplate);
  name_template.SetExtensionTemplate(TemplateExtension(naming.Extension));
  name_template.Count = count;
  name_template.Index = index;
  return name_template.ResolveFor(source, now);
}

bool CreateTargetFolder(const TOutputNaming& naming, const std::string& target) {
  if (!naming.CreateFolder) return true;
  const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(target));
  if (folder.empty() || DirectoryExistsUTF8(folder)) return true;
  return ForceDirectoriesUTF8(folder);
}

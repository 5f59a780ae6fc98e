#pragma once
// Where and under which names results go, as a value: the output panel's choices
// (templates, write into the source, delete the source, open the result) and the one
// function that names a target, which the run, the target-name column and the batch share,
// so that what the list shows is what a run writes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_format.h"

struct TOutputNaming {
  bool WriteToSource = false;
  // Base forms of the templates; the extension as the user gave it.
  std::string OutputFolder;
  std::string NameTemplate;
  std::string Extension;
  bool DeleteSource = false;
  bool OpenOutput = false;
  // A missing output folder is made before a run writes into it.
  bool CreateFolder = true;
};

// What the template gets of an extension text: trimmed and cut before its first blank, so
// that an entry followed by its description gives only the extension.
std::string TemplateExtension(std::string_view text);

// The target of `source` as file `index` (1-based) of `count` at `now`; no value when the
// templates name no file for it.
std::optional<std::string> NameTarget(const TOutputNaming& naming, std::string_view source, int32_t index,
                                      int32_t count, TDateTime now);

// True when the target's folder exists or was made (or folders are not to be made).
bool CreateTargetFolder(const TOutputNaming& naming, const std::string& target);

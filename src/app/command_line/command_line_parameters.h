#pragma once
// The program's parameters sorted as the start-up uses them: settings files, folders,
// files, name=value options and other texts. Parameters are the command line's own bytes
// and stay so: a name that is not valid UTF-8 reaches the list, the options and the
// messages unchanged.
#include <string>
#include <string_view>
#include <vector>

#include "text/containers/name_value_map.h"
#include "text/text_types.h"

struct TCommandLine {
  TStringArray SettingsFiles;  // absolute, whether the file exists or not
  TStringArray Folders;        // absolute, without a trailing "/"
  TStringArray Files;          // absolute; regular files only
  // Absolute: what exists under the name but is neither a folder nor a regular file
  // (a FIFO, a device, a socket), which the list would pass over.
  TStringArray SpecialFiles;
  // The defaults with every name=value parameter applied in order: the value of the first
  // pair of exactly that name replaced, or a pair appended.
  TNameValueMap Options;
  // Every name=value parameter in order, a name given twice twice.
  std::vector<TNameValuePair> GivenOptions;
  // The rest, in order: the start switches and texts that name nothing.
  TStringArray OtherTexts;
};

// Each parameter is the first that fits of: a settings file (by its extension; an empty
// settings_extension matches none), an existing folder, an existing regular file, any other
// existing file (a special file), a batch switch (dropped), an option (split at the first
// "=", the name kept as typed, so "=v" has an empty name and "a=b=c" the value "b=c"), an
// other text. An empty parameter names nothing. Relative paths are taken from working_folder.
TCommandLine SortParameters(const TStringArray& parameters, const TNameValueMap& defaults,
                            std::string_view settings_extension, std::string_view working_folder);

// The parameters as a process in another working folder reads them alike: every relative
// one that names something in working_folder, or holds no "=" (a name the receiver will
// say it cannot find), made absolute; switches and options as they are.
TStringArray WithAbsolutePaths(const TStringArray& parameters, std::string_view working_folder);

#pragma once
// The program's own file and parameters.
#include <string>
#include <string_view>
#include <vector>

// The folder that AppFolderEndsWith watches for unless told another name.
inline constexpr std::string_view kWatchedFolderName = "tmp";

// Hands the program's parameters to the engine; called once at start, before any
// thread starts. argv[0] is the program itself.
void SetProgramArguments(int argc, const char* const* argv);

// The folder of the program file, with a trailing "/" (from /proc/self/exe; when
// that cannot be read, from parameter 0).
std::string AppFolder();
// Tests put the program folder elsewhere, so that the files they place beside the program
// never meet those of other test processes; an empty text gives the real folder back.
void SetAppFolderOverride(std::string folder);

// True when the program folder, upper-cased, ends with folder_name upper-cased and
// a "/": a byte test of the tail, so "/opt/mytmp/" ends with "tmp".
bool AppFolderEndsWith(std::string_view folder_name = kWatchedFolderName);

// The parameters after the program itself, as the raw bytes they were given in.
std::vector<std::string> ProgramParameters();

// True when one of the parameters after the program itself equals switch_text exactly.
bool HasCmdLineSwitch(std::string_view switch_text);

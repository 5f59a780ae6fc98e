#pragma once
// Path and file-name helpers for POSIX paths: "/" is the only path delimiter and
// there are no drives. A name's extension is looked for only after its last "/",
// so dotted folders (~/.config/app/README) never lend a file an extension.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kPathDelimiter = '/';
inline constexpr char kExtensionSeparator = '.';

// The run-time library's path routines.
std::string ExtractFileName(std::string_view path);   // after the last "/"
std::string ExtractFilePath(std::string_view path);   // up to and with the last "/"
std::string ExtractFileExt(std::string_view path);    // from the name's last ".", dot included
std::string ExtractFileDrive(std::string_view path);  // always empty
std::string ExcludeTrailingPathDelimiter(std::string_view path);  // one "/" removed
std::string IncludeTrailingPathDelimiter(std::string_view path);
// The path without its name's extension, folder kept.
std::string ExtractFileNameWithoutExt(std::string_view path);

// True when a byte below 32 other than 9, 10, 11, 12, 13, 21 and 26 occurs.
bool IsBinaryText(std::string_view text);

// Whether the file's extension is ext, given with or without its dot, in any ASCII case.
bool MatchesFileExt(std::string_view file_name, std::string_view ext);

// The name without folder and extension; ".profile" gives the empty text.
std::string FileNameWithoutExt(std::string_view file_name);

// The extension without its dot; empty when the name has none.
std::string ExtractExtNoDot(std::string_view file_name);

// Component `index` of the file's folder path: for a full path 0 is the empty text
// before the leading "/", 1 the first folder; -1 is the file's own folder, -2 the
// one above it, and a negative index never reaches component 0. Empty past the ends.
std::string PathComponent(std::string_view file_name, int32_t index);

// The number of "/" in the path minus one, 0 when there is none: the depth of a
// full file path's folder below the root.
int32_t CountPathDelimiters(std::string_view path);

// name: the path without its extension, folder kept; ext: the extension without its
// dot. True when there is an extension.
bool SplitFileNameExt(std::string_view file_name, std::string& name, std::string& ext);

// Cuts folder/name.ext at the last "/" and the name's last ".". False, and all
// three empty, when the name has no extension; false with an empty folder when
// there is no "/".
bool SplitPathAtLast(std::string_view text, std::string& folder, std::string& name, std::string& ext);

// name + insert + "." + ext; a name without extension gets insert appended.
std::string InsertBeforeExt(std::string_view file_name, std::string_view insert);

// True when the path names an existing folder (links followed). "*" and "?" are
// ordinary name characters, not patterns.
bool FolderExists(std::string_view path);

// `path` made absolute against `folder` unless it is already (or `folder` is empty), with
// "." pieces, repeated "/" and a trailing "/" left out; "/" stays "/". ".." stays where it
// is: after a link it does not lead back to the link's folder.
std::string AbsolutePath(std::string_view path, std::string_view folder);

// The process's working folder; empty when it cannot be told (it was removed, say).
std::string WorkingFolder();

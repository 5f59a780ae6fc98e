#pragma once
// Files on the clipboard as the desktop's file managers paste them: a URI list, GNOME's
// copied-files entry (which also says copy or cut) and KDE's cut mark, and the plain paths
// for text editors. Every form carries the paths' own bytes.
#include <QMimeData>

#include <cstdint>
#include <memory>

#include "text/text_types.h"

inline constexpr const char* kUriListMime = "text/uri-list";
inline constexpr const char* kGnomeCopiedFilesMime = "x-special/gnome-copied-files";
inline constexpr const char* kKdeCutSelectionMime = "application/x-kde-cutselection";
inline constexpr const char* kPlainTextMime = "text/plain";

// What the paste is to do with the files.
inline constexpr int32_t kClipboardEffectNone = 0;  // a plain copy, the list's own command
inline constexpr int32_t kClipboardEffectCopy = 1;
inline constexpr int32_t kClipboardEffectMove = 2;  // cut
inline constexpr int32_t kClipboardEffectLink = 3;  // no file manager here pastes links: no verb at all

std::unique_ptr<QMimeData> FileClipboardData(const TStringArray& files, int32_t effect);
// Nothing for no files.
void CopyFilesToClipboard(const TStringArray& files, int32_t effect);

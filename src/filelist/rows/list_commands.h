#pragma once
// The file list's commands by number: the popup menu's items carry them, the keys map to
// them, and the view runs each through one dispatch. The owner's extra commands follow
// from lcFirstExtra on, one number per entry of its list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum TListCommand : int32_t {
  lcNone = 0,
  lcOpen = 1,
  lcOpenFolders = 2,
  lcRemoveAll = 3,
  lcRemoveSelected = 4,
  lcRemoveUnselected = 5,
  lcRemoveWithStatus = 6,     // a sub-menu: one item per status
  lcRemoveWithoutStatus = 7,  // likewise
  lcCopy = 8,
  lcShellAction = 9,
  lcAddFiles = 10,
  lcAddFolder = 11,
  lcExportList = 12,
  lcImportList = 13,
  lcScanOptions = 14,
  lcColumnDialog = 15,
  lcSeparator = 16,
  lcSelectAll = 17,  // keys only
  lcFirstExtra = 100,
};

// The menu's own items between the owner's top and bottom commands.
inline constexpr std::array<TListCommand, 20> kPopupCommandOrder{
    lcOpen,         lcSeparator,     lcAddFiles,       lcAddFolder,       lcSeparator,
    lcRemoveSelected, lcRemoveUnselected, lcRemoveWithStatus, lcRemoveWithoutStatus, lcRemoveAll,
    lcSeparator,    lcImportList,    lcExportList,     lcSeparator,       lcCopy,
    lcOpenFolders,  lcSeparator,     lcShellAction,    lcScanOptions,     lcColumnDialog};

// A command the list's owner adds to the popup menu and handles itself.
struct TExtraCommand {
  int32_t CommandId = 0;
  std::string Caption;
  int32_t Position = 0;  // 0 at the top of the menu, 1 at the bottom
  bool NeedsSelection = false;
  bool NeedsRows = false;
};
using TExtraCommands = std::vector<TExtraCommand>;

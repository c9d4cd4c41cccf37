#pragma once
#include <cstdint>
#include <span>

namespace kt {

// What a row of the menu table is.
enum class MenuKind : uint8_t {
  Menu,       // a top menu, a submenu or a popup root
  Item,       // runs the command registered under `command`, with `arg`
  Window,     // opens the window registered under `command`: before step, load, placement, modal
  Separator,
};

// What a window item sets before it loads the window.
enum class MenuBefore : uint8_t {
  None,
  TopListFromMenu,  // TopListFromMenu = true
  DetailKind,       // DetailKind = arg
  ResetIfRunning,   // a run under way is dropped (LoadModeAndReset) first
};

// Where a window item puts the window after its load.
enum class MenuPlacement : uint8_t {
  Own,           // the window places itself
  AtMain,        // PlaceAtMainWindow
  CentreOnMain,  // CentreOnMainWindow
};

// Start states; a row without flags is visible, enabled and unchecked.
enum MenuStart : uint8_t {
  kShown = 0,
  kHidden = 1,
  kDisabled = 2,
  kCheckable = 4,
  kChecked = 4 | 8,
  kKeepOnScreen = 16,  // a window item that keeps the placed window on the screen
};

// One menu, item or separator of the main window. Rows are in menu order; a parent comes before its
// children. Array controls carry their index after an underscore ("mnuPoint_3").
struct MenuRow {
  const char* name;
  const char* parent;       // "" for a top menu of the bar or a popup root
  const char16_t* caption;  // exactly as shown, "&" before the access key
  const char* shortcut;     // QKeySequence portable text, "" for none
  uint8_t start;            // MenuStart flags
  MenuKind kind;
  const char* command;      // handler slot; an item whose slot is empty is disabled
  int arg = 0;
  MenuBefore before = MenuBefore::None;
  MenuPlacement placement = MenuPlacement::Own;
  const char* copyOf = "";  // a popup copy: its enabled state follows this item's
};

// The menu bar and the two popup roots `mnuTimea` and `mnuEscape`, in order.
std::span<const MenuRow> MainMenuTable();

// The row of an object name, or nullptr.
const MenuRow* FindMenuRow(const char* name);

// The seven top menus of the menu bar, and the five that a run disables.
inline constexpr const char* kTopMenus[] = {"mnuFile",   "mnuTrial", "mnuMokuhyou", "mnuShousai",
                                            "mnuOption", "mnuSekai", "mnuHelp"};
inline constexpr const char* kRunDisabledMenus[] = {"mnuMokuhyou", "mnuShousai", "mnuOption", "mnuSekai", "mnuHelp"};

// The address the ranking menu opens.
inline constexpr const char* kRankingSiteAddress = "https://kanatobi.example/ranking/";

}  // namespace kt

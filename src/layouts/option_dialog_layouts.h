#pragma once
#include "layouts/layout_table.h"

namespace kt {

// The four small option dialogs and the romaji display settings dialog at the five display sizes.
// Size 4 gives the designed geometry (no font sizes: the designed fonts stay), so a dialog builds its
// controls from the same table it is later laid out by. Labels sized to their text get a place only;
// the dialog fits them to their text after the layout.
const WindowLayout& MissDialogLayout();        // frmMiss
const WindowLayout& ElapsedDialogLayout();     // frmKeikaTime
const WindowLayout& IndicatorDialogLayout();   // frmIndicator
const WindowLayout& WeakDialogLayout();        // frmNigaSettei
const WindowLayout& RomajiDialogLayout();      // frmSetting (the window's size comes from the main window)

// The designed client sizes, twips.
struct DesignedClient {
  int width;
  int height;
};
inline constexpr DesignedClient kMissDialogClient{4545, 2625};
inline constexpr DesignedClient kElapsedDialogClient{3600, 3390};
inline constexpr DesignedClient kIndicatorDialogClient{4575, 4665};
inline constexpr DesignedClient kWeakDialogClient{4575, 2850};
inline constexpr DesignedClient kRomajiDialogClient{9840, 5715};

}  // namespace kt

/*
 * Maps keys pressed on the READY button to actions. A first step covers the popup, the chart and
 * the compact switch; a second lookup covers compact-mode shortcuts for modes and popup copies.
 */
#include "run/ready_keys.h"

#include <Qt>

namespace kt {

ReadyKeyStep ReadyKeyFirstStep(int key, int modifiers) {
  if (key == Qt::Key_Menu || key == Qt::Key_F11) return ReadyKeyStep::MainPopup;
  if (key == Qt::Key_F12) return ReadyKeyStep::ReferenceChart;
  // Ctrl alone leaves F2 to the mode item's shortcut.
  if (key == Qt::Key_F2 && modifiers != kCtrlMask) return ReadyKeyStep::ToggleCompact;
  return ReadyKeyStep::None;
}

CompactReadyKey ReadyKeyInCompactMode(int key, int modifiers) {
  const bool ctrlAlone = modifiers == kCtrlMask;
  // F1 to F4 with Ctrl alone pick modes 0 to 3, so Ctrl+F3 gives mode 2; with any other modifiers
  // they do nothing.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F4)
    return ctrlAlone ? CompactReadyKey{CompactReadyKey::Mode, key - Qt::Key_F1} : CompactReadyKey{};
  if (key == Qt::Key_F5)
    return ctrlAlone ? CompactReadyKey{CompactReadyKey::Top99} : CompactReadyKey{CompactReadyKey::Item, 0, "mnuTopLP"};
  // F6 and F7 act under any modifiers, while the letter keys below need Ctrl alone.
  if (key == Qt::Key_F6) return {CompactReadyKey::Item, 0, "mnuSougouP"};
  if (key == Qt::Key_F7) return {CompactReadyKey::Item, 0, "mnuRenJissekiP"};
  if (!ctrlAlone) return {};
  switch (key) {
    case Qt::Key_S: return {CompactReadyKey::Item, 0, "mnuKako10P"};
    case Qt::Key_B: return {CompactReadyKey::Item, 0, "mnuBestP"};
    case Qt::Key_F: return {CompactReadyKey::Item, 0, "mnuFewMissP"};
    case Qt::Key_O: return {CompactReadyKey::Item, 0, "mnuNoMissP"};
    default: return {};
  }
}

}  // namespace kt

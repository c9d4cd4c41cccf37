#pragma once

namespace kt {

// The modifier state as the READY keys test it: Shift 1, Ctrl 2, Alt 4, added.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// What a key on the READY button does. The first of popup, reference chart and compact switch that
// fits acts; the compact-mode keys are looked up afterwards in every case, but only in compact mode.
enum class ReadyKeyStep { None, MainPopup, ReferenceChart, ToggleCompact };

struct CompactReadyKey {
  enum Kind { None, Mode, Top99, Item } kind = None;
  int mode = 0;              // Mode: the practice mode
  const char* item = "";     // Item: the popup item whose action the key runs when it is enabled
};

// key: a Qt::Key value; modifiers: the mask above.
ReadyKeyStep ReadyKeyFirstStep(int key, int modifiers);
CompactReadyKey ReadyKeyInCompactMode(int key, int modifiers);

}  // namespace kt

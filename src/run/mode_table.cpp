/*
 * Keeps the practice modes in one static array, built on first use and indexed by mode number,
 * with a bounds-checked lookup.
 */
#include "run/mode_table.h"

namespace kt {

// The table is built once, on the first call.
const std::array<PracticeMode, kModeCount>& ModeTable() {
  static const std::array<PracticeMode, kModeCount> table = {{
      {0, QStringLiteral("KHJY"), QStringLiteral("基本常用語"), QStringLiteral("基本常用語"),
       QStringLiteral("基本常用"), 2155, 0x800000},
      {1, QStringLiteral("KTKN"), QStringLiteral("カタカナ語"), QStringLiteral("カタカナ語"),
       QStringLiteral("カタカナ"), 3181, 0x61370A},
      {2, QStringLiteral("KNJ"), QStringLiteral("漢字"), QStringLiteral("漢　字"), QStringLiteral("漢　　字"), 3331,
       0x4A4000},
      {3, QStringLiteral("KTWZ"), QStringLiteral("慣用句・ことわざ"), QStringLiteral("慣用句・ことわざ"),
       QStringLiteral("慣用こと"), 2075, 0x580122},
  }};
  return table;
}

const PracticeMode* FindMode(int modeIndex) {
  // Out-of-range indexes, such as -1 or kModeCount, give nullptr instead of reading past the
  // array.
  if (modeIndex < 0 || modeIndex >= kModeCount) return nullptr;
  return &ModeTable()[size_t(modeIndex)];
}

}  // namespace kt

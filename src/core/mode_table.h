#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "words/word_lookup.h"

namespace kt {

// The fixed description of one practice mode; ModeIndex selects the row.
struct PracticeMode {
  int ModeIndex;
  QString ModeCode;         // KHJY, KTKN, KNJ, KTWZ: the per-mode file names
  QString ModeName;         // the mode without spacing
  QString ModeCaptionName;  // captions and menu texts
  QString ModeShortName;    // four full-width cells of the history lines
  int WordCount;
  uint32_t ModeColor;       // 0x00BBGGRR
};

constexpr int kModeCount = kWordModeCount;  // one word list per mode

const std::array<PracticeMode, kModeCount>& ModeTable();

// The row of a mode index, or nullptr for one outside 0..3 (a hand-edited settings file).
const PracticeMode* FindMode(int modeIndex);

}  // namespace kt

/*
 * Builds the four practice-mode rows once, on the first call, and hands out the same table
 * afterwards; FindMode checks an index's range before indexing it.
 */
#include "core/mode_table.h"

namespace kt {

const std::array<PracticeMode, kModeCount>& ModeTable() {
  // The code and the word count come with each mode's compiled list.
  static const std::array<PracticeMode, kModeCount> table = [] {
    // Each row takes its code from kListCodes and its word count from ListWordCount for the same
    // index, so the index passed here must match the row's place in the array.
    auto row = [](int mode, QString name, QString caption, QString shortName, uint32_t color) {
      return PracticeMode{mode, QString::fromLatin1(kListCodes[size_t(mode)]), std::move(name), std::move(caption),
                          std::move(shortName), int(ListWordCount(mode)), color};
    };
    return std::array<PracticeMode, kModeCount>{{
        row(0, QStringLiteral("基本常用語"), QStringLiteral("基本常用語"), QStringLiteral("基本常用"), 0x800000),
        row(1, QStringLiteral("カタカナ語"), QStringLiteral("カタカナ語"), QStringLiteral("カタカナ"), 0x61370A),
        row(2, QStringLiteral("漢字"), QStringLiteral("漢　字"), QStringLiteral("漢　　字"), 0x4A4000),
        row(3, QStringLiteral("慣用句・ことわざ"), QStringLiteral("慣用句・ことわざ"), QStringLiteral("慣用こと"),
            0x580122),
    }};
  }();
  return table;
}

const PracticeMode* FindMode(int modeIndex) {
  if (modeIndex < 0 || modeIndex >= kModeCount) return nullptr;
  return &ModeTable()[size_t(modeIndex)];
}

}  // namespace kt

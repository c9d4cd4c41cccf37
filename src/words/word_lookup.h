#pragma once
#include <array>
#include <cstdint>

#include "words/word_entry.h"
#include "words/word_tables.h"

namespace kt {

constexpr int kWordModeCount = 4;

// The code that names each mode's list and its record files: KHJY, KTKN, KNJ, KTWZ.
constexpr std::array<const char*, kWordModeCount> kListCodes = {"KHJY", "KTKN", "KNJ", "KTWZ"};

// The block that holds an index of a mode, chosen by the fixed bounds of the block table; nullptr
// for a mode outside 0..3. The block need not hold the index (a negative or too large one).
const WordBlock* BlockOf(int mode, int32_t index);

// The row of an index, or nullptr when the mode's list has no entry for it.
const WordRow* FindWordRow(int mode, int32_t index);

// The romaji a row gives for a SpellCha value: 0 tty, 2 ccy, anything else the model cch.
QStringView RowRomaji(const WordRow& row, int spellCha);

// Sets the three lookup results to the entry of mode and index, the romaji by spellCha. An index or
// mode without an entry leaves them as the previous lookup left them.
void GetModeWord(WordEntry& results, int mode, int32_t index, int spellCha);

// The number of indexes of a mode's list (its blocks' ranges together); 0 for an unknown mode.
int32_t ListWordCount(int mode);

}  // namespace kt

#include "words/word_lookup.h"

namespace kt {
namespace {

// Blocks in table order: Jou1..3, Kata1..3, Kan1..3, Koto1..2.
int BlockNumber(int mode, int32_t index) {
  switch (mode) {
    case 0: return index <= 864 ? 0 : index >= 1698 ? 2 : 1;
    case 1: return index <= 1099 ? 3 : index >= 2200 ? 5 : 4;
    case 2: return index <= 1099 ? 6 : index >= 2200 ? 8 : 7;
    case 3: return index <= 1000 ? 9 : 10;
    default: return -1;
  }
}

// Lookup results point into the compiled tables, which live as long as the program.
QString StaticText(QStringView view) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(view.utf16()), view.size());
}

}  // namespace

const WordBlock* BlockOf(int mode, int32_t index) {
  int number = BlockNumber(mode, index);
  return number < 0 ? nullptr : &WordBlocks()[size_t(number)];
}

const WordRow* FindWordRow(int mode, int32_t index) {
  const WordBlock* block = BlockOf(mode, index);
  if (block == nullptr || index < block->first || index > block->last) return nullptr;
  const WordRow& row = block->rows[index - block->first];
  return row.IsPresent() ? &row : nullptr;
}

QStringView RowRomaji(const WordRow& row, int spellCha) {
  return row.Romaji(spellCha == 0 || spellCha == 2 ? spellCha : 1);
}

void GetModeWord(WordEntry& results, int mode, int32_t index, int spellCha) {
  const WordRow* row = FindWordRow(mode, index);
  if (row == nullptr) return;
  results.WordText = StaticText(row->Text());
  results.WordRomaji = StaticText(RowRomaji(*row, spellCha));
  results.WordPattern = StaticText(row->Pattern());
}

int32_t ListWordCount(int mode) {
  int32_t count = 0;
  for (const WordBlock& block : WordBlocks())
    if (block.mode == mode) count += block.last - block.first + 1;
  return count;
}

}  // namespace kt

#include "words/word_lookup.h"

namespace kt {
namespace {

// Lookup results point into the compiled tables, which live as long as the program.
QString StaticText(QStringView view) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(view.utf16()), view.size());
}

}  // namespace

const WordBlock* BlockOf(int mode, int32_t index) {
  // The mode's blocks stand in rising order: the first that reaches the index, else the last.
  const WordBlock* found = nullptr;
  for (const WordBlock& block : WordBlocks()) {
    if (block.mode != mode) continue;
    found = &block;
    if (index <= block.last) break;
  }
  return found;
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

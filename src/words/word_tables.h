#pragma once
#include <QStringView>
#include <array>
#include <cstdint>

namespace kt {

// One row of a compiled block table. A row without text stands for an index that has no entry.
struct WordRow {
  const char16_t* text = nullptr;
  const char16_t* romaji[3] = {};  // by SpellCha 0, 1, 2; the same romaji three times for a fixed row
  const char16_t* pattern = nullptr;
  uint8_t textSize = 0;
  uint8_t romajiSize[3] = {};
  uint8_t patternSize = 0;
  bool followsSpellCha = false;

  bool IsPresent() const { return text != nullptr; }
  QStringView Text() const { return {text, textSize}; }
  QStringView Romaji(int spellCha) const { return {romaji[spellCha], romajiSize[spellCha]}; }
  QStringView Pattern() const { return {pattern, patternSize}; }
};

// One block table: the rows of indexes first..last of one mode, row i holding index first + i.
struct WordBlock {
  const char* name;
  int mode;
  int32_t first;
  int32_t last;
  const WordRow* rows;
};

constexpr int kWordBlockCount = 11;

// Compiled from src/words/data/<Block>.tsv at build time.
const std::array<WordBlock, kWordBlockCount>& WordBlocks();

}  // namespace kt

#pragma once
#include <QStringView>
#include <array>
#include <cstdint>

namespace kt {

// Every string of the compiled tables, one after another. Rows hold offsets into it rather than
// pointers, so that the tables need no relocation when the program starts and stay in read-only
// pages that are read only when a list is used.
extern const char16_t kWordTextPool[];

// One row of a compiled block table. A row without text stands for an index that has no entry.
struct WordRow {
  uint32_t text = 0;
  uint32_t romaji[3] = {};  // by SpellCha 0, 1, 2; the same romaji three times for a fixed row
  uint32_t pattern = 0;
  uint8_t textSize = 0;
  uint8_t romajiSize[3] = {};
  uint8_t patternSize = 0;
  bool followsSpellCha = false;

  bool IsPresent() const { return textSize != 0; }
  QStringView Text() const { return {kWordTextPool + text, textSize}; }
  QStringView Romaji(int spellCha) const { return {kWordTextPool + romaji[spellCha], romajiSize[spellCha]}; }
  QStringView Pattern() const { return {kWordTextPool + pattern, patternSize}; }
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

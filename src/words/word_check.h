#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "words/word_entry.h"

namespace kt {

// Every broken invariant of one entry as a sentence naming the entry; empty when the entry is sound.
// A SpellCha entry is checked once per romaji.
QStringList CheckWordEntry(const WordEntry& entry);

// One row of a word list as the list checker sees it: a fixed row has the same romaji three times.
struct WordListRow {
  int32_t Index = 0;
  QString WordText;
  std::array<QString, 3> WordRomaji;  // by SpellCha 0, 1, 2
  QString WordPattern;
};

enum class ListCoverage {
  Complete,  // every index 0..WordCount - 1 must have its row
  Partial,   // indexes may be missing (a list still being filled in)
};

// Every broken invariant of a mode's list: row order and range, missing indexes (when complete),
// display texts that occur twice, the rows that follow SpellCha, and every entry's own invariants.
QStringList CheckWordList(int mode, const std::vector<WordListRow>& rows, ListCoverage coverage);

// The rows of a mode's compiled list, in index order.
std::vector<WordListRow> CompiledWordList(int mode);

}  // namespace kt

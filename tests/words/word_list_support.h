#pragma once
// Shared checks of one compiled word list against the rows and bounds that the list must keep. Each
// list's test file holds its own tables and calls these.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/mode_table.h"
#include "words/word_check.h"
#include "words/word_lookup.h"

namespace kt::list_test {

struct BlockRange {
  const char* name;
  int32_t first;
  int32_t last;
};

// A row fixed at its index. romaji and pattern may be null where only the text (or only the text and
// romaji) is fixed. romaji1 and romaji2 are the SpellCha 1 and 2 spellings of the ten rows that
// follow SpellCha; null for every other row, which gives romaji under every setting.
struct GivenRow {
  int32_t index;
  const char* text;
  const char* romaji = nullptr;
  const char* pattern = nullptr;
  const char* romaji1 = nullptr;
  const char* romaji2 = nullptr;
};

// Display characters and romaji letters allowed for the entries first..last.
struct LengthBounds {
  int32_t first;
  int32_t last;
  int textMin, textMax;
  int romajiMin, romajiMax;
};

// A code and the only rows of the list whose pattern holds it (empty: no row).
struct CodeRows {
  char16_t code;
  std::set<int32_t> indexes;
};

inline std::string Utf8(const QString& s) { return s.toStdString(); }

inline std::string Joined(const QStringList& problems) { return problems.join(QLatin1Char('\n')).toStdString(); }

// Texts printed as they are: gtest would escape every byte of a non-ASCII string.
inline testing::AssertionResult Same(const std::string& got, const char* want) {
  if (got == want) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got \"" << got << "\", wanted \"" << want << "\"";
}

// Characters, not UTF-16 units: a kanji outside the BMP counts once.
inline int Characters(const QString& s) { return int(s.toUcs4().size()); }

// The compiled rows of a mode, built once.
inline const std::vector<WordListRow>& Rows(int mode) {
  static std::array<std::vector<WordListRow>, kWordModeCount> cache;
  std::vector<WordListRow>& rows = cache[size_t(mode)];
  if (rows.empty()) rows = CompiledWordList(mode);
  return rows;
}

inline WordEntry Lookup(int mode, int32_t index, int spellCha = 1) {
  WordEntry entry;
  GetModeWord(entry, mode, index, spellCha);
  return entry;
}

inline void ExpectBlocks(int mode, std::initializer_list<BlockRange> blocks, int32_t count) {
  EXPECT_EQ(ModeTable()[size_t(mode)].WordCount, count);
  EXPECT_EQ(ListWordCount(mode), count);
  EXPECT_EQ(Rows(mode).size(), size_t(count));
  std::vector<std::string> got;
  for (const WordBlock& block : WordBlocks())
    if (block.mode == mode) got.push_back(std::string(block.name) + " " + std::to_string(block.first) + ".." +
                                          std::to_string(block.last));
  std::vector<std::string> want;
  for (const BlockRange& block : blocks)
    want.push_back(std::string(block.name) + " " + std::to_string(block.first) + ".." + std::to_string(block.last));
  EXPECT_EQ(got, want);
  for (const BlockRange& block : blocks) {
    for (int32_t index = block.first; index <= block.last; ++index) {
      ASSERT_NE(FindWordRow(mode, index), nullptr) << block.name << " has no row " << index;
      EXPECT_STREQ(BlockOf(mode, index)->name, block.name) << index;
    }
  }
  EXPECT_EQ(FindWordRow(mode, -1), nullptr);
  EXPECT_EQ(FindWordRow(mode, count), nullptr);
}

inline void ExpectGivenRows(int mode, const std::vector<GivenRow>& rows) {
  for (const GivenRow& row : rows) {
    SCOPED_TRACE("index " + std::to_string(row.index) + " " + row.text);
    // A fixed row is looked up once: the list checker holds it to one romaji under every setting.
    const int settings = row.romaji1 ? 3 : 1;
    for (int spellCha = 0; spellCha < settings; ++spellCha) {
      const WordEntry entry = Lookup(mode, row.index, spellCha);
      EXPECT_TRUE(Same(Utf8(entry.WordText), row.text));
      const char* romaji = spellCha == 0 ? row.romaji : spellCha == 1 ? row.romaji1 : row.romaji2;
      if (romaji) {
        EXPECT_TRUE(Same(Utf8(entry.WordRomaji), romaji)) << "SpellCha " << spellCha;
      }
      if (row.pattern) {
        EXPECT_TRUE(Same(Utf8(entry.WordPattern), row.pattern));
      }
    }
  }
}

inline void ExpectSoundList(int mode) {
  const QStringList problems = CheckWordList(mode, Rows(mode), ListCoverage::Complete);
  EXPECT_TRUE(problems.isEmpty()) << Joined(problems);
}

// Every index in exactly one range; every entry (each of its romaji) within its range's bounds.
inline void ExpectLengthBounds(int mode, const std::vector<LengthBounds>& ranges) {
  int32_t next = 0;
  for (const LengthBounds& range : ranges) {
    EXPECT_EQ(range.first, next) << "ranges must meet";
    next = range.last + 1;
  }
  EXPECT_EQ(next, ListWordCount(mode));
  for (const WordListRow& row : Rows(mode)) {
    const LengthBounds* range = nullptr;
    for (const LengthBounds& r : ranges)
      if (row.Index >= r.first && row.Index <= r.last) range = &r;
    ASSERT_NE(range, nullptr) << row.Index;
    const int text = Characters(row.WordText);
    EXPECT_TRUE(text >= range->textMin && text <= range->textMax)
        << row.Index << " " << Utf8(row.WordText) << ": " << text << " characters, range " << range->first << ".."
        << range->last << " allows " << range->textMin << ".." << range->textMax;
    for (size_t v = 0; v < row.WordRomaji.size(); ++v) {
      const QString& romaji = row.WordRomaji[v];
      if (v > 0 && romaji == row.WordRomaji[v - 1]) continue;  // a fixed row repeats its one romaji
      EXPECT_TRUE(romaji.size() >= range->romajiMin && romaji.size() <= range->romajiMax)
          << row.Index << " " << Utf8(row.WordText) << " " << Utf8(romaji) << ": " << romaji.size()
          << " letters, range " << range->first << ".." << range->last << " allows " << range->romajiMin << ".."
          << range->romajiMax;
    }
  }
}

inline void ExpectNoTextTwice(int mode) {
  std::map<QString, int32_t> seen;
  for (const WordListRow& row : Rows(mode)) {
    auto [at, fresh] = seen.emplace(row.WordText, row.Index);
    EXPECT_TRUE(fresh) << Utf8(row.WordText) << " at " << at->second << " and " << row.Index;
  }
}

// The rows whose pattern holds each code are exactly the ones named.
inline void ExpectCodeRows(int mode, const std::vector<CodeRows>& table) {
  const std::vector<WordListRow>& rows = Rows(mode);
  for (const CodeRows& c : table) {
    std::set<int32_t> got;
    for (const WordListRow& row : rows)
      if (row.WordPattern.contains(QChar(c.code))) got.insert(row.Index);
    EXPECT_EQ(got, c.indexes) << "code " << char(c.code);
  }
}

// The index of a display text in the list, or -1.
inline int32_t IndexOfText(int mode, const char* text) {
  const QString wanted = QString::fromUtf8(text);
  for (const WordListRow& row : Rows(mode))
    if (row.WordText == wanted) return row.Index;
  return -1;
}

// A row that shows codes at work: it holds each of its codes, and is fixed byte for byte.
struct TellingRow {
  const char* codes;
  GivenRow row;
};

inline void ExpectTellingRows(int mode, const std::vector<TellingRow>& rows) {
  for (const TellingRow& t : rows) {
    ExpectGivenRows(mode, {t.row});
    const QString pattern = Lookup(mode, t.row.index).WordPattern;
    for (const char* code = t.codes; *code; ++code)
      EXPECT_TRUE(pattern.contains(QLatin1Char(*code))) << t.row.text << " lacks code " << *code;
  }
}

// No display text begins with ん (hiragana or katakana) except at the indexes named.
inline void ExpectOnlyTheseBeginWithN(int mode, const std::set<int32_t>& indexes) {
  std::set<int32_t> got;
  for (const WordListRow& row : Rows(mode))
    if (row.WordText.startsWith(QChar(0x3093)) || row.WordText.startsWith(QChar(0x30F3))) got.insert(row.Index);
  EXPECT_EQ(got, indexes);
}

// A word the list holds somewhere in first..last, with its romaji where that is fixed.
struct NamedWord {
  int32_t first;
  int32_t last;
  const char* text;
  const char* romaji = nullptr;
};

inline void ExpectNamedWords(int mode, const std::vector<NamedWord>& words) {
  for (const NamedWord& word : words) {
    const int32_t index = IndexOfText(mode, word.text);
    EXPECT_TRUE(index >= word.first && index <= word.last)
        << word.text << " at " << index << ", wanted in " << word.first << ".." << word.last;
    if (word.romaji && index >= 0) {
      EXPECT_TRUE(Same(Utf8(Lookup(mode, index).WordRomaji), word.romaji)) << word.text;
    }
  }
}

// Scripts of display characters.
inline bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x3096; }
inline bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }
inline bool IsKanji(char32_t c) { return !IsHiragana(c) && !IsKatakana(c); }  // 々 included

template <typename Pred>
bool AllOf(const QString& text, Pred pred) {
  for (char32_t c : text.toUcs4())
    if (!pred(c)) return false;
  return true;
}

template <typename Pred>
bool AnyOf(const QString& text, Pred pred) {
  for (char32_t c : text.toUcs4())
    if (pred(c)) return true;
  return false;
}

}  // namespace kt::list_test

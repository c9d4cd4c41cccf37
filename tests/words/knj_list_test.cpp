/*
 * Every check looks entries up through GetModeWord, wrapped by Lookup, and compares them with
 * fixed expectations. Measure folds a range of entries into RangeFigures: romaji letters, display
 * characters, texts by length, and per-code totals. Describe flattens those totals to one string,
 * so a single comparison shows every differing code. One test takes its expected rows from a
 * tab-separated fixture file instead of the source. Invariants and length bounds are checked for
 * SpellCha values 0 to 2, since the romaji may differ by that value.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "words/word_check.h"
#include "words/word_lookup.h"

// The kanji list (mode 2) as the program looks it up: its blocks, the rows every build must
// hold as they stand, the invariants of every entry, and the letter and code counts of its tables.

namespace kt {
namespace {

constexpr int kKanji = 2;
// One past Kan3's last index of 3330, so loops from 0 below this count reach every block.
constexpr int32_t kKanjiCount = 3331;

// The entry GetModeWord gives; an index without an entry leaves the results empty.
WordEntry Lookup(int32_t index, int spellCha) {
  WordEntry results;
  GetModeWord(results, kKanji, index, spellCha);
  return results;
}

TEST(KanjiList, ThreeBlocksHoldEveryIndexOnce) {
  struct Block {
    const char* name;
    int32_t first, last;
  };
  // The blocks meet without gaps (1099/1100, 2199/2200), so, with the count checked below, they
  // cover each index exactly once.
  const Block expected[] = {{"Kan1", 0, 1099}, {"Kan2", 1100, 2199}, {"Kan3", 2200, 3330}};
  std::vector<Block> actual;
  // Blocks of other modes are skipped, and the order is compared as WordBlocks gives it.
  for (const WordBlock& block : WordBlocks())
    if (block.mode == kKanji) actual.push_back({block.name, block.first, block.last});
  ASSERT_EQ(actual.size(), std::size(expected));
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_STREQ(actual[i].name, expected[i].name);
    EXPECT_EQ(actual[i].first, expected[i].first) << expected[i].name;
    EXPECT_EQ(actual[i].last, expected[i].last) << expected[i].name;
  }
  EXPECT_EQ(ListWordCount(kKanji), kKanjiCount);

  int32_t missing = 0;
  // A row counts as missing when it is absent or not present, which the count alone would not
  // catch.
  for (int32_t index = 0; index < kKanjiCount; ++index) {
    const WordRow* row = FindWordRow(kKanji, index);
    if (row == nullptr || !row->IsPresent()) ++missing;
  }
  EXPECT_EQ(missing, 0);
  // -1 and kKanjiCount lie just outside the two ends.
  for (int32_t outside : {-1, kKanjiCount}) EXPECT_TRUE(Lookup(outside, 1).WordText.isEmpty()) << outside;
}

TEST(KanjiList, EveryEntryKeepsTheInvariantsAndNoTextRepeats) {
  QStringList problems;
  QHash<QString, int32_t> firstIndexOfText;
  for (int32_t index = 0; index < kKanjiCount; ++index) {
    for (int spellCha = 0; spellCha < 3; ++spellCha) {
      const WordEntry entry = Lookup(index, spellCha);
      for (const QString& p : CheckWordEntry(entry)) problems << QStringLiteral("%1: %2").arg(index).arg(p);
    }
    // Repeats are checked on the SpellCha 1 text only. The hash keeps the first index, so the
    // message names the earlier row.
    const QString text = Lookup(index, 1).WordText;
    if (firstIndexOfText.contains(text))
      problems << QStringLiteral("%1: \"%2\" is already the text of %3").arg(index).arg(text).arg(firstIndexOfText[text]);
    else
      firstIndexOfText.insert(text, index);
  }
  // The list checker adds what single entries cannot show: order, coverage, the SpellCha rows.
  problems << CheckWordList(kKanji, CompiledWordList(kKanji), ListCoverage::Complete);
  problems.removeDuplicates();  // a fixed row's fault shows once, not once per SpellCha value
  // Comparing the joined text with "" prints every problem in a single failure.
  EXPECT_EQ(problems.join(QLatin1Char('\n')).toStdString(), "");
}

struct GivenRow {
  int32_t index = 0;
  QString text, romaji, pattern, romaji1, romaji2;  // empty: not fixed
};

std::vector<GivenRow> ReadGivenRows() {
  std::vector<GivenRow> rows;
  QFile file(QStringLiteral(KT_TEST_DATA_DIR "/words/knj_given_rows.tsv"));
  // A missing file gives no rows, which then fails the coverage assertion in the test rather than
  // passing with nothing checked.
  if (!file.open(QIODevice::ReadOnly)) return rows;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    QStringList cols = line.split(QLatin1Char('\t'));
    while (cols.size() < 6) cols << QString();
    rows.push_back({cols[0].toInt(), cols[1], cols[2], cols[3], cols[4], cols[5]});
  }
  return rows;
}

TEST(KanjiList, GivenRowsStandAtTheirIndexesByteForByte) {
  const std::vector<GivenRow> given = ReadGivenRows();
  // Every display text of 1100..3330 is given, and a few rows below 1100.
  std::vector<bool> seen(kKanjiCount, false);
  for (const GivenRow& row : given) {
    // ASSERT stops the test before an out-of-range index could be written into seen.
    ASSERT_TRUE(row.index >= 0 && row.index < kKanjiCount) << row.index;
    seen[size_t(row.index)] = true;
  }
  ASSERT_TRUE(std::all_of(seen.begin() + 1100, seen.end(), [](bool s) { return s; }))
      << "the fixture lacks texts of 1100..3330";

  for (const GivenRow& row : given) {
    // The display text is always compared, with SpellCha 0, even when the romaji columns are
    // empty.
    const WordEntry entry = Lookup(row.index, 0);
    EXPECT_EQ(entry.WordText.toStdString(), row.text.toStdString()) << row.index;
    if (!row.romaji.isEmpty()) {
      EXPECT_EQ(entry.WordRomaji.toStdString(), row.romaji.toStdString()) << row.index;
    }
    if (!row.pattern.isEmpty()) {
      EXPECT_EQ(entry.WordPattern.toStdString(), row.pattern.toStdString()) << row.index;
    }
    if (!row.romaji1.isEmpty()) {
      // romaji2 is compared whenever romaji1 is given, so a row with romaji1 and an empty romaji2
      // requires an empty SpellCha 2 reading.
      EXPECT_EQ(Lookup(row.index, 1).WordRomaji.toStdString(), row.romaji1.toStdString()) << row.index;
      EXPECT_EQ(Lookup(row.index, 2).WordRomaji.toStdString(), row.romaji2.toStdString()) << row.index;
    }
  }
}

TEST(KanjiList, LengthsStayWithinTheBoundsOfEachRange) {
  struct Range {
    int32_t first, last;
    int textMin, textMax, romajiMin, romajiMax;
  };
  // The ranges overlap, and an index must meet every range that holds it. Index 2300, for example,
  // falls in the first and third ranges: text 1..5 and romaji 3..17.
  const Range ranges[] = {
      {0, 2520, 1, 5, 2, 19},     // kanji words and idioms
      {1100, 2199, 1, 4, 3, 19},  // the second table
      {2200, 3330, 1, 6, 3, 17},  // the third table
      {2521, 3330, 1, 6, 3, 17},  // place names
  };
  for (const Range& r : ranges) {
    for (int32_t index = r.first; index <= r.last; ++index) {
      for (int spellCha = 0; spellCha < 3; ++spellCha) {
        const WordEntry entry = Lookup(index, spellCha);
        EXPECT_GE(entry.WordText.size(), r.textMin) << index;
        EXPECT_LE(entry.WordText.size(), r.textMax) << index;
        EXPECT_GE(entry.WordRomaji.size(), r.romajiMin) << index;
        EXPECT_LE(entry.WordRomaji.size(), r.romajiMax) << index;
      }
    }
  }
}

// Letters and display characters of a range, the texts by their length, and for each code the
// letters carrying it and the entries containing it.
struct RangeFigures {
  int letters = 0;
  int characters = 0;
  std::vector<int> textsByLength;  // [0] texts of one character, [1] of two, ...
  std::map<char16_t, std::pair<int, int>> codes;
};

RangeFigures Measure(int32_t first, int32_t last) {
  RangeFigures f;
  for (int32_t index = first; index <= last; ++index) {
    const WordEntry entry = Lookup(index, 0);
    f.letters += int(entry.WordRomaji.size());
    const int length = int(entry.WordText.size());
    f.characters += length;
    // The vector grows to the longest text seen. A three-character text resizes it to 3 and adds
    // to [2]; an empty text adds nothing.
    if (length > int(f.textsByLength.size())) f.textsByLength.resize(size_t(length), 0);
    if (length > 0) ++f.textsByLength[size_t(length - 1)];
    // Counts are taken per entry first, so second rises once per entry while first adds every
    // occurrence. For example, "1101t01" adds 4 and 1 to code '1'.
    std::map<char16_t, int> inEntry;
    for (QChar c : entry.WordPattern) ++inEntry[c.unicode()];
    for (auto [code, count] : inEntry) {
      f.codes[code].first += count;
      f.codes[code].second += 1;
    }
  }
  return f;
}

// The map is sorted, so both sides list codes in the same order, for example "0 4251/1099  ". A
// code on one side only makes the strings differ, which enforces that no other code occurs.
std::string Describe(const std::map<char16_t, std::pair<int, int>>& codes) {
  std::string out;
  for (auto [code, counts] : codes)
    out += std::string(1, char(code)) + " " + std::to_string(counts.first) + "/" + std::to_string(counts.second) + "  ";
  return out;
}

TEST(KanjiList, TablesMatchTheirStatedLetterAndCodeCounts) {
  struct Stated {
    int32_t first, last;
    int letters, characters;
    std::vector<int> textsByLength;
    std::map<char16_t, std::pair<int, int>> codes;  // code -> letters, entries; no other code occurs
  };
  // Lengths must add up to the range. For the first table, 20+869+139+72 = 1100 entries, and
  // 20·1+869·2+139·3+72·4 = 2463 characters.
  const Stated stated[] = {
      {1100, 2199, 8233, 2463, {20, 869, 139, 72},
       {{u'0', {4251, 1099}}, {u'1', {2437, 1100}}, {u'x', {305, 275}}, {u'n', {239, 224}}, {u'd', {160, 153}},
        {u'u', {157, 157}},   {u't', {148, 138}},   {u's', {107, 102}}, {u'f', {79, 77}},   {u'b', {77, 73}},
        {u'g', {51, 51}},     {u'h', {51, 51}},     {u'c', {46, 46}},   {u'j', {45, 45}},   {u'z', {19, 19}},
        {u'V', {19, 19}},     {u'N', {19, 19}},     {u'v', {15, 15}},   {u'9', {4, 4}},     {u'6', {3, 3}},
        {u'3', {1, 1}}}},
      {2200, 3330, 8050, 2558, {18, 868, 185, 54, 3, 3},
       {{u'0', {4457, 1127}}, {u'1', {2553, 1131}}, {u'x', {395, 362}}, {u's', {149, 144}}, {u't', {92, 92}},
        {u'n', {77, 74}},     {u'u', {76, 76}},     {u'c', {59, 58}},   {u'f', {42, 41}},   {u'j', {32, 32}},
        {u'b', {26, 26}},     {u'd', {18, 18}},     {u'N', {17, 17}},   {u'v', {17, 17}},   {u'g', {14, 14}},
        {u'h', {14, 14}},     {u'z', {5, 5}},       {u'V', {5, 5}},     {u'Q', {1, 1}},     {u'q', {1, 1}}}},
  };
  for (const Stated& s : stated) {
    const RangeFigures f = Measure(s.first, s.last);
    SCOPED_TRACE(std::to_string(s.first) + ".." + std::to_string(s.last));
    EXPECT_EQ(f.letters, s.letters);
    EXPECT_EQ(f.characters, s.characters);
    EXPECT_EQ(f.textsByLength, s.textsByLength);
    EXPECT_EQ(Describe(f.codes), Describe(s.codes));
  }
}

// The kanji words 0..2520 as a whole: texts by length, the four-kanji idioms among them and the
// words named for the list; in the whole list, the readings shared, the patterns that end in 9 and
// the codes that only a handful of rows need.
bool IsFourKanji(const QString& text) {
  const auto chars = text.toUcs4();
  // U+3005, the ideographic iteration mark, is counted as a kanji, so 唯々諾々 is a four-kanji idiom.
  return chars.size() == 4 && std::all_of(chars.begin(), chars.end(), [](char32_t c) {
           return (c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005;
         });
}

TEST(KanjiList, KanjiWordsHoldTheStatedMix) {
  constexpr int32_t kLastWord = 2520;
  // 48+1963+331+177+2 = 2521, one count for each of the entries 0..2520.
  EXPECT_EQ(Measure(0, kLastWord).textsByLength, (std::vector<int>{48, 1963, 331, 177, 2}));
  int fourKanji = 0;
  std::set<std::string> texts;
  for (int32_t index = 0; index <= kLastWord; ++index) {
    const QString text = Lookup(index, 0).WordText;
    if (IsFourKanji(text)) ++fourKanji;
    // texts is a set, so a count of 1 below only says the word is present.
    texts.insert(text.toStdString());
  }
  EXPECT_EQ(fourKanji, 171);
  for (const char* named : {"一朝一夕", "唯々諾々", "完全無欠", "哀愁", "遭う", "蚊"})
    EXPECT_EQ(texts.count(named), 1u) << named;
}

TEST(KanjiList, SharedReadingsEndingsAndRareCodes) {
  std::map<QString, int> byReading;
  int neighbours = 0;
  int endIn9 = 0;
  QString previous;
  for (int32_t index = 0; index < kKanjiCount; ++index) {
    const WordEntry entry = Lookup(index, 0);
    ++byReading[entry.WordRomaji];
    // previous starts empty, so index 0 adds to neighbours only if its own romaji is empty.
    if (entry.WordRomaji == previous) ++neighbours;
    previous = entry.WordRomaji;
    if (entry.WordPattern.endsWith(QLatin1Char('9'))) ++endIn9;
  }
  int readings = 0, sharing = 0;
  for (const auto& [reading, count] : byReading)
    if (count > 1) ++readings, sharing += count;
  EXPECT_EQ(readings, 84);
  EXPECT_EQ(sharing, 179);
  EXPECT_EQ(neighbours, 70);
  EXPECT_EQ(endIn9, 4);

  const RangeFigures all = Measure(0, kKanjiCount - 1);
  const std::pair<char16_t, int> rare[] = {{u'k', 1}, {u'9', 6}, {u'6', 5}, {u'3', 2}, {u'Q', 1}, {u'q', 1},
                                           {u'a', 0}, {u'e', 0}, {u'i', 0}, {u'o', 0}, {u'p', 0}, {u'w', 0},
                                           {u'W', 0}, {u'Y', 0}, {u'l', 0}, {u'm', 0}, {u'2', 0}};
  for (auto [code, letters] : rare) {
    const auto found = all.codes.find(code);
    // A code missing from the map counts as 0 letters, so the zero entries assert that the code
    // never occurs.
    EXPECT_EQ(found == all.codes.end() ? 0 : found->second.first, letters) << char(code);
  }
}

}  // namespace
}  // namespace kt

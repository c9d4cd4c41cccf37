/*
 * Checks the word lookup against fixed data. GetModeWord fills a WordEntry from a mode number, an
 * index into that mode's list and a SpellCha setting. BlockOf and WordBlocks split each list into
 * named, contiguous index ranges. Known rows pin text, romaji and pattern at exact indexes,
 * including the first and last index of blocks. SpellCha changes only the romaji of certain rows.
 * A lookup with no entry leaves the caller's WordEntry as it was, and block bounds are
 * cross-checked against ModeTable's WordCount.
 */
#include <gtest/gtest.h>

#include "core/mode_table.h"
#include "words/word_lookup.h"

namespace kt {
namespace {

// One expected lookup result: mode and index are the GetModeWord arguments, and the three strings
// are the WordText, WordRomaji and WordPattern it should yield with SpellCha 0.
struct GivenRow {
  int mode;
  int32_t index;
  const char* text;
  const char* romaji;
  const char* pattern;
};

// Rows whose place in the lists is fixed, block bounds among them.
const GivenRow kGivenRows[] = {
    {0, 0, "あいさつ", "aisatsu", "1101t01"},         {0, 865, "愛情", "aizyou", "01b001"},
    {0, 1288, "女", "onnna", "0N201"},                 {0, 1944, "フィルム", "fwirumu", "pq10101"},
    {1, 308, "ウォークスルー", "who-kusuru-", "WY11x101011"}, {1, 3161, "ンジャメナ", "nnzyamena", "n1e110101"},
    {2, 0, "哀愁", "aishuu", "010d01"},                {2, 374, "形見", "katami", "x00101"},
    {2, 375, "傾く", "katamuku", "x00001x1"},          {2, 1100, "終始一貫", "shuushiikkann", "0d01s010zV0u1"},
    {2, 2199, "忘年会", "bounennkai", "00100n1x01"},   {2, 2200, "豊年満作", "hounennmannsaku", "00100n100n100x1"},
    {2, 2520, "渡る", "wataru", "000101"},             {2, 2521, "豊見城", "tomigusuku", "01010000x1"},
    {2, 2542, "稚内", "wakkanai", "00Qq1001"},         {2, 3330, "滝沢", "takizawa", "00010001"},
    {3, 1739, "褌を締める", "hundoshiwoshimeru", "f0300s0101s010101"},
};

// Each row is looked up into a fresh WordEntry, so a failed lookup shows as empty strings rather
// than an earlier row's values; mode and index are streamed into every failure message.
TEST(GetModeWord, GivenRowsAtTheirIndexes) {
  for (const GivenRow& row : kGivenRows) {
    WordEntry results;
    GetModeWord(results, row.mode, row.index, 0);
    EXPECT_EQ(results.WordText, QString::fromUtf8(row.text)) << row.mode << " " << row.index;
    EXPECT_EQ(results.WordRomaji, QLatin1String(row.romaji)) << row.mode << " " << row.index;
    EXPECT_EQ(results.WordPattern, QLatin1String(row.pattern)) << row.mode << " " << row.index;
  }
}

// Indexes 72 and 73 in mode 2 share one romaji but have different text, so the lists hold one
// entry per written word, not one per reading.
TEST(GetModeWord, HomophonesAreSeparateEntries) {
  WordEntry first, second;
  GetModeWord(first, 2, 72, 0);
  GetModeWord(second, 2, 73, 0);
  EXPECT_EQ(first.WordText, QStringLiteral("以後"));
  EXPECT_EQ(second.WordText, QStringLiteral("囲碁"));
  EXPECT_EQ(first.WordRomaji, second.WordRomaji);
}

struct SpellChaRow {
  int mode;
  int32_t index;
  const char* text;
  // Expected romaji for SpellCha 0, 1 and 2, indexed by the setting value; the three spell the
  // same sound with tt, cch or ccy.
  const char* romaji[3];
  const char* pattern;
};

const SpellChaRow kSpellChaRows[] = {
    {0, 1452, "一丁目", {"ittyoume", "icchoume", "iccyoume"}, "060d0101"},
    {1, 577, "カルパッチョ", {"karupattyo", "karupaccho", "karupaccyo"}, "x101016091"},
    {1, 1864, "ピッチャー", {"pittya-", "piccha-", "piccya-"}, "0160911"},
    {2, 114, "一朝一夕", {"ittyouisseki", "icchouisseki", "iccyouisseki"}, "060d01010001"},
    {2, 307, "和洋折衷", {"wayousettyuu", "wayousecchuu", "wayouseccyuu"}, "010010060d01"},
    {2, 1384, "折衷", {"settyuu", "secchuu", "seccyuu"}, "0060d01"},
    {2, 1468, "卒中", {"sottyuu", "socchuu", "soccyuu"}, "0060d01"},
    {2, 1968, "発注", {"hattyuu", "hacchuu", "haccyuu"}, "0060d01"},
    {3, 969, "愚の骨頂", {"gunokottyou", "gunokocchou", "gunokoccyou"}, "0101x060d01"},
    {3, 1185, "術中に陥る", {"zyuttyuuniochiiru", "zyucchuuniochiiru", "zyuccyuuniochiiru"}, "b0060d01010c00101"},
};

// Text and pattern must stay the same for every setting; only the romaji follows the value passed
// at lookup.
TEST(GetModeWord, SpellChaRowsFollowTheSettingAtLookup) {
  for (const SpellChaRow& row : kSpellChaRows) {
    for (int value = 0; value < 3; ++value) {
      WordEntry results;
      GetModeWord(results, row.mode, row.index, value);
      EXPECT_EQ(results.WordText, QString::fromUtf8(row.text));
      EXPECT_EQ(results.WordRomaji, QLatin1String(row.romaji[value])) << row.index << " SpellCha " << value;
      EXPECT_EQ(results.WordPattern, QLatin1String(row.pattern));
    }
    // A hand-edited setting outside 0..2 gives the model spelling.
    WordEntry results;
    // 7 stands for any value above 2; the expected romaji is the one stored for SpellCha 1.
    GetModeWord(results, row.mode, row.index, 7);
    EXPECT_EQ(results.WordRomaji, QLatin1String(row.romaji[1]));
  }
}

// Index 876 of mode 0 must give the same romaji under all three SpellCha values.
TEST(GetModeWord, FixedRowsIgnoreSpellCha) {
  for (int value : {0, 1, 2}) {
    WordEntry results;
    GetModeWord(results, 0, 876, value);
    EXPECT_EQ(results.WordRomaji, QStringLiteral("ichou"));
  }
}

TEST(GetModeWord, IndexOrModeWithoutEntryKeepsThePreviousResults) {
  WordEntry results;
  GetModeWord(results, 0, 2155, 0);  // WordCount itself: past the list
  // A fresh WordEntry starts empty, so this shows the call wrote nothing.
  EXPECT_TRUE(results.WordText.isEmpty());
  EXPECT_TRUE(results.WordRomaji.isEmpty());

  GetModeWord(results, 0, 0, 0);
  ASSERT_EQ(results.WordText, QStringLiteral("あいさつ"));
  // Indexes one past each list, negatives, both int32 extremes and modes outside 0..3 must all
  // leave the あいさつ row from the previous call intact.
  for (auto [mode, index] : {std::pair{0, 2155}, {0, -1}, {1, 3181}, {2, 3331}, {3, 2075}, {4, 0}, {-1, 0},
                             {2, INT32_MAX}, {2, INT32_MIN}}) {
    GetModeWord(results, mode, index, 0);
    EXPECT_EQ(results.WordText, QStringLiteral("あいさつ")) << mode << " " << index;
    EXPECT_EQ(results.WordRomaji, QStringLiteral("aisatsu"));
    EXPECT_EQ(results.WordPattern, QStringLiteral("1101t01"));
  }
}

TEST(GetModeWord, BlockChoiceByFixedBounds) {
  struct Case {
    int mode;
    int32_t index;
    const char* block;
  };
  const Case cases[] = {
      {0, 0, "Jou1"},      {0, 864, "Jou1"},    {0, 865, "Jou2"},    {0, 1697, "Jou2"},   {0, 1698, "Jou3"},
      {0, 2154, "Jou3"},   {1, 1099, "Kata1"},  {1, 1100, "Kata2"},  {1, 2199, "Kata2"},  {1, 2200, "Kata3"},
      {2, 1099, "Kan1"},   {2, 1100, "Kan2"},   {2, 2199, "Kan2"},   {2, 2200, "Kan3"},   {2, 3330, "Kan3"},
      {3, 1000, "Koto1"},  {3, 1001, "Koto2"},  {3, 2074, "Koto2"},
  };
  for (const Case& c : cases) {
    // Cases sit on both sides of each bound; for example, 864 and 865 in mode 0 must fall in Jou1
    // and Jou2, and the returned block's first..last range must hold the index.
    const WordBlock* block = BlockOf(c.mode, c.index);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block->name, c.block) << c.mode << " " << c.index;
    EXPECT_LE(block->first, c.index);
    EXPECT_GE(block->last, c.index);
  }
  // A mode with no blocks gives nullptr rather than some other block.
  EXPECT_EQ(BlockOf(4, 0), nullptr);
}

TEST(WordBlocks, CoverEachModesListWithoutGaps) {
  for (int mode = 0; mode < kModeCount; ++mode) {
    int32_t next = 0;
    // Blocks of one mode must appear in ascending order in WordBlocks, the first starting at 0 and
    // each next one right after the previous last.
    for (const WordBlock& block : WordBlocks()) {
      if (block.mode != mode) continue;
      EXPECT_EQ(block.first, next) << block.name;
      next = block.last + 1;
    }
    // After the last block, next is that block's last + 1 and must equal the mode's WordCount; for
    // mode 0 that is 2154 + 1 = 2155.
    EXPECT_EQ(next, ModeTable()[size_t(mode)].WordCount);
    EXPECT_EQ(ListWordCount(mode), ModeTable()[size_t(mode)].WordCount);
  }
}

}  // namespace
}  // namespace kt

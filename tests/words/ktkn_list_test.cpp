#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <set>

#include "words/word_check.h"
#include "words/word_lookup.h"

namespace kt {
namespace {

constexpr int kKtkn = 1;
constexpr int32_t kFirstPlace = 2806;

std::string Joined(const QStringList& problems) { return problems.join(QLatin1Char('\n')).toStdString(); }

struct KtknRow {
  int32_t index;
  const char* text;
  const char* romaji;   // nullptr where only the text is fixed
  const char* pattern;  // nullptr where only the text (and romaji) is fixed
};

// Rows whose place in the katakana list is fixed: block and range bounds, the rows that show a rare
// code at work, and the first and last place names.
const KtknRow kGivenRows[] = {
    {0, "アーカイバー", nullptr, nullptr},
    {308, "ウォークスルー", "who-kusuru-", "WY11x101011"},
    {309, "ウォータークーラー", nullptr, nullptr},
    {310, "ウォーミングアップ", nullptr, nullptr},
    {490, "カートリッジ", "ka-torizzi", "x110101mj1"},
    {892, "サインアップ", "sainnappu", "011N19101"},
    {1080, "スタッフ", "sutahhu", "0101lf1"},
    {1099, "ストーカー", nullptr, nullptr},
    {1100, "ストッキング", nullptr, nullptr},
    {1103, "ストップウォッチ", "sutoppuwhocchi", "0101101WY1kc01"},
    {1272, "ダイバーズウォッチ", nullptr, nullptr},
    {1303, "ダッフルコート", nullptr, nullptr},
    {1449, "ドッジボール", nullptr, nullptr},
    {1713, "バッジ", "bazzi", "01mj1"},
    {1901, "ファイアウォール", "fwaiawho-ru", "o1111WY1101"},
    {2199, "ベンチマーク", nullptr, nullptr},
    {2200, "ベンチャー", nullptr, nullptr},
    {2798, "ワッフル", nullptr, nullptr},
    {2805, "ワンタッチ", nullptr, nullptr},
    {2806, "スリジャヤワルダナプラコッテ", nullptr, nullptr},
    {2807, "セントビンセントグレナディーン", nullptr, nullptr},
    {2808, "ソウル", nullptr, nullptr},
    {2809, "ピョンヤン", nullptr, nullptr},
    {2810, "ペキン", nullptr, nullptr},
    {2811, "アクラ", nullptr, nullptr},
    {2812, "ガーナ", nullptr, nullptr},
    {2813, "アシガバート", nullptr, nullptr},
    {2814, "トルクメニスタン", nullptr, nullptr},
    {2986, "タイ", "tai", nullptr},
    {3025, "ブリッジタウン", nullptr, nullptr},
    {3160, "チャド", nullptr, nullptr},
    {3161, "ンジャメナ", "nnzyamena", "n1e110101"},
    {3179, "クック", nullptr, nullptr},
    {3180, "アバルア", nullptr, nullptr},
};

TEST(KtknList, GivenRowsByteForByte) {
  for (const KtknRow& row : kGivenRows) {
    WordEntry results;
    GetModeWord(results, kKtkn, row.index, 0);
    EXPECT_EQ(results.WordText, QString::fromUtf8(row.text)) << row.index;
    if (row.romaji) {
      EXPECT_EQ(results.WordRomaji, QLatin1String(row.romaji)) << row.index;
    }
    if (row.pattern) {
      EXPECT_EQ(results.WordPattern, QLatin1String(row.pattern)) << row.index;
    }
  }
}

TEST(KtknList, SpellChaRowsGiveTheirThreeSpellings) {
  struct Case {
    int32_t index;
    const char* text;
    const char* romaji[3];
    const char* pattern;
  };
  const Case cases[] = {
      {577, "カルパッチョ", {"karupattyo", "karupaccho", "karupaccyo"}, "x101016091"},
      {1864, "ピッチャー", {"pittya-", "piccha-", "piccya-"}, "0160911"},
  };
  for (const Case& c : cases) {
    for (int spellCha = 0; spellCha < 3; ++spellCha) {
      WordEntry results;
      GetModeWord(results, kKtkn, c.index, spellCha);
      EXPECT_EQ(results.WordText, QString::fromUtf8(c.text));
      EXPECT_EQ(results.WordRomaji, QLatin1String(c.romaji[spellCha])) << c.index << " " << spellCha;
      EXPECT_EQ(results.WordPattern, QLatin1String(c.pattern));
    }
  }
  // No other entry of the list follows the setting.
  for (const WordListRow& row : CompiledWordList(kKtkn)) {
    if (row.Index == 577 || row.Index == 1864) continue;
    EXPECT_EQ(row.WordRomaji[0], row.WordRomaji[1]) << row.Index;
    EXPECT_EQ(row.WordRomaji[0], row.WordRomaji[2]) << row.Index;
  }
}

TEST(KtknList, CountAndBlocks) {
  EXPECT_EQ(ListWordCount(kKtkn), 3181);
  const std::vector<WordListRow> rows = CompiledWordList(kKtkn);
  ASSERT_EQ(rows.size(), 3181u);
  for (int32_t i = 0; i < 3181; ++i) EXPECT_EQ(rows[i].Index, i);
  struct Bound {
    int32_t index;
    const char* block;
  };
  const Bound bounds[] = {{0, "Kata1"},    {1099, "Kata1"}, {1100, "Kata2"},
                          {2199, "Kata2"}, {2200, "Kata3"}, {3180, "Kata3"}};
  for (const Bound& b : bounds) {
    const WordBlock* block = BlockOf(kKtkn, b.index);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block->name, b.block) << b.index;
  }
  EXPECT_EQ(FindWordRow(kKtkn, 3181), nullptr);
  EXPECT_EQ(FindWordRow(kKtkn, -1), nullptr);
}

TEST(KtknList, EveryEntryKeepsTheInvariants) {
  EXPECT_EQ(Joined(CheckWordList(kKtkn, CompiledWordList(kKtkn), ListCoverage::Complete)), "");
}

TEST(KtknList, LengthBoundsPerRange) {
  for (const WordListRow& row : CompiledWordList(kKtkn)) {
    const bool place = row.Index >= kFirstPlace;
    const qsizetype text = row.WordText.size();
    const qsizetype romaji = row.WordRomaji[0].size();
    EXPECT_GE(text, 2) << row.Index;
    EXPECT_LE(text, place ? 15 : 13) << row.Index;
    EXPECT_GE(romaji, place ? 3 : 4) << row.Index;
    EXPECT_LE(romaji, place ? 28 : 25) << row.Index;
  }
}

TEST(KtknList, NoDisplayTextOrReadingTwice) {
  QSet<QString> texts, readings;
  for (const WordListRow& row : CompiledWordList(kKtkn)) {
    EXPECT_FALSE(texts.contains(row.WordText)) << row.Index;
    EXPECT_FALSE(readings.contains(row.WordRomaji[0])) << row.Index;
    texts.insert(row.WordText);
    readings.insert(row.WordRomaji[0]);
  }
}

TEST(KtknList, KatakanaExceptFivePlaceNames) {
  const QSet<QString> withKanji = {QStringLiteral("中央アフリカ"), QStringLiteral("南アフリカ"),
                                   QStringLiteral("赤道ギニア"), QStringLiteral("東ティモール"),
                                   QStringLiteral("南スーダン")};
  QSet<QString> found;
  for (const WordListRow& row : CompiledWordList(kKtkn)) {
    bool katakana = true;
    for (QChar ch : row.WordText) katakana = katakana && ch.unicode() >= 0x30A1 && ch.unicode() <= 0x30FC;
    if (katakana) continue;
    EXPECT_TRUE(withKanji.contains(row.WordText)) << row.Index;
    EXPECT_GE(row.Index, kFirstPlace) << row.Index;
    found.insert(row.WordText);
  }
  EXPECT_EQ(found, withKanji);
}

// The rows that alone carry a rare code, and the codes a list without kanji readings never needs.
TEST(KtknList, TellingRowsOfRareCodes) {
  struct Case {
    char16_t code;
    std::set<int32_t> rows;
  };
  const Case cases[] = {
      {u'W', {308, 309, 310, 1103, 1272, 1901}},
      {u'Y', {308, 309, 310, 1103, 1272, 1901}},
      {u'l', {1080, 1303, 2798}},
      {u'm', {490, 1449, 1713, 3025}},
      {u'6', {577, 1864}},
      {u'd', {}},
      {u'b', {}},
      {u'Q', {}},
      {u'3', {}},
      {u'2', {}},
  };
  const std::vector<WordListRow> rows = CompiledWordList(kKtkn);
  for (const Case& c : cases) {
    std::set<int32_t> got;
    for (const WordListRow& row : rows)
      if (row.WordPattern.contains(QChar(c.code))) got.insert(row.Index);
    EXPECT_EQ(got, c.rows) << static_cast<char>(c.code);
  }
  std::set<int32_t> startsWithN;
  for (const WordListRow& row : rows)
    if (row.WordText.startsWith(QStringLiteral("ン"))) startsWithN.insert(row.Index);
  EXPECT_EQ(startsWithN, std::set<int32_t>{3161});
}

}  // namespace
}  // namespace kt

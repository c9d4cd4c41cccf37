// The katakana list (KTKN) as compiled in.
#include "words/word_list_support.h"

namespace kt::list_test {
namespace {

constexpr int kKtkn = 1;
constexpr int32_t kFirstPlace = 2806;

TEST(KtknList, CountAndBlocks) {
  ExpectBlocks(kKtkn, {{"Kata1", 0, 1099}, {"Kata2", 1100, 2199}, {"Kata3", 2200, 3180}}, 3181);
}

// Rows fixed at their index, other than the telling rows below: block and range bounds and a shortest
// entry.
TEST(KtknList, GivenRowsAtTheirIndexes) {
  ExpectGivenRows(kKtkn, {
                             {0, "アーカイバー"},
                             {1099, "ストーカー"},
                             {1100, "ストッキング"},
                             {2199, "ベンチマーク"},
                             {2200, "ベンチャー"},
                             {2805, "ワンタッチ"},
                             {2806, "スリジャヤワルダナプラコッテ"},
                             {2807, "セントビンセントグレナディーン"},
                             {2986, "タイ", "tai"},
                             {3180, "アバルア"},
                         });
}

TEST(KtknList, EveryEntryKeepsTheInvariants) { ExpectSoundList(kKtkn); }

TEST(KtknList, LengthBoundsPerRange) {
  ExpectLengthBounds(kKtkn, {{0, kFirstPlace - 1, 2, 13, 4, 25}, {kFirstPlace, 3180, 2, 15, 3, 28}});
}

TEST(KtknList, NoDisplayTextTwice) { ExpectNoTextTwice(kKtkn); }

// Loan words have no homophones either: no two entries are typed alike.
TEST(KtknList, NoReadingTwice) {
  std::map<QString, int32_t> seen;
  for (const WordListRow& row : Rows(kKtkn)) {
    auto [at, fresh] = seen.emplace(row.WordRomaji[1], row.Index);
    EXPECT_TRUE(fresh) << Utf8(row.WordRomaji[1]) << " at " << at->second << " and " << row.Index;
  }
}

TEST(KtknList, TellingRows) {
  ExpectTellingRows(kKtkn, {
                               {"WY", {308, "ウォークスルー", "who-kusuru-", "WY11x101011"}},
                               {"WY", {309, "ウォータークーラー"}},
                               {"WY", {310, "ウォーミングアップ"}},
                               {"WYk", {1103, "ストップウォッチ", "sutoppuwhocchi", "0101101WY1kc01"}},
                               {"WY", {1272, "ダイバーズウォッチ"}},
                               {"oWY", {1901, "ファイアウォール", "fwaiawho-ru", "o1111WY1101"}},
                               {"lf", {1080, "スタッフ", "sutahhu", "0101lf1"}},
                               {"l", {1303, "ダッフルコート"}},
                               {"l", {2798, "ワッフル"}},
                               {"mj", {490, "カートリッジ", "ka-torizzi", "x110101mj1"}},
                               {"m", {1449, "ドッジボール"}},
                               {"mj", {1713, "バッジ", "bazzi", "01mj1"}},
                               {"m", {3025, "ブリッジタウン"}},
                               {"N9", {892, "サインアップ", "sainnappu", "011N19101"}},
                               {"ne", {3161, "ンジャメナ", "nnzyamena", "n1e110101"}},
                               {"69", {577, "カルパッチョ", "karupattyo", "x101016091", "karupaccho", "karupaccyo"}},
                               {"69", {1864, "ピッチャー", "pittya-", "0160911", "piccha-", "piccya-"}},
                           });
  // The rows above alone carry W, Y, l, m and 6; without kanji readings the list needs no d or b, and Q,
  // 3 and 2 belong to other lists' rows.
  const std::set<int32_t> who = {308, 309, 310, 1103, 1272, 1901};
  ExpectCodeRows(kKtkn, {{u'W', who},
                         {u'Y', who},
                         {u'l', {1080, 1303, 2798}},
                         {u'm', {490, 1449, 1713, 3025}},
                         {u'6', {577, 1864}},
                         {u'd', {}},
                         {u'b', {}},
                         {u'Q', {}},
                         {u'3', {}},
                         {u'2', {}}});
  ExpectOnlyTheseBeginWithN(kKtkn, {3161});
}

TEST(KtknList, KindsAndOrderOfRanges) {
  const char* const withKanji[] = {"中央アフリカ", "南アフリカ", "赤道ギニア", "東ティモール", "南スーダン"};
  std::vector<NamedWord> named = {{0, kFirstPlace - 1, "ウィスキー"}, {0, kFirstPlace - 1, "コストパフォーマンス"}};
  for (const char* text : withKanji) named.push_back({kFirstPlace, 3180, text});
  ExpectNamedWords(kKtkn, named);

  // Katakana only, but for the five place names with kanji.
  std::set<std::string> others, expected(std::begin(withKanji), std::end(withKanji));
  for (const WordListRow& row : Rows(kKtkn))
    if (!AllOf(row.WordText, IsKatakana)) others.insert(Utf8(row.WordText));
  EXPECT_TRUE(others == expected) << "names with other scripts: " << others.size();
  for (const std::string& text : others) EXPECT_TRUE(expected.count(text)) << text << " is not katakana only";

  // The place names: five first, then pairs of a capital and its country, last the Cook Islands pair.
  const GivenRow places[] = {
      {2808, "ソウル"},       {2809, "ピョンヤン"}, {2810, "ペキン"},           {2811, "アクラ"},
      {2812, "ガーナ"},       {2813, "アシガバート"}, {2814, "トルクメニスタン"}, {3160, "チャド"},
      {3161, "ンジャメナ"},   {3179, "クック"},
  };
  ExpectGivenRows(kKtkn, std::vector<GivenRow>(std::begin(places), std::end(places)));

  // The longest display text of all, at the list's longest romaji.
  std::set<int32_t> longest;
  for (const WordListRow& row : Rows(kKtkn))
    if (Characters(row.WordText) == 15) longest.insert(row.Index);
  EXPECT_EQ(longest, std::set<int32_t>{2807});
  EXPECT_EQ(Lookup(kKtkn, 2807).WordRomaji.size(), 28);
}

}  // namespace
}  // namespace kt::list_test

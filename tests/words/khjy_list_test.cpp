// The everyday-word list (KHJY) as compiled in.
#include "words/word_list_support.h"

namespace kt::list_test {
namespace {

constexpr int kKhjy = 0;

TEST(KhjyList, CountAndBlocks) {
  ExpectBlocks(kKhjy, {{"Jou1", 0, 864}, {"Jou2", 865, 1697}, {"Jou3", 1698, 2154}}, 2155);
}

// Rows fixed at their index, other than the telling rows below: block and kind bounds, and a pair of
// homophones side by side.
TEST(KhjyList, GivenRowsAtTheirIndexes) {
  ExpectGivenRows(kKhjy, {
                             {864, "わめく"},
                             {1678, "両親", "ryoushinn"},
                             {1679, "良心", "ryoushinn"},
                             {1697, "昔話"},
                             {1698, "アイス"},
                             {2070, "ヒップ"},
                             {2071, "あっぷあっぷ"},
                             {2154, "ムンムン"},
                         });
}

TEST(KhjyList, EveryEntryKeepsTheInvariants) { ExpectSoundList(kKhjy); }

TEST(KhjyList, LengthBoundsPerRange) {
  // The mimetic words have no bounds of their own: the list's overall bounds hold for them.
  ExpectLengthBounds(kKhjy, {
                                {0, 864, 2, 8, 2, 15},
                                {865, 1697, 1, 4, 2, 14},
                                {1698, 2070, 2, 9, 3, 14},
                                {2071, 2154, 1, 9, 2, 15},
                            });
}

TEST(KhjyList, NoDisplayTextTwice) { ExpectNoTextTwice(kKhjy); }

// Rows that show codes at work: each holds its codes, byte for byte.
TEST(KhjyList, TellingRows) {
  ExpectTellingRows(kKhjy, {
      {"10t", {0, "あいさつ", "aisatsu", "1101t01"}},
      {"nt", {885, "印刷", "innsatsu", "0n100t01"}},
      {"u", {1714, "エアコン", "eakonn", "11x1u1"}},
      {"s", {912, "塩", "shio", "s001"}},
      {"c", {873, "位置", "ichi", "1c01"}},
      {"f", {31, "あふれる", "ahureru", "1f10101"}},
      {"j", {913, "王子", "ouzi", "01j1"}},
      {"zV", {931, "結果", "kekka", "00zV1"}},
      {"gh", {876, "胃腸", "ichou", "1gh01"}},
      {"gi", {1752, "ケチャップ", "kechappu", "01gi1101"}},
      {"a", {146, "おしゃべり", "oshaberi", "10a10101"}},
      {"b", {865, "愛情", "aizyou", "01b001"}},
      {"e", {1779, "ジャケット", "zyaketto", "e1101101"}},
      {"Nv", {10, "あんな", "annna", "1N1v1"}},
      {"N2", {1288, "女", "onnna", "0N201"}},
      {"3", {1134, "考える", "kangaeru", "x0301101"}},
      {"o", {1704, "アルファベット", "arufwabetto", "101o1101101"}},
      {"pq", {1944, "フィルム", "fwirumu", "pq10101"}},
      {"w", {1712, "ウィスキー", "whisuki-", "w1101011"}},
      {"k", {304, "こっち", "kocchi", "x1kc01"}},
      {"6d", {1452, "一丁目", "ittyoume", "060d0101", "icchoume", "iccyoume"}},
  });
  // Codes that occur in these rows only, or (W, Y, l, m, Q: other lists' rows) nowhere in this list.
  ExpectCodeRows(kKhjy, {{u'2', {1288}},
                         {u'3', {1134}},
                         {u'6', {1452}},
                         {u'W', {}},
                         {u'Y', {}},
                         {u'l', {}},
                         {u'm', {}},
                         {u'Q', {}}});
  // The one word that begins with ん is in the katakana list.
  ExpectOnlyTheseBeginWithN(kKhjy, {});
}

TEST(KhjyList, KindsAndOrderOfRanges) {
  ExpectNamedWords(kKhjy, {
                              {0, 864, "あいさつ"},
                              {0, 864, "あいにく"},
                              {0, 864, "うさんくさい"},
                              {0, 864, "ひとたまりもない"},
                              {0, 864, "メロメロ"},
                              {0, 864, "直径"},
                              {0, 864, "ルンルン"},
                              {0, 864, "おい", "oi"},
                              {865, 1697, "悪い"},
                              {865, 1697, "気圧"},
                              {865, 1697, "育てる"},
                              {865, 1697, "家", "ie"},
                              {865, 1697, "会う", "au"},
                              {1698, 2070, "アクセサリー"},
                              {1698, 2070, "インターネット"},
                              {1698, 2070, "ウーロン茶"},
                              {2071, 2154, "いそいそ"},
                              {2071, 2154, "おずおずと"},
                              {2071, 2154, "コツコツ"},
                              {2071, 2154, "ぴりぴりする"},
                              {2071, 2154, "講演"},
                          });

  // Hiragana words, with the three named words of other scripts among them.
  const QStringList otherScripts = {QStringLiteral("メロメロ"), QStringLiteral("直径"), QStringLiteral("ルンルン")};
  for (int32_t i = 0; i <= 864; ++i) {
    const QString text = Lookup(kKhjy, i).WordText;
    if (otherScripts.contains(text)) continue;
    EXPECT_TRUE(AllOf(text, [](char32_t c) { return IsHiragana(c) || c == 0x30FC; })) << i << " " << Utf8(text);
  }

  // Kanji words, one per kanji in the order of its on-reading: the first and the last ones.
  const char32_t head[] = U"愛悪圧安案暗以衣位";
  for (int n = 0; head[n]; ++n)
    EXPECT_TRUE(Lookup(kKhjy, 865 + n).WordText.toUcs4().contains(head[n])) << "row " << 865 + n;
  const char32_t tail[] = U"労朗録和話";
  for (int n = 0; tail[n]; ++n)
    EXPECT_TRUE(Lookup(kKhjy, 1693 + n).WordText.toUcs4().contains(tail[n])) << "row " << 1693 + n;
  EXPECT_TRUE(Same(Utf8(Lookup(kKhjy, 1696).WordText), "平和"));
  for (int32_t i = 865; i <= 1697; ++i) {
    const QString text = Lookup(kKhjy, i).WordText;
    EXPECT_TRUE(AnyOf(text, IsKanji) && !AnyOf(text, IsKatakana)) << i << " " << Utf8(text);
  }

  // Loan words in katakana, ending with the three that stand after ワイン.
  const char* const loanTail[] = {"ワイン", "スプーン", "ウェスト", "ヒップ"};
  for (int n = 0; n < 4; ++n) EXPECT_TRUE(Same(Utf8(Lookup(kKhjy, 2067 + n).WordText), loanTail[n]));
  for (int32_t i = 1698; i <= 2070; ++i) {
    const QString text = Lookup(kKhjy, i).WordText;
    if (text == QStringLiteral("ウーロン茶")) continue;
    EXPECT_TRUE(AllOf(text, IsKatakana)) << i << " " << Utf8(text);
  }

  // Mimetic words: a repeated sound in kana, perhaps with a kana ending; one kanji word among them.
  for (int32_t i = 2071; i <= 2154; ++i) {
    const QString text = Lookup(kKhjy, i).WordText;
    if (text == QStringLiteral("講演")) continue;
    EXPECT_FALSE(AnyOf(text, IsKanji)) << i << " " << Utf8(text);
    QString stem = text;
    for (const QString& ending : {QStringLiteral("する"), QStringLiteral("と")}) {
      if (stem.endsWith(ending) && (stem.size() - ending.size()) % 2 == 0) {
        stem.chop(ending.size());
        break;
      }
    }
    const auto half = stem.size() / 2;
    EXPECT_TRUE(stem.size() % 2 == 0 && stem.left(half) == stem.mid(half)) << i << " " << Utf8(text);
  }
}

}  // namespace
}  // namespace kt::list_test

// The idiom and proverb list (KTWZ) as compiled in.
#include "words/word_list_support.h"

namespace kt::list_test {
namespace {

constexpr int kKtwz = 3;

TEST(KtwzList, CountAndBlocks) { ExpectBlocks(kKtwz, {{"Koto1", 0, 1000}, {"Koto2", 1001, 2074}}, 2075); }

// Rows fixed at their index, other than the telling rows below: the ends of the list and of its blocks.
TEST(KtwzList, GivenRowsAtTheirIndexes) {
  ExpectGivenRows(kKtwz, {
                             {0, "開いた口が塞がらない"},
                             {1000, "けじめをつける"},
                             {1001, "桁が違う"},
                             {2074, "割に合わない"},
                         });
}

TEST(KtwzList, EveryEntryKeepsTheInvariants) { ExpectSoundList(kKtwz); }

TEST(KtwzList, LengthBoundsPerRange) { ExpectLengthBounds(kKtwz, {{0, 2074, 2, 13, 6, 32}}); }

TEST(KtwzList, NoDisplayTextTwice) { ExpectNoTextTwice(kKtwz); }

TEST(KtwzList, TellingRows) {
  ExpectTellingRows(kKtwz, {
                               {"6d", {969, "愚の骨頂", "gunokottyou", "0101x060d01", "gunokocchou", "gunokoccyou"}},
                               {"b6d", {1185, "術中に陥る", "zyuttyuuniochiiru", "b0060d01010c00101",
                                        "zyucchuuniochiiru", "zyuccyuuniochiiru"}},
                               {"f3s", {1739, "褌を締める", "hundoshiwoshimeru", "f0300s0101s010101"}},
                           });
  // Codes that occur in these rows only, or (W, Y, l, m, Q, 2: other lists' rows) nowhere in this list.
  ExpectCodeRows(kKtwz, {{u'3', {1739}},
                         {u'6', {969, 1185}},
                         {u'W', {}},
                         {u'Y', {}},
                         {u'l', {}},
                         {u'm', {}},
                         {u'Q', {}},
                         {u'2', {}}});
  ExpectOnlyTheseBeginWithN(kKtwz, {});
}

TEST(KtwzList, NamedEntriesAndLongestOnes) {
  ExpectNamedWords(kKtwz, {
                              {0, 2074, "瓜二つ"},
                              {0, 2074, "雲を掴む"},
                              {0, 2074, "笑う門には福来たる"},
                          });

  QStringList longestText, longestRomaji;
  for (const WordListRow& row : Rows(kKtwz)) {
    if (Characters(row.WordText) == 13) longestText << row.WordText;
    if (row.WordRomaji[1].size() == 32) longestRomaji << row.WordText;
  }
  EXPECT_TRUE(Same(Utf8(longestText.join(u' ')), "火の無いところに煙は立たぬ"));
  EXPECT_TRUE(Same(Utf8(longestRomaji.join(u' ')), "船頭多くして船山に上る 喉元過ぎれば熱さを忘れる"));
}

// Unlike the everyday words, no two idioms are typed alike.
TEST(KtwzList, NoReadingTwice) {
  std::map<QString, int32_t> seen;
  for (const WordListRow& row : Rows(kKtwz)) {
    auto [at, fresh] = seen.emplace(row.WordRomaji[1], row.Index);
    EXPECT_TRUE(fresh) << Utf8(row.WordRomaji[1]) << " at " << at->second << " and " << row.Index;
  }
}

}  // namespace
}  // namespace kt::list_test

/*
 * Tests the entry and list checkers. A sound entry or list must give an empty problem text, and
 * each broken one must give text that contains an expected fragment. Entry builds a word from
 * UTF-8 literals. Row builds a list row that carries one romaji under all three SpellCha settings.
 * Problems are joined one per line, so a substring search finds a message wherever it falls in the
 * output.
 */
#include <gtest/gtest.h>

#include "words/word_check.h"
#include "words/word_lookup.h"

namespace kt {
namespace {

// Brace order is display text, romaji, pattern; all three come from UTF-8 source literals.
WordEntry Entry(const char* text, const char* romaji, const char* pattern) {
  return {QString::fromUtf8(text), QString::fromUtf8(romaji), QString::fromUtf8(pattern)};
}

// An empty problem list joins to "", which is what the passing cases compare against.
std::string Joined(const QStringList& problems) { return problems.join(QLatin1Char('\n')).toStdString(); }

TEST(CheckWordEntry, SoundEntriesPass) {
  // Each pattern holds one code per romaji letter: "aitsu" has 5 letters and "11t01" has 5 codes,
  // the last always 1.
  const WordEntry good[] = {
      Entry("あいつ", "aitsu", "11t01"),           Entry("いか", "ika", "1x1"),
      Entry("だっこ", "dakko", "01zV1"),           Entry("しわ", "shiwa", "s0101"),
      Entry("けち", "kechi", "01c01"),             Entry("ゴルフ", "goruhu", "0101f1"),
      Entry("維持", "izi", "1j1"),                 Entry("しゃれ", "share", "0a101"),
      Entry("医者", "isha", "10d1"),               Entry("ジャズ", "zyazu", "e1101"),
      Entry("以上", "izyou", "1b001"),             Entry("かぼちゃ", "kabocha", "x101gi1"),
      Entry("延期", "ennki", "0n101"),             Entry("がん", "gann", "01u1"),
      Entry("ファイト", "fwaito", "o11101"),       Entry("我々", "wareware", "00010001"),
      Entry("シチュー", "shichu-", "s01gi11"),     Entry("オークション", "o-kushonn", "11x10a1u1"),
      Entry("エンジン", "ennzinn", "1n1j1u1"),     Entry("夫", "otto", "0001"),
      Entry("ワッフル", "wahhuru", "01lf101"),     Entry("バッジ", "bazzi", "01mj1"),
      Entry("女", "onnna", "0N201"),               Entry("簡易", "kanni", "x0N19"),
      Entry("稚内", "wakkanai", "00Qq1001"),       Entry("こっち", "kocchi", "x1kc01"),
      Entry("ウィスキー", "whisuki-", "w1101011"), Entry("ストップウォッチ", "sutoppuwhocchi", "0101101WY1kc01"),
      Entry("考える", "kangaeru", "x0301101"),     Entry("一丁目", "ittyoume", "060d0101"),
      Entry("ピッチャー", "piccya-", "0160911"),   Entry("龍ヶ崎", "ryuugasaki", "0001010001"),
      Entry("デュエット", "dhuetto", "0111101"),   Entry("ツァ", "tsa", "011"),
      Entry("フォーク", "fwo-ku", "o111x1"),       Entry("ドゥ", "dwu", "011"),
      Entry("きゃ", "kya", "011"),                 Entry("ジェット", "zyetto", "e11101"),
  };
  // The display text is streamed so that a failing entry names itself.
  for (const WordEntry& entry : good) EXPECT_EQ(Joined(CheckWordEntry(entry)), "") << entry.WordText.toStdString();
}

// Each case breaks one rule; only the fragment of its message is required, so other problems for
// the same entry may also appear.
TEST(CheckWordEntry, BrokenEntriesAreNamed) {
  struct Case {
    WordEntry entry;
    // Matched with find, not equality, so numbers and quoted letters inside the fragment must
    // match exactly.
    const char* expected;  // part of one message
  };
  // Worked case: "aishuu" has 6 letters but "010d0" has 5 codes, so the message states both
  // counts.
  const Case cases[] = {
      {Entry("哀愁", "aishuu", "010d0"), "5 codes for 6 letters"},
      {Entry("蚊", "ka", "x7"), "is not one of the 35 codes"},
      {Entry("哀愁", "aishuu", "110d01"), "closes 3 display characters but the text has 2"},
      {Entry("蚊", "ka", "xa"), "the last code must be 1"},
      {Entry("いか", "ika", "x11"), "must be the k of か, く or こ"},
      {Entry("結果", "kekka", "00z01"), "followed by k with V"},
      {Entry("いし", "ishi", "1s11"), "must be the s of shi, followed by h with 0"},
      {Entry("いし", "isi", "101"), "spell \"si\""},
      {Entry("いち", "iti", "101"), "spell \"ti\""},
      {Entry("つ", "tu", "01"), "spell \"tu\""},
      {Entry("ふ", "fu", "01"), "ふ is hu"},
      {Entry("じ", "ji", "j1"), "none of a-z without j, l, q, v, x"},
      {Entry("ケーキ", "ke-ki", "01001"), "long-vowel mark"},
      {Entry("テスト1", "tesuto", "010101"), "is not hiragana, katakana, a kanji or 々"},
      {Entry("", "ka", "x1"), "the display text has 0 characters"},
      {Entry("あ", "a", "1"), "the romaji has 1 letters"},
      {Entry("がんば", "gannba", "01u101"), "at the end of the word"},
      {Entry("あんな", "annna", "1N111"), "followed by n with 1 and a letter with v or 9"},
      {Entry("一丁目", "ittyoume", "0100d101"), "spell \"ty\""},
      {Entry("いた", "ita", "011"), "must be the first letter of a doubled consonant"},
      {Entry("はっく", "hakku", "011x1"), "doubles k only before i, e or y"},
      {Entry("ジャ", "zya", "e01"), "followed by y with 1"},
      {Entry("ウォ", "who", "W01"), "followed by h with Y and o with 1"},
      {Entry("一丁目", "ittyoume", "060y0101"), "is not one of the 35 codes"},
      // Each code only on the letters of its own sound.
      {Entry("あっむ", "ammu", "1101"), "doubles a consonant that っ never doubles"},
      {Entry("こっち", "kocchi", "x11c01"), "doubles a consonant that っ never doubles"},
      {Entry("きい", "kyi", "011"), "must be the y of a consonant + y + vowel"},
      {Entry("じゃ", "zya", "011"), "must be the y of a consonant + y + vowel (after z only with e)"},
      {Entry("てぁ", "tha", "011"), "must be the h of thi, dhi, dhu, whi or whe"},
      {Entry("ファ", "fwa", "011"), "must be the w of fwa, fwo or dwu"},
      {Entry("つぃ", "tsi", "011"), "must be the s of tsa or tse"},
      {Entry("し", "sha", "s01"), "must be the s of shi"},
      {Entry("つ", "tsa", "t01"), "must be the t of tsu"},
      {Entry("ち", "cha", "c01"), "must be the c of chi"},
      {Entry("ちい", "chi", "gi1"), "must be the c of cha, chu, cho or che"},
      {Entry("しい", "shi", "0a1"), "must be the h of sha, shu, sho or she"},
      {Entry("仕", "shi", "0d1"), "must be the h right after s with 0"},
      {Entry("じい", "zyi", "e11"), "must be the z of zy + vowel, followed by y with 1"},
      {Entry("字", "zyi", "b01"), "must be the z of zy + vowel, followed by y with 0"},
      {Entry("フィ", "fwi", "o11"), "must be the f of fwa or fwo"},
      {Entry("ファ", "fwa", "pq1"), "must be the f of fwi or fwe"},
      {Entry("ウォ", "who", "w11"), "must be the w of whi or whe"},
      {Entry("ピッチ", "pitty", "01609"), "the last code must be 1"},
      // A sound whose spelling a setting or the matcher changes carries its code, never 0.
      {Entry("か", "ka", "01"), "begins か, く or こ"},
      {Entry("本気", "bonki", "01001"), "spells ん with a single n"},
      {Entry("し", "shi", "001"), "begins し (shi)"},
      {Entry("つ", "tsu", "001"), "begins つ (tsu)"},
      {Entry("ち", "chi", "001"), "begins ち (chi)"},
      {Entry("茶", "cha", "001"), "begins ちゃ, ちゅ, ちょ or ちぇ"},
      {Entry("じ", "zi", "01"), "begins じ (zi)"},
      {Entry("蛇", "zya", "001"), "begins じゃ, じゅ, じょ or じぇ"},
      {Entry("ふ", "hu", "01"), "begins ふ (hu)"},
      {Entry("社", "sha", "001"), "is the h of sha, shu, sho or she"},
      {Entry("ファ", "fwa", "011"), "begins fwa, fwi, fwe or fwo"},
      {Entry("ウィ", "whi", "011"), "begins whi, whe or who"},
  };
  // Every case is checked on its own; a missing fragment prints the entry and the full problem
  // text.
  for (const Case& c : cases) {
    const std::string problems = Joined(CheckWordEntry(c.entry));
    EXPECT_NE(problems.find(c.expected), std::string::npos)
        << c.entry.WordText.toStdString() << " " << c.entry.WordRomaji.toStdString() << ": expected \"" << c.expected
        << "\" in:\n"
        << problems;
  }
}

// The one romaji fills all three SpellCha slots, standing for a row that has the same spelling
// under every setting.
WordListRow Row(int32_t index, const char* text, const char* romaji, const char* pattern) {
  const QString r = QString::fromUtf8(romaji);
  return {index, QString::fromUtf8(text), {r, r, r}, QString::fromUtf8(pattern)};
}

// Partial coverage checks only the rows given. Missing indexes are reported only under Complete,
// as the last case of ListFaults shows.
TEST(CheckWordList, CompiledListsHoldOnlySoundRows) {
  for (int mode = 0; mode < kWordModeCount; ++mode) {
    const std::vector<WordListRow> rows = CompiledWordList(mode);
    // An empty list would pass the checker with nothing to check, so emptiness is tested first.
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(Joined(CheckWordList(mode, rows, ListCoverage::Partial)), "") << "mode " << mode;
  }
}

TEST(CheckWordList, ListFaults) {
  // A SpellCha row has three distinct romaji, one for each of settings 0, 1 and 2, and exactly one
  // code 6 in its pattern.
  const WordListRow spellCha{1452, QStringLiteral("一丁目"),
                             {QStringLiteral("ittyoume"), QStringLiteral("icchoume"), QStringLiteral("iccyoume")},
                             QStringLiteral("060d0101")};
  const WordListRow aisatsu = Row(0, "あいさつ", "aisatsu", "1101t01");
  const WordListRow anna = Row(10, "あんな", "annna", "1N1v1");
  // These three rows together raise nothing; each case below changes one of them to break a single
  // list rule.
  EXPECT_EQ(Joined(CheckWordList(0, {aisatsu, anna, spellCha}, ListCoverage::Partial)), "");

  // Unlike the entry cases, each row set here is checked as a list, so order, repeats and index
  // range also count.
  struct Case {
    std::vector<WordListRow> rows;
    const char* expected;
  };
  // Mode 0 messages begin "KHJY <index>", and its indexes run 0..2154, so index 2155 is out of
  // range.
  const Case cases[] = {
      {{aisatsu, Row(10, "あいさつ", "aisatsu", "1101t01")}, "KHJY 10: the display text \"あいさつ\" is already that of 0"},
      {{anna, aisatsu}, "KHJY 0: rows must be in rising index order"},
      {{aisatsu, aisatsu}, "rising index order without repeats"},
      {{Row(2155, "あんな", "annna", "1N1v1")}, "KHJY 2155: the index lies outside 0..2154"},
      {{Row(1452, "一丁目", "icchoume", "060d0101")}, "the romaji for SpellCha 0 (\"icchoume\") needs \"tty\""},
      {{Row(1452, "一丁目", "ittyoume", "010d0101")}, "needs exactly one code 6"},
      {{WordListRow{12, QStringLiteral("一丁目"),
                    {QStringLiteral("ittyoume"), QStringLiteral("icchoume"), QStringLiteral("iccyoume")},
                    QStringLiteral("060d0101")}},
       "KHJY 12: only the ten SpellCha rows"},
      {{Row(12, "一丁目", "icchoume", "060d0101")}, "KHJY 12: the code 6 belongs to the ten SpellCha rows only"},
      {{Row(0, "あいさつ", "aisatsu", "1101t0")}, "KHJY 0: \"あいさつ\" \"aisatsu\" \"1101t0\": the pattern has 6 codes"},
  };
  // All cases use mode 0 with Partial coverage, so no case reports missing indexes.
  for (const Case& c : cases) {
    const std::string problems = Joined(CheckWordList(0, c.rows, ListCoverage::Partial));
    EXPECT_NE(problems.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\" in:\n" << problems;
  }

  // Complete coverage with rows at 0, 10 and 1452 leaves 2155 − 3 = 2152 indexes with no row,
  // reported as the runs 1..9, 11..1451 and 1453..2154.
  const std::string missing = Joined(CheckWordList(0, {aisatsu, anna, spellCha}, ListCoverage::Complete));
  EXPECT_NE(missing.find("KHJY: 2152 of the indexes 0..2154 have no row: 1..9, 11..1451, 1453..2154"),
            std::string::npos)
      << missing;
  // Even with no rows, a mode without a word list is named in the problems.
  EXPECT_NE(Joined(CheckWordList(7, {}, ListCoverage::Partial)).find("mode 7 has no word list"), std::string::npos);
}

// Each of a SpellCha row's three romaji is checked against the same pattern, one setting at a
// time.
TEST(CheckWordList, SpellChaRowsAreCheckedUnderEverySetting) {
  // The SpellCha 2 romaji breaks the pattern's letter count; only that variant is faulty.
  const WordListRow row{1452, QStringLiteral("一丁目"),
                        {QStringLiteral("ittyoume"), QStringLiteral("icchoume"), QStringLiteral("iccyoumee")},
                        QStringLiteral("060d0101")};
  // The row is valid except for its setting-2 romaji, so any other message would be unexpected.
  const std::string problems = Joined(CheckWordList(0, {row}, ListCoverage::Partial));
  // "iccyoumee" has 9 letters against the 8 codes of "060d0101".
  EXPECT_NE(problems.find("\"iccyoumee\" \"060d0101\": the pattern has 8 codes for 9 letters"), std::string::npos)
      << problems;
  // The setting-0 romaji fits, so no message quotes it; the trailing colon matches only a message
  // about that romaji and pattern.
  EXPECT_EQ(problems.find("\"ittyoume\" \"060d0101\":"), std::string::npos) << problems;
}

}  // namespace
}  // namespace kt

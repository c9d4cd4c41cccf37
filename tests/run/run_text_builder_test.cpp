/*
 * Tests the run text builder. AppendWordPositions lays one word's romaji letters and pattern codes
 * into the position arrays under the spelling settings and closes the word with a gap.
 * DrawWordIndex draws a word index with a rule about repeating the remembered draw.
 * IsLeftAlignedKana and IsPlaceNameIndex classify characters and indexes. BuildRunText draws words
 * from a WordSource, retrying until both the typed positions and the visible display cells fit, or
 * until kMaxBuildAttempts is reached. CheckBuiltText lays each built word out again on its own to
 * prove the whole text matches it position by position and cell by cell.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <cstring>
#include <functional>

#include "run/run_text_builder.h"
#include "words/word_lookup.h"

namespace kt {
namespace {

// WordEntry fields in text, romaji, pattern order, from UTF-8 literals.
WordEntry Entry(const char* text, const char* romaji, const char* pattern) {
  return {QString::fromUtf8(text), QString::fromUtf8(romaji), QString::fromUtf8(pattern)};
}

// All seven spelling fields set to value.
SpellingSettings AllSpellings(uint8_t value) { return {value, value, value, value, value, value, value}; }

// Letters at positions [from, to) as a std::string, for comparing with literals.
std::string Letters(const RunText& text, int from, int to) {
  return std::string(text.RunRomaji.begin() + from, text.RunRomaji.begin() + to);
}

std::string Codes(const RunText& text, int from, int to) {
  return std::string(text.RunPattern.begin() + from, text.RunPattern.begin() + to);
}

// The letters and codes a word must lay out under one spelling.
struct LayoutCase {
  WordEntry word;
  SpellingSettings spelling;
  const char* letters;
  const char* codes;
};

TEST(AppendWordPositions, SpellingsBySetting) {
  // Settings built from defaults with one field changed; cha1sha1 copies cha1sha0 before changing
  // SpellSha.
  SpellingSettings who2;
  who2.SpellWho = 2;
  SpellingSettings cha2;
  cha2.SpellCha = 2;
  SpellingSettings cha1sha0;
  cha1sha0.SpellCha = 1;
  SpellingSettings cha1sha1 = cha1sha0;
  cha1sha1.SpellSha = 1;
  // For example, あいさつ "aisatsu" under all zeros lays "aisatu": the t code covers the shortened
  // tsu, so seven letters become six positions.
  const LayoutCase cases[] = {
      {Entry("あいさつ", "aisatsu", "1101t01"), AllSpellings(0), "aisatu", "1101t1"},
      {Entry("愛情", "aizyou", "01b001"), AllSpellings(0), "aijou", "01b01"},
      {Entry("シチュー", "shichu-", "s01gi11"), AllSpellings(0), "sityu-", "s1g911"},
      {Entry("オークション", "o-kushonn", "11x10a1u1"), AllSpellings(0), "o-kusyon", "11x10911"},
      {Entry("エンジン", "ennzinn", "1n1j1u1"), AllSpellings(0), "enzin", "11j11"},
      {Entry("ジャケット", "zyaketto", "e1101101"), AllSpellings(0), "jaketto", "e101101"},
      {Entry("フィルム", "fwirumu", "pq10101"), AllSpellings(0), "firumu", "p10101"},
      {Entry("こっち", "kocchi", "x1kc01"), AllSpellings(0), "kotti", "x1kc1"},
      {Entry("がん", "gann", "01u1"), AllSpellings(0), "gan", "011"},
      {Entry("ンジャメナ", "nnzyamena", "n1e110101"), AllSpellings(0), "njamena", "1e10101"},
      {Entry("ワッフル", "wahhuru", "01lf101"), AllSpellings(0), "wahhuru", "018f101"},
      {Entry("バッジ", "bazzi", "01mj1"), AllSpellings(0), "bazzi", "017j1"},
      {Entry("ウィスキー", "whisuki-", "w1101011"), AllSpellings(0), "wisuki-", "w101011"},
      {Entry("ファイト", "fwaito", "o11101"), AllSpellings(0), "faito", "o1101"},
      {Entry("オークション", "o-kushonn", "11x10a1u1"), AllSpellings(1), "o-cushon", "11x10911"},
      {Entry("エンジン", "ennzinn", "1n1j1u1"), AllSpellings(1), "enjin", "11j11"},
      {Entry("結果", "kekka", "00zV1"), AllSpellings(1), "kecca", "00zV1"},
      {Entry("ワッフル", "wahhuru", "01lf101"), AllSpellings(1), "waffuru", "018f101"},
      {Entry("バッジ", "bazzi", "01mj1"), AllSpellings(1), "bajji", "017j1"},
      {Entry("あんな", "annna", "1N1v1"), AllSpellings(1), "axnna", "1N1v1"},
      {Entry("ウォークスルー", "who-kusuru-", "WY11x101011"), AllSpellings(1), "ulo-cusuru-", "WY11x101011"},
      {Entry("稚内", "wakkanai", "00Qq1001"), AllSpellings(1), "waccanai", "00Qq1001"},
      {Entry("ケチャップ", "kechappu", "01gi1101"), AllSpellings(1), "kechappu", "01g91101"},
      {Entry("ウォークスルー", "who-kusuru-", "WY11x101011"), who2, "uxo-kusuru-", "WY11x101011"},
      {Entry("ウォークスルー", "who-kusuru-", "WY11x101011"), AllSpellings(0), "who-kusuru-", "WY11x101011"},
      {Entry("シチュー", "shichu-", "s01gi11"), cha2, "sicyu-", "s1g911"},
      {Entry("胃腸", "ichou", "1gh01"), AllSpellings(0), "ityou", "1gh01"},
      {Entry("胃腸", "ichou", "1gh01"), cha2, "icyou", "1gh01"},
      {Entry("一丁目", "icchoume", "060d0101"), cha1sha0, "iccyoume", "060d0101"},
      {Entry("一丁目", "icchoume", "060d0101"), cha1sha1, "icchoume", "060d0101"},
      {Entry("しゃれ", "share", "0a101"), AllSpellings(1), "share", "09101"},
  };
  for (const LayoutCase& c : cases) {
    RunText text;
    const int length = int(std::strlen(c.letters));
    // Starts at 17 with word ordinal 5 so the layout is checked away from position 0.
    const int first = 17;
    const int next = AppendWordPositions(text, c.word, 5, first, c.spelling);
    const std::string name = c.word.WordRomaji.toStdString();
    // The returned position is the one after the closing gap: first + letters + 1.
    ASSERT_EQ(next, first + length + 1) << name;
    EXPECT_EQ(Letters(text, first, first + length), c.letters) << name;
    EXPECT_EQ(Codes(text, first, first + length), c.codes) << name;
    for (int p = first; p < first + length; ++p) EXPECT_EQ(text.PosWord[size_t(p)], 5) << name;
    // The closing gap holds '_', kGapCode and GapWord.
    EXPECT_EQ(text.RunRomaji[size_t(next - 1)], '_') << name;
    EXPECT_EQ(text.RunPattern[size_t(next - 1)], kGapCode) << name;
    EXPECT_EQ(text.PosWord[size_t(next - 1)], RunText::GapWord) << name;
  }
}

TEST(AppendWordPositions, RefusesWordsItCannotLayOut) {
  RunText text;
  // An empty entry, and a pattern shorter than its romaji, are refused with -1.
  EXPECT_EQ(AppendWordPositions(text, Entry("", "", ""), 0, 0, {}), -1);
  EXPECT_EQ(AppendWordPositions(text, Entry("蚊", "ka", "x"), 0, 0, {}), -1);
  // The last letter fits at 499 and the gap at 500; one position later nothing fits.
  EXPECT_EQ(AppendWordPositions(text, Entry("蚊", "ka", "x1"), 0, RunText::ArraySize - 3, {}), RunText::ArraySize);
  // From ArraySize - 2 the gap would land at ArraySize, outside the arrays.
  EXPECT_EQ(AppendWordPositions(text, Entry("蚊", "ka", "x1"), 0, RunText::ArraySize - 2, {}), -1);
}

TEST(DrawWordIndex, RepeatRuleAndRange) {
  // Replays the raw draws of an identical generator against the rule.
  Random random(12345), replay(12345);
  // DrawWordIndex updates remembered through its reference; expectedRemembered follows the same
  // rule on the replayed draws.
  int32_t remembered = kNoRememberedDraw, expectedRemembered = kNoRememberedDraw;
  int secondDraws = 0, repeatsAfterSecondDraw = 0;
  for (int i = 0; i < 2000; ++i) {
    const int32_t drawn = DrawWordIndex(random, 3, remembered);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 3);
    int32_t first = DrawIndex(replay, 3);
    // A first draw equal to the remembered one is drawn again and the second draw is taken as it
    // comes, even if it repeats; remembered then stays unchanged.
    if (first == expectedRemembered) {
      ++secondDraws;
      const int32_t second = DrawIndex(replay, 3);
      if (second == expectedRemembered) ++repeatsAfterSecondDraw;
      ASSERT_EQ(drawn, second);
    } else {
      expectedRemembered = first;
      ASSERT_EQ(drawn, first);
    }
    // remembered moves only on a first draw that differs from it.
    ASSERT_EQ(remembered, expectedRemembered);
  }
  EXPECT_GT(secondDraws, 0);
  EXPECT_GT(repeatsAfterSecondDraw, 0);  // the same word can follow itself

  int32_t single = kNoRememberedDraw;
  // With one word the second draw is kept as is, so every call returns 0.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(DrawWordIndex(random, 1, single), 0);
}

TEST(IsLeftAlignedKana, TheNineKanaOnly) {
  for (QChar c : QStringView(u"みのぬかふへがぶべ")) EXPECT_TRUE(IsLeftAlignedKana(c)) << int(c.unicode());
  // Katakana look-alikes and the voiced/half-voiced neighbours stay centred.
  for (QChar c : QStringView(u"あむぷぺばヘカミノ一_")) EXPECT_FALSE(IsLeftAlignedKana(c)) << int(c.unicode());
}

// Mode 1 place names start at 2806 and reach at least 3180, mode 2's start at 2521; modes 0 and 3
// have none at 3000.
TEST(IsPlaceNameIndex, Bounds) {
  EXPECT_FALSE(IsPlaceNameIndex(1, 2805));
  EXPECT_TRUE(IsPlaceNameIndex(1, 2806));
  EXPECT_TRUE(IsPlaceNameIndex(1, 3180));
  EXPECT_FALSE(IsPlaceNameIndex(2, 2520));
  EXPECT_TRUE(IsPlaceNameIndex(2, 2521));
  EXPECT_FALSE(IsPlaceNameIndex(0, 3000));
  EXPECT_FALSE(IsPlaceNameIndex(3, 3000));
}

// A source whose every index gives the same word.
WordSource SingleWordSource(WordEntry word, int mode = 0, int32_t wordCount = 100) {
  WordSource source;
  source.ModeIndex = mode;
  source.WordCount = wordCount;
  source.Lookup = [word](int32_t, WordEntry& results) { results = word; };
  return source;
}

// piece repeated times, as a QString.
QString Repeat(const char* piece, int times) { return QString::fromUtf8(piece).repeated(times); }

TEST(BuildRunText, DisplayEndingInCell263FitsAndIsKept) {
  // 10 characters and 16 letters: 24 words reach position 408 and cell 263.
  WordEntry word{Repeat("あ", 10), QString(16, QLatin1Char('a')), QString(16, QLatin1Char('1'))};
  Random random(1);
  RunTextBuild build = BuildRunText(SingleWordSource(word), {}, random);
  // The text is kept on the first attempt with an empty message.
  ASSERT_TRUE(build.Ok);
  EXPECT_EQ(build.Attempts, 1);
  EXPECT_EQ(build.Text.KanaText[263], QLatin1Char('_'));
  EXPECT_TRUE(build.Text.KanaText[264].isNull());
  // 23 × 17 = 391, so the 24th word holds position 399 and its gap is 407: a word may run past the
  // typed length.
  EXPECT_EQ(build.Text.RunRomaji[399], 'a');
  EXPECT_EQ(build.Text.RunRomaji[407], '_');
  EXPECT_EQ(build.Text.PosWord[407], RunText::GapWord);
  EXPECT_EQ(build.Text.RunWordText[23], word.WordText);
  EXPECT_TRUE(build.Message.isEmpty());
}

struct FailingCase {
  const char* name;
  WordEntry word;
};

TEST(BuildRunText, GivesUpWithAMessageAfter1001Attempts) {
  const FailingCase cases[] = {
      // 52 characters and 80 letters: the fifth word's "_" lands in cell 264.
      {"display one cell too wide", {Repeat("あ", 52), QString(80, QLatin1Char('a')), QString(80, QLatin1Char('1'))}},
      // 4 letters and a gap per word: the 80th gap is position 399.
      {"gap at position 399", {QStringLiteral("家"), QStringLiteral("aiue"), QStringLiteral("0001")}},
      {"word without letters", {QStringLiteral("家"), QString(), QString()}},
      {"pattern shorter than romaji", {QStringLiteral("家"), QStringLiteral("ie"), QStringLiteral("1")}},
      {"romaji longer than the position arrays", {QStringLiteral("家"), QString(600, QLatin1Char('a')), QString(600, QLatin1Char('1'))}},
      {"text longer than the display cells", {Repeat("あ", 600), QStringLiteral("aa"), QStringLiteral("11")}},
  };
  // Every attempt fails the same way, so all kMaxBuildAttempts are used and the text comes back
  // emptied with the message.
  for (const FailingCase& c : cases) {
    Random random(7);
    RunTextBuild build = BuildRunText(SingleWordSource(c.word), {}, random);
    EXPECT_FALSE(build.Ok) << c.name;
    EXPECT_EQ(build.Attempts, kMaxBuildAttempts) << c.name;
    EXPECT_EQ(build.Message, QStringLiteral("練習文を作成できませんでした。")) << c.name;
    EXPECT_EQ(build.Text.RunRomaji[0], '\0') << c.name;
    EXPECT_TRUE(build.Text.KanaText[0].isNull()) << c.name;
  }

  Random random(7);
  // A default WordSource is refused before any attempt, still with a message.
  RunTextBuild none = BuildRunText(WordSource{}, {}, random);
  EXPECT_FALSE(none.Ok);
  EXPECT_EQ(none.Attempts, 0);
  EXPECT_FALSE(none.Message.isEmpty());

  // A lookup that never finds an entry leaves the results empty.
  WordSource empty;
  empty.WordCount = 10;
  empty.Lookup = [](int32_t, WordEntry&) {};
  RunTextBuild nothing = BuildRunText(empty, {}, random);
  EXPECT_FALSE(nothing.Ok);
  EXPECT_EQ(nothing.Attempts, kMaxBuildAttempts);
}

TEST(BuildRunText, RejectedAttemptsLeaveNothingBehind) {
  // Alternates a long word (whose runs overflow the display) with short ones until one attempt
  // fits: gaps must hold empty codes and the cells beyond the kept text must be empty.
  const WordEntry longWord{Repeat("ア", 12), QString(12, QLatin1Char('a')), QString(12, QLatin1Char('1'))};
  const WordEntry shortWord{QStringLiteral("蚊"), QStringLiteral("kami"), QStringLiteral("x001")};
  WordSource source;
  source.WordCount = 50;
  // Indexes 0..12 give the long word and 13..49 the short one.
  source.Lookup = [&](int32_t index, WordEntry& results) { results = index < 13 ? longWord : shortWord; };
  int attempts = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    RunTextBuild build = BuildRunText(source, {}, random);
    ASSERT_TRUE(build.Ok) << seed;
    attempts += build.Attempts;
    int cells = 0;
    while (cells < RunText::CellCount && !build.Text.KanaText[size_t(cells)].isNull()) ++cells;
    EXPECT_LE(cells, RunText::VisibleCells) << seed;
    for (int c = cells; c < RunText::CellCount; ++c) {
      ASSERT_TRUE(build.Text.KanaText[size_t(c)].isNull()) << seed << " cell " << c;
      ASSERT_FALSE(build.Text.KanaPlaceName[size_t(c)]) << seed << " cell " << c;
    }
    int end = 0;
    while (end < RunText::ArraySize && build.Text.RunRomaji[size_t(end)] != '\0') ++end;
    for (int p = 0; p < end; ++p)
      if (build.Text.RunRomaji[size_t(p)] == '_') {
        ASSERT_EQ(build.Text.RunPattern[size_t(p)], kGapCode);
      }
    for (int p = end; p < RunText::ArraySize; ++p) ASSERT_EQ(build.Text.RunPattern[size_t(p)], kGapCode) << p;
  }
  EXPECT_GT(attempts, 40);  // most builds threw attempts away first
}

TEST(BuildRunText, PlaceNameCellsAndLeftAlignedKana) {
  WordSource source;
  source.ModeIndex = 2;
  source.WordCount = 3331;
  source.Lookup = [](int32_t index, WordEntry& results) {
    // Even indexes give みかん and odd ones 家.
    results = index % 2 == 0 ? WordEntry{QStringLiteral("みかん"), QStringLiteral("mikann"), QStringLiteral("0101u1")}
                             : WordEntry{QStringLiteral("家"), QStringLiteral("ieieie"), QStringLiteral("000001")};
  };
  Random random(99);
  RunTextBuild build = BuildRunText(source, {}, random);
  ASSERT_TRUE(build.Ok);
  int cell = 0, placeNames = 0;
  for (int ordinal = 0; cell < RunText::CellCount && !build.Text.KanaText[size_t(cell)].isNull(); ++ordinal) {
    // In mode 2 indexes above 2520 are place names, matching IsPlaceNameIndex.
    const bool placeName = build.Text.RunWordIndex[size_t(ordinal)] > 2520;
    for (QChar c : build.Text.RunWordText[size_t(ordinal)]) {
      ASSERT_EQ(build.Text.KanaText[size_t(cell)], c);
      EXPECT_EQ(build.Text.KanaPlaceName[size_t(cell)], placeName) << "cell " << cell;
      // み and か are in the left-aligned set; ん and 家 are not.
      EXPECT_EQ(build.Text.KanaLeftAligned[size_t(cell)], c == QChar(u'み') || c == QChar(u'か')) << "cell " << cell;
      placeNames += placeName;
      ++cell;
    }
    // Each word's cells end in a '_' that is neither a place name nor left aligned.
    EXPECT_EQ(build.Text.KanaText[size_t(cell)], QLatin1Char('_'));
    EXPECT_FALSE(build.Text.KanaPlaceName[size_t(cell)]);
    EXPECT_FALSE(build.Text.KanaLeftAligned[size_t(cell)]);
    ++cell;
  }
  EXPECT_GT(placeNames, 0);
}

TEST(BuildRunText, OneGeneratorGivesVariedWordsAndRepeatableBuilds) {
  // Five letters and a gap, one cell and a "_": 67 words fill the run.
  const WordSource source =
      SingleWordSource({QStringLiteral("家"), QStringLiteral("aiueo"), QStringLiteral("00001")}, 2, 3331);
  // Two generators with the same seed must draw the same word indexes.
  Random first(2024), second(2024);
  RunTextBuild a = BuildRunText(source, {}, first);
  RunTextBuild b = BuildRunText(source, {}, second);
  ASSERT_TRUE(a.Ok);
  ASSERT_TRUE(b.Ok);
  EXPECT_EQ(a.Text.RunWordIndex, b.Text.RunWordIndex);
  QSet<int> distinct(a.Text.RunWordIndex.begin(), a.Text.RunWordIndex.begin() + 67);
  EXPECT_GT(distinct.size(), 60);  // out of 3331 indexes, nearly all different
}

// Lays every word of a built text out again from its entry and walks the display beside it.
// entryOf gives the entry the builder must have used for a word ordinal.
void CheckBuiltText(int mode, const SpellingSettings& spelling, const RunText& text,
                    const std::function<WordEntry(int ordinal)>& entryOf, const std::string& name) {
  int position = 0, cell = 0, ordinal = 0;
  // Re-lays each entry alone at the same position and ordinal until the positions reach RunLength.
  while (position < RunText::RunLength) {
    ASSERT_LT(ordinal, RunText::MaxWords) << name;
    const int32_t index = text.RunWordIndex[size_t(ordinal)];
    const WordEntry entry = entryOf(ordinal);
    ASSERT_EQ(text.RunWordText[size_t(ordinal)], entry.WordText) << name;
    RunText alone;
    const int next = AppendWordPositions(alone, entry, ordinal, position, spelling);
    ASSERT_GT(next, position) << name;
    // Compares up to next but not past ArraySize, since the last word may lie beyond the typed
    // length.
    for (int p = position; p < std::min(next, int(RunText::ArraySize)); ++p) {
      ASSERT_EQ(text.RunRomaji[size_t(p)], alone.RunRomaji[size_t(p)]) << name << " position " << p;
      ASSERT_EQ(text.RunPattern[size_t(p)], alone.RunPattern[size_t(p)]) << name << " position " << p;
      ASSERT_EQ(text.PosWord[size_t(p)], alone.PosWord[size_t(p)]) << name << " position " << p;
    }
    for (QChar c : entry.WordText) {
      ASSERT_EQ(text.KanaText[size_t(cell)], c) << name << " cell " << cell;
      ASSERT_EQ(text.KanaPlaceName[size_t(cell)], IsPlaceNameIndex(mode, index)) << name << " cell " << cell;
      ++cell;
    }
    ASSERT_EQ(text.KanaText[size_t(cell)], QLatin1Char('_')) << name;
    ASSERT_FALSE(text.KanaPlaceName[size_t(cell)]) << name;
    ++cell;
    position = next;
    ++ordinal;
  }
  // The last '_' must fall within the visible cells, the cell after them must be null, and the
  // final typed position must not be a gap.
  ASSERT_LE(cell - 1, RunText::VisibleCells - 1) << name << ": the last \"_\" lies past cell 263";
  ASSERT_TRUE(text.KanaText[RunText::VisibleCells].isNull()) << name;
  ASSERT_NE(text.RunRomaji[RunText::RunLength - 1], '_') << name;

  // The display cursor follows the typing: each ending code or gap completes the next cell.
  int completed = 0;
  for (int p = 0; p < RunText::RunLength; ++p) {
    if (text.RunRomaji[size_t(p)] == '_') {
      ASSERT_EQ(text.KanaText[size_t(completed)], QLatin1Char('_')) << name << " position " << p;
      ++completed;
    } else if (EndsDisplayCharacter(text.RunPattern[size_t(p)])) {
      ASSERT_NE(text.KanaText[size_t(completed)], QLatin1Char('_')) << name << " position " << p;
      ++completed;
    }
  }
  // Cells completed by typing the run cannot exceed the cells laid out, since the last word may
  // end past it.
  ASSERT_LE(completed, cell) << name;
}

// Four spelling mixes used by both property tests: all zeros, all ones, and two mixed settings.
const SpellingSettings kSettingMixes[] = {
    AllSpellings(0), AllSpellings(1), {1, 0, 1, 2, 0, 1, 2}, {0, 1, 0, 1, 1, 0, 1},
};

// The compiled lists as they stand: a drawn index without an entry repeats the word looked up
// before it, so each word is found again by its text (unique within a list).
TEST(BuildRunText, PropertiesOverSeededBuildsFromTheLists) {
  Random random(20240601);
  for (int mode = 0; mode < kWordModeCount; ++mode) {
    int kept = 0;
    for (const SpellingSettings& spelling : kSettingMixes) {
      // ModeWordSource and RowRomaji both take SpellCha, so the entries rebuilt below match what
      // the source supplied.
      const WordSource source = ModeWordSource(mode, spelling.SpellCha);
      for (int build = 0; build < 40; ++build) {
        RunTextBuild result = BuildRunText(source, spelling, random);
        if (!result.Ok) continue;  // a sparse list can repeat one unfitting word for every attempt
        ++kept;
        const RunText& text = result.Text;
        auto entryOf = [&](int ordinal) {
          const int32_t index = text.RunWordIndex[size_t(ordinal)];
          // An index without its own row falls back to the first row with the same text, the word
          // the source repeated for it.
          const WordRow* own = FindWordRow(mode, index);
          const WordRow* row = own;
          for (int32_t i = 0; row == nullptr && i < ListWordCount(mode); ++i) {
            const WordRow* candidate = FindWordRow(mode, i);
            if (candidate != nullptr && candidate->Text() == text.RunWordText[size_t(ordinal)]) row = candidate;
          }
          // No row found gives an empty entry, which the re-layout in CheckBuiltText refuses.
          if (row == nullptr) return WordEntry{};
          return WordEntry{row->Text().toString(), RowRomaji(*row, spelling.SpellCha).toString(),
                           row->Pattern().toString()};
        };
        CheckBuiltText(mode, spelling, text, entryOf, "mode " + std::to_string(mode) + " build " + std::to_string(build));
        // A fatal failure inside CheckBuiltText only returns from it, so the test stops here.
        if (testing::Test::HasFatalFailure()) return;
      }
    }
    EXPECT_GT(kept, 0) << "mode " << mode;
  }
}

// A list where every index has an entry: every row of all four compiled lists in turn.
TEST(BuildRunText, PropertiesOverSeededBuildsFromAFullList) {
  // Every existing row of every mode's list, in one vector.
  std::vector<const WordRow*> rows;
  for (int mode = 0; mode < kWordModeCount; ++mode)
    for (int32_t i = 0; i < ListWordCount(mode); ++i)
      if (const WordRow* row = FindWordRow(mode, i)) rows.push_back(row);
  ASSERT_GT(rows.size(), 50u);
  Random random(77);
  for (const SpellingSettings& spelling : kSettingMixes) {
    auto entryAt = [&rows, spelling](int32_t index) {
      // Index modulo the row count, so every index up to 3331 has an entry and every build must
      // succeed.
      const WordRow& row = *rows[size_t(index) % rows.size()];
      return WordEntry{row.Text().toString(), RowRomaji(row, spelling.SpellCha).toString(), row.Pattern().toString()};
    };
    WordSource source;
    source.ModeIndex = 2;
    source.WordCount = 3331;
    source.Lookup = [&](int32_t index, WordEntry& results) { results = entryAt(index); };
    for (int build = 0; build < 100; ++build) {
      RunTextBuild result = BuildRunText(source, spelling, random);
      ASSERT_TRUE(result.Ok) << build;
      const RunText& text = result.Text;
      CheckBuiltText(2, spelling, text, [&](int ordinal) { return entryAt(text.RunWordIndex[size_t(ordinal)]); },
                     "build " + std::to_string(build));
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace kt

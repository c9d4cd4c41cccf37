#include "records/kana_stats.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/run_text.h"
#include "platform/file_store.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Positions as a test writes them: letters with "_" at gaps, codes ("." for none), the positions
// typed with the zy spelling, one interval and loss per position.
struct Keys {
  std::string letters;
  std::string codes;
  std::array<bool, 512> zy{};
  std::vector<float> interval;
  std::vector<float> loss;

  Keys(std::string l, std::string c) : letters(std::move(l)), codes(std::move(c)) {
    std::replace(codes.begin(), codes.end(), '.', '\0');
    interval.assign(letters.size(), 100);
    loss.assign(letters.size(), -5000);  // a miss of an earlier run: no miss in this one
  }
  std::vector<KanaUnit> cut() const {
    return CutKanaUnits(letters, codes, std::span(zy).first(letters.size()), interval, loss);
  }
};

std::vector<std::string> Texts(const std::vector<KanaUnit>& units) {
  std::vector<std::string> texts;
  for (const KanaUnit& u : units) texts.push_back(u.Closed ? u.Text : u.Text + "...");
  return texts;
}

TEST(CutKanaUnits, WordsCutAtVowelsAndAtTheNOfN) {
  struct Case {
    const char* letters;
    const char* codes;
    std::vector<std::string> units;  // "..." marks the open unit the run ended in
  };
  const Case cases[] = {
      {"kanji", "00100", {"ka", "n", "ji"}},
      {"annna", "1N1v1", {"a", "nn", "na"}},           // ん before a vowel: two positions
      {"onnna", "0N201", {"o", "nn", "na"}},           // code 2 closes too
      {"axnna", "1N1v1", {"a", "xn", "na"}},           // the XN spelling
      {"gakkou", "000101", {"ga", "kko", "u"}},        // っ joins the next kana
      {"ra-men", "01H011", {"ra", "me", "n"}},         // the long-vowel mark belongs to nothing
      {"kyouto_sha", "0011011.01", {"kyo", "u", "to", "sha"}},
      {"fairu_ltu", "01101.000", {"fa", "i", "ru", "ltu"}},
      {"kasa_tori_", "0101.0101.", {"ka", "sa", "to", "ri"}},
      {"min", "010", {"mi", "n..."}},                  // the run ended on the n of な
      {"kyo_kk", "001.00", {"kyo", "kk..."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(Keys(c.letters, c.codes).cut()), c.units) << c.letters;
  }
}

TEST(CutKanaUnits, AveragesPerKeystrokeInSecondsWithPositiveLossesOnly) {
  Keys keys("sha_ka", "001.01");
  keys.interval = {300, 200, 100, 999, 250, 150};
  keys.loss = {120, -40, 30, 0, 0, -7};
  keys.zy[5] = true;
  const auto units = keys.cut();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].Letters, 3);
  EXPECT_FLOAT_EQ(units[0].averageTime(), 0.2f);
  EXPECT_FLOAT_EQ(units[0].averageLoss(), 0.05f);
  EXPECT_FALSE(units[0].ZyFlag);
  EXPECT_FLOAT_EQ(units[1].averageTime(), 0.2f);
  EXPECT_FLOAT_EQ(units[1].averageLoss(), 0);
  EXPECT_TRUE(units[1].ZyFlag);
}

TEST(KanaPlaceOf, CellColumnAndRowByModeAndSpelling) {
  struct Case {
    int mode;
    const char* text;
    bool zy;
    KanaPlace place;
  };
  const KanaPlace other{100, 5, 15};
  const Case cases[] = {
      {0, "a", false, {0, 0, 0}},      {0, "o", false, {4, 4, 0}},     {0, "ka", false, {5, 0, 1}},
      {0, "ca", false, {5, 0, 1}},     {0, "co", false, {9, 4, 1}},    {0, "si", false, {11, 1, 2}},
      {0, "shi", false, {11, 1, 2}},   {0, "ti", false, {16, 1, 3}},   {0, "chi", false, {16, 1, 3}},
      {0, "ci", false, {16, 1, 3}},    {0, "tu", false, {17, 2, 3}},   {0, "tsu", false, {17, 2, 3}},
      {0, "hu", false, {27, 2, 5}},    {0, "fu", false, {27, 2, 5}},   {0, "yu", false, {36, 2, 7}},
      {0, "wa", false, {38, 0, 9}},    {0, "n", false, {39, 5, 15}},   {0, "nn", false, {39, 5, 15}},
      {0, "ro", false, {44, 4, 8}},    {0, "zi", false, {51, 1, 11}},  {0, "ji", false, {51, 1, 11}},
      {0, "du", false, {57, 2, 12}},   {0, "po", false, {69, 4, 14}},  {0, "za", false, {50, 0, 11}},
      {0, "za", true, {74, 0, 11}},    {0, "zu", true, {75, 2, 11}},   {3, "zo", true, {76, 4, 11}},
      {2, "za", true, other},          {2, "za", false, {50, 0, 11}},  {0, "kyo", false, {70, 4, 1}},
      {1, "kyo", false, other},        {1, "kya", false, {70, 0, 1}},  {2, "kyu", false, {70, 2, 1}},
      {0, "sya", false, {71, 0, 2}},   {1, "cha", false, {75, 0, 3}},  {0, "cya", false, {77, 0, 3}},
      {1, "thi", false, {76, 1, 3}},   {1, "dhi", false, {77, 1, 12}}, {1, "fwa", false, {78, 0, 5}},
      {1, "fyi", false, {79, 1, 5}},   {2, "tyu", false, {77, 2, 3}},  {0, "chu", false, other},
      {3, "wo", false, {79, 4, 9}},    {0, "wo", false, other},        {0, "ryo", false, {79, 4, 8}},
      {3, "ryo", false, {78, 4, 8}},   {0, "zyo", false, {76, 4, 11}}, {0, "tte", false, other},
      {0, "xn", false, other},         {0, "fe", false, other},        {0, "wi", false, other},
      {7, "kyo", false, other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KanaPlaceOf(c.mode, c.text, c.zy), c.place) << c.mode << ' ' << c.text << (c.zy ? " zy" : "");
  }
  // A unit that the run ended inside goes to the other records, whatever its letters.
  KanaUnit open{"n", 100, 0, 1, false, false};
  EXPECT_EQ(KanaPlaceOf(0, open), other);
  open.Closed = true;
  EXPECT_EQ(KanaPlaceOf(0, open), (KanaPlace{39, 5, 15}));
}

TEST(AddKanaSamples, TheFirstKanaIsNotCountedAndEachOccurrenceAddsOne) {
  Keys keys("kanji_ka", "00100.01");
  keys.interval = {500, 500, 300, 200, 100, 0, 120, 80};
  keys.loss[3] = 60;
  KanaStatsLog log;
  AddKanaSamples(log, 0, keys.cut());

  // "ka" opens the run and is left out; the later "ka" counts.
  EXPECT_FLOAT_EQ(log.Cells[5].TimeHist[0], 0.1f);
  EXPECT_EQ(log.Cells[5].TimeHist[1], 0);
  // ん: cell 39, column and row "other".
  EXPECT_FLOAT_EQ(log.Cells[39].TimeHist[0], 0.3f);
  EXPECT_FLOAT_EQ(log.Columns[5].TimeHist[0], 0.3f);
  EXPECT_FLOAT_EQ(log.Rows[15].TimeHist[0], 0.3f);
  EXPECT_EQ(log.Cells[100].TimeHist[0], 0);
  // じ with its miss: cell 51, column i, row z.
  EXPECT_FLOAT_EQ(log.Cells[51].TimeHist[0], 0.15f);
  EXPECT_FLOAT_EQ(log.Cells[51].LossHist[0], 0.03f);
  EXPECT_FLOAT_EQ(log.Columns[1].LossHist[0], 0.03f);
  EXPECT_FLOAT_EQ(log.Rows[11].TimeHist[0], 0.15f);
  // Column a got only the second "ka"; row k too; without a miss the loss is 0 beside a time.
  EXPECT_FLOAT_EQ(log.Columns[0].TimeHist[0], 0.1f);
  EXPECT_EQ(log.Columns[0].TimeHist[1], 0);
  EXPECT_FLOAT_EQ(log.Rows[1].TimeHist[0], 0.1f);
  EXPECT_EQ(log.Rows[1].LossHist[0], 0);
}

TEST(AddKanaSamples, HistoriesRollOverMoreRunsThanTheyHold) {
  // Each run: a first kana, then 30 "ka" typed 1..30 ms per keystroke (plus 100 per run).
  KanaStatsLog log;
  for (int run = 0; run < 8; ++run) {
    std::string letters = "a";
    for (int i = 0; i < 30; ++i) letters += "ka";
    Keys keys(letters, std::string(letters.size(), '0'));
    for (int i = 0; i < 30; ++i) keys.interval[size_t(1 + 2 * i)] = keys.interval[size_t(2 + 2 * i)] = float(100 * run + i + 1);
    AddKanaSamples(log, 0, keys.cut());
  }
  // 240 samples: the cell keeps the newest 50, the row 100, the column 200; newest first.
  auto ms = [](int run, int i) { return float(100 * run + i + 1) / 1000; };
  EXPECT_FLOAT_EQ(log.Cells[5].TimeHist[0], ms(7, 29));
  EXPECT_FLOAT_EQ(log.Cells[5].TimeHist[29], ms(7, 0));
  EXPECT_FLOAT_EQ(log.Cells[5].TimeHist[49], ms(6, 10));
  EXPECT_FLOAT_EQ(log.Rows[1].TimeHist[99], ms(4, 20));
  EXPECT_FLOAT_EQ(log.Columns[0].TimeHist[199], ms(1, 10));
  // The opening "a" of every run stayed out.
  EXPECT_EQ(log.Cells[0].TimeHist[0], 0);
}

class KanaStatsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // "kasa_" repeated: 80 words, position 399 a gap.
    for (int i = 0; i < 400; ++i) {
      text_.RunRomaji[size_t(i)] = "kasa_"[i % 5];
      text_.RunPattern[size_t(i)] = i % 5 == 4 ? '\0' : '0';
      run_.KeyInterval[size_t(i)] = 200;
      run_.MissLoss[size_t(i)] = -1;
    }
  }
  QString path() const { return KanaStatsLogPath(dir_.path(), 0); }
  QTemporaryDir dir_;
  RunText text_;
  DetailRecord run_;
};

TEST_F(KanaStatsFileTest, AMissingFileIsWrittenWholeInItsLayout) {
  ASSERT_TRUE(UpdateKanaStats(dir_.path(), 0, text_, run_).ok);
  const QByteArray bytes = *ReadWholeFile(path());
  ASSERT_EQ(bytes.size(), 62800);
  RecordReader in(bytes);
  auto singleAt = [&](int offset) {
    in.seek(offset);
    return in.getSingle();
  };
  // さ (cell 10), 80 of them, at cell 10's TimeHist; か (cell 5) 79 after the opening one.
  EXPECT_FLOAT_EQ(singleAt(10 * 400), 0.2f);
  EXPECT_FLOAT_EQ(singleAt(10 * 400 + 49 * 4), 0.2f);
  EXPECT_EQ(singleAt(10 * 400 + 50 * 4), 0);  // LossHist
  EXPECT_FLOAT_EQ(singleAt(5 * 400), 0.2f);
  // Column a, 159 samples: its TimeHist entry 158 filled, 159 empty.
  EXPECT_FLOAT_EQ(singleAt(40400 + 158 * 4), 0.2f);
  EXPECT_EQ(singleAt(40400 + 159 * 4), 0);
  // Row s (2): 80 samples of its 100.
  EXPECT_FLOAT_EQ(singleAt(50000 + 2 * 800 + 79 * 4), 0.2f);
  EXPECT_EQ(singleAt(50000 + 2 * 800 + 80 * 4), 0);
  EXPECT_EQ(KanaStatsLog::FromBytes(bytes).toBytes(), bytes);
}

TEST_F(KanaStatsFileTest, AShortFileReadsAsZerosFromItsEnd) {
  KanaStatsLog old;
  old.Cells[0].push(1.5f, 0.25f);
  old.Rows[15].push(2.5f, 0);  // beyond the short file's end
  ASSERT_TRUE(ReplaceFileContents(path(), old.toBytes().left(1000)).ok);
  ASSERT_TRUE(UpdateKanaStats(dir_.path(), 0, text_, run_).ok);
  const KanaStatsLog log = KanaStatsLog::FromBytes(*ReadWholeFile(path()));
  EXPECT_FLOAT_EQ(log.Cells[0].TimeHist[0], 1.5f);
  EXPECT_FLOAT_EQ(log.Cells[0].LossHist[0], 0.25f);
  EXPECT_EQ(log.Rows[15].TimeHist[0], 0);
  EXPECT_EQ(ReadWholeFile(path())->size(), 62800);
}

TEST_F(KanaStatsFileTest, AModeOutsideTheTableWritesNothing) {
  EXPECT_TRUE(UpdateKanaStats(dir_.path(), 4, text_, run_).ok);
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace kt

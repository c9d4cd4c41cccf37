/*
 * Tests how per-kana time histories in a KanaStatsLog become averages, then the ten slowest kana
 * as romaji captions. KanaCaption spells a cell by mode and spelling choice, and ShowSlowKana
 * reads a mode's file from disk, creating it when it is missing. Histories are built in memory
 * with SetCell, and expected captions are padded to ten with Expected.
 */
#include "history/slow_kana.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <limits>

#include "platform/file_store.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Writes the given times into a cell's leading history slots, newest first; later slots keep the
// log's defaults.
void SetCell(KanaStatsLog& log, int cell, std::initializer_list<float> times) {
  int k = 0;
  for (float t : times) log.Cells[size_t(cell)].TimeHist[size_t(k++)] = t;
}

// Ten captions, as SlowKanaCaptions returns them, with "-" on every rank past the given ones.
std::array<QString, 10> Expected(std::initializer_list<const char*> captions) {
  std::array<QString, 10> out;
  out.fill(QStringLiteral("-"));
  int k = 0;
  for (const char* c : captions) out[size_t(k++)] = QString::fromLatin1(c);
  return out;
}

TEST(KanaAverageTimes, AFullHistoryDividesByFiftyEvenPastAGap) {
  KanaStatsLog log;
  SetCell(log, 3, {0.2f, 0.4f});
  auto& full = log.Cells[4].TimeHist;
  full.fill(0.5f);
  full[10] = 0;  // the sum stops here, the divisor does not
  SetCell(log, 5, {0.0f, 0.7f});
  log.Cells[90].TimeHist[0] = 9.0f;  // beyond the hinted cells
  const auto avg = KanaAverageTimes(log);
  // Two samples: (0.2 + 0.4) / 2 = 0.3.
  EXPECT_FLOAT_EQ(avg[3], 0.3f);
  // Ten samples of 0.5 before the gap sum to 5.0, and a full history divides by 50: 5.0 / 50 =
  // 0.1.
  EXPECT_FLOAT_EQ(avg[4], 0.1f);
  // An empty first slot ends the history at once, so the 0.7 behind it is never counted.
  EXPECT_EQ(avg[5], 0.0f);
}

// A damaged slot ends a cell's history like an empty one: an infinite figure does not make its
// kana the slowest, and a damaged last slot does not make a history full.
TEST(KanaAverageTimes, AnImpossibleFigureEndsTheHistory) {
  // NaN, infinity, a negative time and a huge value each count as damaged.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.4f, 1e30f}) {
    SCOPED_TRACE(bad);
    KanaStatsLog log;
    SetCell(log, 3, {0.2f, bad, 0.9f});
    SetCell(log, 6, {bad});
    auto& full = log.Cells[4];
    full.TimeHist.fill(0.5f);
    full.TimeHist[10] = 0;
    full.TimeHist[49] = bad;  // not a sample: the history is not full
    const auto avg = KanaAverageTimes(log);
    // Only the 0.2 before the damaged slot counts, and cell 4's ten samples of 0.5 average 0.5
    // because its history is no longer full.
    EXPECT_FLOAT_EQ(avg[3], 0.2f);
    EXPECT_FLOAT_EQ(avg[4], 0.5f);
    EXPECT_EQ(avg[6], 0.0f);
    // Cell 4 ("o", 0.5) ranks before cell 3 ("e", 0.2), and cell 6, with no sample, is left out.
    EXPECT_EQ(SlowKanaCaptions(log, 0, {}), Expected({"o", "e"}));
  }
}

TEST(SlowKanaCaptions, SlowestFirstTiesToTheLowerCellDashesForTheRest) {
  KanaStatsLog log;
  SetCell(log, 58, {0.3f});
  SetCell(log, 59, {0.5f});
  SetCell(log, 2, {0.3f});
  // Cell 59 at 0.5 leads; cells 2 and 58 tie at 0.3, and the lower cell, "u", comes first.
  EXPECT_EQ(SlowKanaCaptions(log, 0, {}), Expected({"do", "u", "de"}));
  EXPECT_EQ(SlowKanaCaptions(KanaStatsLog{}, 0, {}), Expected({}));
}

TEST(SlowKanaCaptions, TakesOnlyTheTenSlowest) {
  KanaStatsLog log;
  // Times rise with the cell (0.10 to 0.21), so cells 11 down to 2 fill the ten ranks and cells 0
  // and 1 drop out.
  for (int c = 0; c < 12; ++c) SetCell(log, c, {0.1f + float(c) * 0.01f});
  EXPECT_EQ(SlowKanaCaptions(log, 0, {}), Expected({"si", "sa", "ko", "ke", "ku", "ki", "ka", "o", "e", "u"}));
}

TEST(KanaCaption, FollowsTheModeAndTheSpellingChoices) {
  const KanaSpelling plain{};
  const KanaSpelling hepburn{.SpellShi = 1, .SpellChi = 1, .SpellTsu = 1, .SpellFu = 1, .SpellJi = 1,
                             .SpellSha = 1, .SpellJa = 1, .SpellCha = 1};
  // A value of 2 picks a third spelling, which the cases show as "sho", "jyo" and "cya".
  const KanaSpelling third{.SpellSha = 2, .SpellJa = 2, .SpellCha = 2};
  struct Case {
    int mode, cell;
    KanaSpelling spelling;
    const char* caption;
  };
  // Cells from 70 on spell differently per mode, and cell 80 or mode 4 gives an empty caption.
  const Case cases[] = {
      {0, 0, plain, "a"},        {0, 38, plain, "wa"},     {0, 39, plain, "n"},      {0, 69, plain, "po"},
      {0, 11, plain, "si"},      {0, 11, hepburn, "shi"},  {0, 16, plain, "ti"},     {0, 16, hepburn, "chi"},
      {0, 17, plain, "tu"},      {0, 17, hepburn, "tsu"},  {0, 27, plain, "hu"},     {0, 27, hepburn, "fu"},
      {0, 51, plain, "zi"},      {0, 51, hepburn, "ji"},   {0, 58, plain, "de"},     {0, 59, plain, "do"},
      {0, 70, plain, "kyo"},     {0, 71, plain, "sya"},    {0, 71, hepburn, "sha"},  {0, 73, third, "sho"},
      {0, 74, plain, "zya"},     {0, 74, hepburn, "ja"},   {0, 76, third, "jyo"},    {0, 77, plain, "tya"},
      {0, 77, third, "cya"},     {0, 79, plain, "ryo"},    {1, 70, plain, "kya"},    {1, 74, hepburn, "ja"},
      {1, 75, third, "cya"},     {1, 76, plain, "thi"},    {1, 77, plain, "dhi"},    {1, 78, plain, "fa"},
      {1, 79, plain, "fi"},      {2, 70, plain, "kyu"},    {2, 71, plain, "kyo"},    {2, 75, hepburn, "ju"},
      {2, 77, third, "cyu"},     {2, 78, hepburn, "cho"},  {2, 79, plain, "ryo"},    {3, 77, third, "cyo"},
      {3, 78, plain, "ryo"},     {3, 79, plain, "wo"},     {0, 80, plain, ""},       {4, 70, plain, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KanaCaption(c.mode, c.cell, c.spelling), QString::fromLatin1(c.caption)) << c.mode << " " << c.cell;
}

TEST(ShowSlowKana, ReadsTheModesFileAndCreatesAMissingOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // With no file yet, every rank is a dash and the mode's file is written.
  EXPECT_EQ(ShowSlowKana(dir.path(), 1, {}), Expected({}));
  EXPECT_TRUE(QFile::exists(KanaStatsLogPath(dir.path(), 1)));

  KanaStatsLog log;
  SetCell(log, 74, {0.4f});
  SetCell(log, 1, {0.2f});
  ASSERT_TRUE(ReplaceFileContents(KanaStatsLogPath(dir.path(), 1), log.toBytes()).ok);
  // In mode 1, cell 74 with SpellJa = 2 reads "jya" and leads at 0.4, ahead of cell 1 ("i") at
  // 0.2.
  EXPECT_EQ(ShowSlowKana(dir.path(), 1, {.SpellJa = 2}), Expected({"jya", "i"}));
  // A short file reads as no samples from its end on.
  ASSERT_TRUE(ReplaceFileContents(KanaStatsLogPath(dir.path(), 1), log.toBytes().left(8)).ok);
  // Eight bytes cannot reach either set cell, so no rank is filled.
  EXPECT_EQ(ShowSlowKana(dir.path(), 1, {}), Expected({}));
}

}  // namespace
}  // namespace kt

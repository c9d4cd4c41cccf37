/*
 * Tests the per-kana results screen. SummaryOf averages one time/loss history, and KanaResultsOf
 * finds the fastest and slowest cells, vowel columns and rows. KanaPageLookOf then turns those
 * results into fills, value texts, tips and bar lengths for one page. Each test fills a
 * KanaStatsLog with the fixture's FillHistory, derives a KanaResults from it, and asks for a look
 * with a mode, a page (1 or 2), the miss-view flag, the mode's colour and a display scale. At
 * scale 1, the largest kana bar is 885 twips and the largest vowel bar 1110, and a single largest
 * value sets the scale for both pages.
 */
#include "history/kana_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "history/results_fixture.h"

namespace kt {
namespace {

using namespace kana_colors;
using testing_fixture::FillHistory;

// A fill that matches no highlight colour, so an entry left unhighlighted can be told apart from
// kFastest, kSlowest and kRed.
constexpr uint32_t kModeColor = 0x800000;

// Traces: two samples average (0.25 + 0.5) / 2 = 0.375 s, and their losses (0.125 + 0) / 2 =
// 0.0625, so a zero loss still counts once its time is set. With a zero time in slot 1, only slot
// 0 counts and 0.75 is never read.
TEST(KanaResults, AnAverageStopsAtTheFirstEmptySlot) {
  struct Case {
    const char* what;
    std::vector<float> times, losses;
    int count;
    float avgTime, avgLoss;
  };
  const Case cases[] = {
      {"nothing typed", {}, {}, 0, 0, 0},
      {"two samples", {0.25f, 0.5f}, {0.125f, 0}, 2, 0.375f, 0.0625f},
      {"a value after the gap is ignored", {0.25f, 0, 0.75f}, {0.5f, 0, 0.5f}, 1, 0.25f, 0.5f},
      {"a loss without a time is no sample", {0}, {0.3f}, 0, 0, 0},
      {"a full history", std::vector<float>(50, 0.25f), std::vector<float>(50, 0.5f), 50, 0.25f, 0.5f},
  };
  for (const Case& c : cases) {
    // Zero-filled 50-slot arrays, so any slot a case does not copy is empty; the full case checks
    // that summing stops at the end of the array rather than past it.
    std::array<float, 50> times{}, losses{};
    std::copy(c.times.begin(), c.times.end(), times.begin());
    std::copy(c.losses.begin(), c.losses.end(), losses.begin());
    const EntrySummary s = SummaryOf(times, losses);
    EXPECT_EQ(s.SampleCount, c.count) << c.what;
    EXPECT_FLOAT_EQ(s.AvgTime, c.avgTime) << c.what;
    EXPECT_FLOAT_EQ(s.AvgLoss, c.avgLoss) << c.what;
  }
  // The sums are single precision, added newest first.
  std::array<float, 3> t{0.1f, 0.2f, 0.3f}, l{};
  // EXPECT_EQ instead of EXPECT_FLOAT_EQ pins the exact float rounding, so summing in double or in
  // another order would fail.
  EXPECT_EQ(SummaryOf(t, l).AvgTime, ((0.1f + 0.2f) + 0.3f) / 3.0f);
}

// Figures no keystroke gives (a damaged file) end the history as an empty slot does: they neither
// print as numbers nor become the scale that every other bar is measured by.
TEST(KanaResults, AnImpossibleFigureEndsTheHistory) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    float time, loss;
    int count;
  } cases[] = {
      {"not a number", kNaN, 0, 1},          {"infinite", kInf, 0, 1},
      {"minus infinite", -kInf, 0, 1},       {"negative", -0.2f, 0, 1},
      {"1e30 seconds", 1e30f, 0, 1},         {"just over a lap's limit", 99.91f, 0, 1},
      {"a lap's limit", 99.9f, 0, 3},        {"loss not a number", 0.2f, kNaN, 1},
      {"loss infinite", 0.2f, kInf, 1},      {"loss negative", 0.2f, -0.1f, 1},
      {"loss 1e30", 0.2f, 1e30f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KanaStatsLog log;
    // The tested figure sits in cell 1's middle slot. A rejected figure stops the history after
    // the first 0.2, giving one sample. 99.9 s is still accepted, so all three samples count. Cell
    // 2 holds 0.1 so that the bar ratio can be checked.
    FillHistory(log.Cells[1], {0.2f, c.time, 0.2f}, {0, c.loss, 0});
    FillHistory(log.Cells[2], {0.1f});
    const KanaResults r = KanaResultsOf(log);
    EXPECT_EQ(r.Kana[1].SampleCount, c.count);
    // Only the rejected figures leave one sample; then the averages must be exactly the first
    // slot's values.
    if (c.count == 1) {
      EXPECT_EQ(r.Kana[1].AvgTime, 0.2f);
      EXPECT_EQ(r.Kana[1].AvgLoss, 0.0f);
      // The valid 0.200 is the group's largest: its bar is full, the 0.100 one half.
      const KanaPageLook look = KanaPageLookOf(r, 0, 1, false, kModeColor, 1);
      EXPECT_EQ(look.Kana[1].Value, QStringLiteral("0.200"));
      // 885 twips is the full kana bar at scale 1, given to the group's largest value.
      EXPECT_DOUBLE_EQ(look.Kana[1].BarTwips, 885);
      EXPECT_DOUBLE_EQ(look.Kana[2].BarTwips, 885 / 2.0);
    }
  }
}

// Vowels 1 and 2 tie at 0.1 and 3 and 4 at 0.3; the lower index wins each tie.
TEST(KanaResults, VowelAndRowHighlightsGoToTheLowerIndexOnTies) {
  KanaStatsLog log;
  const float vowels[] = {0.2f, 0.1f, 0.1f, 0.3f, 0.3f};
  for (int i = 0; i < 5; ++i) FillHistory(log.Columns[size_t(i)], {vowels[i]});
  // Rows 1 and 2 tie for fastest, 3 and 4 for slowest; the rest are empty.
  const float rows[] = {0.2f, 0.1f, 0.1f, 0.5f, 0.5f, 0.4f};
  for (int j = 0; j < 6; ++j) FillHistory(log.Rows[size_t(j)], {rows[j]});
  const KanaResults r = KanaResultsOf(log);
  EXPECT_EQ(r.FastestVowel, 1);
  EXPECT_EQ(r.SlowestVowel, 3);
  // Rows keep the two fastest and two slowest; rows 0 (0.2) and 5 (0.4) are in neither pair.
  EXPECT_EQ(r.FastestRows, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(r.SlowestRows, (std::array<int, 2>{3, 4}));

  const KanaPageLook look = KanaPageLookOf(r, 0, 1, false, kModeColor, 1);
  // Row 6 has no history, so it keeps the mode colour like the unranked rows 0 and 5.
  const uint32_t wantRows[] = {kModeColor, kFastest, kFastest, kSlowest, kSlowest, kModeColor, kModeColor};
  for (size_t j = 0; j < std::size(wantRows); ++j) EXPECT_EQ(look.Rows[j].Fill, wantRows[j]) << "row " << j;
  EXPECT_EQ(look.Vowels[1].Fill, kFastest);
  EXPECT_EQ(look.Vowels[2].Fill, kModeColor);
  EXPECT_EQ(look.Vowels[3].Fill, kSlowest);
  // Rows without data read "0.000" in grey and draw no bar.
  EXPECT_EQ(look.Rows[6].Value, QStringLiteral("0.000"));
  EXPECT_EQ(look.Rows[6].TextColor, kGrey);
  EXPECT_EQ(look.Rows[6].BarTwips, 0);
  EXPECT_EQ(look.Rows[0].TextColor, kNormalText);

  // One row alone is the fastest and the slowest; no row is second.
  KanaStatsLog single;
  FillHistory(single.Rows[7], {0.3f});
  const KanaResults one = KanaResultsOf(single);
  // -1 fills the second place when only one row has data.
  EXPECT_EQ(one.FastestRows, (std::array<int, 2>{7, -1}));
  EXPECT_EQ(one.SlowestRows, (std::array<int, 2>{7, -1}));
}

// Cells 0..11 at 0.10 + 0.01 i (cell 1 ties cell 0), the fastest cell 45 and the slowest cell 50 on page 2.
KanaStatsLog TwoPageKana() {
  KanaStatsLog log;
  // Cell 0 is 0.10 and cell 1 is forced to 0.10 instead of 0.11; every cell gets a loss of 0.02.
  for (int i = 0; i < 12; ++i) FillHistory(log.Cells[size_t(i)], {i == 1 ? 0.1f : 0.1f + 0.01f * i}, {0.02f});
  // Two samples at 0.05 s with loss 0.4 make cell 45 the fastest cell and the largest loss.
  FillHistory(log.Cells[45], {0.05f, 0.05f}, {0.4f, 0.4f});
  // A single 0.5 s sample with no loss makes cell 50 the slowest cell.
  FillHistory(log.Cells[50], {0.5f});
  return log;
}

TEST(KanaResults, FiveFastestAndSlowestKanaAreHighlightedOnTheirOwnPage) {
  const KanaResults r = KanaResultsOf(TwoPageKana());
  // The fastest list is 45 (0.05), then the tied 0 and 1 in index order, then 2 and 3. The slowest
  // list is 50 (0.5), then 11 down to 8.
  EXPECT_EQ(r.FastestKana, (std::array<int, 5>{45, 0, 1, 2, 3}));
  EXPECT_EQ(r.SlowestKana, (std::array<int, 5>{50, 11, 10, 9, 8}));

  const KanaPageLook page1 = KanaPageLookOf(r, 0, 1, false, kModeColor, 1);
  for (int i = 0; i < 40; ++i) {
    // Page 1 shows cells 0 to 39 as entries 0 to 39, so entries 0..3 are fast and 8..11 slow.
    const uint32_t want = i <= 3 ? kFastest : (i >= 8 && i <= 11) ? kSlowest : kModeColor;
    EXPECT_EQ(page1.Kana[size_t(i)].Fill, want) << "entry " << i;
  }
  const KanaPageLook page2 = KanaPageLookOf(r, 0, 2, false, kModeColor, 1);
  for (int i = 0; i < 40; ++i) {
    // Page 2 entry i is cell 40 + i, so cell 45 is entry 5 and cell 50 is entry 10.
    const uint32_t want = i == 5 ? kFastest : i == 10 ? kSlowest : kModeColor;
    EXPECT_EQ(page2.Kana[size_t(i)].Fill, want) << "entry " << i;
  }
  // The mark of the page being shown is red and the other one black.
  EXPECT_EQ(page1.Page1Mark, kRed);
  EXPECT_EQ(page1.Page2Mark, kBlack);
  EXPECT_EQ(page2.Page1Mark, kBlack);
  EXPECT_EQ(page2.Page2Mark, kRed);
}

TEST(KanaResults, BothPagesShareOneScale) {
  const KanaResults r = KanaResultsOf(TwoPageKana());
  const KanaPageLook page1 = KanaPageLookOf(r, 0, 1, false, kModeColor, 1);
  const KanaPageLook page2 = KanaPageLookOf(r, 0, 2, false, kModeColor, 1);
  // The slowest cell is on page 2: it has the full length, and no bar of page 1 does.
  EXPECT_DOUBLE_EQ(page2.Kana[10].BarTwips, 885);
  double longest = 0;
  for (const EntryLook& e : page1.Kana) longest = std::max(longest, e.BarTwips);
  // Page 1's longest bar is cell 11 at 0.21 s against page 2's 0.5 s: 885 × 0.21 / 0.5 ≈ 371.7
  // twips.
  EXPECT_NEAR(longest, 885 * 0.21 / 0.5, 0.01);
  EXPECT_EQ(page1.Kana[11].Value, QStringLiteral("0.210"));
  // The largest entry of a group has the full length at every size, whatever its value.
  for (float scale : {0.929f, 1.0f, 1.143f, 1.286f, 1.357f}) {
    for (float top : {0.19f, 0.3f, 0.7f, 1.1f}) {
      KanaStatsLog log;
      FillHistory(log.Columns[4], {top, top, top});
      // Column 4's three samples of top average top, so it is the largest vowel; column 0's single
      // top / 3 still draws a bar.
      FillHistory(log.Columns[0], {top / 3});
      const KanaPageLook look = KanaPageLookOf(KanaResultsOf(log), 0, 1, false, kModeColor, scale);
      // Exact equality: the full vowel bar is 1110 times the scale, whatever the top value.
      EXPECT_EQ(look.Vowels[4].BarTwips, 1110 * double(scale)) << scale << " " << top;
      EXPECT_GT(look.Vowels[0].BarTwips, 0);
    }
  }
  // The display size scales every full length.
  EXPECT_NEAR(KanaPageLookOf(r, 0, 2, false, kModeColor, 0.929f).Kana[10].BarTwips, 885 * 0.929, 0.01);
  // In the miss view, page 2 entry 5 is cell 45, whose loss of 0.4 is the largest, so its bar is
  // full at 885 × 1.357.
  EXPECT_NEAR(KanaPageLookOf(r, 0, 2, true, kModeColor, 1.357f).Kana[5].BarTwips, 885 * 1.357, 0.01);
}

TEST(KanaResults, TheMissViewShowsLossesInRedWithoutHighlights) {
  KanaStatsLog log = TwoPageKana();
  // Replaces cell 0's history, so its one sample has zero loss.
  FillHistory(log.Cells[0], {0.1f}, {0});  // samples, but no loss
  FillHistory(log.Columns[0], {0.2f}, {0.1f});
  const KanaResults r = KanaResultsOf(log);
  const KanaPageLook miss = KanaPageLookOf(r, 0, 1, true, kModeColor, 1);
  // In the miss view every fill is red, including the cells that have fastest or slowest rank.
  for (const EntryLook& e : miss.Kana) EXPECT_EQ(e.Fill, kRed);
  for (const EntryLook& e : miss.Rows) EXPECT_EQ(e.Fill, kRed);
  EXPECT_EQ(miss.Kana[0].Value, QStringLiteral("0.000"));
  EXPECT_EQ(miss.Kana[0].TextColor, kNormalText);  // has samples
  EXPECT_EQ(miss.Kana[12].TextColor, kGrey);       // has none
  // Entry 2 keeps the TwoPageKana loss of 0.02.
  EXPECT_EQ(miss.Kana[2].Value, QStringLiteral("0.020"));
  // Page 2's loss of 0.4 is the scale of both pages.
  EXPECT_NEAR(miss.Kana[2].BarTwips, 885 * 0.02 / 0.4, 0.01);
  // A vowel without time stays grey in the miss view too.
  EXPECT_EQ(miss.Vowels[0].TextColor, kNormalText);
  // Column 1 was never filled, so it has no samples and reads grey.
  EXPECT_EQ(miss.Vowels[1].TextColor, kGrey);
  // Column 0's 0.1 is the only vowel loss, so its bar is full.
  EXPECT_DOUBLE_EQ(miss.Vowels[0].BarTwips, 1110);
  EXPECT_EQ(miss.MissMark, kRed);
  EXPECT_EQ(KanaPageLookOf(r, 0, 1, false, kModeColor, 1).MissMark, kBlack);
}

TEST(KanaResults, AModeWithoutRunsShowsZerosInGrey) {
  const KanaResults r = KanaResultsOf(KanaStatsLog{});
  for (bool miss : {false, true}) {
    // An empty log, checked in both views: the fill follows the view even when there is no data.
    const KanaPageLook look = KanaPageLookOf(r, 2, 2, miss, kModeColor, 1);
    const uint32_t fill = miss ? kRed : kModeColor;
    const auto check = [&](const EntryLook& e) {
      EXPECT_EQ(e.Value, QStringLiteral("0.000"));
      EXPECT_EQ(e.TextColor, kGrey);
      EXPECT_EQ(e.BarTwips, 0);
      EXPECT_EQ(e.Fill, fill);
      // The tip gives the sample count, which is zero here.
      EXPECT_EQ(e.Tip, QStringLiteral("サンプル数　0"));
    };
    for (const EntryLook& e : look.Vowels) check(e);
    for (const EntryLook& e : look.Rows) check(e);
    for (const EntryLook& e : look.Kana) check(e);
  }
}

TEST(KanaResults, TipsCountTheSamplesOfFullHistories) {
  KanaStatsLog log;
  // A completely filled history, so each tip shows the full count of its history.
  log.Cells[41].TimeHist.fill(0.2f);
  log.Columns[4].TimeHist.fill(0.2f);
  log.Rows[14].TimeHist.fill(0.2f);
  // Cell 41 appears on page 2 as entry 1.
  const KanaPageLook look = KanaPageLookOf(KanaResultsOf(log), 0, 2, false, kModeColor, 1);
  EXPECT_EQ(look.Kana[1].Tip, QStringLiteral("サンプル数　50"));
  EXPECT_EQ(look.Vowels[4].Tip, QStringLiteral("サンプル数　200"));
  EXPECT_EQ(look.Rows[14].Tip, QStringLiteral("サンプル数　100"));
}

TEST(KanaResults, TitlesAndCompoundCaptionsFollowTheMode) {
  struct Case {
    int mode;
    const char16_t* title;
    const char16_t* first;
    const char16_t* last;
  };
  const Case cases[] = {
      {0, u"カナ別成績 〔 基本常用語 〕", u"ｷｮ", u"ﾘｮ"},
      {1, u"カナ別成績 〔 カタカナ語 〕", u"ｷｬ", u"ﾌｨ"},
      {2, u"カナ別成績 〔 漢　字 〕", u"ｷｭ", u"ﾘｮ"},
      {3, u"カナ字別成績 〔 慣用句・ことわざ 〕", u"ｷｭ", u"ヲ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KanaResultsTitle(c.mode), QString::fromUtf16(c.title));
    // Page 2 captions 0 and 29 are the same for every mode; entries 30 and 39 depend on the mode.
    const auto page2 = KanaPageCaptions(c.mode, 2);
    EXPECT_EQ(page2[0], QStringLiteral("ラ"));
    EXPECT_EQ(page2[29], QStringLiteral("ポ"));
    EXPECT_EQ(page2[30], QString::fromUtf16(c.first)) << c.mode;
    EXPECT_EQ(page2[39], QString::fromUtf16(c.last)) << c.mode;
    EXPECT_EQ(KanaPageCaptions(c.mode, 1)[39], QStringLiteral("ン"));
  }
}

}  // namespace
}  // namespace kt

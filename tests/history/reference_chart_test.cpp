/*
 * Tests ReferenceChartOf, which turns one mode's TimeLog and DetailLog into a caption, an
 * explanation and a fixed set of rows of six cells. Each test starts from a fresh ReferenceFixture
 * copy, optionally changes it, builds the chart and checks chosen rows through ExpectRow. Expected
 * texts are checked cell by cell, and the grey and underline flags row by row.
 * ReferenceChartCanOpen is tested on its own, varying only the tenth reaction and the last run.
 */
#include "history/reference_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "history/reference_chart_fixture.h"
#include "platform/fonts.h"

namespace kt {
namespace {

using testing_fixture::ReferenceFixture;
using testing_fixture::ReferenceLogs;

// A null cell means the column must not be shown; ExpectRow compares the shown flag against this
// and skips the text.
constexpr const char* kHidden = nullptr;

// One expected chart row; `row` indexes chart.rows, so a table's order need not follow the
// chart's.
struct RowCase {
  int row;
  const char* item;
  // The figures follow from the fixture: speed is 24000 / time (24000 / 60.125 ≈ 399.2), and a
  // lap's speed is 3000 / lap (3000 / 6.5 ≈ 461.5).
  const char* cells[kRefColumnCount];  // time, speed, level, misses, convert, adjust; null: never shown
  bool grey;
  bool underlined;
};

// Every row of the fixture, top to bottom. The grey Possible row converts highest but takes no part
// in the underline; the no-miss copy and the best converter of the top list share the highest.
const RowCase kFixtureRows[] = {
    {kRefLastTime, "LastTime", {"60.125s", "399.2s/m", "SC", "3", "360.9pt", "( 4.9s)"}, false, false},
    {kRefBest, "Best", {"55.500s", "432.4s/m", "SS", "4", "384.5pt", "( 5.1s)"}, false, false},
    {kRefFewMiss, "Miss 4-1", {"57.250s", "419.2s/m", "SA", "2", "379.8pt", "( 5.0s)"}, false, false},
    {kRefNoMiss, "No Miss", {"56.000s", "428.6s/m", "SA", "0", "393.2pt", "( 5.0s)"}, false, true},
    {kRefPossible, "Possible", {"54.800s", "438.0s/m", "SS", kHidden, "400.8pt", "( 5.1s)"}, true, false},
    {kRefBestLap, "Best Lap", {"6.500s", "461.5s/m", "XJ", kHidden, "419.7pt", "( 0.6s)"}, true, false},
    {kRefFirstSpeed, "FstSpeed", {"0.312s", kHidden, kHidden, kHidden, kHidden, kHidden}, false, false},
    {kRefTopSpeed, "TopSpeed", {kHidden, "480.0s/m", "XI", kHidden, "434.4pt", kHidden}, true, false},
    {kRefWorstSpeed, "WstSpeed", {kHidden, "350.0s/m", "SG", kHidden, "328.0pt", kHidden}, true, false},
    {kRefPlace, "Place 2", {"56.000s", "428.6s/m", "SA", "0", "393.2pt", "( 5.0s)"}, false, true},
};

// Checks the label, then for each column the shown flag, and the text only where a text is
// expected, so a hidden cell's leftover text is never asserted.
void ExpectRow(const ReferenceRow& row, const RowCase& want) {
  SCOPED_TRACE(want.item);
  EXPECT_EQ(row.item, QString::fromLatin1(want.item));
  for (int c = 0; c < kRefColumnCount; ++c) {
    const char* cell = want.cells[c];
    EXPECT_EQ(row.shown[size_t(c)], cell != kHidden) << "column " << c;
    if (cell) {
      EXPECT_EQ(row.cells[size_t(c)], QString::fromLatin1(cell)) << "column " << c;
    }
  }
  EXPECT_EQ(row.grey, want.grey);
  EXPECT_EQ(row.underlined, want.underlined);
}

TEST(ReferenceChart, EveryRowOfAModeWithRuns) {
  const ReferenceLogs logs = ReferenceFixture();
  // The last argument picks the mode; it changes the caption (mode 2 below) while the logs stay
  // the same.
  const ReferenceChart chart = ReferenceChartOf(logs.time, logs.detail, 0);
  // Every entry of kFixtureRows is checked, each at its own row index.
  for (const RowCase& want : kFixtureRows) ExpectRow(chart.rows[size_t(want.row)], want);
  EXPECT_EQ(chart.caption, QStringLiteral("Reference 〔 基本常用語 〕"));
  // The adjust cells come from this formula with the fixture's tenth reaction of 0.5: for
  // LastTime, (0.5 − 60.125 / 400) × 14 = 4.8956, shown as "( 4.9s)".
  EXPECT_EQ(chart.explanation, QStringLiteral("Adjust : (0.500s - Time / 400) * 14"));
  EXPECT_EQ(chart.explanationTip, QStringLiteral("予想されるタイムロスの調整（便宜上初速第10位のタイムを利用）"));
  // Two-letter levels line up in the fixed-pitch font, as everywhere.
  EXPECT_EQ(chart.rows[kRefBest].levelFont, kGothicFont.toString());
  EXPECT_EQ(ReferenceChartOf(logs.time, logs.detail, 2).caption, QStringLiteral("Reference 〔 漢　字 〕"));
}

// Changes to the fixture and the rows they give.
struct VariantCase {
  // `change` edits a fresh fixture; `rows` lists only the rows worth checking, and the others go
  // unchecked apart from the inf/nan guard.
  const char* name;
  std::function<void(ReferenceLogs&)> change;
  std::vector<RowCase> rows;
};

TEST(ReferenceChart, EmptySlotsTiesAdjustTextsAndDamagedLogs) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const VariantCase cases[] = {
      {"no run with 1 to 4 misses and none without: dashes, and they leave the underline to the others",
       [](ReferenceLogs& l) {
         // A zero time marks the slot as holding no run.
         l.detail[DetailLog::kFewMissBestSlot].Time = 0;
         l.detail[DetailLog::kNoMissBestSlot].Time = 0;
       },
       {{kRefFewMiss, "Miss 4-1", {"-   ", "-   ", "-", "-", "-   ", "-   "}, false, false},
        {kRefNoMiss, "No Miss", {"-   ", "-   ", "-", "-", "-   ", "-   "}, false, false},
        {kRefPlace, "Place 2", {"56.000s", "428.6s/m", "SA", "0", "393.2pt", "( 5.0s)"}, false, true},
        {kRefBest, "Best", {"55.500s", "432.4s/m", "SS", "4", "384.5pt", "( 5.1s)"}, false, false}}},
      {"a best converter at place 1 underlines the best row as well",
       [](ReferenceLogs& l) { l.time[0].Misses = 0; },
       {{kRefBest, "Best", {"55.500s", "432.4s/m", "SS", "0", "396.3pt", "( 5.1s)"}, false, true},
        {kRefPlace, "Place 1", {"55.500s", "432.4s/m", "SS", "0", "396.3pt", "( 5.1s)"}, false, true},
        {kRefNoMiss, "No Miss", {"56.000s", "428.6s/m", "SA", "0", "393.2pt", "( 5.0s)"}, false, false}}},
      {"a reaction faster than the average keystroke gives a negative adjust",
       [](ReferenceLogs& l) { l.time[TimeLog::kFirstSpeed10 + 1].Lap[4] = 0.05f; },
       {{kRefLastTime, "LastTime", {"60.125s", "399.2s/m", "SC", "3", "399.6pt", "(-1.4s)"}, false, false}}},
      {"an adjust longer than four characters is shown whole",
       [](ReferenceLogs& l) { l.time[TimeLog::kFirstSpeed10 + 1].Lap[4] = 8.0f; },
       {{kRefLastTime, "LastTime", {"60.125s", "399.2s/m", "SC", "3", "138.0pt", "(109.9s)"}, false, false}}},
      {"zeros and a value that is no number, past the opening condition, show dashes; a place 1 without a "
       "run, as the time log is read: the runs move up, the fastest is the best",
       [nan](ReferenceLogs& l) {
         // A NaN last time must show dashes, not "nan"; the miss count of 3 still shows.
         l.detail[DetailLog::kLastRunSlot].Time = nan;
         l.time[0].Time = 0;
         l.time[TimeLog::kTopLap10].Lap[0] = 0;
         l.time[TimeLog::kTopSpeed10].Lap[0] = 0;
         // The round trip through bytes makes the changed log go through the same reading as a
         // file, which moves the runs up past the zeroed place 1.
         l.time = TimeLog::FromBytes(l.time.toBytes());
       },
       {{kRefLastTime, "LastTime", {"-   ", "-   ", "-", "3", "-   ", "-   "}, false, false},
        {kRefBest, "Best", {"55.750s", "430.5s/m", "SS", "0", "394.7pt", "( 5.0s)"}, false, true},
        {kRefPlace, "Place 1", {"55.750s", "430.5s/m", "SS", "0", "394.7pt", "( 5.0s)"}, false, true},
        {kRefBestLap, "Best Lap", {"0.000s", "-   ", "ZS", kHidden, "3428.6pt", "( 0.9s)"}, true, false},
        {kRefTopSpeed, "TopSpeed", {kHidden, "0.0s/m", "-", kHidden, "-   ", kHidden}, true, false}}},
      {"no place holds a run, place 1 damaged to a time no run takes: no best and no place",
       [](ReferenceLogs& l) {
         // All places but the first are emptied, so no later run can stand in once the first is
         // rejected on reading.
         l.time[0].Time = 999.85f;
         for (int k = 1; k < TimeLog::kTopListSize; ++k) l.time[k].Time = 0;
         l.time = TimeLog::FromBytes(l.time.toBytes());
       },
       {{kRefBest, "Best", {"-   ", "-   ", "-", "-", "-   ", "-   "}, false, false},
        {kRefPlace, "Place -", {"-   ", "-   ", "-", "-", "-   ", "-   "}, false, false},
        {kRefNoMiss, "No Miss", {"56.000s", "428.6s/m", "SA", "0", "393.2pt", "( 5.0s)"}, false, true}}},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case, so no change leaks into the next.
    ReferenceLogs logs = ReferenceFixture();
    c.change(logs);
    const ReferenceChart chart = ReferenceChartOf(logs.time, logs.detail, 0);
    for (const RowCase& want : c.rows) ExpectRow(chart.rows[size_t(want.row)], want);
    // Checked on every row of every case, including unchecked ones, so a NaN or a division by zero
    // never reaches a cell as text.
    for (const ReferenceRow& row : chart.rows)
      for (const QString& cell : row.cells) EXPECT_FALSE(cell.contains(u"inf") || cell.contains(u"nan")) << cell.toStdString();
  }
}

TEST(ReferenceChart, OpensOnlyWithTheTenthReactionAndALastRun) {
  struct Case {
    float tenth;
    float lastRun;
    bool opens;
  };
  // The second and third cases are a tenth reaction of 0 and one of 999, and the fourth has no
  // last run; each of them must keep the chart closed.
  const Case cases[] = {{0.5f, 60, true}, {0, 60, false}, {999, 60, false}, {0.5f, 0, false}};
  for (const Case& c : cases) {
    ReferenceLogs logs = ReferenceFixture();
    logs.time[TimeLog::kFirstSpeed10 + 1].Lap[4] = c.tenth;
    logs.detail[DetailLog::kLastRunSlot].Time = c.lastRun;
    // Streams both inputs so a failing case can be told apart.
    EXPECT_EQ(ReferenceChartCanOpen(logs.time, logs.detail), c.opens) << c.tenth << " " << c.lastRun;
  }
}

}  // namespace
}  // namespace kt

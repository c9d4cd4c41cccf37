#include "history/heavy_results.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/level.h"

namespace kt {

void PrintTo(const HeavyCell& c, std::ostream* os) { *os << '"' << c.text.toStdString() << "\" tint " << int(c.tint); }

namespace {

// Laps 6.0, 6.1, 6.2, 6.3, 6.4, 6.5, 6.25, 6.25: total 50.
HeavyRecord Record() {
  HeavyRecord r;
  r.caption = QStringLiteral("最高記録詳細");
  r.total = QStringLiteral("50.000");
  r.grade = QStringLiteral("SC");
  const char* laps[] = {"6.000", "6.100", "6.200", "6.300", "6.400", "6.500", "6.250", "6.250"};
  for (size_t k = 0; k < 8; ++k) {
    r.laps[k] = QLatin1String(laps[k]);
    r.lapGrades[k] = QStringLiteral("SB");
  }
  return r;
}

// 100 runs. The best laps by position: 5.9, 5.7 (then 5.8), 6.2, 6.0 (then 6.3), 5.7, 6.0, 6.0, 6.0;
// the rest slower than 7 s. Totals 48.000, 49.467, 50.000, 50.000 and slower ones.
HeavyLists History() {
  HeavyLists h;
  h.kiho[0] = {48000, 49467, 50000, 50000};
  for (int i = 0; i < 96; ++i) h.kiho[0].push_back(51000 + 10 * i);
  const std::vector<std::vector<int32_t>> bests = {{5900}, {5700, 5800}, {6200}, {6000, 6300},
                                                   {5700},  {6000},       {6000}, {6000}};
  for (int k = 1; k <= 8; ++k) {
    auto& list = h.kiho[size_t(k)];
    list = bests[size_t(k - 1)];
    for (int i = int(list.size()); i < 100; ++i) list.push_back(7000 + 10 * i + k);
    h.pooled.insert(h.pooled.end(), list.begin(), list.end());
  }
  std::sort(h.pooled.begin(), h.pooled.end());
  return h;
}

TEST(HeavyResults, OpeningShowsTheRecordAndItsProjections) {
  const HeavyTable t = OpenHeavyTable(Record());
  EXPECT_EQ(t.lblTime[0], u"50.000");
  EXPECT_EQ(t.lblSpeed[0], u"480.00");
  EXPECT_EQ(t.lblSpeed[1], u"500.00");
  EXPECT_EQ(t.lblTime[9], u"49.714");  // (50 - 6.5) x 8 / 7
  EXPECT_EQ(t.lblLv[9], LevelFor(49.714f).code);
  EXPECT_EQ(t.lblTime[10], u"49.467");  // (50 - 6.5 - 6.4) x 8 / 6
  EXPECT_EQ(t.lblSpeed[10], u"485.17");
  EXPECT_EQ(t.withoutSlowest, u"w/o 6");
  EXPECT_EQ(t.withoutTwoSlowest, u"w/o 5 6");
  EXPECT_TRUE(t.lblTimeB[0].text.isEmpty());
  EXPECT_FALSE(t.Loaded());
  EXPECT_TRUE(t.RunsText().isEmpty());

  HeavyRecord even = Record();
  even.laps.fill(QStringLiteral("6.250"));
  const HeavyTable e = OpenHeavyTable(even);
  EXPECT_EQ(e.withoutSlowest, u"w/o 8");  // equal laps: the higher position counts as slower
  EXPECT_EQ(e.withoutTwoSlowest, u"w/o 7 8");
}

TEST(HeavyResults, LoadRanksAndMarksTheRecordAgainstTheHistory) {
  const HeavyRecord record = Record();
  HeavyTable t = OpenHeavyTable(record);
  LoadHeavyResults(t, record, History(), false);
  using enum HeavyTint;
  EXPECT_EQ(t.runs, 100);
  EXPECT_EQ(t.RunsText(), u"100");
  EXPECT_EQ(t.lblTimeB[0], (HeavyCell{QStringLiteral(" 48.000")}));
  EXPECT_EQ(t.lblSpeedB[0].text, u"500.00");
  EXPECT_EQ(t.lblJunC[0].text, u"1");

  struct Lap {
    int k;
    HeavyCell best, junC, junA, junB, pa, pb;
  };
  // Places among the same position (1 % of 100 runs red, 5 % blue) and among all 800 laps.
  const Lap laps[] = {
      {1, {" 5.900"}, {"4"}, {"-- "}, {"5", Red}, {"98.33", Red}, {"95.00", Red}},
      {2, {" 5.700", Red}, {"1", Red}, {"-- "}, {"-- "}, {"93.44", Blue}, {"93.44", Blue}},
      {3, {" 6.200"}, {"9"}, {"1", Red}, {"9", Blue}, {"100.00", Red}, {"91.94", Blue}},
      {4, {" 6.000"}, {"5"}, {"2", Blue}, {"10", Blue}, {"95.24", Red}, {"90.48", Blue}},
      {5, {" 5.700", Red}, {"1", Red}, {"-- "}, {"-- "}, {"89.06", Blue}, {"89.06", Blue}},
      {6, {" 6.000"}, {"5"}, {"-- "}, {"-- "}, {"92.31", Blue}, {"87.69", Blue}},
  };
  for (const Lap& l : laps) {
    SCOPED_TRACE(l.k);
    const auto k = size_t(l.k);
    EXPECT_EQ(t.lblTimeB[k], l.best);
    EXPECT_EQ(t.lblSpeedB[k].tint, l.best.tint);
    EXPECT_EQ(t.lblJunC[k], l.junC);
    EXPECT_EQ(t.lblJunA[k], l.junA);
    EXPECT_EQ(t.lblJunB[k], l.junB);
    EXPECT_EQ(t.lblPA[k], l.pa);
    EXPECT_EQ(t.lblPB[k], l.pb);
  }
  EXPECT_EQ(t.lblLvB[1].text, LevelFor(5.9f * 8).code);

  // The whole run ties two totals and takes the first's place; the projections take the place of
  // the first total equal to or slower than them.
  EXPECT_EQ(t.lblPB[0], (HeavyCell{"96.00", Blue}));
  EXPECT_EQ(t.lblJunB[0], (HeavyCell{"3", Blue}));
  EXPECT_EQ(t.lblPB[9], (HeavyCell{"96.55"}));   // not coloured
  EXPECT_EQ(t.lblJunB[9], (HeavyCell{"3"}));
  EXPECT_EQ(t.lblPB[10], (HeavyCell{"97.03"}));
  EXPECT_EQ(t.lblJunB[10], (HeavyCell{"2"}));
  EXPECT_EQ(t.lblTimeB[9].text, u"47.500");   // the eight position bests
  EXPECT_EQ(t.lblTimeB[10].text, u"47.100");  // the eight fastest laps of all
  EXPECT_EQ(t.lblSpeedB[10].text, u"509.55");

  // No lap beats 48.000 / 8: the fastest lap is starred.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(t.rekidaiShown[size_t(k)], k == 1) << k;
  EXPECT_EQ(t.lblRekidai[1], u"*");
}

TEST(HeavyResults, NumberKeysShowThePlacesAndTheAverage) {
  const HeavyRecord record = Record();
  const HeavyLists history = History();
  HeavyTable t = OpenHeavyTable(record);
  LoadHeavyResults(t, record, history, false);
  const HeavyTable loaded = t;

  ShowRecordColumn(t, record, history, 2);
  EXPECT_EQ(t.header, u"2nd Record");
  EXPECT_EQ(t.lblTimeB[0].text, u" 49.467");
  EXPECT_EQ(t.lblJunC[0].text, u"2");
  EXPECT_EQ(t.lblTimeB[2], (HeavyCell{" 5.800", HeavyTint::Red}));  // the fastest shown position alone
  EXPECT_EQ(t.lblJunC[2], (HeavyCell{"3", HeavyTint::Red}));
  EXPECT_EQ(t.lblTimeB[5], (HeavyCell{" 7.015"}));
  EXPECT_EQ(t.lblTimeB[4].text, u" 6.300");
  EXPECT_EQ(t.lblJunC[5].text, u"13");
  // 49.467 / 8 = 6.183: laps 1 and 2 are faster.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(t.rekidaiShown[size_t(k)], k <= 2) << k;
  EXPECT_EQ(t.lblRekidai[1], u"+");
  EXPECT_EQ(t.lblPA[2], (HeavyCell{"95.08", HeavyTint::Blue}));  // recomputed; the load's colour stays
  // What the number keys leave alone.
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(t.lblJunA[size_t(k)], loaded.lblJunA[size_t(k)]);
    EXPECT_EQ(t.lblPB[size_t(k)], loaded.lblPB[size_t(k)]);
  }
  EXPECT_EQ(t.lblTimeB[10], loaded.lblTimeB[10]);

  ShowRecordColumn(t, record, history, 0);
  EXPECT_EQ(t.header, u"Average 99");
  EXPECT_EQ(t.lblJunC[0].text, u"- ");
  EXPECT_TRUE(t.junCLeft);
  EXPECT_EQ(t.lblJunC[2].text, u" ☆");  // two fast laps make position 2 the fastest on average
  EXPECT_EQ(t.lblJunC[8].text, u" ●");
  EXPECT_EQ(t.lblTimeB[2].tint, HeavyTint::Red);
  QStringList marks;
  for (int k = 1; k <= 8; ++k) marks << t.lblJunC[size_t(k)].text;
  marks.sort();
  EXPECT_EQ(marks, (QStringList{" ②", " ③", " ④", " ⑤", " ⑥", " ⑦", " ●", " ☆"}));

  ShowRecordColumn(t, record, history, 1);
  EXPECT_EQ(t.header, u"Best Record");
  EXPECT_FALSE(t.junCLeft);
  EXPECT_EQ(t.lblTimeB[2], (HeavyCell{" 5.700", HeavyTint::Red}));
  EXPECT_EQ(t.lblTimeB[5], (HeavyCell{" 5.700"}));  // after a key only the lower of two equal positions
}

// The scan fills shapes 0..11 (0..19 without a cache); the load the lap positions' 12..19 after a
// cache, and 20 at the end.
TEST(HeavyResults, TheLoadFillsTheProgressShapesTheScanLeft) {
  const HeavyRecord record = Record();
  for (bool cacheRead : {false, true}) {
    SCOPED_TRACE(cacheRead);
    HeavyTable t = OpenHeavyTable(record);
    EXPECT_EQ(std::count(t.shapes.begin(), t.shapes.end(), true), 0);
    LoadHeavyResults(t, record, History(), cacheRead);
    for (int shape = 0; shape < kHeavyProgressShapes; ++shape)
      EXPECT_EQ(t.shapes[size_t(shape)], shape == 20 || (cacheRead && shape >= 12)) << shape;
  }
}

TEST(HeavyResults, FiguresBeyondTheHistoryShowDashes) {
  const HeavyRecord record = Record();
  HeavyLists few;
  few.kiho[0] = {52000};
  for (int k = 1; k <= 8; ++k) few.kiho[size_t(k)] = {6500};
  few.pooled.assign(8, 6500);
  HeavyTable t = OpenHeavyTable(record);
  LoadHeavyResults(t, record, few, false);
  EXPECT_EQ(t.runs, 1);
  EXPECT_EQ(t.lblJunB[9].text, u"1");
  ShowRecordColumn(t, record, few, 3);  // a place the history does not have
  EXPECT_EQ(t.lblTimeB[0].text, u"- ");
  EXPECT_EQ(t.lblTimeB[9].text, u"- ");
  EXPECT_EQ(t.lblPA[1].text, u"- ");
  ShowRecordColumn(t, record, few, 0);  // the average of the runs there are
  EXPECT_EQ(t.lblTimeB[0].text, u"52.000");

  HeavyTable empty = OpenHeavyTable(record);
  LoadHeavyResults(empty, record, HeavyLists{}, false);
  EXPECT_EQ(empty.runs, 0);
  EXPECT_EQ(empty.RunsText(), u"0");  // found none: loaded all the same
  EXPECT_TRUE(empty.Loaded());
  EXPECT_EQ(empty.lblTimeB[0].text, u"- ");
  EXPECT_EQ(empty.lblJunB[0].text, u"-- ");
  EXPECT_EQ(empty.lblPB[1].text, u"- ");
  EXPECT_EQ(empty.lblRekidai[1], u"*");

  // A position's best lap found only at place 999 or 1000 of all laps.
  for (int place : {999, 1000}) {
    HeavyLists slow = few;
    slow.pooled.assign(size_t(place - 1), 5000);
    slow.pooled.push_back(6500);
    HeavyTable s = OpenHeavyTable(record);
    LoadHeavyResults(s, record, slow, false);
    EXPECT_EQ(s.lblJunC[1].text, place == 999 ? u"999" : u"- ");
  }
}

}  // namespace
}  // namespace kt

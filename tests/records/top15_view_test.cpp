#include "records/top15_view.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/fonts.h"
#include "records/record_fixture.h"
#include "records/speed_lists.h"

namespace kt {
namespace {

using testing_fixture::RecordFixture;

// Three runs of the kanji mode: 52.345 (laps 6.4..6.655, 3 misses, made with Backspace after a
// miss), then 60.000 twice, the second without a name; TOP Lap 10 holds the best run's laps and
// two laps of 7.5.
TimeLog FixtureLog() {
  TimeLog log = TimeLog::FromBytes(RecordFixture("TimeKNJ.log"));
  log.applyLoadDefaults();
  return log;
}

TimeLog NewModeLog() {
  TimeLog log = TimeLog::FromBytes({});
  log.applyLoadDefaults();
  return log;
}

// A log whose first places hold the given times, each with a name (but the place `nameless`) and
// eight equal laps, as the time log's read gives it.
TimeLog LogOfTimes(std::initializer_list<float> times, int nameless = -1) {
  TimeLog log = NewModeLog();
  int i = 0;
  for (float t : times) {
    if (i != nameless) log[i].Name = QStringLiteral("run%1").arg(i);
    log[i].Time = t;
    log[i].Lap.fill(t / 8);
    log[i].Date = QStringLiteral("26.12.14");
    ++i;
  }
  return TimeLog::FromBytes(log.toBytes());
}

QStringList Places(const Top15Rows& rows) {
  QStringList out;
  for (const Top15Row& row : rows) out << row.place;
  return out;
}

TEST(Top15Rows, FixtureRowsListEveryRun) {
  const Top15Rows rows = Top15RowsOf(FixtureLog());
  const Top15Row& best = rows[0];
  ASSERT_TRUE(best.filled);
  EXPECT_EQ(best.name, QStringLiteral("山田ﾀﾛｳ～"));
  EXPECT_EQ(best.time, QStringLiteral("52.3"));
  EXPECT_EQ(best.timeTip, QStringLiteral("52.345"));
  EXPECT_EQ(best.level.text, QStringLiteral("XJ"));
  EXPECT_TRUE(LevelFontIsFixedPitch(best.level.font));
  EXPECT_EQ(best.laps[0], QStringLiteral("6.5"));
  EXPECT_EQ(best.lapTips[7], QStringLiteral("6.655"));
  EXPECT_EQ(best.misses, QStringLiteral("3"));
  EXPECT_EQ(best.date, QStringLiteral("14.01.12 *"));
  EXPECT_EQ(best.speed, QStringLiteral("458.5"));

  // 60.000 s: 400 keystrokes a minute; a lap of 7.5 s grades as a run of 60 s.
  EXPECT_EQ(rows[1].speed, QStringLiteral("400.0"));
  EXPECT_EQ(rows[1].lapLevels[0].text, QStringLiteral("SC"));

  // The third run has no name: it is listed with its name empty. The rows of the empty places below
  // stay blank, yet keep their places.
  EXPECT_TRUE(rows[2].filled);
  EXPECT_TRUE(rows[2].name.isEmpty());
  EXPECT_EQ(rows[2].time, QStringLiteral("60.0"));
  EXPECT_FALSE(rows[3].filled);
  EXPECT_TRUE(rows[3].time.isEmpty());
  EXPECT_EQ(Places(rows), QString("1 2 2 4 5 6 7 8 9 10 11 12 13 14 15").split(' '));
}

TEST(Top15Rows, EqualTimesShareTheFirstPlaceAndEmptyPlacesNever) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::initializer_list<float> times;
    const char* places;
    const char* shown = nullptr;  // the rows listed: their names and times
    int nameless = -1;
  };
  const Case cases[] = {
      {"three equal at 2..4", {50, 51, 51, 51, 53}, "1 2 2 2 5 6 7 8 9 10 11 12 13 14 15"},
      {"a run equal to the best", {50, 50, 52}, "1 1 3 4 5 6 7 8 9 10 11 12 13 14 15"},
      {"a new mode", {}, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
      // Damaged places are no runs: the run behind them is listed first.
      {"damaged places",
       {0, 0, -5, std::numeric_limits<float>::quiet_NaN(), 0.0005f, 5000, inf, 99999.9f, 1e30f, 52},
       "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", "run9 52.0"},
      // A run without a name (placed below 15 when it was made) is listed with its name empty.
      {"a run without a name", {50, 51, 52}, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", "run0 50.0 | 51.0 run2 52.0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Top15Rows rows = Top15RowsOf(LogOfTimes(c.times, c.nameless));
    EXPECT_EQ(Places(rows), QString(c.places).split(' '));
    QStringList shown;
    for (const Top15Row& row : rows) {
      if (!row.filled) continue;
      shown << (row.name.isEmpty() ? QStringLiteral("|") : row.name) << row.time;
    }
    if (c.shown) {
      EXPECT_EQ(shown.join(u' '), QLatin1String(c.shown));
    }
  }
  const Top15Rows empty = Top15RowsOf(NewModeLog());
  for (const Top15Row& row : empty) EXPECT_FALSE(row.filled);
}

TEST(Top15Rows, AHundredRunsFillAllFifteen) {
  TimeLog log = NewModeLog();
  for (int i = 0; i < 100; ++i) {
    log[i].Name = QStringLiteral("r%1").arg(i);
    log[i].Time = 40 + float(i) * 0.5f;
    log[i].Lap.fill(log[i].Time / 8);
  }
  const Top15Rows rows = Top15RowsOf(log);
  for (const Top15Row& row : rows) EXPECT_TRUE(row.filled);
  EXPECT_EQ(rows[14].name, QStringLiteral("r14"));
  EXPECT_EQ(rows[14].time, QStringLiteral("47.0"));
  EXPECT_EQ(rows[14].place, QStringLiteral("15"));
}

TEST(Top15Rows, LevelsFromEightySecondsUseTheProportionalFont) {
  const Top15Rows rows = Top15RowsOf(LogOfTimes({75.9996f, 80}));
  // Rounded to three decimals first: 75.9996 is 76.000, the first proportional level.
  EXPECT_EQ(rows[0].level.text, QStringLiteral("A"));
  EXPECT_FALSE(LevelFontIsFixedPitch(rows[0].level.font));
  EXPECT_EQ(rows[1].level.text, QStringLiteral("B"));
}

TEST(Top15Rows, LapCellsEqualToATopLapAreUnderlined) {
  TimeLog log = LogOfTimes({60, 62});
  log[0].Lap = {7.5f, 7.4f, 7.5f, 7.6f, 7.5f, 7.5f, 7.5f, 7.5f};
  WriteTenList(log, TimeLog::kTopLap10, {7.4f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.6f, 7.75f});
  const Top15Rows rows = Top15RowsOf(log);
  for (bool u : rows[0].underlined) EXPECT_TRUE(u);
  // 62 / 8 = 7.75 is the tenth entry.
  for (bool u : rows[1].underlined) EXPECT_TRUE(u);
  log[1].Lap[3] = 7.7501f;
  EXPECT_FALSE(Top15RowsOf(log)[1].underlined[3]);
}

TEST(Top15Figures, PointsFromTheBestTime) {
  struct Case {
    int mode;
    float best;
    int32_t points;
  };
  const Case cases[] = {
      {0, 50.0f, 2 * (256000 - 50000)},
      {1, 50.0f, 256000 - 50000},
      {2, 52.345f, 203655},
      {0, 52.3455f, 512000 - 2 * 52346},  // R rounds half away from zero
      {3, 256.0f, 0},
      {0, 300.0f, 0},
      {2, TimeLog::kEmptyPlaceTime, 0},
      // What a damaged time log holds in place of a time is no time, not the most points.
      {0, 0.0f, 0},
      {0, std::numeric_limits<float>::quiet_NaN(), 0},
      {1, -std::numeric_limits<float>::infinity(), 0},
      {0, -5.0f, 0},
      {0, 0.0004f, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Top15Points(c.mode, c.best), c.points) << c.mode << " " << c.best;
}

TEST(Top15Figures, PossibleIsTheSumOfTheEightFastestLaps) {
  const PossibleFigure fixture = PossibleOf(FixtureLog());
  EXPECT_EQ(fixture.time, QStringLiteral("52.350"));
  EXPECT_EQ(fixture.level.text, QStringLiteral("XJ"));
  // A new mode sums eight empty laps: no level.
  const PossibleFigure empty = PossibleOf(NewModeLog());
  EXPECT_EQ(empty.time, QStringLiteral("799.992"));
  EXPECT_EQ(empty.level.text, QStringLiteral("-"));
}

TEST(Top15Marks, EachLapMarksTheFirstUnmarkedEqualEntry) {
  const TimeLog log = FixtureLog();
  // The second run's laps are all 7.5: only the two entries of 7.5 turn red, not one twice.
  const std::array<bool, 10> second = TopLapMarks(log, 1);
  const std::array<bool, 10> expected{false, false, false, false, false, false, false, false, true, true};
  EXPECT_EQ(second, expected);
  // The best run set the first eight, 6.6 twice among them.
  const std::array<bool, 10> best = TopLapMarks(log, 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(best[size_t(i)], i < 8) << i;
  EXPECT_EQ(TopLapMarks(log, 15), (std::array<bool, 10>{}));
}

QStringList Texts(const TenBestList& list) {
  QStringList out;
  for (const TenEntry& e : list.entries()) out << e.text;
  return out;
}
QList<int> RedEntries(const TenBestList& list) {
  QList<int> out;
  for (size_t i = 0; i < 10; ++i)
    if (list.entries()[i].red) out << int(i);
  return out;
}

TEST(TenBestListTest, FTwoCyclesTheFourListsAndFThreeSwitchesLevels) {
  TenBestList list(FixtureLog(), false, -1);
  EXPECT_EQ(list.title(), QStringLiteral("TOP Lap 10"));
  EXPECT_EQ(Texts(list), QString("6.400 6.450 6.500 6.550 6.595 6.600 6.600 6.655 7.500 7.500").split(' '));
  EXPECT_EQ(list.places(), (std::array<QString, 10>{"1", "2", "3", "4", "5", "6", "6", "8", "9", "9"}));

  list.ToggleLevels();
  EXPECT_TRUE(list.levelsShown());
  EXPECT_EQ(list.entries()[0].text, QStringLiteral("XI"));   // 6.4 x 8 = 51.2 s
  EXPECT_EQ(list.entries()[9].text, QStringLiteral("SC"));   // 7.5 x 8 = 60 s
  EXPECT_TRUE(list.entries()[0].centred);
  EXPECT_TRUE(LevelFontIsFixedPitch(list.entries()[0].font));

  list.Cycle();
  EXPECT_FALSE(list.levelsShown());
  EXPECT_EQ(list.title(), QStringLiteral("Top Speed 10"));
  const QString dash = QStringLiteral("-    ");
  EXPECT_EQ(Texts(list).mid(0, 3), (QStringList{"520.0", "510.5", dash}));
  // Empty entries never share a place.
  EXPECT_EQ(list.places()[3], QStringLiteral("4"));
  list.ToggleLevels();
  EXPECT_EQ(list.entries()[0].text, QStringLiteral("XG"));  // 24000 / 520 = 46.2 s
  EXPECT_EQ(list.entries()[2].text, QStringLiteral("-"));

  list.Cycle();
  EXPECT_EQ(list.title(), QStringLiteral("Worst Speed 10"));
  EXPECT_EQ(Texts(list).mid(0, 2), (QStringList{"210.0", dash}));

  list.Cycle();
  EXPECT_EQ(list.title(), QStringLiteral("First Speed 10"));
  EXPECT_FALSE(list.levelKeyShown());
  EXPECT_EQ(Texts(list), (QStringList{"0.250", dash, dash, dash, dash, dash, dash, dash, dash, dash}));
  // No levels here: F3 only flips the flag, and the next F2 clears it.
  list.ToggleLevels();
  EXPECT_TRUE(list.levelsShown());
  EXPECT_EQ(list.entries()[0].text, QStringLiteral("0.250"));

  list.Cycle();
  EXPECT_FALSE(list.levelsShown());
  EXPECT_EQ(list.title(), QStringLiteral("TOP Lap 10"));
  EXPECT_TRUE(list.levelKeyShown());
}

TEST(TenBestListTest, FromTheMenuNothingIsRedInAnyList) {
  TenBestList list(FixtureLog(), false, -1);
  for (int n = 0; n < 4; ++n) {
    EXPECT_TRUE(RedEntries(list).isEmpty()) << list.title().toStdString();
    list.ToggleLevels();
    EXPECT_TRUE(RedEntries(list).isEmpty()) << list.title().toStdString();
    list.ToggleLevels();
    list.Cycle();
  }
}

TEST(TenBestListTest, AfterARunItsEntriesAreRedAndComeBackAfterTheCycle) {
  TenBestList list(FixtureLog(), true, 1);
  EXPECT_EQ(RedEntries(list), (QList<int>{8, 9}));
  list.ToggleLevels();
  EXPECT_EQ(RedEntries(list), (QList<int>{8, 9}));
  // The speed lists mark the entry their LatestIndex names: 1, 0 and 0 in the fixture.
  list.Cycle();
  EXPECT_EQ(RedEntries(list), (QList<int>{1}));
  list.ToggleLevels();
  EXPECT_EQ(RedEntries(list), (QList<int>{1}));
  list.Cycle();
  EXPECT_EQ(RedEntries(list), (QList<int>{0}));
  list.Cycle();
  EXPECT_EQ(RedEntries(list), (QList<int>{0}));
  list.Cycle();
  EXPECT_EQ(list.title(), QStringLiteral("TOP Lap 10"));
  EXPECT_EQ(RedEntries(list), (QList<int>{8, 9}));
}

TEST(TenBestListTest, LatestIndexOfAHundredMarksNothing) {
  TimeLog log = FixtureLog();
  log[TimeLog::kTopSpeed10].Lap[7] = 100;
  TenBestList list(log, true, 0);
  list.Cycle();
  EXPECT_TRUE(RedEntries(list).isEmpty());
}

TEST(TenBestListTest, SpeedsEqualToTheTenthShareTextAndPlace) {
  TimeLog log = NewModeLog();
  WriteTenList(log, TimeLog::kTopSpeed10, {600.04f, 600.01f, 600, 599.9f, 0, 0, 0, 0, 0, 0});
  TenBestList list(log, false, -1);
  list.Cycle();
  EXPECT_EQ(Texts(list).mid(0, 4), (QStringList{"600.0", "600.0", "600.0", "599.9"}));
  EXPECT_EQ(list.places()[2], QStringLiteral("1"));
  EXPECT_EQ(list.places()[3], QStringLiteral("4"));
  list.ToggleLevels();
  // 24000 / 600 = 40 s exactly; a hair faster is a level better. Back to values, the places stay.
  EXPECT_EQ(list.entries()[2].text, QStringLiteral("XD"));
  EXPECT_EQ(list.entries()[1].text, QStringLiteral("XC"));
  list.ToggleLevels();
  EXPECT_EQ(list.places()[2], QStringLiteral("1"));
}

TEST(NewRecordAnimation, EachCellTurnsWhiteThenRedAgain) {
  struct Case {
    int step;
    int cell;
    bool white;
  };
  const Case cases[] = {{0, 0, true}, {13, 13, true}, {14, 0, false}, {27, 13, false}};
  for (const Case& c : cases) {
    const std::optional<AnimationStep> s = NewRecordAnimationStep(c.step);
    ASSERT_TRUE(s) << c.step;
    EXPECT_EQ(s->cell, c.cell) << c.step;
    EXPECT_EQ(s->white, c.white) << c.step;
  }
  EXPECT_FALSE(NewRecordAnimationStep(28));
  EXPECT_FALSE(NewRecordAnimationStep(-1));
}

}  // namespace
}  // namespace kt

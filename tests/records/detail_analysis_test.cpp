// The record-detail analysis of a typed fixture run (see typed_run_fixture.h for its key times),
// against figures worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/level.h"
#include "platform/number_format.h"
#include "records/detail_analysis.h"
#include "records/typed_run_fixture.h"

namespace kt {
namespace {

using testing_fixture::TypedRun;
using testing_fixture::TypedRunScript;

const DetailRecord& Fixture() {
  static const DetailRecord record = TypedRun();
  return record;
}

DetailAnalysis Analyse(const DetailRecord& r) {
  const std::optional<DetailAnalysis> a = AnalyseDetail(r);
  EXPECT_TRUE(a.has_value());
  return a.value_or(DetailAnalysis{});
}

TEST(DetailAnalysis, FixtureRunIsConsistent) {
  const DetailRecord& r = Fixture();
  EXPECT_FLOAT_EQ(r.Time, 65.9f);
  EXPECT_EQ(r.Lap, (std::array<float, 8>{7.5f, 7.5f, 12.5f, 7.5f, 7.5f, 7.5f, 7.5f, 8.4f}));
  EXPECT_EQ(r.Misses, 2);
  EXPECT_EQ(r.MissLoss[10], 50);
  EXPECT_EQ(r.MissLoss[200], 120);
}

TEST(DetailAnalysis, TotalsWindowsAndStability) {
  const DetailAnalysis a = Analyse(Fixture());
  EXPECT_NEAR(a.MissLossTotal, 0.17, 1e-6);
  EXPECT_EQ(a.CumMs[0], 150);
  EXPECT_EQ(a.CumMs[19], 3000);
  EXPECT_EQ(a.CumMs[399], 65900);
  // 400 ms over 100..119 and 120 ms over 370..389.
  EXPECT_EQ(a.WorstWindowStart, 100);
  EXPECT_FLOAT_EQ(a.WorstSpeed, 150);
  EXPECT_EQ(a.TopWindowStart, 370);
  EXPECT_FLOAT_EQ(a.TopSpeed, 500);
  EXPECT_FLOAT_EQ(a.SpeedRange, 350);
  EXPECT_DOUBLE_EQ(a.InstantSpeed(119), 150);
  EXPECT_DOUBLE_EQ(a.RunningAverage(19), 400);
  // avg lap 8.2375, worst lap 12.5; a = 24000 / 65.9 = 364.19.
  EXPECT_EQ(FormatNumber(a.LapStability, u"#0.0"), QStringLiteral("48.3"));
  EXPECT_EQ(FormatNumber(a.HighSideStability, u"#0.0"), QStringLiteral("62.7"));
  EXPECT_EQ(FormatNumber(a.LowSideStability, u"#0.0"), QStringLiteral("41.2"));
}

TEST(DetailAnalysis, WordListsLeaveOutTheCutWordAndBreakTiesByOrdinal) {
  const DetailAnalysis a = Analyse(Fixture());
  // Word 74 starts at position 399 and is cut off.
  EXPECT_EQ(a.LastWholeWord, 73);
  // 69, 70, 71 lie inside the 120 ms stretch, 68 (あんず) has one key of 150; then the 150 ms words.
  EXPECT_EQ(a.FastWords, (std::array<int, 8>{69, 70, 71, 68, 0, 1, 2, 3}));
  // 19, 20, 21 at 400 ms; あおい (22) 2 of 3 keys at 400; やま (73) at 300; うみ (18) one key at 400;
  // さくら (72) half at 300; then the first 150 ms word not yet listed.
  EXPECT_EQ(a.SlowWords, (std::array<int, 8>{19, 20, 21, 22, 73, 18, 72, 4}));
  EXPECT_FLOAT_EQ(a.WordTime[19], 0.4f);
  EXPECT_NEAR(a.WordTime[22], 0.95 / 3, 1e-6);
  // The miss at position 10 lies in やま (word 1): 50 ms over four keys.
  EXPECT_FLOAT_EQ(a.WordLoss[1], 0.0125f);
  EXPECT_FLOAT_EQ(a.WordLoss[0], 0);
}

TEST(DetailAnalysis, SlowUnitsAndTheNRule) {
  const DetailRecord& r = Fixture();
  const DetailAnalysis a = Analyse(r);
  // Eight units of 0.4 s: ことり, あんず (its ん ends at the single n), えき; ties by number.
  QStringList texts;
  for (int u : a.SlowUnits) texts << a.UnitText[size_t(u)];
  EXPECT_EQ(texts.join(u','), QStringLiteral("ko,to,ri,a,n,zu,e,ki"));
  EXPECT_EQ(a.PosUnit[101], DetailAnalysis::kNoUnit);  // gap
  EXPECT_NE(a.PosUnit[110], a.PosUnit[111]);
  // An "n" that does not end its kana keeps the unit open.
  DetailRecord changed = r;
  changed.KeyPatternCode.set(110, u"0");
  const DetailAnalysis b = Analyse(changed);
  EXPECT_EQ(b.PosUnit[110], b.PosUnit[112]);
  EXPECT_EQ(b.UnitText[size_t(b.PosUnit[110])], QStringLiteral("nzu"));
}

TEST(DetailAnalysis, EqualWindowsKeepTheEarliest) {
  TypedRunScript script;
  script.stepMs = [](int p) -> int64_t {
    if ((p >= 50 && p < 70) || (p >= 250 && p < 270)) return 100;
    if ((p >= 120 && p < 140) || (p >= 320 && p < 340)) return 300;
    return 150;
  };
  const DetailAnalysis a = Analyse(TypedRun(script));
  EXPECT_EQ(a.TopWindowStart, 50);
  EXPECT_EQ(a.WorstWindowStart, 120);
}

TEST(DetailAnalysis, PacePointsAndWhatIfTimes) {
  const DetailAnalysis a = Analyse(Fixture());
  // An even 150 ms pace up to 99: the earliest point, 19, projects CumMs(19) * 0.4 / 20.
  EXPECT_EQ(a.FirstHalfPoint, 19);
  EXPECT_FLOAT_EQ(a.FirstHalfTime, 60.0f);
  // The fast stretch ends at 389 before the slow last ten: 62900 ms * 0.4 / 390.
  EXPECT_EQ(a.SecondHalfPoint, 389);
  EXPECT_FLOAT_EQ(a.SecondHalfTime, 64.513f);
}

TEST(DetailAnalysis, RecordsThatCannotBeShown) {
  struct Case {
    const char* name;
    std::function<void(DetailRecord&)> damage;
  };
  const Case cases[] = {
      {"empty slot", [](DetailRecord& r) { r.Time = 0; }},
      {"negative total", [](DetailRecord& r) { r.Time = -3; }},
      {"NaN interval", [](DetailRecord& r) { r.KeyInterval[7] = std::numeric_limits<float>::quiet_NaN(); }},
      {"infinite miss loss", [](DetailRecord& r) { r.MissLoss[7] = std::numeric_limits<float>::infinity(); }},
      {"sum past 32 bits", [](DetailRecord& r) { r.KeyInterval[3] = 3e9f; }},
      {"last word out of range", [](DetailRecord& r) { r.KeyWordOrdinal[397] = 5000; }},
      {"last word negative", [](DetailRecord& r) { r.KeyWordOrdinal[397] = -1; }},
      {"a word without letters", [](DetailRecord& r) { for (int p = 0; p < 6; ++p) r.KeyWordOrdinal[size_t(p)] = 9999; }},
  };
  for (const Case& c : cases) {
    DetailRecord r = Fixture();
    c.damage(r);
    EXPECT_FALSE(AnalyseDetail(r).has_value()) << c.name;
  }
  // Ordinals that index nothing in the middle of a run are simply no word.
  DetailRecord r = Fixture();
  r.KeyWordOrdinal[30] = -7;
  r.KeyWordOrdinal[31] = 123456;
  EXPECT_TRUE(AnalyseDetail(r).has_value());
}

// A busy machine can hand the run many keys in one tick: the run is recorded with intervals of 0 ms
// and must open, each keystroke counted a millisecond at least; so must a run of an even pace, its
// speed the same in every window; a damaged record is still refused.
TEST(DetailAnalysis, KeysInOneTick) {
  struct Case {
    const char* name;
    std::function<void(TypedRunScript&)> typed;
    std::function<void(DetailRecord&)> damage;
    std::optional<float> topSpeed;  // nothing: refused
    int topWindowStart = 0;
    bool flat = false;  // every window alike: a speed range of 0
  };
  auto zeroFrom = [](int from, int to) {
    return [from, to](TypedRunScript& s) {
      s.misses.clear();
      s.stepMs = [from, to, base = s.stepMs](int p) { return p >= from && p <= to ? 0 : base(p); };
    };
  };
  const Case cases[] = {
      {"one key in the tick before", zeroFrom(240, 240), {}, 500, 370},
      {"20 keys in a row", zeroFrom(236, 255), {}, 60000, 236},
      {"the first 20 keys with GO", zeroFrom(0, 19), {}, 60000, 0},
      {"every interval 0", {}, [](DetailRecord& r) { r.KeyInterval.fill(0); }, 60000, 0, true},
      {"an even pace", {}, [](DetailRecord& r) { r.KeyInterval.fill(150); }, 400, 0, true},
      {"a Time of 0", zeroFrom(236, 255), [](DetailRecord& r) { r.Time = 0; }, std::nullopt},
  };
  for (const Case& c : cases) {
    TypedRunScript script;
    if (c.typed) c.typed(script);
    DetailRecord r = TypedRun(script);
    if (c.damage) c.damage(r);
    const std::optional<DetailAnalysis> a = AnalyseDetail(r);
    ASSERT_EQ(a.has_value(), c.topSpeed.has_value()) << c.name;
    if (!a) continue;
    EXPECT_FLOAT_EQ(a->TopSpeed, *c.topSpeed) << c.name;
    EXPECT_EQ(a->TopWindowStart, c.topWindowStart) << c.name;
    // The curves, the meters and the pace lines divide by every window and running sum.
    // The graph and the bars place each speed between the slowest and the fastest window.
    for (int i = 19; i < 400; ++i) {
      ASSERT_TRUE(std::isfinite(a->InstantSpeed(i)) && a->InstantSpeed(i) <= 60000) << c.name << " " << i;
      ASSERT_TRUE(std::isfinite(a->RunningAverage(i)) && a->RunningAverage(i) <= 60000) << c.name << " " << i;
      ASSERT_TRUE(std::isfinite(a->SpeedShare(a->InstantSpeed(i))) && std::isfinite(a->SpeedShare(a->RunningAverage(i))))
          << c.name << " " << i;
    }
    EXPECT_TRUE(std::isfinite(a->SpeedShare(a->AverageSpeed))) << c.name;
    // A range of 0 draws the graph and the bars flat at the bottom, never a width out of 0 / 0.
    EXPECT_EQ(a->SpeedRange == 0, c.flat) << c.name;
    if (c.flat) {
      EXPECT_EQ(a->SpeedShare(a->AverageSpeed), 0) << c.name;
      EXPECT_EQ(a->SpeedShare(a->TopSpeed), 0) << c.name;
    }
    EXPECT_TRUE(std::isfinite(a->HighSideStability) && std::isfinite(a->FirstHalfTime)) << c.name;
  }
}

TEST(DetailAnalysis, FewerWordsThanRowsLeaveRowsEmpty) {
  DetailRecord r = Fixture();
  // Ten words of 30 keys, then a gap and an eleventh word that the 400th keystroke cuts off.
  for (int p = 0; p < 400; ++p) r.KeyWordOrdinal[size_t(p)] = p == 300 ? 400 : p < 300 ? p / 30 : 10;
  const DetailAnalysis a = Analyse(r);
  EXPECT_EQ(a.LastWholeWord, 9);
  int filled = 0;
  for (int k = 0; k < 8; ++k) filled += (a.FastWords[size_t(k)] != DetailAnalysis::kNone) + (a.SlowWords[size_t(k)] != DetailAnalysis::kNone);
  EXPECT_EQ(filled, 10);
  EXPECT_EQ(a.SlowWords[2], DetailAnalysis::kNone);
}

// A top list of 60, 62, 64, 64.513, 65, 65, 66..: the rest empty places of 999.9.
TimeLog FixtureTimeLog() {
  TimeLog log;
  const float times[] = {60, 62, 64, 64.513f, 65, 65, 66, 67, 68, 69};
  for (int k = 0; k < TimeLog::kTopListSize; ++k) log[k].Time = k < 10 ? times[k] : TimeLog::kEmptyPlaceTime;
  return log;
}

TEST(DetailPlace, PlaceOfATimeAmongTheTopHundred) {
  const TimeLog log = FixtureTimeLog();
  struct Case {
    double t;
    std::optional<int> place;
  };
  const Case cases[] = {
      {59, 1}, {60, 1}, {60.0001, 1}, {60.01, 2}, {65, 5},  // equal to 5 and 6: the first
      {64.513, 4}, {69.5, 11}, {999.9, 11}, {1000, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceOfTime(log, c.t), c.place) << c.t;

  // Damaged places, as the time log is read: no runs, the runs behind them move up.
  TimeLog damaged = FixtureTimeLog();
  damaged[0].Time = std::numeric_limits<float>::quiet_NaN();
  damaged[2].Time = 5000;
  damaged[3].Time = 0;
  damaged = TimeLog::FromBytes(damaged.toBytes());
  for (const Case& c : {Case{59, 1}, Case{63, 2}, Case{64.513, 2}, Case{70, 8}})
    EXPECT_EQ(PlaceOfTime(damaged, c.t), c.place) << "damaged " << c.t;
}

TEST(DetailPlace, WhatIfFiguresWithAndWithoutATimeLog) {
  const DetailAnalysis a = Analyse(Fixture());
  const TimeLog log = FixtureTimeLog();
  const WhatIfFigures withLog = WhatIfFiguresOf(Fixture(), a, &log);
  auto figure = [](const char* time, float t, const char* place) {
    return QString::fromLatin1(time) + QStringLiteral("秒 ") + LevelFor(t).code.rightJustified(2) + QLatin1String(place);
  };
  EXPECT_EQ(withLog.noMiss, figure("65.730", 65.73f, "  7"));  // slower than 65, not than 66
  EXPECT_EQ(withLog.firstHalf, figure("60.000", 60, "  1"));
  EXPECT_EQ(withLog.secondHalf, figure("64.513", 64.513f, "  4"));
  const WhatIfFigures viewer = WhatIfFiguresOf(Fixture(), a, nullptr);
  for (const QString& f : {viewer.noMiss, viewer.firstHalf, viewer.secondHalf}) EXPECT_TRUE(f.endsWith(u"  -")) << f.toStdString();
}

TEST(DetailPlace, PlaceCaptionBySlot) {
  TimeLog log = FixtureTimeLog();
  DetailRecord r;
  r.Time = 65;
  struct Case {
    int slot;
    int placeOrDay;
    const char16_t* text;
  };
  const Case cases[] = {
      {0, 51, u"52 位"}, {0, 99, u"100 位"}, {1, 0, u"1 位"}, {0, 100, u"- 位"}, {0, -4, u"- 位"},
      {2, 46000, u"5 位"},  // a date: the place of the equal top-100 time
      {3, 46000, u"5 位"},
  };
  for (const Case& c : cases) {
    r.PlaceOrDay = c.placeOrDay;
    EXPECT_EQ(DetailPlaceText(r, c.slot, &log), QString::fromUtf16(c.text)) << c.slot << " " << c.placeOrDay;
  }
  r.Time = 65.5f;
  EXPECT_EQ(DetailPlaceText(r, 2, &log), QStringLiteral("- 位"));
  // An empty slot's time of 0 is no run, nor is a damaged place of 0, as the time log is read.
  log[1].Time = 0;
  log = TimeLog::FromBytes(log.toBytes());
  r.Time = 0;
  EXPECT_EQ(DetailPlaceText(r, 2, &log), QStringLiteral("- 位"));
  EXPECT_EQ(DetailPlaceText(r, 3, nullptr), QStringLiteral("- 位"));
  // A damaged slot of the empty place's time is no run: it takes no empty place.
  r.Time = TimeLog::kEmptyPlaceTime;
  ASSERT_FALSE(HoldsRun(log[TimeLog::kTopListSize - 1].Time));
  EXPECT_EQ(DetailPlaceText(r, 3, &log), QStringLiteral("- 位"));
}

TEST(DetailPlace, TopTenMarks) {
  const DetailRecord& r = Fixture();  // laps 7.5 x6, 12.5 (lap 3), 8.4 (lap 8)
  const DetailAnalysis a = Analyse(r);

  // A lap equal to two list entries takes the smaller place; the speeds and the first key compare
  // their exact 32-bit values.
  TimeLog log = FixtureTimeLog();
  log[TimeLog::kTopLap10].Lap = {5, 6, 7.5f, 7.6f, 8, 0, 0, 0};
  log[TimeLog::kTopLap10 + 1].Lap = {9, 7.5f, 10, 11, 12.5f, 0, 0, 0};
  log[TimeLog::kTopSpeed10 + 1].Lap = {600, 500, 0, 0, 0, 0, 0, 0};
  log[TimeLog::kWorstSpeed10].Lap = {150.0001f, 0, 0, 0, 0, 0, 0, 0};
  log[TimeLog::kFirstSpeed10].Lap = {0.1f, 0.15f, 0, 0, 0, 0, 0, 0};
  DetailMarks m = MarksOf(r, a, log);
  EXPECT_EQ(m.lap[0], QStringLiteral("3"));
  EXPECT_TRUE(m.lapIsPlace[0]);
  EXPECT_EQ(m.lap[2], QStringLiteral("10"));
  EXPECT_EQ(m.lap[7], QString());  // 8.4 is in no list and not below 60 / 8
  EXPECT_EQ(m.top, QStringLiteral("7"));
  EXPECT_EQ(m.worst, QString());
  EXPECT_EQ(m.first, QStringLiteral("2"));

  // No list entry: laps below the best run's average lap (80 / 8) get "+".
  log = FixtureTimeLog();
  for (int k = 1; k < 10; ++k) log[k].Time = TimeLog::kEmptyPlaceTime;
  log[0].Time = 80;
  m = MarksOf(r, a, log);
  EXPECT_EQ(m.lap[0], QStringLiteral("+"));
  EXPECT_FALSE(m.lapIsPlace[0]);
  EXPECT_EQ(m.lap[2], QString());
  EXPECT_EQ(m.lap[7], QStringLiteral("+"));

  // Neither: one "*" on the fastest lap, the first of the equal ones.
  log[0].Time = 40;
  m = MarksOf(r, a, log);
  int stars = 0;
  for (const QString& mark : m.lap) stars += mark == u"*";
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(m.lap[0], QStringLiteral("*"));

  // Without a best run no lap beats its average: the empty place is none.
  for (int k = 0; k < TimeLog::kTopListSize; ++k) log[k].Time = TimeLog::kEmptyPlaceTime;
  m = MarksOf(r, a, log);
  EXPECT_EQ(m.lap[0], QStringLiteral("*"));
  EXPECT_EQ(m.lap[7], QString());
}

}  // namespace
}  // namespace kt

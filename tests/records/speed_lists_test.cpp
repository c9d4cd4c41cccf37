#include "records/speed_lists.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// A slot whose keystrokes all take `ms`, with a faster and a slower stretch and a first reaction.
DetailRecord Slot(float reaction, float ms, int fastFrom, float fastMs, int slowFrom, float slowMs) {
  DetailRecord d;
  d.KeyInterval.fill(ms);
  for (int i = fastFrom; i < fastFrom + 20; ++i) d.KeyInterval[size_t(i)] = fastMs;
  for (int i = slowFrom; i < slowFrom + 20; ++i) d.KeyInterval[size_t(i)] = slowMs;
  d.KeyInterval[0] = reaction;
  return d;
}

TimeLog NewModeLog() {
  TimeLog log = TimeLog::FromBytes({});
  log.applyLoadDefaults();
  return log;
}

TEST(UpdateSpeedLists, FirstRunInANewMode) {
  TimeLog log = NewModeLog();
  // Fastest window 20 x 100 ms = 600 per minute; slowest 20 x 300 ms = 200; reaction 0.45 s.
  UpdateSpeedLists(log, Slot(450, 150, 100, 100, 300, 300));
  const TenList top = ReadTenList(log, TimeLog::kTopSpeed10);
  const TenList worst = ReadTenList(log, TimeLog::kWorstSpeed10);
  const TenList first = ReadTenList(log, TimeLog::kFirstSpeed10);
  EXPECT_FLOAT_EQ(top[0], 600);
  EXPECT_FLOAT_EQ(worst[0], 200);
  EXPECT_FLOAT_EQ(first[0], 0.45f);
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(top[size_t(i)], 0);
    EXPECT_EQ(worst[size_t(i)], 0);
    EXPECT_EQ(first[size_t(i)], 999);
  }
  EXPECT_EQ(LatestIndex(log, TimeLog::kTopSpeed10), 0);
  EXPECT_EQ(LatestIndex(log, TimeLog::kWorstSpeed10), 0);
  EXPECT_EQ(LatestIndex(log, TimeLog::kFirstSpeed10), 0);
  // Entries 1..5 and 6..10 sit in Lap(0..4) of the two records.
  EXPECT_FLOAT_EQ(log[101].Lap[0], 600);
  EXPECT_EQ(log[106].Lap[4], 999);
}

TEST(UpdateSpeedLists, TheFirstWindowHoldsTheReaction) {
  TimeLog log = NewModeLog();
  // Every key 150 ms but a slow reaction of 1150 ms: the slowest window is the first one.
  UpdateSpeedLists(log, Slot(1150, 150, 200, 150, 200, 150));
  EXPECT_FLOAT_EQ(ReadTenList(log, TimeLog::kWorstSpeed10)[0], float(1.2e6 / (19 * 150 + 1150)));
  EXPECT_FLOAT_EQ(ReadTenList(log, TimeLog::kTopSpeed10)[0], 400);
  // No reaction time at all counts as 1 ms.
  UpdateSpeedLists(log, Slot(0, 150, 200, 150, 200, 150));
  EXPECT_FLOAT_EQ(ReadTenList(log, TimeLog::kFirstSpeed10)[0], 0.001f);
}

TEST(UpdateSpeedLists, EqualValuesGoBelowAndAFullListCanBeMissed) {
  TimeLog log = NewModeLog();
  // Speeds of whole-millisecond windows, so that the values compare exactly.
  const TenList full{1200, 1000, 960, 800, 750, 600, 500, 480, 400, 375};
  WriteTenList(log, TimeLog::kTopSpeed10, full);
  // 20 x 160 ms = 375 per minute, equal to entry 10: it does not enter.
  UpdateSpeedLists(log, Slot(300, 200, 100, 160, 300, 300));
  EXPECT_EQ(LatestIndex(log, TimeLog::kTopSpeed10), kNotEntered);
  EXPECT_EQ(ReadTenList(log, TimeLog::kTopSpeed10), full);
  // 20 x 100 ms = 600 goes below the equal entry 6, at entry 7, and 375 drops off.
  UpdateSpeedLists(log, Slot(300, 200, 100, 100, 300, 300));
  EXPECT_EQ(LatestIndex(log, TimeLog::kTopSpeed10), 6);
  const TenList expected{1200, 1000, 960, 800, 750, 600, 600, 500, 480, 400};
  EXPECT_EQ(ReadTenList(log, TimeLog::kTopSpeed10), expected);
}

TEST(UpdateSpeedLists, AWindowOfNoTimeEntersNothing) {
  TimeLog log = NewModeLog();
  DetailRecord empty;  // a damaged slot: every interval 0
  UpdateSpeedLists(log, empty);
  EXPECT_EQ(LatestIndex(log, TimeLog::kTopSpeed10), kNotEntered);
  EXPECT_EQ(LatestIndex(log, TimeLog::kWorstSpeed10), kNotEntered);
  EXPECT_EQ(ReadTenList(log, TimeLog::kTopSpeed10)[0], 0);
}

TEST(UpdateSpeedLists, KeysOfOneTickCountAMillisecondEach) {
  // Twenty keys that a stall let through in one tick, or in five: the detail's top speed, 60000.
  for (float burst : {0.0f, 0.25f}) {
    SCOPED_TRACE(burst);
    TimeLog log = NewModeLog();
    DetailRecord run;
    run.KeyInterval.fill(100);
    std::fill(run.KeyInterval.begin() + 200, run.KeyInterval.begin() + 220, burst);
    UpdateSpeedLists(log, run);
    EXPECT_EQ(ReadTenList(log, TimeLog::kTopSpeed10)[0], 60000);
    EXPECT_EQ(ReadTenList(log, TimeLog::kWorstSpeed10)[0], 600);
  }
}

TEST(UpdateBestLaps, LapsAreSortedInAndEqualLapsTakeTwoEntries) {
  TimeLog log = NewModeLog();
  TimeRecord run;
  run.Lap = {8, 7.5f, 9, 7.5f, 8.25f, 10, 9.5f, 8};
  UpdateBestLaps(log, run);
  const TenList laps = ReadTenList(log, TimeLog::kTopLap10);
  const TenList expected{7.5f, 7.5f, 8, 8, 8.25f, 9, 9.5f, 10, 99.999f, 99.999f};
  EXPECT_EQ(laps, expected);
  EXPECT_FLOAT_EQ(AttainableTime(log), 7.5f + 7.5f + 8 + 8 + 8.25f + 9 + 9.5f + 10);

  // A second run: only laps below the tenth entry get in.
  run.Lap = {11, 11, 11, 11, 11, 11, 11, 7.9f};
  UpdateBestLaps(log, run);
  const TenList second = ReadTenList(log, TimeLog::kTopLap10);
  EXPECT_FLOAT_EQ(second[2], 7.9f);
  EXPECT_FLOAT_EQ(second[9], 11);
  EXPECT_FLOAT_EQ(second[8], 10);
}

}  // namespace
}  // namespace kt

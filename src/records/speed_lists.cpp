/*
 * Keeps ten-entry ranked lists inside the time log: each list spans Lap[0..4] of two consecutive
 * records. The index of its latest entry, or kNotEntered, is kept in Lap[7] of the first record.
 * UpdateSpeedLists takes the fastest and slowest 20-key windows and the first-key reaction from a
 * run's key intervals and files each one into its list. UpdateBestLaps files a run's laps, and
 * AttainableTime sums the eight best of them.
 */
#include "records/speed_lists.h"

namespace kt {
namespace {

constexpr float kNoReaction = 999;
// The window is 20 keys times 60000 ms, so dividing by a window's sum in ms gives keys per minute:
// a 4000 ms window gives 300.
constexpr double kWindowKeys = 1'200'000;  // 20 keystrokes per millisecond sum, per minute
constexpr int kWindow = 20;

}  // namespace

TenList ReadTenList(const TimeLog& log, int firstRecord) {
  TenList list{};
  for (int i = 0; i < 5; ++i) {
    list[size_t(i)] = log[firstRecord].Lap[size_t(i)];
    list[size_t(i + 5)] = log[firstRecord + 1].Lap[size_t(i)];
  }
  return list;
}

void WriteTenList(TimeLog& log, int firstRecord, const TenList& list) {
  for (int i = 0; i < 5; ++i) {
    log[firstRecord].Lap[size_t(i)] = list[size_t(i)];
    log[firstRecord + 1].Lap[size_t(i)] = list[size_t(i + 5)];
  }
}

// This is the position UpdateSpeedLists stored, as a float.
float LatestIndex(const TimeLog& log, int firstRecord) { return log[firstRecord].Lap[7]; }

float AttainableTime(const TimeLog& log) {
  const TenList laps = ReadTenList(log, TimeLog::kTopLap10);
  float sum = 0;
  // The list stays ascending, so these eight are the smallest laps.
  for (int i = 0; i < 8; ++i) sum += laps[size_t(i)];
  return sum;
}

namespace {

// The new value goes above the first entry it beats. The entries below move down one and the last
// drops off. Because beats is strict, a value equal to an entry lands below it. A value that beats
// no entry returns kNotEntered.
template <typename Beats>
int Insert(TenList& list, float value, Beats beats) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (!beats(value, list[i])) continue;
    for (size_t k = list.size() - 1; k > i; --k) list[k] = list[k - 1];
    list[i] = value;
    return int(i);
  }
  return kNotEntered;
}

}  // namespace

int InsertDescending(TenList& list, float value) {
  // Larger values rank first, as speeds do.
  return Insert(list, value, [](float v, float entry) { return entry < v; });
}

int InsertAscending(TenList& list, float value) {
  // Smaller values rank first; an entry of 0 can never be beaten by a positive value.
  return Insert(list, value, [](float v, float entry) { return entry > v; });
}

void UpdateSpeedLists(TimeLog& log, const DetailRecord& lastRun) {
  TenList top = ReadTenList(log, TimeLog::kTopSpeed10);
  TenList worst = ReadTenList(log, TimeLog::kWorstSpeed10);
  TenList first = ReadTenList(log, TimeLog::kFirstSpeed10);

  // Intervals are whole milliseconds, so the sliding sum in double is exact.
  const auto& interval = lastRun.KeyInterval;
  double sum = 0;
  for (int i = 0; i < kWindow; ++i) sum += interval[size_t(i)];
  double fastest = sum;
  double slowest = sum;
  // Each step adds the newest interval and drops the one 20 back, so every 20-key window is summed
  // once.
  for (int i = kWindow; i < DetailRecord::kPositions; ++i) {
    sum += double(interval[size_t(i)]) - double(interval[size_t(i - kWindow)]);
    fastest = std::min(fastest, sum);
    slowest = std::max(slowest, sum);
  }
  // Keys one tick stamped alike count a millisecond a keystroke, as in the record detail; a record
  // of no time at all (a damaged slot) enters no list.
  if (slowest > 0) {
    // A floor of 20 ms per window caps a speed at 60000 keys per minute.
    fastest = std::max(fastest, double(kWindow));
    slowest = std::max(slowest, double(kWindow));
  }
  // A zero sum would divide by zero, so that window is not entered.
  const int topAt = fastest > 0 ? InsertDescending(top, float(kWindowKeys / fastest)) : kNotEntered;
  const int worstAt = slowest > 0 ? InsertDescending(worst, float(kWindowKeys / slowest)) : kNotEntered;

  for (float& entry : first)
    if (entry == 0) entry = kNoReaction;
  // A 0 ms first interval counts as 1 ms; 350 ms becomes 0.35 s.
  const float reaction = interval[0] == 0 ? 0.001f : float(double(interval[0]) / 1000.0);
  const int firstAt = InsertAscending(first, reaction);

  WriteTenList(log, TimeLog::kTopSpeed10, top);
  WriteTenList(log, TimeLog::kWorstSpeed10, worst);
  WriteTenList(log, TimeLog::kFirstSpeed10, first);
  log[TimeLog::kTopSpeed10].Lap[7] = float(topAt);
  log[TimeLog::kWorstSpeed10].Lap[7] = float(worstAt);
  log[TimeLog::kFirstSpeed10].Lap[7] = float(firstAt);
}

void UpdateBestLaps(TimeLog& log, const TimeRecord& run) {
  TenList laps = ReadTenList(log, TimeLog::kTopLap10);
  // Each lap is filed in turn, and the position it got is not kept.
  for (float lap : run.Lap) InsertAscending(laps, lap);
  WriteTenList(log, TimeLog::kTopLap10, laps);
}

}  // namespace kt

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "core/run_text.h"

namespace kt {

class RecordReader;
class RecordWriter;

// One run as the time log keeps it; also the type of the run being typed.
struct TimeRecord {
  QString Name;
  float Time = 0;
  std::array<float, 8> Lap{};
  int32_t Misses = 0;
  QString Date;

  void read(RecordReader& in);
  void write(RecordWriter& out) const;
  bool operator==(const TimeRecord&) const = default;
};

// The mode's 110 time records: the top 100 and the value records behind them.
struct TimeLog {
  static constexpr int kRecordCount = 110;
  static constexpr int kTopListSize = 100;
  static constexpr int kTargetSlot = 100;
  static constexpr int kTopSpeed10 = 101;    // and 102
  static constexpr int kWorstSpeed10 = 103;  // and 104
  static constexpr int kFirstSpeed10 = 105;  // and 106
  static constexpr int kNewBestMarker = 107;
  static constexpr int kTopLap10 = 108;  // and 109
  static constexpr float kEmptyPlaceTime = 999.9f;
  static constexpr float kEmptyLap = 99.999f;

  std::array<TimeRecord, kRecordCount> records;

  // A new log is what an empty file reads as: the top 100 empty places, the rest zeros.
  TimeLog();

  TimeRecord& operator[](int i) { return records[static_cast<size_t>(i)]; }
  const TimeRecord& operator[](int i) const { return records[static_cast<size_t>(i)]; }

  // Reads 110 records from the first byte; what the bytes lack reads as zeros. The top 100 is read
  // sound, whatever the file holds: the places that hold a run, fastest first and equal times in the
  // file's order, then empty places. Every other record is read as it stands.
  static TimeLog FromBytes(const QByteArray& bytes);
  void read(RecordReader& in);
  QByteArray toBytes() const;

  // In-memory defaults of the best laps of a new or short file (never written by the load itself).
  void applyLoadDefaults();

  float lapTarget() const { return (*this)[kTargetSlot].Lap[0]; }
  float targetKind() const { return (*this)[kTargetSlot].Lap[1]; }
  QString lastEntryName() const { return (*this)[kTopLap10 + 1].Name; }
  // The mode's best: place 1, when it holds a run.
  const TimeRecord* bestRun() const;
  // Its time; the empty place's mark when no place holds a run.
  float bestTime() const { return (*this)[0].Time; }
  // A best run exists: enables the top-15, top-99 and per-kana menus.
  bool hasBestRun() const { return bestRun() != nullptr; }
};

// Times and laps are kept to the millisecond: one that shows as 0.000 (zero, what the end of a cut
// file left of it, or no number at all) is no time.
inline constexpr float kHalfMillisecond = 0.0005f;
inline bool IsTime(float seconds) { return seconds >= kHalfMillisecond; }

// The shortest time a run can take: 400 keys, each counted a millisecond at least.
inline constexpr float kShortestRunTime = RunText::RunLength / 1000.0f;
// The longest: the run clock stops a run at its first tick past the limit, so its last key comes at
// most a tick later. A run that took longer (a tick held back by a busy machine) is no run either.
inline constexpr float kLongestRunTime = float(kRunLimitMs + kRunClockMs) / 1000;

// Whether a time is one a run can take: to the millisecond, from the shortest to the longest; the
// eight laps summed in single precision may miss the bound by a little. An empty place (999.9)
// holds none, nor does a place of a damaged file (0, NaN, an infinity, a time no run takes); the
// read of the time log keeps only the places that hold a run, and no run outside it is placed.
// Every reader of a run's time takes this rule.
inline bool HoldsRun(float seconds) {
  return seconds >= kShortestRunTime - kHalfMillisecond && seconds < kLongestRunTime + kHalfMillisecond;
}

}  // namespace kt

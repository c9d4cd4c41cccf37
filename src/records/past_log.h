#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace kt {

class RecordReader;
class RecordWriter;

// One practice day of one mode.
struct ModeDay {
  float BestTime = 0;       // 0 = no run in this mode that day
  int16_t NewBestFlag = 0;  // -1 when a run of the day became the mode's best
  int32_t RunCount = 0;
  bool operator==(const ModeDay&) const = default;
};

struct DayRecord {
  QString DayDate;  // "yy.mm.dd"; empty = unused. The folded record holds a day count.
  std::array<ModeDay, 4> Modes{};

  void read(RecordReader& in);
  void write(RecordWriter& out) const;
  bool operator==(const DayRecord&) const = default;
};

// Latest 360 practice days, newest first, and one record counting the older ones.
struct PastLog {
  static constexpr int kRecordCount = 361;
  static constexpr int kLastDay = 359;
  static constexpr int kFoldedDays = 360;

  std::array<DayRecord, kRecordCount> records;

  DayRecord& operator[](int i) { return records[static_cast<size_t>(i)]; }
  const DayRecord& operator[](int i) const { return records[static_cast<size_t>(i)]; }

  // The most folded days a count can hold; a damaged count of more digits stops there.
  static constexpr int64_t kMaxFoldedDays = 999'999'999'999;

  static PastLog FromBytes(const QByteArray& bytes);
  void read(RecordReader& in);
  QByteArray toBytes() const;

  // The folded-day count of record 360: the leading decimal digits of its text (blanks around it
  // ignored), 0 when there are none, at most kMaxFoldedDays.
  int64_t FoldedDayCount() const;
};

// Counts one finished run into the in-memory summary: a new day moves the days down
// (folding the oldest), the same day updates its mode group. juniIndex 0 = a new best.
void AddRunToPastLog(PastLog& log, const QString& runDate, float runTime, int juniIndex, int modeIndex);

}  // namespace kt

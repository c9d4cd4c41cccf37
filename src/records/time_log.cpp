#include "records/time_log.h"

#include <algorithm>

#include "platform/record_io.h"

namespace kt {

namespace {

// The total and the eight laps lie side by side in the file: read and written in one piece.
constexpr size_t kTimes = 9;

TimeRecord EmptyPlace() {
  TimeRecord empty;
  empty.Time = TimeLog::kEmptyPlaceTime;
  return empty;
}

}  // namespace

void TimeRecord::read(RecordReader& in) {
  Name = in.getString();
  std::array<float, kTimes> times;
  in.getRun(times);
  Time = times[0];
  std::copy(times.begin() + 1, times.end(), Lap.begin());
  Misses = in.getLong();
  Date = in.getString();
}

void TimeRecord::write(RecordWriter& out) const {
  out.putString(Name);
  std::array<float, kTimes> times;
  times[0] = Time;
  std::copy(Lap.begin(), Lap.end(), times.begin() + 1);
  out.putSingles(times);
  out.putLong(Misses);
  out.putString(Date);
}

TimeLog::TimeLog() { std::fill(records.begin(), records.begin() + kTopListSize, EmptyPlace()); }

TimeLog TimeLog::FromBytes(const QByteArray& bytes) { return ReadRecords<TimeLog>(bytes); }

void TimeLog::read(RecordReader& in) {
  for (TimeRecord& record : records) record.read(in);
  // A place whose time no run can take (damage, or what a file cut short lost) is no run: the runs
  // move up past it in their order, and the list ends in empty places as a new file's does. A list
  // out of order (a file written elsewhere) is put in order, equal times keeping theirs.
  const auto top = records.begin();
  const auto end = top + kTopListSize;
  const auto runsEnd = std::stable_partition(top, end, [](const TimeRecord& r) { return HoldsRun(r.Time); });
  std::stable_sort(top, runsEnd, [](const TimeRecord& a, const TimeRecord& b) { return a.Time < b.Time; });
  std::fill(runsEnd, end, EmptyPlace());
}

QByteArray TimeLog::toBytes() const {
  // The numbers' bytes and a short name and date per record: one allocation for most files.
  RecordWriter out;
  out.reserve(kRecordCount * (2 + 4 * int(kTimes) + 4 + 2 + 16));
  for (const TimeRecord& record : records) record.write(out);
  return out.bytes();
}

const TimeRecord* TimeLog::bestRun() const { return HoldsRun((*this)[0].Time) ? &(*this)[0] : nullptr; }

void TimeLog::applyLoadDefaults() {
  for (int i : {kTopLap10, kTopLap10 + 1}) {
    TimeRecord& r = (*this)[i];
    const bool empty = r.Lap[0] == 0;
    for (int k = 0; k < 5; ++k) {
      float& lap = r.Lap[static_cast<size_t>(k)];
      if (empty || !IsTime(lap)) lap = kEmptyLap;
    }
  }
}

}  // namespace kt

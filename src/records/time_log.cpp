#include "records/time_log.h"

#include <algorithm>

#include "platform/record_io.h"

namespace kt {

namespace {

// The total and the eight laps lie side by side in the file: read and written in one piece.
constexpr size_t kTimes = 9;

}  // namespace

void TimeRecord::read(RecordReader& in) {
  Name = in.getString();
  std::array<float, kTimes> times;
  in.getSingles(times);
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

TimeLog TimeLog::FromBytes(const QByteArray& bytes) { return ReadRecords<TimeLog>(bytes); }

void TimeLog::read(RecordReader& in) {
  for (TimeRecord& record : records) record.read(in);
}

QByteArray TimeLog::toBytes() const {
  // The numbers' bytes and a short name and date per record: one allocation for most files.
  RecordWriter out;
  out.reserve(kRecordCount * (2 + 4 * int(kTimes) + 4 + 2 + 16));
  for (const TimeRecord& record : records) record.write(out);
  return out.bytes();
}

void TimeLog::applyLoadDefaults() {
  if (records[0].Time == 0) {
    for (int i = 0; i < kTopListSize; ++i) (*this)[i].Time = kEmptyPlaceTime;
  }
  for (int i : {kTopLap10, kTopLap10 + 1}) {
    TimeRecord& r = (*this)[i];
    if (r.Lap[0] == 0) {
      for (int k = 0; k < 5; ++k) r.Lap[static_cast<size_t>(k)] = kEmptyLap;
    }
  }
}

}  // namespace kt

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

const TimeRecord* TimeLog::bestRun() const {
  const TimeRecord* best = nullptr;
  for (int i = 0; i < kTopListSize; ++i) {
    const TimeRecord& place = (*this)[i];
    if (HoldsRun(place.Time) && (!best || place.Time < best->Time)) best = &place;
  }
  return best;
}

float TimeLog::bestTime() const {
  const TimeRecord* best = bestRun();
  return best ? best->Time : kEmptyPlaceTime;
}

void TimeLog::applyLoadDefaults() {
  // A file cut short ends anywhere: the places without a run behind the last one that holds a run
  // are what it lost, empty as in a new file, so runs are still ranked; a lost place is written back
  // as an empty place is. A place without a run above one that holds a run is damage, not a cut: it
  // stays as read, every reader passes over it and it is the first to make room for a new run.
  int lost = kTopListSize;
  while (lost > 0 && !HoldsRun((*this)[lost - 1].Time)) --lost;
  for (int i = lost; i < kTopListSize; ++i) {
    (*this)[i] = TimeRecord();
    (*this)[i].Time = kEmptyPlaceTime;
  }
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

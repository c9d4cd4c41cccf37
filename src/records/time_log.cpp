#include "records/time_log.h"

#include "platform/record_io.h"

namespace kt {

void TimeRecord::read(RecordReader& in) {
  Name = in.getString();
  Time = in.getSingle();
  for (float& lap : Lap) lap = in.getSingle();
  Misses = in.getLong();
  Date = in.getString();
}

void TimeRecord::write(RecordWriter& out) const {
  out.putString(Name);
  out.putSingle(Time);
  for (float lap : Lap) out.putSingle(lap);
  out.putLong(Misses);
  out.putString(Date);
}

TimeLog TimeLog::FromBytes(const QByteArray& bytes) {
  TimeLog log;
  ReadRecords(log.records, bytes);
  return log;
}

QByteArray TimeLog::toBytes() const { return WriteRecords(records); }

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

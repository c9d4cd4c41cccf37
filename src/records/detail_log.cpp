/*
 * Serialises the four detail slots field by field and copies the finished run into the best slots.
 */
#include "records/detail_log.h"

#include "platform/record_io.h"

namespace kt {

// The fields are read in the same fixed order that write puts them in; changing one order without
// the other misreads every later field and every later record.
void DetailRecord::read(RecordReader& in) {
  KeyLetter.read(in);
  in.getRun(KeyInterval);
  in.getRun(KeyWordOrdinal);
  in.getRun(MissLoss);
  KeyPatternCode.read(in);
  Time = in.getSingle();
  for (float& lap : Lap) lap = in.getSingle();
  Misses = in.getLong();
  RunWordText.read(in);
  PlaceOrDay = in.getLong();
}

void DetailRecord::write(RecordWriter& out) const {
  KeyLetter.write(out);
  out.putSingles(KeyInterval);
  out.putLongs(KeyWordOrdinal);
  out.putSingles(MissLoss);
  KeyPatternCode.write(out);
  out.putSingle(Time);
  for (float lap : Lap) out.putSingle(lap);
  out.putLong(Misses);
  RunWordText.write(out);
  out.putLong(PlaceOrDay);
}

// The slots are read one after another from one byte stream, slot 0 first.
DetailLog DetailLog::FromBytes(const QByteArray& bytes) { return ReadRecords<DetailLog>(bytes); }

void DetailLog::read(RecordReader& in) {
  for (DetailRecord& record : records) record.read(in);
}

QByteArray DetailLog::toBytes() const {
  // A record takes about 8000 bytes: one buffer for the file instead of one growth after another.
  RecordWriter out;
  out.reserve(kSlotCount * 8192);
  for (const DetailRecord& record : records) record.write(out);
  return out.bytes();
}

// Counts from day 0 = 1899-12-30, so 1900-01-01 gives 2.
int32_t DateSerial(const QDate& day) { return static_cast<int32_t>(QDate(1899, 12, 30).daysTo(day)); }

void CopyDetail(DetailLog& log, int slot, const QDate& today) {
  // Slot 0 is the source and cannot be a target; any other slot number is ignored.
  if (slot <= DetailLog::kLastRunSlot || slot >= DetailLog::kSlotCount) return;
  DetailRecord& to = log[slot];
  const int32_t keptPlace = to.PlaceOrDay;
  to = log[DetailLog::kLastRunSlot];
  // The best slot keeps the place it already had, because the whole record, its PlaceOrDay
  // included, was just overwritten by slot 0's.
  to.PlaceOrDay = slot == DetailLog::kBestSlot ? keptPlace : DateSerial(today);
}

}  // namespace kt

#include "records/past_log.h"

#include <algorithm>
#include <utility>

#include "platform/record_io.h"

namespace kt {

void DayRecord::read(RecordReader& in) {
  DayDate = in.getString();
  for (ModeDay& m : Modes) {
    m.BestTime = in.getSingle();
    m.NewBestFlag = in.getInteger();
    m.RunCount = in.getLong();
  }
}

void DayRecord::write(RecordWriter& out) const {
  out.putString(DayDate);
  for (const ModeDay& m : Modes) {
    out.putSingle(m.BestTime);
    out.putInteger(m.NewBestFlag);
    out.putLong(m.RunCount);
  }
}

PastLog PastLog::FromBytes(const QByteArray& bytes) { return ReadRecords<PastLog>(bytes); }

void PastLog::read(RecordReader& in) {
  // Past the end a record reads as zeros and an empty date, which is what a new record already holds.
  for (DayRecord& record : records) {
    if (in.atEnd()) {
      record = DayRecord();
      continue;
    }
    record.read(in);
  }
}

QByteArray PastLog::toBytes() const {
  // Each record's numbers and a "yy.mm.dd" date: one allocation for the whole file.
  RecordWriter out;
  out.reserve(kRecordCount * (2 + 8 + 4 * (4 + 2 + 4)));
  for (const DayRecord& record : records) record.write(out);
  return out.bytes();
}

int64_t PastLog::FoldedDayCount() const {
  // Kept as text; like a numeric read of it, take its leading digits.
  int64_t value = 0;
  for (QChar c : records[kFoldedDays].DayDate.trimmed()) {
    if (c < u'0' || c > u'9') break;
    value = std::min(value * 10 + (c.unicode() - u'0'), kMaxFoldedDays);
  }
  return value;
}

namespace {

// Counts from a damaged file may sit at the limit; wrap like the 32-bit field instead of
// overflowing.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void AddRunToPastLog(PastLog& log, const QString& runDate, float runTime, int juniIndex, int modeIndex) {
  if (modeIndex < 0 || modeIndex > 3) return;
  const auto m = static_cast<size_t>(modeIndex);
  const bool newBest = juniIndex == 0;

  if (runDate != log[0].DayDate) {
    DayRecord& folded = log[PastLog::kFoldedDays];
    const DayRecord& oldest = log[PastLog::kLastDay];
    if (!oldest.DayDate.isEmpty()) {
      for (size_t k = 0; k < 4; ++k)
        folded.Modes[k].RunCount = WrappingAdd(folded.Modes[k].RunCount, oldest.Modes[k].RunCount);
      folded.DayDate = QString::number(std::min(log.FoldedDayCount() + 1, PastLog::kMaxFoldedDays));
    }
    for (int i = PastLog::kLastDay; i > 0; --i) log[i] = std::move(log[i - 1]);
    log[0] = DayRecord{};
    log[0].DayDate = runDate;
    ModeDay& day = log[0].Modes[m];
    day.BestTime = runTime;
    day.NewBestFlag = newBest ? -1 : 0;
    day.RunCount = 1;
    return;
  }

  ModeDay& day = log[0].Modes[m];
  if (day.BestTime == 0 || day.BestTime > runTime) day.BestTime = runTime;
  if (newBest) day.NewBestFlag = -1;
  day.RunCount = WrappingAdd(day.RunCount, 1);
}

}  // namespace kt

// "Past.Log" lies in the program folder, where a tool or a half-copied backup can leave any bytes:
// reading must never fail, what was read must write and read back the same, and counting a run into
// it, on a new day (which folds the oldest day into the day count) or the same day, must hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "records/past_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::PastLog log = kt::PastLog::FromBytes(bytes);
  const QByteArray written = log.toBytes();
  if (kt::PastLog::FromBytes(written).toBytes() != written) std::abort();

  kt::PastLog sameDay = log;
  kt::AddRunToPastLog(sameDay, log[0].DayDate, 61.5f, 3, 1);
  kt::AddRunToPastLog(log, QStringLiteral("99.12.31"), 61.5f, 0, 2);
  if (log[0].Modes[2].RunCount != 1) std::abort();
  return 0;
}

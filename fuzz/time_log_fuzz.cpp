// Time logs lie in the program folder, where a tool or a half-copied backup can leave any bytes:
// reading must never fail, its top 100 is sound, and what was read must write and read back the
// same (as bytes: a NaN is not equal to itself). A file that reads back to its own bytes is never
// copied as damaged: the save loses none of them, and a file the program saved always reads back.
// What the windows draw from the times has its own target, time_log_figures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/record_io.h"
#include "records/time_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::RecordReader in(bytes);
  kt::TimeLog log;
  log.read(in);
  // The top 100 reads sound: runs fastest first, then empty places.
  for (int k = 0; k < kt::TimeLog::kTopListSize; ++k) {
    const float t = log[k].Time;
    const bool inOrder = kt::HoldsRun(t) ? k == 0 || (kt::HoldsRun(log[k - 1].Time) && log[k - 1].Time <= t)
                                         : t == kt::TimeLog::kEmptyPlaceTime;
    if (!inOrder) std::abort();
  }
  const QByteArray written = log.toBytes();
  if (kt::TimeLog::FromBytes(written).toBytes() != written) std::abort();
  // What the save leaves: the new records, then the old file's bytes past them.
  const QByteArray saved = written + bytes.mid(written.size());
  if (in.readsBackAs([&] { return written; }) && !bytes.isEmpty() && saved != bytes) std::abort();
  kt::RecordReader again(saved);
  kt::TimeLog reread;
  reread.read(again);
  if (!again.readsBackAs([&] { return reread.toBytes(); })) std::abort();
  log.applyLoadDefaults();
  return 0;
}

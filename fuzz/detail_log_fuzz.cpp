// A detail-log file can be named on the command line and lies in the program folder, so any bytes
// reach its reader: reading must never fail, and what was read must write and read back the same
// (compared as bytes: a NaN read from the file is not equal to itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "records/detail_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray written = kt::DetailLog::FromBytes(bytes).toBytes();
  if (kt::DetailLog::FromBytes(written).toBytes() != written) std::abort();
  return 0;
}

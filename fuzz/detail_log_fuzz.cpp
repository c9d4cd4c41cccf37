// A detail-log file can be named on the command line and lies in the program folder, so any bytes
// reach its reader: reading must never fail, and what was read must write and read back the same
// (compared as bytes: a NaN read from the file is not equal to itself). Read from the file a piece
// at a time, the records are the same as read from its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QBuffer>

#include "platform/record_io.h"
#include "records/detail_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray written = kt::DetailLog::FromBytes(bytes).toBytes();
  if (kt::DetailLog::FromBytes(written).toBytes() != written) std::abort();
  QByteArray copy = bytes;
  QBuffer file(&copy);
  file.open(QIODevice::ReadOnly);
  kt::RecordReader pieces(file);
  kt::DetailLog fromFile;
  fromFile.read(pieces);
  if (fromFile.toBytes() != written) std::abort();
  return 0;
}

// The per-kana statistics lie in the program folder and are read whole after every run: any bytes
// must read, and what was read must write back byte for byte at the file's fixed size: the bytes of
// the file, a longer one cut there, a shorter one filled with zeros.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "records/kana_stats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QByteArray expected = bytes.left(kt::KanaStatsLog::kFileSize);
  expected.append(kt::KanaStatsLog::kFileSize - expected.size(), '\0');
  if (kt::KanaStatsLog::FromBytes(bytes).toBytes() != expected) std::abort();
  return 0;
}

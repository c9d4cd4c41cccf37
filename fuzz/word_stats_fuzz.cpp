// The per-word statistics ("Poor<ModeCode>.log", the weak-word file) lie in the program folder
// and are read whole after every run and by the weak-word list: any bytes must read, the records
// the bytes reach must write back as those bytes (a record cut by the end filled with zeros), and
// every record past them must be empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "records/word_stats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using kt::WordStats;
  using kt::WordStatsLog;
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Read into the same records every time, as the weak-word list does: what an earlier, longer
  // input left there must not show through.
  static WordStatsLog log;
  kt::RecordReader in(bytes);
  log.read(in);
  if (log.Records.size() != size_t(WordStatsLog::kRecordCount)) std::abort();

  // Writing the whole file per input would cost a 280 KB allocation each: only the records the
  // input reaches are written back.
  const size_t kept = std::min(size, size_t(WordStatsLog::kFileSize));
  const size_t reached = (kept + WordStats::kBytes - 1) / WordStats::kBytes;
  kt::RecordWriter out;
  for (size_t i = 0; i < reached; ++i) log.Records[i].write(out);
  const QByteArray& written = out.bytes();
  static const char zeros[WordStatsLog::kFileSize] = {};
  if (size_t(written.size()) != reached * WordStats::kBytes || std::memcmp(written.constData(), data, kept) != 0 ||
      std::memcmp(written.constData() + kept, zeros, size_t(written.size()) - kept) != 0)
    std::abort();
  static_assert(std::is_trivially_copyable_v<WordStats> && sizeof(WordStats) == WordStats::kBytes);
  if (std::memcmp(log.Records.data() + reached, zeros, (log.Records.size() - reached) * sizeof(WordStats)) != 0)
    std::abort();
  return 0;
}

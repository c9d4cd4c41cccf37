// Time logs lie in the program folder, where a tool or a half-copied backup can leave any bytes:
// reading must never fail, what was read must write and read back the same (as bytes: a NaN is not
// equal to itself), and the figures drawn from the times (top-15 rows and points, the report, places,
// ranking and entry points, levels) must stay defined whatever the times hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ranking/entry_data.h"
#include "ranking/ranking_data.h"
#include "records/rank_run.h"
#include "records/speed_lists.h"
#include "records/time_log.h"
#include "records/top15_view.h"
#include "records/top99_report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::TimeLog log = kt::TimeLog::FromBytes(bytes);
  const QByteArray written = log.toBytes();
  if (kt::TimeLog::FromBytes(written).toBytes() != written) std::abort();

  log.applyLoadDefaults();
  const float best = log[0].Time;
  kt::Top15RowsOf(log);
  kt::PossibleOf(log);
  for (int row = 0; row < 4; ++row) kt::TopLapMarks(log, row);
  kt::Top99ReportText(log, QStringLiteral("漢字"));
  kt::PlaceAmongTop100(log, 61.5f);
  kt::DifferenceTexts(log, 61.5f);
  for (int mode = 0; mode < 4; ++mode) {
    if (kt::Top15Points(mode, best) < 0) std::abort();
    const kt::UserTimes times = kt::UserTimesOf(log);
    kt::ModePoints(times.current, mode);
    kt::ModePoints(times.attainable, mode);
  }
  const kt::EntryData entry = kt::ComputeEntryData({log, log, log, log});
  if (entry.Points < 0 || entry.Points > 5 * 256000) std::abort();
  return 0;
}

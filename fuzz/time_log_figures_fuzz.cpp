// The figures drawn from a time log's times (top-15 rows and points, the top-99 report, places,
// ranking and entry points, levels) must stay defined whatever a damaged file holds: NaN, infinities,
// negative or huge times. The reading itself is the time_log target's.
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
  log.applyLoadDefaults();
  const float best = log[0].Time;
  kt::Top15RowsOf(log);
  kt::PossibleOf(log);
  for (int row = 0; row < 4; ++row) kt::TopLapMarks(log, row);
  kt::Top99ReportText(log, QStringLiteral("漢字"));
  kt::PlaceAmongTop100(log, 61.5f);
  kt::DifferenceTexts(log, 61.5f);
  const kt::UserTimes times = kt::UserTimesOf(log);
  for (int mode = 0; mode < 4; ++mode) {
    if (kt::Top15Points(mode, best) < 0) std::abort();
    kt::ModePoints(times.current, mode);
    kt::ModePoints(times.attainable, mode);
  }
  const kt::EntryData entry = kt::ComputeEntryData({log, log, log, log});
  if (entry.Points < 0 || entry.Points > 5 * 256000) std::abort();
  return 0;
}

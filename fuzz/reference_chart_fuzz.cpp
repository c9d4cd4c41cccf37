// The reference chart is built from the mode's time log and detail log, either of which may be
// damaged: whether or not it would open, the chart must build, and no cell shows a number that is
// not one. Input: a time log and a detail log (figure_texts.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "figure_texts.h"
#include "history/reference_chart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray timeBytes, detailBytes;
  kt::fuzzing::SplitTwoFiles(data, size, timeBytes, detailBytes);
  const kt::TimeLog time = kt::TimeLog::FromBytes(timeBytes);
  const kt::DetailLog detail = kt::DetailLog::FromBytes(detailBytes);
  kt::ReferenceChartCanOpen(time, detail);
  const kt::ReferenceChart chart = kt::ReferenceChartOf(time, detail, size > 0 ? data[size - 1] % 4 : 0);
  for (const kt::ReferenceRow& row : chart.rows)
    for (const QString& cell : row.cells)
      if (!kt::fuzzing::ShowsANumberOrNone(cell)) std::abort();
  if (!kt::fuzzing::ShowsANumberOrNone(chart.explanation)) std::abort();
  return 0;
}

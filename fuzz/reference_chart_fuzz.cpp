// The reference chart is built from the mode's time log and detail log, either of which may be
// damaged: whether or not it would open, the chart must build, and every cell shows a figure that
// fits its column, or a dash. Input: a time log and a detail log (figure_texts.h).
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
  using kt::fuzzing::Column;
  // Times under 1000 s, speeds and converts under 100000, misses of one run, the adjust at its
  // widest "(31999.6s)" or as far below 0.
  const Column columns[kt::kRefColumnCount] = {{8, {}, u"s"}, {10, {}, u"s/m"}, {},
                                               {3},         {9, {}, u"pt"},   {10, u"(", u"s)", true}};
  for (const kt::ReferenceRow& row : chart.rows)
    for (int c = 0; c < kt::kRefColumnCount; ++c)
      if (c != kt::kRefLevel && !kt::fuzzing::ShowsAFigureOrNone(row.cells[size_t(c)], columns[c])) std::abort();
  if (!kt::fuzzing::ShowsAFigureOrNone(chart.explanation, {37, u"Adjust : (", u"s - Time / 400) * 14", true})) std::abort();
  return 0;
}

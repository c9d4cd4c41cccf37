// The practice calendar shows a "Past.Log" that a tool or a half-copied backup may have damaged:
// every page must build, the day total stays within what the file can count, and no figure shows
// a number that is not one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "figure_texts.h"
#include "history/practice_calendar.h"

namespace {

void Check(const kt::PastLog& log) {
  using kt::PracticeCalendar;
  PracticeCalendar calendar(log);
  if (calendar.DayCount() < 0 || calendar.DayCount() > kt::PastLog::kLastDay + 1 + kt::PastLog::kMaxFoldedDays)
    std::abort();
  calendar.ToNewest();
  int pages = 0;
  do {
    for (const PracticeCalendar::Row& row : calendar.Page())
      for (const PracticeCalendar::Cell& cell : row.modes)
        // A day's best time as "212.000" is the widest the column holds; runs a day in four digits.
        if (!kt::fuzzing::ShowsAFigureOrNone(cell.time, {7}) || !kt::fuzzing::ShowsAFigureOrNone(cell.count, {4}))
          std::abort();
    ++pages;
  } while (calendar.ToOlder());
  if (QString::number(pages) != calendar.TotalPagesText() && calendar.LastDayIndex() >= 0) std::abort();
  calendar.AllRunCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::PastLog log = kt::PastLog::FromBytes(bytes);
  Check(log);
  // The folded-day count is text deep in the file; the input's last bytes stand for it too, so that
  // odd counts are reached without rebuilding the 360 records before it.
  log[kt::PastLog::kFoldedDays].DayDate = QString::fromLatin1(bytes.right(24));
  Check(log);
  return 0;
}

#pragma once
// A mode with ten runs behind it, as the reference chart reads it: a last run with 3 misses, a best
// with 4, best-with-misses and no-miss copies, a top list whose best converter shares its figure
// with the no-miss copy and stops at an empty date, the best laps and the speed lists.
#include "records/detail_log.h"
#include "records/time_log.h"

namespace kt::testing_fixture {

struct ReferenceLogs {
  TimeLog time;
  DetailLog detail;
};

inline ReferenceLogs ReferenceFixture() {
  ReferenceLogs logs;
  TimeLog& t = logs.time;
  const auto place = [&t](int i, float seconds, int misses, const char* date) {
    t[i].Time = seconds;
    t[i].Misses = misses;
    t[i].Date = QLatin1String(date);
    t[i].Name = QStringLiteral("run");
  };
  place(0, 55.5f, 4, "26.12.10");
  place(1, 56.0f, 0, "26.12.10");
  place(2, 56.0f, 0, "26.12.11");  // the same figure as place 2: the better place is shown
  place(3, 58.0f, 1, "26.12.12");
  place(4, 59.0f, 0, "");          // the visit ends here
  place(5, 55.75f, 0, "26.12.13");  // would convert best, but lies beyond the empty date
  t[TimeLog::kTopSpeed10].Lap[0] = 480.0f;
  t[TimeLog::kWorstSpeed10].Lap[0] = 350.0f;
  t[TimeLog::kFirstSpeed10].Lap[0] = 0.312f;
  t[TimeLog::kFirstSpeed10 + 1].Lap[4] = 0.5f;  // the tenth reaction: the adjust's base
  t[TimeLog::kTopLap10].Lap = {6.5f, 6.6f, 6.7f, 6.8f, 6.9f};
  t[TimeLog::kTopLap10 + 1].Lap = {7.0f, 7.1f, 7.2f, 7.3f, 7.4f};

  DetailLog& d = logs.detail;
  d[DetailLog::kLastRunSlot].Time = 60.125f;
  d[DetailLog::kLastRunSlot].Misses = 3;
  d[DetailLog::kBestSlot].Time = 55.5f;
  d[DetailLog::kBestSlot].Misses = 4;
  d[DetailLog::kFewMissBestSlot].Time = 57.25f;
  d[DetailLog::kFewMissBestSlot].Misses = 2;
  d[DetailLog::kNoMissBestSlot].Time = 56.0f;
  return logs;
}

}  // namespace kt::testing_fixture

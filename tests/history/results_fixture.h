#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <initializer_list>

#include "records/detail_log.h"
#include "records/kana_stats.h"
#include "platform/file_store.h"
#include "records/record_files.h"
#include "records/time_log.h"

namespace kt::testing_fixture {

// A history whose leading slots hold these times and losses, newest first.
template <int N>
void FillHistory(RollingHistory<N>& h, std::initializer_list<float> times, std::initializer_list<float> losses = {}) {
  size_t i = 0;
  for (float t : times) h.TimeHist[i++] = t;
  i = 0;
  for (float l : losses) h.LossHist[i++] = l;
}

// Writes the mode's time log with a best run of `time` (none when 0) dated `date`, as the
// program's own writer does.
inline void WriteBestTime(const QString& folder, int mode, float time, const QString& date = QStringLiteral("26.12.14")) {
  TimeLog log = TimeLog::FromBytes({});
  log.applyLoadDefaults();
  if (time != 0) {
    log[0].Time = time;
    log[0].Lap[0] = time / 8;
    log[0].Date = date;
  }
  ReplaceFileKeepingTail(TimeLogPath(folder, mode), log.toBytes());
}

// Writes the mode's detail log with these no-miss and 1-4-miss bests (0 = none) on these days.
inline void WriteDetailBests(const QString& folder, int mode, float noMiss, float fewMiss,
                             QDate noMissDay = QDate(2026, 12, 1), QDate fewMissDay = QDate(2026, 12, 2)) {
  DetailLog log;
  log[DetailLog::kNoMissBestSlot].Time = noMiss;
  log[DetailLog::kNoMissBestSlot].PlaceOrDay = noMiss != 0 ? DateSerial(noMissDay) : 0;
  log[DetailLog::kFewMissBestSlot].Time = fewMiss;
  log[DetailLog::kFewMissBestSlot].PlaceOrDay = fewMiss != 0 ? DateSerial(fewMissDay) : 0;
  ReplaceFileKeepingTail(DetailLogPath(folder, mode), log.toBytes());
}

}  // namespace kt::testing_fixture

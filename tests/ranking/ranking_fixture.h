#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/file_store.h"
#include "ranking/ranking_data.h"
#include "records/record_files.h"

namespace kt::test {

inline QByteArray RankingFixtureBytes(const char* name = "four.csv") {
  QFile f(QStringLiteral(KT_TEST_DATA_DIR "/ranking/") + QLatin1String(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// A time log with a best run and eight equal fastest laps (0: none).
inline TimeLog UserLog(float best, float lap) {
  TimeLog log;
  log[0].Time = best;
  for (int i = 0; i < 5; ++i) log[TimeLog::kTopLap10].Lap[size_t(i)] = lap;
  for (int i = 0; i < 3; ++i) log[TimeLog::kTopLap10 + 1].Lap[size_t(i)] = lap;
  return log;
}

// The user of the fixture: KHJY best 45.123 s with laps of 5 s, KTKN 50 s with laps of 6 s, no
// record in KNJ and KTWZ (their logs do not exist).
inline std::array<TimeLog, kModeCount> FixtureLogs() {
  return {UserLog(45.123f, 5), UserLog(50, 6), TimeLog{}, TimeLog{}};
}

inline void WriteFixtureFolder(const QString& folder, const QByteArray& ranking) {
  const auto logs = FixtureLogs();
  for (int m = 0; m < 2; ++m) ASSERT_TRUE(ReplaceFileContents(TimeLogPath(folder, m), logs[size_t(m)].toBytes()).ok);
  ASSERT_TRUE(ReplaceFileContents(JoinPath(folder, QStringLiteral("QZlkg.csv")), ranking).ok);
}

}  // namespace kt::test

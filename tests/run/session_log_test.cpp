/*
 * Checks the start-log line a finished session leaves. Session fills a SharedState as a run would
 * and lets EndSession turn it into BootLineFields; FormatBootLine lays those out as fixed-width,
 * comma-separated columns; AppendBootLine writes the CP932 bytes and a CRLF to a file named for
 * the month the session ended. The file tests work inside a QTemporaryDir.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "run/session_log.h"

namespace kt {
namespace {

QDateTime At(int y, int m, int d, int hh, int mm, int ss) { return QDateTime(QDate(y, m, d), QTime(hh, mm, ss)); }

// A session stamped at `start`, with the given finished and interrupted runs, ended at `end`.
BootLineFields Session(const QDateTime& start, const QDateTime& end, float runSeconds, int runs, float abortSeconds,
                       int aborts, bool saveInterrupted) {
  SharedState state;
  // The start is stamped first. The counters set after it are what EndSession reads, along with
  // the time from start to end.
  StampSessionStart(state, start);
  state.SessionRunSeconds = runSeconds;
  state.SessionRunCount = runs;
  state.SessionAbortSeconds = abortSeconds;
  state.SessionAbortCount = aborts;
  // When this is false, the last column shows '-' in place of the abort count, as the second case
  // checks.
  state.SaveInterrupted = saveInterrupted;
  return EndSession(state, end);
}

TEST(BootLine, LinesOfWholeSessions) {
  struct Case {
    const char* name;
    BootLineFields fields;
    const char* line;
  };
  // Worked numbers: 21:03:07 to 22:15:40 is 4353 s. Run seconds round to whole numbers: 1240.4 to
  // 1240, 60.5 to 61, 35.2 to 35. The midnight case runs from 23:50 to 00:20, which is 1800 s.
  const Case cases[] = {
      {"the example session", Session(At(2024, 1, 5, 21, 3, 7), At(2024, 1, 5, 22, 15, 40), 1240.4f, 20, 35.2f, 2, true),
       "Jan.05.24, 21:03:07, Jan.05.24, 22:15:40,   4353,  1240,   20,    35,    2"},
      {"interrupted runs not saved",
       Session(At(2024, 1, 5, 21, 3, 7), At(2024, 1, 5, 22, 15, 40), 1240, 20, 35, 2, false),
       "Jan.05.24, 21:03:07, Jan.05.24, 22:15:40,   4353,  1240,   20,    35,    -"},
      {"no run", Session(At(2024, 3, 9, 8, 0, 0), At(2024, 3, 9, 8, 0, 30), 0, 0, 0, 0, true),
       "Mar.09.24, 08:00:00, Mar.09.24, 08:00:30,     30,     0,    0,     0,    0"},
      {"over midnight into a new month", Session(At(2024, 1, 31, 23, 50, 0), At(2024, 2, 1, 0, 20, 0), 60.5f, 1, 0, 0, true),
       "Jan.31.24, 23:50:00, Feb.01.24, 00:20:00,   1800,    61,    1,     0,    0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString line = FormatBootLine(c.fields);
    EXPECT_EQ(line, QString::fromLatin1(c.line));
    // Every line comes to 74 bytes once encoded, whatever its values.
    EXPECT_EQ(ToCp932(line).size(), 74);
  }
}

// Each number column has a fixed width, so a value too wide for it is held to all nines: 1234567
// seconds shows as 999999, and 123456, 100000 and 1e9 each show as 99999.
TEST(BootLine, NumbersTooWideForTheirColumnsAreHeldToThem) {
  BootLineFields f;
  f.startDate = f.endDate = QStringLiteral("Jan.05.24");
  f.startTime = f.endTime = QStringLiteral("21:03:07");
  f.sessionSeconds = 1234567;
  f.runSeconds = 123456;
  f.runCount = 100000;
  f.abortSeconds = 1e9;
  f.abortCount = 7;
  EXPECT_EQ(FormatBootLine(f), QStringLiteral("Jan.05.24, 21:03:07, Jan.05.24, 21:03:07, 999999, 99999,99999, 99999,    7"));
}

TEST(BootLine, AppendedToTheStartLogOfTheExitMonth) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const BootLineFields f = Session(At(2024, 1, 31, 23, 50, 0), At(2024, 2, 1, 0, 20, 0), 0, 0, 0, 0, true);
  // The folder removed while the program ran is made again.
  ASSERT_TRUE(AppendBootLine(dir.path(), QDate(2024, 2, 1), f).ok);
  ASSERT_TRUE(AppendBootLine(dir.path(), QDate(2024, 2, 1), f).ok);
  const QString path = dir.filePath(QStringLiteral("QZ起動ログ/2402Boot.txt"));
  const QByteArray bytes = ReadWholeFile(path).value_or(QByteArray());
  // Two appends of a 74-byte line, each followed by CR and LF, make 152 bytes.
  EXPECT_EQ(bytes.size(), 2 * 76);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // The session started in January, but only the exit month's file is written.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("QZ起動ログ/2401Boot.txt"))));
}

// A start log restored from a backup that lost its last line end: the session's line still reads
// as a line of its own in the month's list.
TEST(BootLine, AppendedAfterALastLineWithoutItsLineEnd) {
  QTemporaryDir dir;
  const BootLineFields f = Session(At(2024, 2, 1, 9, 0, 0), At(2024, 2, 1, 9, 30, 0), 0, 0, 0, 0, true);
  const QByteArray line = ToCp932(FormatBootLine(f));
  const QString path = dir.filePath(QStringLiteral("QZ起動ログ/2402Boot.txt"));
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("QZ起動ログ"))));
  ASSERT_TRUE(ReplaceFileContents(path, line).ok);
  ASSERT_TRUE(AppendBootLine(dir.path(), QDate(2024, 2, 1), f).ok);
  // The missing line end is written before the new line, so the old line stays whole.
  EXPECT_EQ(ReadWholeFile(path), line + "\r\n" + line + "\r\n");
}

}  // namespace
}  // namespace kt

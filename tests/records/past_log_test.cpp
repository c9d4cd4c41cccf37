#include "records/past_log.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "records/end_of_run.h"
#include "records/record_files.h"

namespace kt {
namespace {

QString Day(int n) { return QDate(2013, 1, 1).addDays(n).toString(QStringLiteral("yy.MM.dd")); }

TEST(PerDaySummary, FirstRunsOfADayAndTheSameDay) {
  PastLog log;
  AddRunToPastLog(log, QStringLiteral("14.01.12"), 60.5f, 0, 2);  // the first run ever, a new best
  EXPECT_EQ(log[0].DayDate, QStringLiteral("14.01.12"));
  EXPECT_EQ(log[0].Modes[2], (ModeDay{60.5f, -1, 1}));
  for (int m : {0, 1, 3}) EXPECT_EQ(log[0].Modes[size_t(m)], ModeDay{});
  EXPECT_TRUE(log[1].DayDate.isEmpty());

  struct Step {
    int mode;
    float time;
    int juniIndex;
    ModeDay expected;
  };
  const Step steps[] = {
      {2, 62.0f, 5, {60.5f, -1, 2}},     // slower: only the count
      {0, 80.25f, 100, {80.25f, 0, 1}},  // another mode fills its own group
      {0, 79.0f, 3, {79.0f, 0, 2}},      // faster: the day's best
      {0, 79.0f, 1, {79.0f, 0, 3}},      // a tie at place 1 is not a new best
      {0, 78.5f, 0, {78.5f, -1, 4}},     // a new best sets the flag
      {0, 90.0f, 7, {78.5f, -1, 5}},     // and the flag stays for the day
  };
  for (const Step& s : steps) {
    AddRunToPastLog(log, QStringLiteral("14.01.12"), s.time, s.juniIndex, s.mode);
    EXPECT_EQ(log[0].Modes[size_t(s.mode)], s.expected) << s.time;
  }
  EXPECT_EQ(log[0].Modes[2], (ModeDay{60.5f, -1, 2}));
  EXPECT_TRUE(log[1].DayDate.isEmpty());
}

TEST(PerDaySummary, DayChangeMovesTheDaysDown) {
  PastLog log;
  AddRunToPastLog(log, QStringLiteral("14.01.11"), 70.0f, 4, 1);
  AddRunToPastLog(log, QStringLiteral("14.01.12"), 65.0f, 100, 1);
  EXPECT_EQ(log[0].DayDate, QStringLiteral("14.01.12"));
  EXPECT_EQ(log[0].Modes[1], (ModeDay{65.0f, 0, 1}));
  EXPECT_EQ(log[1].DayDate, QStringLiteral("14.01.11"));
  EXPECT_EQ(log[1].Modes[1], (ModeDay{70.0f, 0, 1}));
  // A clock set back starts a new day record with the earlier date.
  AddRunToPastLog(log, QStringLiteral("14.01.10"), 90.0f, 9, 3);
  EXPECT_EQ(log[0].DayDate, QStringLiteral("14.01.10"));
  EXPECT_EQ(log[0].Modes[1], ModeDay{});
  EXPECT_EQ(log[2].DayDate, QStringLiteral("14.01.11"));
}

TEST(PerDaySummary, OlderDaysFoldIntoTheCountingRecord) {
  PastLog log;
  for (int d = 0; d < 360; ++d) {
    AddRunToPastLog(log, Day(d), 60.0f, 50, d % 4);
    AddRunToPastLog(log, Day(d), 61.0f, 50, 0);
  }
  EXPECT_EQ(log[359].DayDate, Day(0));
  EXPECT_TRUE(log[360].DayDate.isEmpty());
  // 360 days with dates: every date is 8 bytes.
  EXPECT_EQ(log.toBytes().size(), 361 * 42 + 360 * 8);

  AddRunToPastLog(log, Day(360), 60.0f, 50, 1);  // the 361st day folds day 0 (mode 0: 2 runs)
  EXPECT_EQ(log[360].DayDate, QStringLiteral("1"));
  EXPECT_EQ(log[360].Modes[0], (ModeDay{0, 0, 2}));
  EXPECT_EQ(log[359].DayDate, Day(1));
  EXPECT_EQ(log.toBytes().size(), 361 * 42 + 360 * 8 + 1);

  AddRunToPastLog(log, Day(361), 60.0f, 50, 1);  // day 1: one run in mode 1, one in mode 0
  EXPECT_EQ(log[360].DayDate, QStringLiteral("2"));
  EXPECT_EQ(log[360].Modes[0], (ModeDay{0, 0, 3}));
  EXPECT_EQ(log[360].Modes[1], (ModeDay{0, 0, 1}));
  EXPECT_EQ(log[360].Modes[0].BestTime, 0);
  EXPECT_EQ(log[0].DayDate, Day(361));
}

TEST(PerDaySummary, FoldingFromADamagedCountingRecord) {
  PastLog log;
  for (int d = 0; d < 360; ++d) AddRunToPastLog(log, Day(d), 60.0f, 50, 0);
  log[360].DayDate = QStringLiteral("12abc");
  log[360].Modes[0].RunCount = 2147483647;
  AddRunToPastLog(log, Day(400), 60.0f, 50, 0);
  EXPECT_EQ(log[360].DayDate, QStringLiteral("13"));
  EXPECT_EQ(log[360].Modes[0].RunCount, -2147483647 - 1);
}

TEST(PerDaySummary, UpdateDayLogWritesPastLog) {
  QTemporaryDir dir;
  SharedState state;
  state.ProgramFolder = dir.path();
  state.ModeIndex = 2;
  state.JuniIndex = 0;
  ModeRecords records;
  TimeRecord run;
  run.Date = QStringLiteral("14.01.12");
  run.Time = 52.345f;
  ASSERT_TRUE(UpdateDayLog(state, records, run).ok);
  const QByteArray bytes = *ReadWholeFile(PastLogPath(dir.path()));
  EXPECT_EQ(bytes.size(), 361 * 42 + 8);
  // "14.01.12", then KHJY and KTKN empty, then KNJ: 52.345, -1, 1.
  EXPECT_EQ(bytes.mid(0, 10), QByteArray::fromHex("0800") + QByteArray("14.01.12"));
  EXPECT_EQ(bytes.mid(10, 20), QByteArray(20, '\0'));
  EXPECT_EQ(bytes.mid(30, 10).toHex(), QByteArray("48615142ffff01000000"));
  EXPECT_EQ(PastLog::FromBytes(bytes)[0].Modes[2], (ModeDay{52.345f, -1, 1}));
}

}  // namespace
}  // namespace kt

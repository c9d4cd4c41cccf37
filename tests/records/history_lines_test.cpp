/*
 * Checks the fixed-width history lines kept for each run: how finished and interrupted runs are
 * formatted, how their text is read back, which day files are listed, and how appends to the day
 * files update the session counters. A finished run's line and an interrupted run's line are built
 * from a time, a mode index and lap times. Both readers must then agree on which lines count as
 * runs, using fixed column offsets into the built line. The file tests use a temporary program
 * folder and a fixed clock, so file names and line stamps are predictable.
 */
#include "records/history_lines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/level.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Every line stamp and day-file name below follows from this moment, for example the stamp
// "Jan.12.14, 09:05:03" and the file "140112t.txt".
const QDateTime kNow(QDate(2014, 1, 12), QTime(9, 5, 3));

// Only the time, the laps, the misses and the date are set; the laps are expected to add up to the
// total.
TimeRecord MakeRun(float time, std::array<float, 8> laps, int misses) {
  TimeRecord r;
  r.Time = time;
  r.Lap = laps;
  r.Misses = misses;
  r.Date = QStringLiteral("14.01.12");
  return r;
}

TEST(HistoryLines, FinishedRunLines) {
  struct Case {
    const char* what;
    int mode;
    TimeRecord run;
    int juniIndex;
    int tieCount;
    QString expected;
  };
  // The expected stability fits 100% minus the largest lap's distance from the average lap, over
  // that average. For example, 9.875/8 = 1.234375 and 1.234375 − 1.125 = 0.109375 give 91.139%. A
  // distance above the average, 130 − 17.125, shows 0.000%. The place fits juniIndex + 1 −
  // tieCount, so 4 and 1 give "4", and juniIndex 100 shows "-".
  const Case cases[] = {
      {"tied at place 4, full-width mode name", 2,
       MakeRun(52.345f, {6.5f, 6.4f, 6.6f, 6.55f, 6.45f, 6.6f, 6.595f, 6.65f}, 3), 4, 1,
       QStringLiteral("Jan.12.14, 09:05:03, 漢　　字,  52.345, XJ,  6.500,  6.400,  6.600,  6.550,  6.450,"
                      "  6.600,  6.595,  6.650,  3,  4,  97.813%")},
      {"even run, not placed, no miss", 0,
       MakeRun(60.0f, {7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f}, 0), 100, 0,
       QStringLiteral("Jan.12.14, 09:05:03, 基本常用,  60.000, SC,  7.500,  7.500,  7.500,  7.500,  7.500,"
                      "  7.500,  7.500,  7.500,  0,  -, 100.000%")},
      {"worst lap strays by more than the average", 3, MakeRun(137.0f, {1, 1, 1, 1, 1, 1, 1, 130}, 12), 0, 0,
       QStringLiteral("Jan.12.14, 09:05:03, 慣用こと, 137.000,  G,  1.000,  1.000,  1.000,  1.000,  1.000,"
                      "  1.000,  1.000,130.000, 12,  1,   0.000%")},
      {"new best at place 1", 1,
       MakeRun(9.875f, {1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.125f}, 0), 0, 0,
       QStringLiteral("Jan.12.14, 09:05:03, カタカナ,   9.875, ZS,  1.250,  1.250,  1.250,  1.250,  1.250,"
                      "  1.250,  1.250,  1.125,  0,  1,  91.139%")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The level as the run's end grades the total, so the expected line shows what a run stores.
    const QString line = HistoryRecordLine(kNow, c.mode, c.run, LevelFor(c.run.Time).code, c.juniIndex, c.tieCount);
    EXPECT_EQ(line.toStdString(), c.expected.toStdString());
    // Each mode name is four full-width characters of two CP932 bytes each, so the byte width is 4
    // more than the character count.
    EXPECT_EQ(line.size(), 120);
    EXPECT_EQ(Cp932Width(line), 124);
  }
}

TEST(HistoryLines, InterruptedRunLines) {
  // Only the total and the laps appear; the level is "-", the total is cut to three decimals, and
  // a lap of 0 is written as a dash field of the same 7-character width.
  const QString line =
      HistoryEscapeLine(kNow, 2, 15.1234f, std::array<float, 8>{6.5f, 7.25f, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(line, QStringLiteral("Jan.12.14, 09:05:03, 漢　　字,  15.123,  -,  6.500,  7.250,    -  ,    -  ,"
                                 "    -  ,    -  ,    -  ,    -  "));
  EXPECT_EQ(line.size(), 102);
  EXPECT_EQ(Cp932Width(line), 106);
  // An empty lap array is all zeros, so every lap shows as not reached.
  const QString first = HistoryEscapeLine(QDateTime(QDate(2013, 12, 1), QTime(23, 59, 59)), 0, 0.4f, {});
  EXPECT_EQ(first,
            QStringLiteral("Dec.01.13, 23:59:59, 基本常用,   0.400,  -,    -  ,    -  ,    -  ,    -  ,"
                           "    -  ,    -  ,    -  ,    -  "));
}

// One rule decides which lines are runs, for the daily history browser and the heavy-user scan
// alike: each odd line is taken by both or by neither.
TEST(HistoryLines, OneRuleDecidesWhichLinesAreRunsForEveryReader) {
  const TimeRecord run = MakeRun(52.345f, {6.5f, 6.4f, 6.6f, 6.55f, 6.45f, 6.6f, 6.595f, 6.65f}, 3);
  const QString good = HistoryRecordLine(kNow, 2, run, QStringLiteral("XJ"), 4, 1);
  const QString mode = QStringLiteral("漢　　字");
  // The reader checks the mode name in the line against the one it is given and returns the total
  // and laps in whole milliseconds.
  const std::optional<HistoryRun> read = ReadHistoryRun(good, mode);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->total, 52345);
  EXPECT_EQ(read->laps, (std::array<int32_t, 8>{6500, 6400, 6600, 6550, 6450, 6600, 6595, 6650}));
  EXPECT_FALSE(ReadHistoryRun(HistoryRecordLine(kNow, 0, run, QStringLiteral("XJ"), 4, 1), mode));  // another mode

  // Overwrites text at a fixed column of the good line. The total sits at columns 26–33, the level
  // at 35–37 and lap 1 at 39–45, with 8 columns per lap, then misses from 103 and the closing "%"
  // at 119.
  const auto replaced = [&](int column, const char* text) {
    QString line = good;
    return line.replace(column, int(strlen(text)), QLatin1String(text));
  };
  struct Case {
    const char* what;
    QString line;
    bool isRun;
  };
  // Only the stamp, the mode, the total and the laps decide; the level text and the last three
  // fields may hold anything as long as the widths and separators stand.
  const Case cases[] = {
      {"as written", good, true},
      {"a damaged misses, place and stability", replaced(103, "x? ,abc,  junk  "), true},
      {"a level of any text", replaced(35, "ZZZ"), true},
      {"cut short", good.left(119), false},
      {"one column too many", good + u' ', false},
      {"two lines glued together", good + good, false},
      {"an empty line", QString(), false},
      {"a separator out of place", replaced(46, " "), false},
      {"no % at the end", replaced(119, " "), false},
      {"an unknown mode", replaced(21, "ABCD"), false},
      {"a total of 1000 s or more cut to its last digits", replaced(26, "1052.345"), false},
      {"a lap of 100 s or more", HistoryRecordLine(kNow, 2, MakeRun(137, {1, 1, 1, 1, 1, 1, 1, 130}, 0),
                                                   QStringLiteral("G"), 0, 0), false},
      {"a letter in the total", replaced(27, " 5x.345"), false},
      {"a lap without decimals", replaced(39, "      6"), false},
      {"a lap not reached, as an interrupted run writes it", replaced(39, "    -  "), false},
      {"a lap of 0", replaced(39, "  0.000"), false},
      {"a leading zero", replaced(39, " 06.500"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second argument selects the interrupted-run layout; a finished run's line is read with
    // it off.
    EXPECT_EQ(ReadHistoryLine(c.line, false).has_value(), c.isRun);
    EXPECT_EQ(ReadHistoryRun(c.line, mode).has_value(), c.isRun);
  }

  // Interrupted runs: laps not reached are part of the line; the rest as above.
  const QString escape = HistoryEscapeLine(kNow, 2, 15.1234f, {6.5f, 7.25f, 0, 0, 0, 0, 0, 0});
  // Lap 2 of the interrupted line starts at column 47.
  const auto escapeWith = [&](int column, const char* text) {
    QString line = escape;
    return line.replace(column, int(strlen(text)), QLatin1String(text));
  };
  const Case escapes[] = {
      {"as written", escape, true},
      {"every lap reached", HistoryEscapeLine(kNow, 1, 390, {9, 9, 9, 9, 9, 9, 9, 9}), true},
      {"read as a finished run's line", escape, false},
      {"one column too many", escape + u' ', false},
      {"a lap of letters", escapeWith(47, "  x.250"), false},
  };
  for (const Case& c : escapes) {
    SCOPED_TRACE(c.what);
    // The one case that reads an interrupted line with the finished-run layout, to show that the
    // two layouts do not accept each other's lines.
    const bool asEscape = QLatin1String(c.what) != QLatin1String("read as a finished run's line");
    EXPECT_EQ(ReadHistoryLine(c.line, asEscape).has_value(), c.isRun);
  }
  // The total field ends at column 33, so the first 34 characters are enough.
  EXPECT_EQ(HistoryLineTotal(good.left(34)), 52345);  // the place among history reads the total alone
}

TEST(HistoryLines, DayFilesAreTheDatedFilesOfFinishedRunsInDateOrder) {
  QTemporaryDir dir;
  // Rejected here: a non-"t" file, an "e" file, month 13, a seven-digit stem, a stray suffix and a
  // name that is not a date. The suffix match ignores case.
  for (const char* name : {"261202t.txt", "261201T.TXT", "test.txt", "261201e.txt", "261340t.txt", "2612011t.txt",
                           "991231t.txt", "000101t.txt", "261203t.txt.bak"})
    ASSERT_TRUE(ReplaceFileContents(dir.filePath(QLatin1String(name)), {}).ok);
  // A folder under a day's name is listed: the reader names it instead of leaving the day out.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("261205t.txt")));
  // The order is that of the six-digit text, so "99" comes after "26".
  EXPECT_EQ(HistoryDayFiles(dir.path()),
            (QStringList{"000101t.txt", "261201T.TXT", "261202t.txt", "261205t.txt", "991231t.txt"}));
}

// The program folder is a fresh temporary folder and the clock stays at kNow until a test moves
// it; day files land in the "QZ全履歴" subfolder.
class HistoryFiles : public testing::Test {
 protected:
  void SetUp() override {
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 1;
  }
  QByteArray file(const char* name) const {
    // A missing file reads as empty, so checks for an unwritten file compare against an empty
    // array.
    return ReadWholeFile(dir_.filePath(QStringLiteral("QZ全履歴/") + QLatin1String(name))).value_or("");
  }
  QTemporaryDir dir_;
  SharedState state_;
  FixedClock clock_{kNow};
};

TEST_F(HistoryFiles, DayLinesAppendToTheDaysFileAndCountTheSession) {
  // 100 is the place index that marks a run as not placed, which the expected line shows as "-".
  state_.JuniIndex = 100;
  const TimeRecord run = MakeRun(50.5f, {6, 6, 6, 6, 6, 6, 7, 7.5f}, 2);
  LevelOf(state_, run.Time);  // as the end of lap 8 sets it
  ASSERT_TRUE(AppendDayLine(state_, run, clock_).ok);  // creates the missing folder
  ASSERT_TRUE(AppendDayLine(state_, run, clock_).ok);
  clock_.set(kNow.addDays(1));
  ASSERT_TRUE(AppendDayLine(state_, run, clock_).ok);

  const QByteArray today = file("140112t.txt");
  // Each stored line is the 124 CP932 bytes of the text plus CRLF.
  EXPECT_EQ(today.size(), 2 * 126);
  const QByteArray line = ToCp932(HistoryRecordLine(kNow, 1, run, QStringLiteral("XI"), 100, 0)) + "\r\n";
  EXPECT_EQ(today, line + line);
  EXPECT_EQ(file("140113t.txt").size(), 126);
  EXPECT_TRUE(file("140112e.txt").isEmpty());
  // Three appends of a 50.5 s run give 151.5 s; the file split by day does not reset the session.
  EXPECT_FLOAT_EQ(state_.SessionRunSeconds, 151.5f);
  EXPECT_EQ(state_.SessionRunCount, 3);
}

TEST_F(HistoryFiles, AbortLinesOnlyWhenInterruptedRunsAreKept) {
  const std::array<float, 8> laps{6.5f, 7.25f, 0, 0, 0, 0, 0, 0};
  state_.SaveInterrupted = false;
  // The two stamps are milliseconds, so (16123 − 1000)/1000 = 15.123 s. With interrupted runs not
  // kept, the call still reports success but creates nothing and counts nothing.
  EXPECT_TRUE(AppendAbortLine(state_, laps, 1000, 16123, clock_).ok);
  EXPECT_FALSE(QDir(dir_.filePath(QStringLiteral("QZ全履歴"))).exists());
  EXPECT_EQ(state_.SessionAbortCount, 0);
  EXPECT_EQ(state_.SessionAbortSeconds, 0);

  state_.SaveInterrupted = true;
  ASSERT_TRUE(AppendAbortLine(state_, laps, 1000, 16123, clock_).ok);
  ASSERT_TRUE(AppendAbortLine(state_, {}, 20000, 20500, clock_).ok);
  const QByteArray bytes = file("140112e.txt");
  EXPECT_EQ(bytes.size(), 2 * 108);
  EXPECT_EQ(bytes.left(108), ToCp932(HistoryEscapeLine(kNow, 1, 15.123f, laps)) + "\r\n");
  EXPECT_EQ(state_.SessionAbortCount, 2);
  // 15.123 plus (20500 − 20000)/1000 gives 15.623 s.
  EXPECT_FLOAT_EQ(state_.SessionAbortSeconds, 15.623f);
  EXPECT_TRUE(file("140112t.txt").isEmpty());
}

TEST_F(HistoryFiles, ReadOnlyDayFileIsMadeWritableFirst) {
  state_.SaveInterrupted = true;
  ASSERT_TRUE(AppendAbortLine(state_, {}, 0, 1000, clock_).ok);
  QFile f(dir_.filePath(QStringLiteral("QZ全履歴/140112e.txt")));
  // The owner's write bit is removed before the second append.
  ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser));
  ASSERT_TRUE(AppendAbortLine(state_, {}, 0, 1000, clock_).ok);
  EXPECT_EQ(file("140112e.txt").size(), 2 * 108);
  EXPECT_TRUE(f.permissions() & QFileDevice::WriteOwner);
}

TEST_F(HistoryFiles, ALineAfterACutLastLineStartsALineOfItsOwn) {
  const TimeRecord run = MakeRun(50.5f, {6, 6, 6, 6, 6, 6, 7, 7.5f}, 2);
  LevelOf(state_, run.Time);
  const QByteArray line = ToCp932(HistoryRecordLine(kNow, 1, run, QStringLiteral("XI"), 100, 0));
  ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("QZ全履歴"))));
  // The file is written without a trailing CRLF, as a cut last line would leave it.
  ASSERT_TRUE(ReplaceFileContents(dir_.filePath(QStringLiteral("QZ全履歴/140112t.txt")), line).ok);
  state_.JuniIndex = 100;
  ASSERT_TRUE(AppendDayLine(state_, run, clock_).ok);
  EXPECT_EQ(file("140112t.txt"), line + "\r\n" + line + "\r\n");
}

TEST_F(HistoryFiles, AFailedAppendIsReportedNotHidden) {
  // The day's file name is taken by a folder: the line cannot be written.
  ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("QZ全履歴/140112t.txt"))));
  // The folder blocks the write, so the result must be failure with the path in its message.
  const SaveResult r = AppendDayLine(state_, MakeRun(50, {}, 0), clock_);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.contains(QStringLiteral("140112t.txt"))) << r.message.toStdString();
}

}  // namespace
}  // namespace kt

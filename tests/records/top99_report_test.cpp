/*
 * Checks Top99ReportText, which turns a mode's time log and title into CP932 text, and
 * WriteTop99Report, which saves that text under QZTOP99 and hands the saved path to an open
 * callback. The report has three sections: time ranking, keystroke-speed ranking and reference
 * records. Each section has a title, a heading, at most 99 rows and a blank line, and a summary
 * line and a blank line close the report. The writer tests cover one file per mode versus one file
 * per date, an out-of-range mode index, and a write that fails.
 */
#include "records/top99_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "records/record_fixture.h"

namespace kt {
namespace {

using testing_fixture::Cp932Lines;
using testing_fixture::RecordFixture;

// The heading shared by both ranking sections, compared exactly once converted to CP932.
const char16_t kHeading[] =
    u"順    記録　      Lap1      Lap2      Lap3      Lap4      Lap5      Lap6      Lap7      Lap8    Ms   達成日";
const char16_t kReferenceHeading[] = u"順    記録　   １２３４５６７８  上位 7Lap  中位 6Lap  下位 7Lap　安定度";

TEST(Top99ReportText, ThreeRunsWithATieByteForByte) {
  // The best run has laps under its own average lap; runs 2 and 3 share a time.
  const QStringList expected = {
      u"漢　字　タイムランキング（１位の速度を超えるラップに[^]印を表示）"_qs,
      QString::fromUtf16(kHeading),
      u" 1  52.345 XJ   6.500XJ^  6.400XI^  6.600XJ   6.550XJ   6.450XI^  6.600XJ   6.595XJ   6.655XJ    3  14.01.12 *"_qs,
      u" 2  60.000 SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC    0  14.01.11"_qs,
      u" 2  60.000 SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC   7.500SC    1  14.01.10"_qs,
      u""_qs,
      u"漢　字　打鍵速度ランキング"_qs,
      QString::fromUtf16(kHeading),
      u" 1   458.5 XJ   461.5XJ^  468.8XI^  454.5XJ   458.0XJ   465.1XI^  454.5XJ   454.9XJ   450.8XJ    3  14.01.12 *"_qs,
      u" 2   400.0 SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC    0  14.01.11"_qs,
      u" 2   400.0 SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC   400.0SC    1  14.01.10"_qs,
      u""_qs,
      u"漢　字　参考記録　☆:BestLap ●:WorstLap"_qs,
      QString::fromUtf16(kReferenceHeading),
      u" 1  52.345 XJ  ○☆○○○○○●  52.223 XJ  52.393 XJ  52.514 XJ  97.813%"_qs,
      u" 2  60.000 SC  ☆○○○○○○○  60.000 SC  60.000 SC  60.000 SC 100.000%"_qs,
      u" 3  60.000 SC  ☆○○○○○○○  60.000 SC  60.000 SC  60.000 SC 100.000%"_qs,
      u""_qs,
      u"全体 　　　　　③☆⑥④②⑦⑤●　 　　　　                  　　  99.271%　　ミス平均  1.3回"_qs,
      u""_qs,
  };
  // Three runs from the fixture log give three rows in every section; the reference section
  // numbers them 1, 2, 3 even though runs 2 and 3 tie.
  const TimeLog log = TimeLog::FromBytes(RecordFixture("TimeKNJ.log"));
  // The lines are joined with CRLF and encoded as CP932 before comparison, so the check is byte
  // for byte.
  EXPECT_EQ(Top99ReportText(log, u"漢　字"_qs), ToCp932(expected.join(u"\r\n"_qs)));
}

TEST(Top99ReportText, AModeWithoutRunsStillHasEverySection) {
  const TimeLog empty;  // a new file: every time 0
  TimeLog saved;        // saved once: empty places at 999.9
  for (int i = 0; i < 100; ++i) saved[i].Time = TimeLog::kEmptyPlaceTime;
  for (const TimeLog* log : std::initializer_list<const TimeLog*>{&empty, &saved}) {
    const QStringList lines = Cp932Lines(Top99ReportText(*log, u"基本常用語"_qs));
    // With no runs every section is just title, heading and blank: 3 × 3 + 2 = 11 lines.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], u"基本常用語　タイムランキング（１位の速度を超えるラップに[^]印を表示）"_qs);
    EXPECT_EQ(lines[3], u"基本常用語　打鍵速度ランキング"_qs);
    EXPECT_EQ(lines[7], QString::fromUtf16(kReferenceHeading));
    // With no runs the summary shows 0.000% and 0.0 misses.
    EXPECT_EQ(lines[9],
              u"全体 　　　　　☆②③④⑤⑥⑦●　 　　　　                  　　   0.000%　　ミス平均  0.0回"_qs);
  }
}

TEST(Top99ReportText, NinetyNineRunsAtMostAndEqualTimesShareAPlace) {
  TimeLog log;
  for (int i = 0; i < 100; ++i) {
    log[i].Time = 40.0f + float(i) * 0.5f;
    log[i].Lap.fill(log[i].Time / 8);
    log[i].Date = u"14.01.12"_qs;
  }
  log[3].Time = log[2].Time;
  // A run with a lap far above its average: the stability shows 0.000 but counts negative.
  log[5].Lap = {1, 2, 2, 2, 2, 2, 2, 29.5f};
  log[6].Lap[0] = 0;  // hostile: a lap of nothing
  const QStringList lines = Cp932Lines(Top99ReportText(log, u"漢　字"_qs));
  // 100 runs are capped at 99 rows per section: 3 × (2 + 99 + 1) + 2 = 308 lines.
  ASSERT_EQ(lines.size(), 3 * (2 + 99 + 1) + 2);
  // Runs 3 and 4 both have 41.0 s, so both take place 3 and the next run takes place 5.
  EXPECT_TRUE(lines[2 + 2].startsWith(u" 3  41.000"_qs));
  EXPECT_TRUE(lines[2 + 3].startsWith(u" 3  41.000"_qs));
  EXPECT_TRUE(lines[2 + 4].startsWith(u" 5  42.000"_qs));
  // The 99th row is index 98 at 89.0 s; index 99 at 89.5 s is dropped.
  EXPECT_TRUE(lines[2 + 98].startsWith(u"99  89.000"_qs));
  EXPECT_TRUE(lines[104 + 3].startsWith(u" 3   585.4"_qs));
  // The reference rows start at 206 and are numbered in order, so the tied second 41.0 s run is
  // 4th.
  EXPECT_TRUE(lines[206 + 3].startsWith(u" 4  41.000"_qs));
  EXPECT_TRUE(lines[206 + 5].endsWith(u"   0.000%"_qs)) << lines[206 + 5].toStdString();
  EXPECT_TRUE(lines[206 + 98].startsWith(u"99  89.000"_qs));
  EXPECT_EQ(lines[305], QString());
  // 96 runs at 100.000, run 4 at 98.780, run 7 at 0.000 and run 6 at -355.294, over 99.
  EXPECT_TRUE(lines[306].contains(u"  94.379%"_qs)) << lines[306].toStdString();
}

class WriteTop99ReportTest : public testing::Test {
 protected:
  void SetUp() override {
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 2;
    ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir_.path(), 2), RecordFixture("TimeKNJ.log")).ok);
  }
  SaveResult write() {
    return WriteTop99Report(state_, clock_, [this](const QString& path) { opened_ << path; });
  }
  QTemporaryDir dir_;
  SharedState state_;
  // The clock starts at 21:00, so three more hours cross midnight into the next date.
  FixedClock clock_{QDateTime(QDate(2014, 1, 12), QTime(21, 0))};
  QStringList opened_;
};

TEST_F(WriteTop99ReportTest, OneFilePerModeRewrittenAndOpened) {
  const QString path = dir_.filePath(u"QZTOP99/KNJTP99.txt"_qs);
  ASSERT_TRUE(write().ok);
  EXPECT_EQ(opened_, QStringList{path});
  EXPECT_EQ(*ReadWholeFile(path), Top99ReportText(TimeLog::FromBytes(RecordFixture("TimeKNJ.log")), u"漢　字"_qs));

  // A read-only report is replaced.
  QFile::setPermissions(path, QFile::ReadOwner);
  // A day later the per-mode name is unchanged, so the read-only file must be overwritten in
  // place.
  clock_.advanceSeconds(86400);
  ASSERT_TRUE(write().ok);
  EXPECT_EQ(QDir(dir_.filePath(u"QZTOP99"_qs)).entryList(QDir::Files), QStringList{u"KNJTP99.txt"_qs});
}

TEST_F(WriteTop99ReportTest, OneFilePerDayWithTop99PerDate) {
  state_.Top99PerDate = true;
  ASSERT_TRUE(write().ok);
  // Two writes on the same date reuse one file, but each write still calls the open callback.
  ASSERT_TRUE(write().ok);
  clock_.advanceSeconds(3 * 3600);
  ASSERT_TRUE(write().ok);
  EXPECT_EQ(QDir(dir_.filePath(u"QZTOP99"_qs)).entryList(QDir::Files),
            (QStringList{u"KNJ140112.txt"_qs, u"KNJ140113.txt"_qs}));
  EXPECT_EQ(opened_.size(), 3);
}

TEST_F(WriteTop99ReportTest, AModeWithoutAFileAndAnUnknownModeIndex) {
  // Index 7 lands on mode 3, whose files use the KTWZ prefix.
  state_.ModeIndex = 7;  // a hand-edited settings file: reported as the last mode
  ASSERT_TRUE(write().ok);
  EXPECT_TRUE(QFile::exists(TimeLogPath(dir_.path(), 3)));  // created empty, as its opening does
  const QStringList lines = Cp932Lines(*ReadWholeFile(dir_.filePath(u"QZTOP99/KTWZTP99.txt"_qs)));
  EXPECT_EQ(lines[0], u"慣用句・ことわざ　タイムランキング（１位の速度を超えるラップに[^]印を表示）"_qs);
  EXPECT_EQ(lines.size(), 11);
}

TEST_F(WriteTop99ReportTest, AFailedWriteIsReportedAndNothingOpened) {
  // A folder holding the report's name makes the write fail before anything is opened.
  ASSERT_TRUE(QDir().mkpath(dir_.filePath(u"QZTOP99/KNJTP99.txt"_qs)));  // the name is taken by a folder
  EXPECT_FALSE(write().ok);
  EXPECT_EQ(opened_.size(), 0);
}

}  // namespace
}  // namespace kt

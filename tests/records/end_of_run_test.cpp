#include "records/end_of_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

#include "core/level.h"
#include "core/run_text.h"
#include "core/settings_file.h"
#include "core/shared_state.h"
#include "file_size_limit.h"
#include "other_user.h"
#include "special_files.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/detail_text.h"
#include "records/history_lines.h"
#include "records/word_stats.h"
#include "records/record_files.h"

namespace kt {
namespace {

// A run of 80 words of four letters, each followed by a gap; the last word keeps the letters that
// an alternative spelling put in. Each position takes 150 ms plus 10 ms per (i mod 7).
struct ScriptedRun {
  RunText text;
  TimeRecord current;

  ScriptedRun() {
    const char* words[] = {"kasa", "tori", "nuno", "hiza"};
    for (int i = 0; i < 400; ++i) {
      const int w = i / 5;
      const bool gap = i % 5 == 4;
      text.RunRomaji[size_t(i)] = gap ? '_' : words[w % 4][i % 5];
      text.RunPattern[size_t(i)] = gap ? '\0' : (i % 5 == 3 ? '1' : '0');
      text.PosWord[size_t(i)] = gap ? RunText::GapWord : w;
    }
    text.RunRomaji[396] = '-';
    text.RunPattern[396] = 'H';
    text.PosTick[0] = 5000;
    for (int i = 0; i < 400; ++i) text.PosTick[size_t(i + 1)] = text.PosTick[size_t(i)] + 150 + (i % 7) * 10;
    // A miss in this run at position 10, 40 ms after it became current; one of an earlier run at 20.
    text.MissTick[10] = text.PosTick[10] + 40;
    text.MissTick[20] = 1200;
    for (int w = 0; w < 80; ++w) text.RunWordText[size_t(w)] = QStringLiteral("語%1").arg(w);
    for (int w = 80; w < 201; ++w) text.RunWordText[size_t(w)] = QStringLiteral("古い");
    current.Time = 70.5f;
    current.Lap = {8, 8.5f, 9, 9, 9, 9, 9, 9};
    current.Misses = 1;
    current.Date = QStringLiteral("14.01.12");
  }
};

TEST(FillDetail0, TheRunBecomesSlotZero) {
  ScriptedRun run;
  DetailLog log;
  log[0].PlaceOrDay = 7;
  log[1].Time = 60;
  FillDetail0(log, run.text, run.current);
  const DetailRecord& d = log[0];

  EXPECT_EQ(d.KeyLetter[0], QStringLiteral("k"));
  EXPECT_EQ(d.KeyLetter[4], QStringLiteral("_"));
  EXPECT_EQ(d.KeyLetter[396], QStringLiteral("-"));
  EXPECT_EQ(d.KeyPatternCode[3], QStringLiteral("1"));
  EXPECT_TRUE(d.KeyPatternCode[4].isEmpty());
  EXPECT_EQ(d.KeyPatternCode[396], QStringLiteral("H"));
  EXPECT_FLOAT_EQ(d.KeyInterval[0], 150);
  EXPECT_FLOAT_EQ(d.KeyInterval[6], 210);
  EXPECT_FLOAT_EQ(std::accumulate(d.KeyInterval.begin(), d.KeyInterval.end(), 0.0f),
                  float(run.text.PosTick[400] - run.text.PosTick[0]));
  EXPECT_EQ(d.KeyWordOrdinal[0], 0);
  EXPECT_EQ(d.KeyWordOrdinal[4], 400);
  EXPECT_EQ(d.KeyWordOrdinal[398], 79);
  EXPECT_EQ(d.RunWordText[79], QStringLiteral("語79"));
  EXPECT_EQ(d.RunWordText[200], QStringLiteral("古い"));
  EXPECT_FLOAT_EQ(d.Time, 70.5f);
  EXPECT_EQ(d.Lap, run.current.Lap);
  EXPECT_EQ(d.Misses, 1);
  EXPECT_EQ(d.PlaceOrDay, 7);  // the ranking's to set
  EXPECT_FLOAT_EQ(log[1].Time, 60);

  // On disk: 6846 bytes of counts and numbers, a byte per letter, one per code (none at gaps)
  // and the word texts.
  int words = 0;
  for (size_t w = 0; w < size_t(DetailRecord::kWordOrdinals); ++w) words += Cp932Width(d.RunWordText[w]);
  const QByteArray bytes = log.toBytes();
  const int slot0 = 6846 + 400 + 320 + words;
  EXPECT_EQ(bytes.size(), slot0 + 3 * 6846);
  EXPECT_EQ(bytes.left(10), QByteArray::fromHex("01006b01006101007301"));
  EXPECT_EQ(bytes.mid(1200, 8).toHex(), QByteArray("0000164300002043"));         // 150, 160
  EXPECT_EQ(bytes.mid(1200 + 1600, 8).toHex(), QByteArray("0000000000000000"));  // ordinals 0, 0
  EXPECT_EQ(bytes.mid(1200 + 1600 + 16, 4).toHex(), QByteArray("90010000"));     // a gap: 400
}

// A position's MissLoss is above 0 exactly when it had a miss in this run.
TEST(FillDetail0, MissLossTellsTheMissesOfThisRun) {
  const struct {
    const char* name;
    int64_t missAfterPosition;  // MissTick - PosTick
    float missLoss;
  } cases[] = {
      {"a miss 40 ms after the position became current", 40, 40},
      {"a miss in the ms the position became current", 0, 1},
      {"a miss of an earlier run", -3800, -3800},
  };
  for (const auto& c : cases) {
    ScriptedRun run;
    run.text.MissTick[10] = run.text.PosTick[10] + c.missAfterPosition;
    DetailLog log;
    FillDetail0(log, run.text, run.current);
    EXPECT_FLOAT_EQ(log[0].MissLoss[10], c.missLoss) << c.name;
    EXPECT_FLOAT_EQ(log[0].MissLoss[11], float(-run.text.PosTick[11])) << c.name;  // never missed
  }
}

class SaveAllTest : public testing::Test {
 protected:
  void SetUp() override {
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 2;
    LoadModeRecords(records_, dir_.path(), 2);
  }
  QTemporaryDir dir_;
  SharedState state_;
  ModeRecords records_;
};

TEST_F(SaveAllTest, WritesTargetNameAndPositionAndReadsBackTheSame) {
  records_.LapTarget = 7.25f;
  records_.TargetKind = 2;
  records_.LastEntryName = QStringLiteral("ﾀﾛｳ");
  records_.Time[100].Misses = 5;
  ScriptedRun run;
  FillDetail0(records_.Detail, run.text, run.current);
  ASSERT_TRUE(SaveAll(state_, records_, 1234.6, -15.4).ok);

  EXPECT_EQ(state_.MainTop, 1235);
  EXPECT_EQ(state_.MainLeft, -15);
  EXPECT_EQ(records_.Time[100].Lap[0], 7.25f);
  EXPECT_EQ(records_.Time[100].Lap[1], 2);
  EXPECT_EQ(records_.Time[100].Lap[4], 100);
  EXPECT_EQ(records_.Time[100].Misses, 0);
  EXPECT_EQ(records_.Time[109].Name, QStringLiteral("ﾀﾛｳ"));
  EXPECT_EQ(ReadWholeFile(TimeLogPath(dir_.path(), 2))->size(), 4840 + 3);

  ModeRecords back;
  LoadModeRecords(back, dir_.path(), 2);
  EXPECT_EQ(back.Time.toBytes(), records_.Time.toBytes());
  EXPECT_TRUE(back.Detail[0] == records_.Detail[0]);
  EXPECT_EQ(back.LapTarget, 7.25f);
  EXPECT_EQ(back.TargetKind, 2);
  EXPECT_EQ(back.LastEntryName, QStringLiteral("ﾀﾛｳ"));

  // The settings file went out whole, with the position.
  SharedState read;
  DecodeSettings(*ReadWholeFile(dir_.filePath(SettingsFileName())), kSettingsLineCount, read);
  EXPECT_EQ(read.MainTop, 1235);
  EXPECT_EQ(read.ModeIndex, 2);
}

TEST_F(SaveAllTest, AFailedFileIsReportedAndTheOthersAreStillWritten) {
  // The name is taken by a folder.
  ASSERT_TRUE(QFile::remove(TimeLogPath(dir_.path(), 2)));
  ASSERT_TRUE(QDir().mkpath(TimeLogPath(dir_.path(), 2)));
  const SaveResult r = SaveAll(state_, records_, 0, 0);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.contains(QStringLiteral("TimeKNJ.log"))) << r.message.toStdString();
  EXPECT_FALSE(r.message.contains(QStringLiteral("DtldKNJ.log")));
  EXPECT_TRUE(QFile::exists(DetailLogPath(dir_.path(), 2)));
  EXPECT_TRUE(QFile::exists(dir_.filePath(SettingsFileName())));
}

TEST_F(SaveAllTest, AFailedSaveLeavesThePreviousFile) {
  ASSERT_TRUE(SaveAll(state_, records_, 0, 0).ok);
  const QByteArray timeBefore = *ReadWholeFile(TimeLogPath(dir_.path(), 2));
  const QByteArray detailBefore = *ReadWholeFile(DetailLogPath(dir_.path(), 2));
  ScriptedRun run;
  FillDetail0(records_.Detail, run.text, run.current);
  records_.LapTarget = 7.5f;
  SaveResult r;
  {
    // Room for the settings file, not for either record file.
    testing_fixture::FileSizeLimit limit(4000);
    ASSERT_TRUE(limit.ok());
    r = SaveAll(state_, records_, 0, 0);
  }
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.contains(QStringLiteral("TimeKNJ.log"))) << r.message.toStdString();
  EXPECT_TRUE(r.message.contains(QStringLiteral("DtldKNJ.log"))) << r.message.toStdString();
  EXPECT_EQ(*ReadWholeFile(TimeLogPath(dir_.path(), 2)), timeBefore);
  EXPECT_EQ(*ReadWholeFile(DetailLogPath(dir_.path(), 2)), detailBefore);
  // No half-written temporary file is left beside them.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 4)
      << QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();

  // Once there is room again the next save goes through.
  ASSERT_TRUE(SaveAll(state_, records_, 0, 0).ok);
  EXPECT_FLOAT_EQ(DetailLog::FromBytes(*ReadWholeFile(DetailLogPath(dir_.path(), 2)))[0].Time, 70.5f);
}

class EndOfRunTest : public testing::Test {
 protected:
  void SetUp() override {
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 1;
    state_.JuniIndex = 0;  // as at program start
    LevelOf(state_, run_.current.Time);  // set at the end of lap 8
    LoadModeRecords(records_, dir_.path(), 1);
  }
  EndOfRunContext context() {
    EndOfRunContext c{state_, records_, run_.text, run_.current, clock_, 600, 900, {}, {}};
    c.loadModeAndReset = [this] {
      savedBeforeReset_ = QFile::exists(TimeLogPath(dir_.path(), 1));
      ++resets_;
      LoadModeRecords(records_, dir_.path(), state_.ModeIndex);
      run_.current.Lap = {};
    };
    return c;
  }
  QTemporaryDir dir_;
  SharedState state_;
  ModeRecords records_;
  ScriptedRun run_;
  FixedClock clock_{QDateTime(QDate(2014, 1, 12), QTime(10, 0, 0))};
  bool savedBeforeReset_ = false;
  int resets_ = 0;
};

TEST_F(EndOfRunTest, ChainSavesResetsAndCountsTheDay) {
  const TimeRecord finished = run_.current;
  EndOfRunContext c = context();
  ASSERT_TRUE(RecordFinishedRun(c).ok);
  EXPECT_EQ(resets_, 1);
  EXPECT_TRUE(savedBeforeReset_);

  // Slot 0 reached the disk and came back with the reset.
  const DetailLog onDisk = DetailLog::FromBytes(*ReadWholeFile(DetailLogPath(dir_.path(), 1)));
  EXPECT_FLOAT_EQ(onDisk[0].Time, 70.5f);
  EXPECT_FLOAT_EQ(onDisk[0].MissLoss[10], 40);
  EXPECT_TRUE(records_.Detail[0] == onDisk[0]);
  EXPECT_EQ(state_.MainTop, 600);
  EXPECT_EQ(state_.MainLeft, 900);
  EXPECT_TRUE(QFile::exists(dir_.filePath(SettingsFileName())));
  // The speed lists, the best laps and the run at place 1 were saved with it.
  const TimeLog timeOnDisk = TimeLog::FromBytes(*ReadWholeFile(TimeLogPath(dir_.path(), 1)));
  EXPECT_FLOAT_EQ(timeOnDisk[0].Time, 70.5f);
  EXPECT_FLOAT_EQ(timeOnDisk[108].Lap[0], 8);
  // The fastest 20 keystrokes: two rounds of 150..210 ms and 150..200.
  EXPECT_FLOAT_EQ(timeOnDisk[101].Lap[0], float(1.2e6 / (150 * 20 + 10 * (21 * 2 + 15))));

  // The day summary works on what the reset read back, with the run's total and date.
  const PastLog past = PastLog::FromBytes(*ReadWholeFile(PastLogPath(dir_.path())));
  EXPECT_EQ(past[0].DayDate, QStringLiteral("14.01.12"));
  EXPECT_EQ(past[0].Modes[1], (ModeDay{70.5f, -1, 1}));  // the mode's first run is its new best
  EXPECT_TRUE(past[0] == records_.Past[0]);

  // The day's history line at place 1, and the session totals.
  const auto history = ReadWholeFile(HistoryRecordPath(dir_.path(), QDate(2014, 1, 12)));
  ASSERT_TRUE(history.has_value());
  EXPECT_EQ(*history, ToCp932(HistoryRecordLine(clock_.now(), 1, finished, QStringLiteral("SH"), 0, 0)) +
                          "\r\n");
  EXPECT_EQ(history->mid(110, 5), QByteArray(",  1,"));  // columns 107-111
  EXPECT_FLOAT_EQ(state_.SessionRunSeconds, 70.5f);
  EXPECT_EQ(state_.SessionRunCount, 1);

  // A second run the same day counts into the same record.
  run_.current.Time = 65.25f;
  EndOfRunContext again = context();
  ASSERT_TRUE(RecordFinishedRun(again).ok);
  const PastLog past2 = PastLog::FromBytes(*ReadWholeFile(PastLogPath(dir_.path())));
  EXPECT_EQ(past2[0].Modes[1], (ModeDay{65.25f, -1, 2}));
  EXPECT_EQ(ReadWholeFile(HistoryRecordPath(dir_.path(), QDate(2014, 1, 12)))->size(), 2 * 126);
  EXPECT_EQ(state_.SessionRunCount, 2);
  EXPECT_TRUE(past2[1].DayDate.isEmpty());
}

TEST_F(EndOfRunTest, StatisticsBeforeTheResetAndTheDumpAfterIt) {
  state_.RomajiCase() = 1;
  EndOfRunContext c = context();
  c.loadModeAndReset = [this] {
    // Both statistics files are written before the ranking resets the window.
    EXPECT_EQ(ReadWholeFile(KanaStatsLogPath(dir_.path(), 1)).value_or(QByteArray()).size(), 62800);
    EXPECT_EQ(ReadWholeFile(WordStatsLogPath(dir_.path(), 1)).value_or(QByteArray()).size(), 280080);
    EXPECT_FALSE(QFile::exists(DetailTextPath(dir_.path())));
    LoadModeRecords(records_, dir_.path(), state_.ModeIndex);
    run_.text = RunText{};  // the reset clears the letters
  };
  ASSERT_TRUE(RecordFinishedRun(c).ok);

  // The dump comes from slot 0 as saved and read back.
  const DetailLog onDisk = DetailLog::FromBytes(*ReadWholeFile(DetailLogPath(dir_.path(), 1)));
  EXPECT_EQ(*ReadWholeFile(DetailTextPath(dir_.path())), DetailText(onDisk[0], 1, 1));
  const QStringList lines = FromCp932(*ReadWholeFile(DetailTextPath(dir_.path()))).split(u"\r\n"_qs);
  EXPECT_EQ(lines[0], u"カナトビカタカナ語"_qs);
  EXPECT_EQ(lines[2], u"k    150     0 語0"_qs);

  // The per-word file holds the 80 words of the run (word index 0 for all of them here).
  const WordStatsLog words = WordStatsLog::FromBytes(*ReadWholeFile(WordStatsLogPath(dir_.path(), 1)));
  EXPECT_GT(words.Records[0].TimeHist[9], 0);
}

TEST_F(EndOfRunTest, FailedWritesAreReportedAndTheChainGoesOn) {
  ASSERT_TRUE(QFile::remove(DetailLogPath(dir_.path(), 1)));
  ASSERT_TRUE(QDir().mkpath(DetailLogPath(dir_.path(), 1)));
  EndOfRunContext c = context();
  const SaveResult r = RecordFinishedRun(c);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.contains(QStringLiteral("DtldKTKN.log"))) << r.message.toStdString();
  EXPECT_EQ(resets_, 1);
  EXPECT_TRUE(QFile::exists(PastLogPath(dir_.path())));
}

// A named pipe or a link to a device in place of the statistics files and "Past.Log" held the
// chain for good or read without end: each is refused and named, and the run still reaches the
// time log, the detail log and the day's history.
TEST_F(EndOfRunTest, RecordFilesThatAreNoFilesAreRefusedAndTheRunIsKept) {
  using namespace testing_fixture;
  for (NoFile kind : {NoFile::Pipe, NoFile::DeviceLink}) {
    SCOPED_TRACE(NameOf(kind));
    QTemporaryDir dir;
    state_.ProgramFolder = dir.path();
    LoadModeRecords(records_, dir.path(), 1);
    const QString paths[] = {KanaStatsLogPath(dir.path(), 1), WordStatsLogPath(dir.path(), 1), PastLogPath(dir.path())};
    for (const QString& path : paths) {
      QFile::remove(path);
      ASSERT_TRUE(MakeNoFile(kind, path));
    }
    EndOfRunContext c = context();
    const SaveResult r = RecordFinishedRun(c);
    EXPECT_FALSE(r.ok);
    for (const QString& path : paths) {
      EXPECT_TRUE(r.message.contains(QFileInfo(path).fileName())) << r.message.toStdString();
      EXPECT_TRUE(StillThere(kind, path));
    }
    EXPECT_FLOAT_EQ(TimeLog::FromBytes(*ReadWholeFile(TimeLogPath(dir.path(), 1)))[0].Time, 70.5f);
    EXPECT_FLOAT_EQ(DetailLog::FromBytes(*ReadWholeFile(DetailLogPath(dir.path(), 1)))[0].Time, 70.5f);
    EXPECT_TRUE(ReadWholeFile(HistoryRecordPath(dir.path(), QDate(2014, 1, 12))).has_value());
  }
}

// A time log that is there but cannot be read holds runs this one is not ranked against: no place,
// no new best, no best slot. The run is kept in slot 0 and the day's history, the time log keeps
// every byte and its mode, and the result says why there is no place.
TEST_F(EndOfRunTest, ARunIsNotRankedWhileTheTimeLogCannotBeRead) {
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
  const QString f = dir.path();
  state_.ProgramFolder = f;
  const QString timeLog = TimeLogPath(f, 1);
  TimeLog stored;
  stored[0].Time = 20;
  stored[0].Lap = {2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f};
  ASSERT_TRUE(ReplaceFileContents(timeLog, stored.toBytes()).ok);
  // Another user's after a restore; the user's own made unreadable by hand when not run as root.
  ASSERT_EQ(::chmod(QFile::encodeName(timeLog).constData(), geteuid() == 0 ? 0600 : 0), 0);
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(timeLog).constData(), &before), 0);
  const TimeRecord finished = run_.current;

  const auto check = [&] {
    DetailLog detail;
    detail[DetailLog::kBestSlot].Time = 20;
    detail[DetailLog::kBestSlot].KeyInterval[0] = 50;
    EXPECT_TRUE(ReplaceFileContents(DetailLogPath(f, 1), detail.toBytes()).ok);
    LoadModeRecords(records_, f, 1);
    EXPECT_EQ(records_.UnreadMessage, QStringLiteral("TimeKTKN.log を読み込めませんでした。（読み込みの許可がありません）"));
    int dialogs = 0, top15 = 0;
    EndOfRunContext c = context();
    c.windows.placeDialog = [&](const std::array<QString, 2>&) { ++dialogs; };
    c.windows.top15 = [&] { ++top15; };
    const SaveResult r = RecordFinishedRun(c);
    EXPECT_EQ(r.message, QStringLiteral("TimeKTKN.log を保存できませんでした。（読み込みの許可がありません）"));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(top15, 0);
    EXPECT_EQ(state_.JuniIndex, TimeLog::kTopListSize);
    EXPECT_EQ(state_.NoPlaceReason, QStringLiteral("TimeKTKN.log を読み込めないため"));
    const DetailLog onDisk = DetailLog::FromBytes(*ReadWholeFile(DetailLogPath(f, 1)));
    EXPECT_FLOAT_EQ(onDisk[DetailLog::kLastRunSlot].Time, 70.5f);
    EXPECT_TRUE(onDisk[DetailLog::kBestSlot] == detail[DetailLog::kBestSlot]);
    EXPECT_FLOAT_EQ(onDisk[DetailLog::kFewMissBestSlot].Time, 0);
    EXPECT_EQ(PastLog::FromBytes(*ReadWholeFile(PastLogPath(f)))[0].Modes[1], (ModeDay{70.5f, 0, 1}));
    EXPECT_EQ(ReadWholeFile(HistoryRecordPath(f, QDate(2014, 1, 12))),
              ToCp932(HistoryRecordLine(clock_.now(), 1, finished, QStringLiteral("SH"), TimeLog::kTopListSize, 0)) + "\r\n");
    return !HasFailure();
  };
  bool couldDrop = false;
  const bool held = testing_fixture::AsUserWithoutRoot(check, couldDrop);
  if (!couldDrop) GTEST_SKIP() << "the test cannot run as a user without root";
  EXPECT_TRUE(held);
  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(timeLog).constData(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
  ::chmod(QFile::encodeName(timeLog).constData(), 0600);
  EXPECT_EQ(ReadWholeFile(timeLog), stored.toBytes());
}

}  // namespace
}  // namespace kt

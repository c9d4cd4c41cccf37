#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/kana_stats.h"
#include "records/mode_records.h"
#include "records/past_log.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "records/top15_view.h"
#include "records/top99_report.h"
#include "records/word_stats.h"
#include "records/record_fixture.h"

namespace kt {
namespace {

using testing_fixture::Cp932Lines;
using testing_fixture::RecordFixture;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

TEST(RecordFileNames, OneTableRelativeToTheProgramFolder) {
  const QString dir = QStringLiteral("/prog");
  EXPECT_EQ(TimeLogPath(dir, 0), QStringLiteral("/prog/TimeKHJY.log"));
  EXPECT_EQ(DetailLogPath(dir, 2), QStringLiteral("/prog/DtldKNJ.log"));
  EXPECT_EQ(KanaStatsLogPath(dir, 1), QStringLiteral("/prog/BptnKTKN.log"));
  EXPECT_EQ(WordStatsLogPath(dir, 3), QStringLiteral("/prog/PoorKTWZ.log"));
  EXPECT_EQ(PastLogPath(dir), QStringLiteral("/prog/Past.Log"));
  EXPECT_EQ(DetailTextPath(dir), QStringLiteral("/prog/Detail.txt"));
  EXPECT_EQ(HistoryRecordPath(dir, QDate(2014, 1, 12)), QStringLiteral("/prog/QZ全履歴/140112t.txt"));
  EXPECT_EQ(HistoryEscapePath(dir, QDate(2014, 1, 2)), QStringLiteral("/prog/QZ全履歴/140102e.txt"));
  EXPECT_EQ(Top99ReportPath(dir, 2, false, QDate(2014, 1, 12)), QStringLiteral("/prog/QZTOP99/KNJTP99.txt"));
  EXPECT_EQ(Top99ReportPath(dir, 2, true, QDate(2014, 1, 12)), QStringLiteral("/prog/QZTOP99/KNJ140112.txt"));
  // A mode outside 0..3 has no files.
  EXPECT_TRUE(TimeLogPath(dir, 4).isEmpty());
  EXPECT_TRUE(DetailLogPath(dir, -1).isEmpty());
}

// What a new mode's time log holds after its first save, built byte by byte.
QByteArray FreshTimeLogBytes() {
  QByteArray out;
  const QByteArray zeroString = Hex("0000");
  const QByteArray zero = Hex("00000000");
  for (int i = 0; i < 110; ++i) {
    out += zeroString;
    out += i < 100 ? Hex("9af97944") : zero;  // Time 999.9
    for (int k = 0; k < 8; ++k) {
      if (i == 100 && k == 4)
        out += Hex("0000c842");  // 100
      else if ((i == 108 || i == 109) && k < 5)
        out += Hex("7dffc742");  // 99.999
      else
        out += zero;
    }
    out += zero;  // Misses
    out += zeroString;
  }
  return out;
}

// Closing the program in a mode that was only selected writes its files from the defaults.
TEST(TimeLogFormat, FreshLogsAfterFirstSaveAreByteExact) {
  QTemporaryDir dir;
  SharedState state;
  state.ProgramFolder = dir.path();
  state.ModeIndex = 3;
  ModeRecords records;
  LoadModeRecords(records, dir.path(), 3);  // nothing on disk
  ASSERT_TRUE(SaveAll(state, records, 0, 0).ok);
  const QByteArray time = *ReadWholeFile(dir.filePath(QStringLiteral("TimeKTWZ.log")));
  EXPECT_EQ(time.size(), 4840);
  EXPECT_EQ(time.toHex(), FreshTimeLogBytes().toHex());
  const QByteArray detail = *ReadWholeFile(dir.filePath(QStringLiteral("DtldKTWZ.log")));
  EXPECT_EQ(detail.size(), 4 * 6846);
  EXPECT_EQ(detail, QByteArray(4 * 6846, '\0'));
}

TEST(TimeLogFormat, MissingFileLoadsWithTheEmptyDefaults) {
  QTemporaryDir dir;
  ModeRecords records;
  LoadModeRecords(records, dir.path(), 1);
  for (int i = 0; i < 100; ++i) EXPECT_FLOAT_EQ(records.Time[i].Time, 999.9f);
  for (int i : {108, 109})
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(records.Time[i].Lap[size_t(k)], 99.999f);
  EXPECT_FLOAT_EQ(records.Time[105].Lap[0], 0);
  EXPECT_FALSE(records.Time.hasBestRun());
  EXPECT_EQ(records.LapTarget, 0);
  EXPECT_TRUE(records.LastEntryName.isEmpty());
  for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(records.Detail[slot].isEmpty());
  EXPECT_TRUE(records.Past[0].DayDate.isEmpty());
  // Opening the files creates them empty; nothing else is written until a save.
  for (const QString& path : {TimeLogPath(dir.path(), 1), DetailLogPath(dir.path(), 1), PastLogPath(dir.path())}) {
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 0) << path.toStdString();
  }
  EXPECT_FALSE(QFile::exists(TimeLogPath(dir.path(), 0)));
}

// One rule says what time a run can take: to the millisecond, at least 0.400 s (400 keys, a
// millisecond each) and at most the 400 s limit and the clock tick that stops the run.
TEST(TimeLogFormat, OneRuleSaysWhetherATimeIsARun) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, bool> cases[] = {
      {0, false},
      {-5, false},
      {std::numeric_limits<float>::quiet_NaN(), false},
      {inf, false},
      {0.0005f, false},
      {0.3994f, false},      // 0.399 to the millisecond
      {0.39999992f, true},   // 400 keys of 1 ms, summed in single precision
      {0.4f, true},
      {400, true},
      {400.05f, true},       // the longest a run records: its last key just before the tick past 400 s
      {400.051f, false},
      {999.85f, false},
      {TimeLog::kEmptyPlaceTime, false},
      {5000, false},
  };
  for (const auto& [time, run] : cases) EXPECT_EQ(HoldsRun(time), run) << time;
  EXPECT_FLOAT_EQ(kLongestRunTime, 400.05f);
}

// The top 100 as it is read, by the mode load and by every window: the places that hold a run,
// fastest first and equal times in the file's order, then empty places; the next save writes it
// so and leaves every other record as it was. Each place of the file carries its place number in
// its misses; the cases list the file's places as read.
TEST(TimeLogFormat, TheTopHundredIsReadSound) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Place {
    float time;
    const char* name = "";
  };
  struct Case {
    const char* what;
    std::vector<Place> file;  // places 1.. as the file holds them; empty places behind
    QString read;             // the file's places that hold a run, as read
  };
  // Real runs of 20.0, 20.5 ... s at every even place, damage at every odd one.
  std::vector<Place> everyOdd;
  QStringList everyOddRead;
  // Equal times far more than a sort keeps in order by chance, every other place.
  std::vector<Place> alternating;
  QStringList alternatingRead[2];
  for (int i = 0; i < 60; ++i) {
    alternating.push_back({i % 2 ? 20.0f : 21.0f});
    alternatingRead[i % 2] << QString::number(i + 1);
  }
  const float damage[] = {0, nan, -5, 5000};
  for (int i = 0; i < 50; ++i) {
    everyOdd.push_back({damage[i % 4], "x"});
    everyOdd.push_back({20.0f + 0.5f * float(i)});
    everyOddRead << QString::number(2 * i + 2);
  }
  const Case cases[] = {
      {"every odd place damaged", everyOdd, everyOddRead.join(u' ')},
      {"a damaged place with an empty name", {{20, "a"}, {20.5f, "b"}, {nan}, {21, "c"}, {21.5f}}, "1 2 4 5"},
      {"ties across damage", {{20}, {20.5f}, {21}, {21}, {nan, "x"}, {21}, {22}}, "1 2 3 4 6 7"},
      {"999.9 at place 1", {{TimeLog::kEmptyPlaceTime, "x"}, {20}, {21}}, "2 3"},
      {"unsorted", {{40}, {30}, {20}, {30}, {inf, "x"}, {25}}, "3 6 2 4 1"},
      {"0.0005 and 0.4", {{0.0005f, "x"}, {0.4f}, {20}}, "2 3"},
      {"times no run takes", {{999.85f, "x"}, {0.3994f, "x"}, {0.39999992f}, {400.06f, "x"}, {400}}, "3 5"},
      {"60 alternating equal times", alternating, (alternatingRead[1] + alternatingRead[0]).join(u' ')},
      {"no run", {{0, "x"}, {-1, "x"}}, ""},
  };
  TimeRecord emptyPlace;
  emptyPlace.Time = TimeLog::kEmptyPlaceTime;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimeLog file = TimeLog::FromBytes(RecordFixture("TimeKNJ.log"));  // for its records 100..109
    for (int k = 0; k < TimeLog::kTopListSize; ++k) {
      file[k] = emptyPlace;
      if (size_t(k) >= c.file.size()) continue;
      const Place& p = c.file[size_t(k)];
      file[k].Name = QString::fromLatin1(p.name);
      file[k].Time = p.time;
      file[k].Lap.fill(p.time / 8);
      file[k].Misses = k + 1;
      file[k].Date = QStringLiteral("26.12.14");
    }
    QTemporaryDir dir;
    SharedState state;
    state.ProgramFolder = dir.path();
    state.ModeIndex = 2;
    const QString path = TimeLogPath(dir.path(), 2);
    const QByteArray bytes = file.toBytes();
    ASSERT_TRUE(ReplaceFileContents(path, bytes).ok);

    // As read: the file's runs, each whole, then empty places.
    ModeRecords records;
    LoadModeRecords(records, dir.path(), 2);
    const TimeLog& read = records.Time;
    QStringList places;
    int runs = 0;
    for (; runs < TimeLog::kTopListSize && HoldsRun(read[runs].Time); ++runs) {
      const TimeRecord& run = read[runs];
      places << QString::number(run.Misses);
      EXPECT_EQ(run, file[run.Misses - 1]) << runs;
    }
    EXPECT_EQ(places.join(u' '), c.read);
    for (int k = runs; k < TimeLog::kTopListSize; ++k) EXPECT_EQ(read[k], emptyPlace) << k;
    // Every other reader of the file reads the same.
    const TimeLog window = ReadRecordFile<TimeLog>(path);
    for (int k = 0; k < TimeLog::kTopListSize; ++k) EXPECT_EQ(window[k], read[k]) << k;

    // As saved: the top 100 as read, every other record as the file held it.
    ASSERT_TRUE(SaveAll(state, records, 0, 0).ok);
    RecordReader saved(*ReadWholeFile(path));
    for (int k = 0; k < TimeLog::kRecordCount; ++k) {
      TimeRecord record;
      record.read(saved);
      EXPECT_EQ(record, k < TimeLog::kTopListSize ? read[k] : file[k]) << k;
    }
  }
}

TEST(TimeLogFormat, FixtureReadsItsValues) {
  TimeLog log = TimeLog::FromBytes(RecordFixture("TimeKNJ.log"));
  EXPECT_EQ(log[0].Name, QStringLiteral("山田ﾀﾛｳ～"));
  EXPECT_FLOAT_EQ(log[0].Time, 52.345f);
  EXPECT_FLOAT_EQ(log[0].Lap[7], 6.655f);
  EXPECT_EQ(log[0].Misses, 3);
  EXPECT_EQ(log[0].Date, QStringLiteral("14.01.12 *"));
  EXPECT_EQ(log[1].Name, QStringLiteral("12:34:56"));
  EXPECT_TRUE(log[2].Name.isEmpty());
  EXPECT_FLOAT_EQ(log[99].Time, 999.9f);
  EXPECT_FLOAT_EQ(log.lapTarget(), 6.5f);
  EXPECT_FLOAT_EQ(log.targetKind(), 1);
  EXPECT_EQ(log.lastEntryName(), QStringLiteral("山田ﾀﾛｳ～"));
  EXPECT_EQ(log[107].Misses, 20140112);
  // A file with runs keeps its values: no defaults over them.
  TimeLog loaded = log;
  loaded.applyLoadDefaults();
  EXPECT_EQ(loaded.toBytes(), log.toBytes());
}

// Each fixture reads and writes back unchanged, and a save over it keeps it byte for byte (the
// stale tail included).
TEST(RecordFormats, FixturesRoundTripByteForByte) {
  struct Case {
    const char* name;
    QByteArray (*roundTrip)(const QByteArray&);
    int recordBytes;  // the records without any tail
  };
  const Case cases[] = {
      {"TimeKNJ.log", [](const QByteArray& b) { return TimeLog::FromBytes(b).toBytes(); }, 4901 - 7},
      {"DtldKNJ.log", [](const QByteArray& b) { return DetailLog::FromBytes(b).toBytes(); }, 31092},
      {"Past.Log", [](const QByteArray& b) { return PastLog::FromBytes(b).toBytes(); }, 15187},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray fixture = RecordFixture(c.name);
    const QByteArray written = c.roundTrip(fixture);
    EXPECT_EQ(written.size(), c.recordBytes);
    EXPECT_EQ(written.toHex(), fixture.left(c.recordBytes).toHex());

    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(c.name));
    ASSERT_TRUE(ReplaceFileContents(path, fixture).ok);
    ASSERT_TRUE(ReplaceFileKeepingTail(path, written).ok);
    EXPECT_EQ(ReadWholeFile(path)->toHex(), fixture.toHex());
  }
}

// A damaged copy: sound records followed by 1 GiB of zeros (sparse: the disk holds none of them).
// Every reader takes its records and reads no further; a save keeps the length and the records
// beyond it.
TEST(RecordFormats, ARecordFileWithAGigabyteTailReadsItsRecordsAndKeepsItsLength) {
  constexpr qint64 kGiB = qint64(1) << 30;
  QTemporaryDir dir;
  TimeLog time = TimeLog::FromBytes({});
  time.applyLoadDefaults();
  time[0].Name = QStringLiteral("NAME");
  time[0].Time = 60;
  const DetailLog detail = DetailLog::FromBytes(RecordFixture("DtldKNJ.log"));
  const PastLog past = PastLog::FromBytes(RecordFixture("Past.Log"));
  KanaStatsLog kana;
  kana.Cells[3].push(0.25f, 0.125f);
  WordStatsLog words;
  words.Records[3500].push(0.5f, 0);
  const struct {
    const char* name;
    QByteArray records;
    QByteArray (*readBack)(const QString& path);
  } cases[] = {
      {"TimeKHJY.log", time.toBytes(), [](const QString& p) { return ReadRecordFile<TimeLog>(p).toBytes(); }},
      {"DtldKHJY.log", detail.toBytes(), [](const QString& p) { return ReadRecordFile<DetailLog>(p).toBytes(); }},
      {"Past.Log", past.toBytes(), [](const QString& p) { return ReadRecordFile<PastLog>(p).toBytes(); }},
      {"BptnKHJY.log", kana.toBytes(), [](const QString& p) { return ReadRecordFile<KanaStatsLog>(p).toBytes(); }},
      {"PoorKHJY.log", words.toBytes(), [](const QString& p) { return ReadRecordFile<WordStatsLog>(p).toBytes(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QLatin1String(c.name));
    ASSERT_TRUE(ReplaceFileContents(path, c.records + "tail").ok);
    ASSERT_TRUE(QFile(path).resize(kGiB));
    EXPECT_EQ(c.readBack(path), c.records);
    ASSERT_TRUE(ReplaceFileKeepingTail(path, c.records).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), kGiB);
    EXPECT_EQ(file.read(c.records.size() + 4), c.records + "tail");
    ASSERT_TRUE(file.seek(kGiB - 8));
    EXPECT_EQ(file.read(8), QByteArray(8, '\0'));
  }
}

TEST(RecordFormats, ShorterRewriteKeepsTheOldTailAndReadsBackTheSame) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("TimeKHJY.log"));
  TimeLog log = TimeLog::FromBytes({});
  log.applyLoadDefaults();
  log[0].Name = QStringLiteral("ABCDEFGHIJKL");  // 12 bytes
  log[0].Time = 60;
  ASSERT_TRUE(ReplaceFileKeepingTail(path, log.toBytes()).ok);
  const QByteArray first = *ReadWholeFile(path);

  log[0].Name = QStringLiteral("AB");
  ASSERT_TRUE(ReplaceFileKeepingTail(path, log.toBytes()).ok);
  const QByteArray second = *ReadWholeFile(path);
  EXPECT_EQ(second.size(), first.size());
  EXPECT_EQ(second.right(10), first.right(10));
  EXPECT_EQ(TimeLog::FromBytes(second).toBytes(), log.toBytes());
}

TEST(DetailLogFormat, FixtureReadsItsValues) {
  const DetailLog log = DetailLog::FromBytes(RecordFixture("DtldKNJ.log"));
  const DetailRecord& last = log[DetailLog::kLastRunSlot];
  EXPECT_EQ(last.KeyLetter[0], QStringLiteral("k"));
  EXPECT_EQ(last.KeyLetter[8], QStringLiteral("_"));
  EXPECT_TRUE(last.KeyPatternCode[8].isEmpty());
  EXPECT_EQ(last.KeyPatternCode[1], QStringLiteral("1"));
  EXPECT_FLOAT_EQ(last.KeyInterval[1], 107);
  EXPECT_EQ(last.KeyWordOrdinal[8], 400);
  EXPECT_EQ(last.KeyWordOrdinal[10], 1);
  EXPECT_FLOAT_EQ(last.MissLoss[0], 35);
  EXPECT_FLOAT_EQ(last.MissLoss[1], -123456);
  EXPECT_FLOAT_EQ(last.Time, 52.345f);
  EXPECT_EQ(last.RunWordText[2], QStringLiteral("東京都"));
  EXPECT_EQ(last.RunWordText[4], QStringLiteral("～"));
  EXPECT_EQ(last.PlaceOrDay, 3);
  EXPECT_EQ(log[2].PlaceOrDay, 41651);
  EXPECT_EQ(log[3].Misses, 3);
}

TEST(DetailLogFormat, CopyDetailKeepsOrStampsThePlaceField) {
  DetailLog log = DetailLog::FromBytes(RecordFixture("DtldKNJ.log"));
  log[0].Time = 40.5f;
  log[0].PlaceOrDay = 0;
  const int32_t bestPlace = log[1].PlaceOrDay;
  CopyDetail(log, DetailLog::kBestSlot, QDate(2014, 1, 12));
  CopyDetail(log, DetailLog::kNoMissBestSlot, QDate(2014, 1, 12));
  CopyDetail(log, DetailLog::kFewMissBestSlot, QDate(1899, 12, 31));
  EXPECT_FLOAT_EQ(log[1].Time, 40.5f);
  EXPECT_EQ(log[1].PlaceOrDay, bestPlace);
  EXPECT_EQ(log[2].PlaceOrDay, 41651);
  EXPECT_EQ(log[3].PlaceOrDay, 1);
  EXPECT_EQ(log[3].KeyLetter, log[0].KeyLetter);
  EXPECT_EQ(log[3].RunWordText, log[0].RunWordText);
}

TEST(PastLogFormat, FixtureReadsItsValues) {
  const PastLog log = PastLog::FromBytes(RecordFixture("Past.Log"));
  EXPECT_EQ(log[0].DayDate, QStringLiteral("14.01.12"));
  EXPECT_FLOAT_EQ(log[0].Modes[2].BestTime, 70.5f);
  EXPECT_EQ(log[0].Modes[0].NewBestFlag, -1);
  EXPECT_EQ(log[2].Modes[1].RunCount, 12);
  EXPECT_TRUE(log[3].DayDate.isEmpty());
  EXPECT_EQ(log[360].DayDate, QStringLiteral("3"));
  EXPECT_EQ(log[360].Modes[3].RunCount, 7);
}

// A short "Past.Log" stops reading at its end: whatever the cut, the records read as reading every
// record to the last one would, zeros and empty dates past the end.
TEST(RecordFormats, ShortPastLogReadsAsEveryRecordReadToTheEnd) {
  const QByteArray past = RecordFixture("Past.Log");
  for (int cut : {0, 1, 2, 9, 10, 11, 49, 50, 51, 52, 99, 100, 101, 7000, int(past.size()) - 1}) {
    SCOPED_TRACE(cut);
    const QByteArray bytes = past.left(cut);
    PastLog everyRecord;
    RecordReader in(bytes);
    for (DayRecord& record : everyRecord.records) record.read(in);
    const PastLog read = PastLog::FromBytes(bytes);
    EXPECT_EQ(read.records, everyRecord.records);
    EXPECT_EQ(read.toBytes(), everyRecord.toBytes());
  }
}

// Damaged files of every kind load without a crash: cut anywhere, or filled with noise whose
// string counts point far past the end.
TEST(RecordFormats, TruncatedAndGarbageFilesLoad) {
  const QByteArray time = RecordFixture("TimeKNJ.log");
  const QByteArray detail = RecordFixture("DtldKNJ.log");
  const QByteArray past = RecordFixture("Past.Log");
  for (int cut : {0, 1, 2, 3, 7, 45, 1000, 4000}) {
    const TimeLog t = TimeLog::FromBytes(time.left(cut));
    if (cut < 2) {
      EXPECT_TRUE(t[0].Name.isEmpty());
    }
    EXPECT_FLOAT_EQ(t[109].Lap[0], 0);
  }
  // Cut inside the first record's name: what is there reads, the rest is zeros.
  TimeRecord cutName;
  RecordReader cut(time.left(6));
  cutName.read(cut);
  EXPECT_EQ(cutName.Name, QStringLiteral("山田"));
  for (int cut : {1, 801, 6846, 20000}) EXPECT_EQ(DetailLog::FromBytes(detail.left(cut))[3].Time, 0);
  for (int cut : {5, 42, 9000}) EXPECT_TRUE(PastLog::FromBytes(past.left(cut))[360].DayDate.isEmpty());

  uint32_t seed = 12345;
  for (int size : {1, 2, 3, 100, 4840, 30000}) {
    QByteArray noise(size, '\0');
    for (char& c : noise) {
      seed = seed * 1103515245u + 12345u;
      c = char(seed >> 24);
    }
    TimeLog::FromBytes(noise);
    DetailLog::FromBytes(noise);
    PastLog::FromBytes(noise);
    // Every string claims 65535 bytes.
    QByteArray counts(size, '\xFF');
    TimeLog::FromBytes(counts);
    DetailLog::FromBytes(counts);
    PastLog::FromBytes(counts);
  }
  // A garbage file in the program's folder loads through the mode load too.
  QTemporaryDir dir;
  ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir.path(), 0), QByteArray(77, '\xFF')).ok);
  ASSERT_TRUE(ReplaceFileContents(PastLogPath(dir.path()), QByteArray(5, '\x7F')).ok);
  ModeRecords records;
  LoadModeRecords(records, dir.path(), 0);
  EXPECT_TRUE(records.Detail[0].isEmpty());
}

}  // namespace
}  // namespace kt

// A record file whose bytes the program would not write back as they are is kept as it was, in a
// copy beside it, before the save that follows its load; the user is told which file and where.
// A sound file gets no copy and, where the save changes nothing, keeps every byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "core/run_text.h"
#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/record_io.h"
#include "records/end_of_run.h"
#include "records/kana_stats.h"
#include "records/mode_records.h"
#include "records/record_files.h"
#include "records/record_fixture.h"
#include "records/word_stats.h"

namespace kt {
namespace {

using testing_fixture::RecordFixture;
using testing_fixture::StateIn;

// Start-up's reads and the close's save, which no run came between: what the user was told.
QString StartAndClose(const QString& folder) {
  SharedState state = StateIn(folder);
  const SaveResult settings = LoadSettingsAtStartup(state);
  ModeRecords records;
  LoadModeRecords(records, folder, 0);
  QString told = settings.message;
  AddMessage(told, records.UnreadMessage);
  AddMessage(told, records.KeptMessage);
  AddMessage(told, SaveAll(state, records, 0, 0).message);
  return told;
}

QString DayOfARun(const QString& folder) {
  ModeRecords records;
  LoadModeRecords(records, folder, 0);
  TimeRecord run;
  run.Time = 50;
  run.Date = QStringLiteral("26.12.14");
  QString told = records.KeptMessage;
  AddMessage(told, UpdateDayLog(StateIn(folder), records, run).message);
  return told;
}

// A hundred runs, 20.0 to 69.5 s, as the program saves them; the first 15 named.
TimeLog HundredRuns() {
  TimeLog log = TimeLog::FromBytes({});
  log.applyLoadDefaults();
  for (int k = 0; k < TimeLog::kTopListSize; ++k) {
    log[k].Time = 20 + 0.5f * float(k);
    log[k].Lap.fill(log[k].Time / 8);
    log[k].Date = QStringLiteral("26.12.14");
    if (k < 15) log[k].Name = QStringLiteral("NAME");
  }
  log[TimeLog::kTargetSlot].Lap[4] = 100;
  return log;
}

// Where record n of the time log starts: its name's byte count.
int RecordStart(const TimeLog& log, int n) {
  RecordWriter out;
  for (int k = 0; k < n; ++k) log[k].write(out);
  return out.size();
}

QByteArray Replaced(QByteArray bytes, int at, const QByteArray& with) { return bytes.replace(at, with.size(), with); }

QByteArray SoundSettings() {
  SharedState state;
  state.NoDetailAfterRun = true;
  state.SettingStr[0] = QStringLiteral("山田");
  state.SettingStr[90] = QStringLiteral("text");
  return EncodeSettings(state);
}

QStringList CopiesIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*_壊れていた控え_*")}, QDir::Files, QDir::Name);
}

QString KeptMessage(const QString& fileName, const QString& copyName) {
  return QStringLiteral("%1 には読めない部分がありました。元のファイルは「%2」として同じフォルダーに残しました。")
      .arg(fileName, copyName);
}

struct FileKind {
  const char* name;
  QString (*path)(const QString& folder);
  QByteArray sound;
  std::function<QString(const QString& folder)> loadAndSave;
  bool saveChangesNothing;
};

const std::vector<FileKind>& Kinds() {
  static const std::vector<FileKind> kinds = [] {
    KanaStatsLog kana;
    kana.Cells[5].push(0.25f, 0.125f);
    kana.Rows[3].push(0.5f, 0);
    WordStatsLog words;
    words.Records[7].push(0.375f, 0.0625f);
    return std::vector<FileKind>{
        {"time log", [](const QString& f) { return TimeLogPath(f, 0); }, HundredRuns().toBytes(), StartAndClose, true},
        {"detail log", [](const QString& f) { return DetailLogPath(f, 0); }, RecordFixture("DtldKNJ.log"), StartAndClose,
         true},
        {"settings file", [](const QString& f) { return JoinPath(f, SettingsFileName()); }, SoundSettings(),
         StartAndClose, true},
        {"Past.Log", PastLogPath, RecordFixture("Past.Log"), DayOfARun, false},
        {"per-kana file", [](const QString& f) { return KanaStatsLogPath(f, 0); }, kana.toBytes(),
         [](const QString& f) { return UpdateKanaStats(f, 0, RunText{}, DetailRecord{}).message; }, true},
        {"per-word file", [](const QString& f) { return WordStatsLogPath(f, 0); }, words.toBytes(),
         [](const QString& f) { return UpdateWordStats(f, 0, RunText{}, DetailRecord{}).message; }, true},
    };
  }();
  return kinds;
}

enum Kind { Time, Detail, Settings, Past, Kana, Words };

struct Case {
  Kind kind;
  const char* damage;
  std::function<QByteArray(const QByteArray& sound)> damaged;  // none: the sound file
  bool kept;
};

TEST(DamagedRecordFiles, AreKeptBeforeTheSaveAndTheUserIsToldWhere) {
  const int place20 = RecordStart(HundredRuns(), 19);
  const int place3Name = RecordStart(HundredRuns(), 2) + 2;
  const auto cutShort = [](const QByteArray& b) { return b.left(b.size() / 2); };
  const Case cases[] = {
      {Time, "sound", nullptr, false},
      {Time, "place 20's name count 0 -> 1", [=](const QByteArray& b) { return Replaced(b, place20, "\x01"); }, true},
      {Time, "place 20's name count 0 -> 65535",
       [=](const QByteArray& b) { return Replaced(b, place20, "\xFF\xFF"); }, true},
      {Time, "cut short", cutShort, true},
      {Time, "a name not in code page 932",
       [=](const QByteArray& b) { return Replaced(b, place3Name, "\x81\x20\xFF\xFD"); }, true},
      {Detail, "sound", nullptr, false},
      {Detail, "first letter's count 1 -> 2", [](const QByteArray& b) { return Replaced(b, 0, "\x02"); }, true},
      {Detail, "cut short", cutShort, true},
      // Its texts are kept as bytes: the save writes them back as they are.
      {Detail, "a word text not in code page 932",
       [](const QByteArray& b) {
         const qsizetype at = b.indexOf(ToCp932(QStringLiteral("東京都")));
         return Replaced(b, int(at), "\x81\x20\xFF\xFD\x81\x20");
       },
       false},
      {Settings, "sound", nullptr, false},
      {Settings, "a closing quote of line 218",
       [](const QByteArray& b) { return Replaced(b, int(b.indexOf("\"text\"")) + 5, "'"); }, true},
      {Settings, "cut short", cutShort, true},
      {Past, "sound", nullptr, false},
      {Past, "day 1's date count 8 -> 9", [](const QByteArray& b) { return Replaced(b, 0, "\x09"); }, true},
      {Past, "cut short", cutShort, true},
      {Past, "a date not in code page 932", [](const QByteArray& b) { return Replaced(b, 2, "\x81\x20\xFF\xFD"); }, true},
      {Kana, "sound", nullptr, false},
      {Kana, "cut short", cutShort, true},
      {Words, "sound", nullptr, false},
      {Words, "cut short", cutShort, true},
  };
  for (const Case& c : cases) {
    const FileKind& kind = Kinds()[size_t(c.kind)];
    SCOPED_TRACE(std::string(kind.name) + ": " + c.damage);
    QTemporaryDir dir;
    const QString path = kind.path(dir.path());
    const QByteArray bytes = c.damaged ? c.damaged(kind.sound) : kind.sound;
    ASSERT_NE(bytes, c.damaged ? kind.sound : QByteArray());
    ASSERT_TRUE(ReplaceFileContents(path, bytes).ok);

    const QString told = kind.loadAndSave(dir.path());

    const QStringList copies = CopiesIn(dir.path());
    if (!c.kept) {
      EXPECT_EQ(copies, QStringList());
      EXPECT_EQ(told, QString());
      if (kind.saveChangesNothing) {
        EXPECT_EQ(ReadWholeFile(path), bytes);
      }
      continue;
    }
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    EXPECT_EQ(ReadWholeFile(dir.filePath(copies[0])), bytes);
    EXPECT_EQ(told, KeptMessage(QFileInfo(path).fileName(), copies[0]));
    EXPECT_NE(ReadWholeFile(path), bytes);
  }
}

// The copy is made once, when the damage is first read, however often the file is read before a
// save; a file damaged again after the save gets a copy of its own beside the first.
TEST(DamagedRecordFiles, AnEarlierCopyIsNeverReplaced) {
  QTemporaryDir dir;
  const QString path = TimeLogPath(dir.path(), 0);
  const QByteArray first = Replaced(HundredRuns().toBytes(), RecordStart(HundredRuns(), 19), "\x01");
  ASSERT_TRUE(ReplaceFileContents(path, first).ok);
  ModeRecords records;
  LoadModeRecords(records, dir.path(), 0);
  EXPECT_FALSE(records.KeptMessage.isEmpty());
  LoadModeRecords(records, dir.path(), 0);
  EXPECT_EQ(records.KeptMessage, QString());
  ASSERT_EQ(CopiesIn(dir.path()).size(), 1);

  ASSERT_EQ(StartAndClose(dir.path()), QString());
  const QByteArray second = Replaced(*ReadWholeFile(path), 0, "\x05");  // place 1's name count 4 -> 5
  ASSERT_TRUE(ReplaceFileContents(path, second).ok);
  EXPECT_FALSE(StartAndClose(dir.path()).isEmpty());

  const QStringList copies = CopiesIn(dir.path());
  ASSERT_EQ(copies.size(), 2);
  const QByteArray a = *ReadWholeFile(dir.filePath(copies[0])), b = *ReadWholeFile(dir.filePath(copies[1]));
  EXPECT_TRUE((a == first && b == second) || (a == second && b == first));
}

}  // namespace
}  // namespace kt

// A text file far larger than any use makes it (damage: 1 GiB, sparse so that it costs no disk) is
// refused by its size before it is read: named as too large by whoever reads it, and left as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "history/boot_history.h"
#include "history/day_history.h"
#include "history/heavy_scan.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "records/detail_history_place.h"
#include "records/history_lines.h"
#include "records/record_files.h"
#include "run/session_log.h"

namespace kt {
namespace {

constexpr qint64 kHuge = qint64(1) << 30;
const QDate kDay(2026, 12, 1);

bool MakeHuge(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.resize(kHuge);
}

TEST(OversizedTextFiles, EachKindIsNamedAsTooLargeAndLeftAsItIs) {
  struct Case {
    const char* kind;
    std::function<QString(const QString& folder)> path;
    std::function<QString(SharedState& state, const QString& path)> read;  // the message shown
    const char* more = "";                                                  // what the message adds
  } cases[] = {
      {"day file in the daily browser", [](const QString& f) { return HistoryRecordPath(f, kDay); },
       [](SharedState&, const QString& p) { return DayHistory().Load(QFileInfo(p).path(), QFileInfo(p).fileName()); }},
      {"interruption file in the daily browser", [](const QString& f) { return HistoryEscapePath(f, kDay); },
       [](SharedState&, const QString& p) { return DayHistory().Load(QFileInfo(p).path(), QFileInfo(p).fileName()); }},
      {"start log in the monthly browser", [](const QString& f) { return BootLogPath(f, kDay); },
       [](SharedState&, const QString& p) { return BootHistory().Load(QFileInfo(p).path(), QFileInfo(p).fileName()); }},
      // Said once: the saves of the session that leave it alone say nothing more.
      {"settings file at start-up, then a save", [](const QString& f) { return JoinPath(f, SettingsFileName()); },
       [](SharedState& s, const QString&) {
         const SaveResult loaded = LoadSettingsAtStartup(s);
         EXPECT_EQ(WriteSettingsFile(s).message, QString());
         return loaded.message;
       },
       "設定は保存されません。"},
      {"older settings file at start-up", [](const QString& f) { return JoinPath(f, LegacySettingsFileName()); },
       [](SharedState& s, const QString&) { return LoadSettingsAtStartup(s).message; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    QTemporaryDir dir;
    SharedState state;
    state.ProgramFolder = dir.path();
    const QString path = c.path(dir.path());
    ASSERT_TRUE(MakeHuge(path));
    EXPECT_EQ(c.read(state, path),
              QFileInfo(path).fileName() + QStringLiteral(" は大きすぎて読み込めませんでした。") + QString::fromUtf8(c.more));
    EXPECT_EQ(QFileInfo(path).size(), kHuge);
  }
}

// The readers of every day file name an oversized one, as any unreadable one, and still read the
// other days; the place among them is not counted without its runs.
TEST(OversizedTextFiles, TheHeavyScanAndThePlaceAmongHistoryNameAnOversizedDayFile) {
  QTemporaryDir dir;
  const QString history = HistoryFolderPath(dir.path());
  TimeRecord run;
  run.Lap.fill(6.5f);
  run.Time = 52;
  const QString line = HistoryRecordLine(QDateTime(kDay, QTime(9, 0)), 0, run, QStringLiteral("SB"), 100, 0);
  ASSERT_TRUE(MakeHuge(HistoryRecordPath(dir.path(), kDay.addDays(1))));
  ASSERT_TRUE(AppendToFile(HistoryRecordPath(dir.path(), kDay), ToCp932(line + QStringLiteral("\r\n"))).ok);
  const std::optional<HeavyScanResult> scan = ScanHeavyHistory({history, 0, HistoryDayFiles(history), kDay.addDays(3)});
  ASSERT_TRUE(scan);
  EXPECT_EQ(scan->lists.Runs(), 1);
  const QString named = QFileInfo(HistoryRecordPath(dir.path(), kDay.addDays(1))).fileName() +
                        QStringLiteral(" は大きすぎて読み込めませんでした。");
  EXPECT_EQ(scan->unreadable, named);
  const HistoryPlace place = PlaceAmongHistory(history, HistoryLineMode(line).toString(), 52);
  EXPECT_EQ(place.runs, 1);
  EXPECT_EQ(place.place, 0);
  EXPECT_EQ(place.unreadable, named);
}

}  // namespace
}  // namespace kt

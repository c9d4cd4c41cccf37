// Every writer of the program's files, with its file there but unreadable: the save fails naming the
// file, and the file keeps every byte, its owner and its mode, until it can be read again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/run_text.h"
#include "core/settings_file.h"
#include "core/shared_state.h"
#include "history/weak_list.h"
#include "platform/wall_clock.h"
#include "other_user.h"
#include "ranking/ranking_memo.h"
#include "records/detail_text.h"
#include "records/end_of_run.h"
#include "records/history_lines.h"
#include "records/kana_stats.h"
#include "records/mode_records.h"
#include "records/record_files.h"
#include "records/top99_report.h"
#include "records/word_stats.h"
#include "run/session_log.h"
#include "special_files.h"

namespace kt {
namespace {

using namespace testing_fixture;

const QDate kToday(2026, 12, 14);
const FixedClock kClock{QDateTime(kToday, QTime(21, 0))};

TimeRecord FinishedRun() {
  TimeRecord run;
  run.Time = 50;
  run.Lap = {6, 6, 6, 6, 6, 6, 7, 7};
  run.Date = QStringLiteral("26.12.14");
  return run;
}

SharedState StateIn(const QString& folder) {
  SharedState state;
  state.ProgramFolder = folder;
  return state;
}

// The save as its caller makes it, from loading what it needs to the write.
SaveResult SaveAllAfterLoading(const QString& folder) {
  SharedState state = StateIn(folder);
  LoadSettingsAtStartup(state);
  ModeRecords records;
  LoadModeRecords(records, folder, 0);
  return SaveAll(state, records, 0, 0);
}

struct Writer {
  const char* what;
  std::function<QString(const QString& folder)> path;
  bool readsFile;  // what it writes comes from the file: a read error must stop it too
  std::function<SaveResult(const QString& folder)> save;
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"time log", [](const QString& f) { return TimeLogPath(f, 0); }, true, SaveAllAfterLoading},
      {"detail log", [](const QString& f) { return DetailLogPath(f, 0); }, true, SaveAllAfterLoading},
      {"settings file", [](const QString& f) { return JoinPath(f, SettingsFileName()); }, true, SaveAllAfterLoading},
      {"Past.Log", [](const QString& f) { return PastLogPath(f); }, true,
       [](const QString& f) {
         ModeRecords records;
         LoadModeRecords(records, f, 0);
         return UpdateDayLog(StateIn(f), records, FinishedRun());
       }},
      {"per-kana file", [](const QString& f) { return KanaStatsLogPath(f, 0); }, true,
       [](const QString& f) { return UpdateKanaStats(f, 0, RunText{}, DetailRecord{}); }},
      {"per-word file", [](const QString& f) { return WordStatsLogPath(f, 0); }, true,
       [](const QString& f) { return UpdateWordStats(f, 0, RunText{}, DetailRecord{}); }},
      {"weak-word drill's per-word file", [](const QString& f) { return WordStatsLogPath(f, 0); }, true,
       [](const QString& f) {
         const WeakListSource source{f, 0, 60, 0.05f, 0};
         WeakList list;
         BuildWeakList(list, source);
         return RemoveOvercomeWord(list, 0, source);
       }},
      {"top-99 report", [](const QString& f) { return Top99ReportPath(f, 0, false, kToday); }, false,
       [](const QString& f) { return WriteTop99Report(StateIn(f), kClock, {}); }},
      // The report is not made from a time log that could not be read: it would list no run.
      {"top-99 report's time log", [](const QString& f) { return TimeLogPath(f, 0); }, false,
       [](const QString& f) { return WriteTop99Report(StateIn(f), kClock, {}); }},
      {"Detail.txt", DetailTextPath, false,
       [](const QString& f) {
         SharedState state = StateIn(f);
         return WriteDetailText(state, DetailLog());
       }},
      {"day's history", [](const QString& f) { return HistoryRecordPath(f, kToday); }, false,
       [](const QString& f) {
         SharedState state = StateIn(f);
         return AppendDayLine(state, FinishedRun(), kClock);
       }},
      {"start log", [](const QString& f) { return BootLogPath(f, kToday); }, false,
       [](const QString& f) { return AppendBootLine(f, kToday, BootLineFields{}); }},
      {"ranking memo", RankingMemoPath, false,
       [](const QString& f) {
         QString current, attainable;
         const MemoPlan plan = PlanMemo(QStringLiteral("--"), QStringLiteral("a"), QStringLiteral("b"), {}, {}, false);
         return WriteMemo(RankingMemoPath(f), plan, QStringLiteral("a"), QStringLiteral("b"), current, attainable);
       }},
  };
  return writers;
}

// The ways a file is there but cannot be read.
enum class Unreadable { RootOwned0600, OwnMode000, ReadError, Folder, Pipe, DeviceLink };

const char* NameOf(Unreadable kind) {
  switch (kind) {
    case Unreadable::RootOwned0600: return "owned by root, 0600";
    case Unreadable::OwnMode000: return "the user's own, mode 000";
    case Unreadable::ReadError: return "a read error";
    case Unreadable::Folder: return "folder";
    case Unreadable::Pipe: return "named pipe";
    case Unreadable::DeviceLink: return "link to /dev/zero";
  }
  return "";
}

// A file whose reading fails with an input/output error: the process's own memory, read from
// address 0, which is never mapped.
constexpr char kReadErrorFile[] = "/proc/self/mem";

bool ReadingFails(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char byte;
  const bool failed = ::read(fd, &byte, 1) < 0;
  ::close(fd);
  return failed;
}

const QByteArray kStored = QByteArray("0123456789").repeated(10);

struct FileState {
  QByteArray bytes;
  struct stat st {};
  bool operator==(const FileState& o) const {
    return bytes == o.bytes && st.st_uid == o.st.st_uid && st.st_mode == o.st.st_mode && st.st_ino == o.st.st_ino;
  }
};

FileState StateOf(const QString& path) {
  FileState state;
  ::lstat(QFile::encodeName(path).constData(), &state.st);
  state.bytes = ReadWholeFile(path).value_or(QByteArray());
  return state;
}

// Puts the unreadable thing at path; false when this system or this user cannot make it.
bool MakeUnreadable(Unreadable kind, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  switch (kind) {
    case Unreadable::RootOwned0600:
      return geteuid() == 0 && ReplaceFileContents(path, kStored).ok && ::chmod(name.constData(), 0600) == 0;
    case Unreadable::OwnMode000:
      if (!ReplaceFileContents(path, kStored).ok) return false;
      if (geteuid() == 0 && ::chown(name.constData(), kNobody, kNobody) != 0) return false;
      return ::chmod(name.constData(), 0) == 0;
    case Unreadable::ReadError:
      return ReadingFails(kReadErrorFile) && ::symlink(kReadErrorFile, name.constData()) == 0;
    case Unreadable::Folder: return MakeNoFile(NoFile::Folder, path);
    case Unreadable::Pipe: return MakeNoFile(NoFile::Pipe, path);
    case Unreadable::DeviceLink: return MakeNoFile(NoFile::DeviceLink, path);
  }
  return false;
}

bool NamesTheFile(const SaveResult& result, const QString& path) {
  return !result.ok && result.message.contains(QFileInfo(path).fileName());
}

TEST(UnreadableFiles, EverySaveOfOneFailsNamingItAndLeavesItAsItWas) {
  std::vector<std::string> notMade;
  for (const Writer& writer : Writers()) {
    for (Unreadable kind : {Unreadable::RootOwned0600, Unreadable::OwnMode000, Unreadable::ReadError,
                            Unreadable::Folder, Unreadable::Pipe, Unreadable::DeviceLink}) {
      if (kind == Unreadable::ReadError && !writer.readsFile) continue;
      const std::string trace = std::string(writer.what) + ", " + NameOf(kind);
      SCOPED_TRACE(trace);
      QTemporaryDir dir;
      const QString path = writer.path(dir.path());
      // Another user may write in the folders, as in the user's own program folder.
      QDir().mkpath(QFileInfo(path).absolutePath());
      for (QString d = QFileInfo(path).absolutePath(); d.startsWith(dir.path()); d = QFileInfo(d).absolutePath())
        QFile::setPermissions(d, QFileDevice::Permissions(0x7777));
      if (!MakeUnreadable(kind, path)) {
        notMade.push_back(trace);
        continue;
      }
      const FileState before = StateOf(path);
      if (kind == Unreadable::RootOwned0600 || kind == Unreadable::OwnMode000) {
        bool couldDrop = false;
        const bool named = AsUserWithoutRoot([&] { return NamesTheFile(writer.save(dir.path()), path); }, couldDrop);
        if (!couldDrop) {
          notMade.push_back(trace);
          continue;
        }
        EXPECT_TRUE(named);
      } else {
        const SaveResult result = writer.save(dir.path());
        EXPECT_TRUE(NamesTheFile(result, path)) << result.message.toStdString();
      }
      EXPECT_TRUE(StateOf(path) == before);
      if (kind == Unreadable::ReadError) {
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), QString::fromLatin1(kReadErrorFile));
      }
    }
  }
  if (!notMade.empty()) GTEST_SKIP() << "not made on this system, or as this user: " << notMade.front() << " and "
                                     << notMade.size() - 1 << " more";
}

}  // namespace
}  // namespace kt

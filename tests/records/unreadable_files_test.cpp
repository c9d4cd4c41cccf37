// Every writer of the program's files, with its file there but unreadable: the save fails saying why,
// and the file keeps every byte, its owner and its mode, until it can be read again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <fcntl.h>
#include <functional>
#include <optional>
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
#include "records/record_fixture.h"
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

// The save as its caller makes it, from loading what it needs to the write.
SaveResult SaveAllAfterLoading(const QString& folder) {
  SharedState state = StateIn(folder);
  LoadSettingsAtStartup(state);
  ModeRecords records;
  LoadModeRecords(records, folder, 0);
  return SaveAll(state, records, 0, 0);
}

// The ways a file is there but cannot be read.
enum class Unreadable {
  RootOwned0600,  // owned by root, mode 0600
  OwnMode000,     // the user's own, mode 000
  WriteOnly,      // the user's own, mode 0200, its last line cut: appending needs its end read
  ReadError,      // reading it fails with an input/output error
  Folder,
  Pipe,
  DeviceLink,  // a link to /dev/zero
};

const char* NameOf(Unreadable kind) {
  switch (kind) {
    case Unreadable::RootOwned0600: return "RootOwned0600";
    case Unreadable::OwnMode000: return "OwnMode000";
    case Unreadable::WriteOnly: return "WriteOnly";
    case Unreadable::ReadError: return "ReadError";
    case Unreadable::Folder: return "Folder";
    case Unreadable::Pipe: return "Pipe";
    case Unreadable::DeviceLink: return "DeviceLink";
  }
  return "";
}

// Only root can make a file another user may not read, and only a user without root is refused it.
bool NeedsAnotherUser(Unreadable kind) {
  return kind == Unreadable::RootOwned0600 || kind == Unreadable::OwnMode000 || kind == Unreadable::WriteOnly;
}

// What the user is told when the save is refused.
enum class Refusal {
  NotSaved,       // "<file> を保存できませんでした。（<why>）"
  NotWritten,     // "<file> に書き込めませんでした。（<why>）", of a writer that appends
  NotRead,        // "<file> を読み込めませんでした。（<why>）", of a file the writer reads from
  UnreadAtLoad,   // not saved, as it could not be read when loaded, whatever it is by the save
  NotRemoved,     // the weak-word drill's word stays listed, as its file was not saved
};

struct Writer {
  const char* what;
  std::function<QString(const QString& folder)> path;
  bool readsFile;  // what it writes comes from the file: a read error must stop it too
  std::function<SaveResult(const QString& folder)> save;
  Refusal refusal = Refusal::NotSaved;
  std::optional<Unreadable> only = std::nullopt;  // the one way of being unreadable the row is about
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
       },
       Refusal::NotRemoved},
      {"top-99 report", [](const QString& f) { return Top99ReportPath(f, 0, false, kToday); }, false,
       [](const QString& f) { return WriteTop99Report(StateIn(f), kClock, {}); }},
      // The report is not made from a time log that could not be read: it would list no run.
      {"top-99 report's time log", [](const QString& f) { return TimeLogPath(f, 0); }, false,
       [](const QString& f) { return WriteTop99Report(StateIn(f), kClock, {}); }, Refusal::NotRead},
      {"Detail.txt", DetailTextPath, false,
       [](const QString& f) {
         SharedState state = StateIn(f);
         return WriteDetailText(state, DetailLog());
       }},
      {"day's history", [](const QString& f) { return HistoryRecordPath(f, kToday); }, false,
       [](const QString& f) {
         SharedState state = StateIn(f);
         return AppendDayLine(state, FinishedRun(), kClock);
       },
       Refusal::NotWritten},
      {"day's history with a cut last line", [](const QString& f) { return HistoryRecordPath(f, kToday); }, false,
       [](const QString& f) {
         SharedState state = StateIn(f);
         return AppendDayLine(state, FinishedRun(), kClock);
       },
       Refusal::NotSaved, Unreadable::WriteOnly},
      {"start log", [](const QString& f) { return BootLogPath(f, kToday); }, false,
       [](const QString& f) { return AppendBootLine(f, kToday, BootLineFields{}); }, Refusal::NotWritten},
      {"ranking memo", RankingMemoPath, false,
       [](const QString& f) {
         QString current, attainable;
         const MemoPlan plan = PlanMemo(QStringLiteral("--"), QStringLiteral("a"), QStringLiteral("b"), {}, {}, false);
         return WriteMemo(RankingMemoPath(f), plan, QStringLiteral("a"), QStringLiteral("b"), current, attainable);
       },
       Refusal::NotWritten},
      // Unreadable when the records were loaded and readable again by the save: the loaded copy holds
      // none of its runs, so it still must not replace the file.
      {"time log unreadable at the load only", [](const QString& f) { return TimeLogPath(f, 0); }, true,
       [](const QString& f) {
         SharedState state = StateIn(f);
         LoadSettingsAtStartup(state);
         ModeRecords records;
         LoadModeRecords(records, f, 0);
         const QByteArray name = QFile::encodeName(TimeLogPath(f, 0));
         ::chmod(name.constData(), 0600);
         const SaveResult result = SaveAll(state, records, 0, 0);
         ::chmod(name.constData(), 0);
         return result;
       },
       Refusal::UnreadAtLoad, Unreadable::OwnMode000},
  };
  return writers;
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
    case Unreadable::WriteOnly:  // kStored ends without a line end
      if (!ReplaceFileContents(path, kStored).ok) return false;
      if (geteuid() == 0 && ::chown(name.constData(), kNobody, kNobody) != 0) return false;
      return ::chmod(name.constData(), kind == Unreadable::WriteOnly ? 0200 : 0) == 0;
    case Unreadable::ReadError:
      return ReadingFails(kReadErrorFile) && ::symlink(kReadErrorFile, name.constData()) == 0;
    case Unreadable::Folder: return MakeNoFile(NoFile::Folder, path);
    case Unreadable::Pipe: return MakeNoFile(NoFile::Pipe, path);
    case Unreadable::DeviceLink: return MakeNoFile(NoFile::DeviceLink, path);
  }
  return false;
}

// The message of the refused save: which file, and why, as the user is meant to read it.
QString Expected(const Writer& writer, Unreadable kind, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  QString why;
  switch (kind) {
    case Unreadable::RootOwned0600:
    case Unreadable::OwnMode000:
    case Unreadable::WriteOnly:
      why = writer.refusal == Refusal::NotWritten ? QStringLiteral("書き込みの許可がありません")
                                                  : QStringLiteral("読み込みの許可がありません");
      break;
    case Unreadable::ReadError: why = QStringLiteral("ファイルを読み込めませんでした"); break;
    case Unreadable::Folder: why = QStringLiteral("同じ名前のフォルダーがあります"); break;
    case Unreadable::Pipe:
    case Unreadable::DeviceLink: why = QStringLiteral("同じ名前の、ファイルではないものがあります"); break;
  }
  if (writer.refusal == Refusal::NotRead) {
    const QString notRead = QStringLiteral("%1 を読み込めませんでした。").arg(name);
    return kind == Unreadable::ReadError ? notRead : notRead + QStringLiteral("（%1）").arg(why);
  }
  if (writer.refusal == Refusal::UnreadAtLoad) why = QStringLiteral("ファイルを読み込めませんでした");
  if (writer.refusal == Refusal::NotWritten) return QStringLiteral("%1 に書き込めませんでした。（%2）").arg(name, why);
  const QString notSaved = QStringLiteral("%1 を保存できませんでした。（%2）").arg(name, why);
  if (writer.refusal == Refusal::NotRemoved)
    return QStringLiteral("苦手語句の記録を保存できなかったため、リストから削除していません。\n") + notSaved;
  return notSaved;
}

// One writer with one way of its file being unreadable.
struct Row {
  const Writer* writer;
  Unreadable kind;
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  // Only appending reads a file that may be written: write-only is the row of the writer that names it.
  for (const Writer& writer : Writers())
    for (Unreadable kind : {Unreadable::RootOwned0600, Unreadable::OwnMode000, Unreadable::WriteOnly,
                            Unreadable::ReadError, Unreadable::Folder, Unreadable::Pipe, Unreadable::DeviceLink})
      if ((kind != Unreadable::ReadError || writer.readsFile) && (kind != Unreadable::WriteOnly || writer.only) &&
          writer.only.value_or(kind) == kind)
        rows.push_back({&writer, kind});
  return rows;
}

// "day's history" becomes DaysHistory.
std::string RowName(const Row& row) {
  std::string name;
  bool wordStart = true;
  for (const char* c = row.writer->what; *c; ++c) {
    if (*c == '\'') continue;
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      wordStart = true;
      continue;
    }
    name += wordStart ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
    wordStart = false;
  }
  return name + "_" + NameOf(row.kind);
}

void PrintTo(const Row& row, std::ostream* os) { *os << RowName(row); }

class UnreadableFiles : public testing::TestWithParam<Row> {};

TEST_P(UnreadableFiles, EverySaveOfOneFailsSayingWhyAndLeavesItAsItWas) {
  const Writer& writer = *GetParam().writer;
  const Unreadable kind = GetParam().kind;
  QTemporaryDir dir;
  const QString path = writer.path(dir.path());
  // Another user may write in the folders, as in the user's own program folder.
  QDir().mkpath(QFileInfo(path).absolutePath());
  for (QString d = QFileInfo(path).absolutePath(); d.startsWith(dir.path()); d = QFileInfo(d).absolutePath())
    QFile::setPermissions(d, QFileDevice::Permissions(0x7777));
  if (!MakeUnreadable(kind, path)) GTEST_SKIP() << "not made on this system, or as this user";
  const FileState before = StateOf(path);
  const QString expected = Expected(writer, kind, path);
  const auto saysWhy = [&] {
    const SaveResult result = writer.save(dir.path());
    EXPECT_EQ(result.message.toStdString(), expected.toStdString());  // also printed by a child run as another user
    return !result.ok && result.message == expected;
  };
  if (NeedsAnotherUser(kind)) {
    bool couldDrop = false;
    const bool said = AsUserWithoutRoot(saysWhy, couldDrop);
    if (!couldDrop) GTEST_SKIP() << "cannot run as a user without root";
    EXPECT_TRUE(said);
  } else {
    EXPECT_TRUE(saysWhy());
  }
  EXPECT_TRUE(StateOf(path) == before);
  if (kind == Unreadable::ReadError) {
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), QString::fromLatin1(kReadErrorFile));
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, UnreadableFiles, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return RowName(info.param); });

}  // namespace
}  // namespace kt

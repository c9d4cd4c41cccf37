// What the history windows load when they open: the files they create when missing, and the one
// message for a file that is there but cannot be read, with what they show instead.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <unistd.h>

#include "core/shared_state.h"
#include "history/boot_history.h"
#include "history/day_history.h"
#include "history/kana_results.h"
#include "history/overall_results.h"
#include "history/reference_chart.h"
#include "history/weak_list.h"
#include "records/mode_records.h"
#include "records/record_files.h"
#include "run/session_log.h"
#include "other_user.h"
#include "special_files.h"

namespace kt {
namespace {

using testing_fixture::AllNoFiles;
using testing_fixture::AsUserWithoutRoot;
using testing_fixture::kNobody;
using testing_fixture::MakeNoFile;
using testing_fixture::NameOf;
using testing_fixture::NoFile;
using testing_fixture::StillThere;
using testing_fixture::WhyNotRead;

const QDate kToday(2026, 12, 14);

// One reader as its window calls it: the message it returns and whether it came back empty.
struct Reader {
  const char* what;
  std::function<QString(const QString& folder)> path;
  std::function<QString(const QString& folder, bool& empty)> load;
};

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"start log", [](const QString& f) { return BootLogPath(f, kToday); },
       [](const QString& f, bool& empty) {
         // The browser opens on the newest month listed; what is no file is not listed.
         const BootHistory::Folder folder = BootHistory::OpenFolder(f, kToday);
         BootHistory month;
         QString message = folder.unreadable;
         if (!folder.files.isEmpty()) AddMessage(message, month.Load(folder.path, folder.files[0]));
         empty = month.Entries().empty();
         return message;
       }},
      {"today's day file", [](const QString& f) { return HistoryRecordPath(f, kToday); },
       [](const QString& f, bool& empty) {
         // The browser opens on today's file; a folder that cannot be read is named instead of it.
         const DayHistory::Folder folder = DayHistory::OpenFolder(f, kToday);
         DayHistory day;
         const QString message = day.Load(folder.path, folder.todayName);
         empty = day.Entries().empty();
         return folder.unreadable.isEmpty() ? message : folder.unreadable;
       }},
      {"Poor file", [](const QString& f) { return WordStatsLogPath(f, 0); },
       [](const QString& f, bool& empty) {
         SharedState state;
         state.ProgramFolder = f;
         WeakList list;
         const QString message = BuildWeakList(list, WeakListSourceOf(state, 60));
         empty = list.Rows.empty() && list.WeakCount == 0;
         return message;
       }},
  };
  return readers;
}

QString Message(const QString& path, QStringView why) {
  return QFileInfo(path).fileName() + QStringLiteral(" を読み込めませんでした。（%1）").arg(why);
}

const char16_t kNoPermission[] = u"読み込みの許可がありません";
const char16_t kAFolder[] = u"同じ名前のフォルダーがあります";

// Makes the folders a reader's file sits in.
QString Prepared(const QTemporaryDir& dir, const Reader& reader) {
  const QString path = reader.path(dir.path());
  QDir().mkpath(QFileInfo(path).absolutePath());
  return path;
}

TEST(WindowLoaders, AMissingFileIsCreatedEmptyWithoutAWord) {
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.what);
    QTemporaryDir dir;
    bool empty = false;
    EXPECT_EQ(reader.load(dir.path(), empty), QString());
    EXPECT_TRUE(empty);
    EXPECT_TRUE(QFileInfo(reader.path(dir.path())).isFile());
  }
}

TEST(WindowLoaders, WhatIsNoFileIsNamedAndLeftAndTheWindowShowsNothing) {
  for (const Reader& reader : Readers()) {
    for (NoFile kind : AllNoFiles()) {
      SCOPED_TRACE(std::string(reader.what) + ", " + NameOf(kind));
      QTemporaryDir dir;
      const QString path = Prepared(dir, reader);
      ASSERT_TRUE(MakeNoFile(kind, path));
      bool empty = false;
      EXPECT_EQ(reader.load(dir.path(), empty), Message(path, WhyNotRead(kind)));
      EXPECT_TRUE(empty);
      EXPECT_TRUE(StillThere(kind, path));
    }
  }
}

TEST(WindowLoaders, AFileTheUserMayNotReadIsNamed) {
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.what);
    QTemporaryDir dir;
    const QString path = Prepared(dir, reader);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Others may walk the folders (the child runs as another user) but not read the file.
    for (QString d = QFileInfo(path).absolutePath(); d.startsWith(dir.path()); d = QFileInfo(d).absolutePath())
      QFile::setPermissions(d, QFileDevice::Permissions(0x7755));
    QFile::setPermissions(path, QFileDevice::Permissions());
    bool couldDrop = false;
    const bool named = AsUserWithoutRoot(
        [&] {
          bool empty = false;
          return reader.load(dir.path(), empty) == Message(path, kNoPermission) && empty;
        },
        couldDrop);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!couldDrop) GTEST_SKIP() << "the test cannot run as a user without root";
    EXPECT_TRUE(named);
  }
}

// A browser's folder that cannot be read is named as such, never shown as a folder without files.
TEST(WindowLoaders, AFolderTheUserMayNotReadIsNamed) {
  struct Row {
    const char* mode;
    QFileDevice::Permissions permissions;
    bool fileNamed;  // its names can be listed: the file it could not reach is named
  };
  const Row rows[] = {{"000", {}, false}, {"0600", QFileDevice::ReadOwner | QFileDevice::WriteOwner, true}};
  for (const Reader& reader : Readers()) {
    if (reader.what == std::string("Poor file")) continue;  // no folder of its own
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(reader.what) + ", " + row.mode);
      QTemporaryDir dir;
      const QString path = Prepared(dir, reader);
      const QString folder = QFileInfo(path).absolutePath();
      ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
      QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
      // The folder is the user's own, as a folder copied in keeps the mode it was given.
      if (geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
      }
      QFile::setPermissions(folder, row.permissions);
      const QString expected = Message(row.fileNamed ? path : folder, kNoPermission);
      bool couldDrop = false;
      const bool named = AsUserWithoutRoot(
          [&] {
            bool empty = false;
            const QString message = reader.load(dir.path(), empty);
            EXPECT_EQ(message.toStdString(), expected.toStdString());
            return message == expected && empty;
          },
          couldDrop);
      QFile::setPermissions(folder, QFileDevice::Permissions(0x7700));
      if (!couldDrop) GTEST_SKIP() << "the test cannot run as a user without root";
      EXPECT_TRUE(named);
    }
  }
}

// The windows that read the mode's record files name each file that they could not read.
TEST(WindowLoaders, RecordFilesOfTheResultWindowsAreNamedOnePerLine) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkdir(TimeLogPath(dir.path(), 0)));
  ASSERT_TRUE(QDir().mkdir(DetailLogPath(dir.path(), 0)));
  ASSERT_TRUE(QDir().mkdir(KanaStatsLogPath(dir.path(), 0)));
  ReferenceChart chart;
  EXPECT_EQ(LoadReferenceChart(chart, dir.path(), 0).message,
            Message(TimeLogPath(dir.path(), 0), kAFolder) + u'\n' + Message(DetailLogPath(dir.path(), 0), kAFolder));
  KanaResults kana;
  EXPECT_EQ(LoadKanaResults(kana, dir.path(), 0), Message(KanaStatsLogPath(dir.path(), 0), kAFolder));
  PastLog past;
  ASSERT_TRUE(QDir().mkdir(PastLogPath(dir.path())));
  EXPECT_EQ(ReadRecordFile(PastLogPath(dir.path()), past).message, Message(PastLogPath(dir.path()), kAFolder));
  EXPECT_FALSE(ReadModeDetailLogs(dir.path(), 0));
  QString unreadable;
  const auto runs = ReadModeRuns(dir.path(), OverallView::NoMiss, &unreadable);
  EXPECT_EQ(unreadable, Message(DetailLogPath(dir.path(), 0), kAFolder));
  EXPECT_TRUE(runs[0].Unread);
  EXPECT_FALSE(runs[1].Unread);

  // Missing ones are created empty and read as zeros.
  QTemporaryDir fresh;
  EXPECT_EQ(LoadReferenceChart(chart, fresh.path(), 0).message, QString());
  EXPECT_EQ(ReadRecordFile(PastLogPath(fresh.path()), past).message, QString());
  EXPECT_EQ(LoadKanaResults(kana, fresh.path(), 0), QString());
  for (const QString& path : {TimeLogPath(fresh.path(), 0), DetailLogPath(fresh.path(), 0), PastLogPath(fresh.path()),
                              KanaStatsLogPath(fresh.path(), 0)})
    EXPECT_EQ(QFileInfo(path).size(), 0) << path.toStdString();
}

}  // namespace
}  // namespace kt

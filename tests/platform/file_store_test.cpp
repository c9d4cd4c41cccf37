#include "platform/file_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <unistd.h>
#include <QTemporaryDir>

#include "file_size_limit.h"
#include "special_files.h"

namespace kt {
namespace {

// A disk that fills up mid-write: the save fails and says so, and the old file stays whole, for
// contents that fit in one buffer and for larger ones.
TEST(FileStore, ReplaceThatRunsOutOfRoomKeepsTheOldFile) {
  for (int size : {3000, 4840, 40000}) {
    SCOPED_TRACE(size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TimeKHJY.log"));
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(ReplaceFileContents(path, old).ok);
    SaveResult r;
    {
      testing_fixture::FileSizeLimit limit(4000);
      ASSERT_TRUE(limit.ok());
      r = ReplaceFileContents(path, QByteArray(size, 'n'));
    }
    if (size < 4000) {
      EXPECT_TRUE(r.ok);
      continue;
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("TimeKHJY.log を保存できませんでした。（ディスクの空きが足りません）"));
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TimeKHJY.log")});
  }
}

// An append that runs out of room leaves no part of its line: the fixed-width files are read by
// line length.
TEST(FileStore, AppendThatRunsOutOfRoomLeavesTheFileAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("140112t.txt"));
  const QByteArray line = QByteArray(124, 'x') + "\r\n";
  QByteArray expected;
  SaveResult last;
  {
    testing_fixture::FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.ok());
    for (int i = 0; i < 8; ++i) {
      last = AppendToFile(path, line);
      if (!last.ok) break;
      expected += line;
    }
  }
  EXPECT_FALSE(last.ok);
  EXPECT_EQ(last.message, QStringLiteral("140112t.txt に書き込めませんでした。（ディスクの空きが足りません）"));
  EXPECT_EQ(expected.size(), 7 * 126);
  EXPECT_EQ(ReadWholeFile(path), expected);
}

// A pipe, a device or a folder at a file's name is refused at once and left as it is: opening a
// pipe would wait for a writer for good, a link to /dev/zero would read until memory runs out, and
// a save would put a file in its place.
TEST(FileStore, WhatIsNoRegularFileIsNeitherReadNorWritten) {
  using namespace testing_fixture;
  for (NoFile kind : AllNoFiles()) {
    SCOPED_TRACE(NameOf(kind));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TimeKHJY.log"));
    ASSERT_TRUE(MakeNoFile(kind, path));
    EXPECT_FALSE(IsRegularFile(path));
    EXPECT_EQ(ReadWholeFile(path), std::nullopt);
    const SaveResult replaced = ReplaceFileContents(path, "new");
    EXPECT_FALSE(replaced.ok);
    EXPECT_TRUE(replaced.message.startsWith(QStringLiteral("TimeKHJY.log を保存できませんでした。"))) << replaced.message.toStdString();
    const SaveResult appended = AppendToFile(path, "line\r\n");
    EXPECT_FALSE(appended.ok);
    EXPECT_TRUE(appended.message.startsWith(QStringLiteral("TimeKHJY.log に書き込めませんでした。"))) << appended.message.toStdString();
    ClearReadOnly(path);
    EXPECT_TRUE(StillThere(kind, path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("TimeKHJY.log")});
  }
  // A link to a file is that file; a size limit refuses what is larger.
  QTemporaryDir dir;
  ASSERT_TRUE(ReplaceFileContents(dir.filePath(QStringLiteral("real")), "12345").ok);
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("link"))));
  EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("link"))), QByteArray("12345"));
  EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("link")), 5), QByteArray("12345"));
  EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("link")), 4), std::nullopt);
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

// The common causes of a failed save, each in words the user can act on.
TEST(FileStore, FailuresSayTheirCommonCauseInJapanese) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Past.Log")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
  struct Case {
    const char* what;
    QString path;
    bool replace;
    QString message;
    bool needsNonRoot = false;
  } cases[] = {
      {"folder in the way", dir.filePath(QStringLiteral("Past.Log")), true,
       QStringLiteral("Past.Log を保存できませんでした。（同じ名前のフォルダーがあります）")},
      {"folder in the way, append", dir.filePath(QStringLiteral("Past.Log")), false,
       QStringLiteral("Past.Log に書き込めませんでした。（同じ名前のフォルダーがあります）")},
      {"no such folder", dir.filePath(QStringLiteral("gone/ComQZ.kzb")), true,
       QStringLiteral("ComQZ.kzb を保存できませんでした。（保存先のフォルダーがありません）")},
      {"a device", QStringLiteral("/dev/full"), false,
       QStringLiteral("full に書き込めませんでした。（同じ名前の、ファイルではないものがあります）")},
      {"no permission", dir.filePath(QStringLiteral("locked/TimeKNJ.log")), true,
       QStringLiteral("TimeKNJ.log を保存できませんでした。（書き込みの許可がありません）"), true},
  };
  QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool root = geteuid() == 0;  // root writes anywhere: the permission case cannot happen
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsNonRoot && root) continue;
    if (c.path.startsWith(u"/dev/") && !QFile::exists(c.path)) continue;
    const SaveResult r = c.replace ? ReplaceFileContents(c.path, "x") : AppendToFile(c.path, "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message) << r.message.toStdString();
  }
  QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What a save killed between linking and renaming leaves, and what must stay.
TEST(FileStore, SaveTemporariesAreTheSaversOwnOnly) {
  QString target;
  EXPECT_TRUE(IsSaveTemporaryOf(QStringLiteral("TimeKNJ.log.tfkdmV"), &target));
  EXPECT_EQ(target, QStringLiteral("TimeKNJ.log"));
  for (const char* name : {"TimeKNJ.log", "TimeKNJ.log.tfkdm", "TimeKNJ.log.tfkdmV1", "TimeKNJ.log.tf-dmV", ".abcdef",
                           "TimeKNJ.log_tfkdmV", "TimeKNJ.log.tfkdm\xe9"})
    EXPECT_FALSE(IsSaveTemporaryOf(QString::fromLatin1(name))) << name;

  QTemporaryDir dir;
  for (const char* name : {"ComQZ.kzb", "ComQZ.kzb.Ab12xZ", "notes.txt.backup", "ComQZ.kzb.old"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(RemoveSaveTemporaries(dir.path(), [](const QString& t) { return t == u"ComQZ.kzb"; }), 1);
  QStringList left = QDir(dir.path()).entryList(QDir::Files);
  left.sort();
  EXPECT_EQ(left, (QStringList{QStringLiteral("ComQZ.kzb"), QStringLiteral("ComQZ.kzb.old"),
                               QStringLiteral("notes.txt.backup")}));
}

}  // namespace
}  // namespace kt

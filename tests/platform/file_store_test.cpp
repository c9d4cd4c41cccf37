#include "platform/file_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "file_size_limit.h"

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
  EXPECT_TRUE(last.message.contains(QStringLiteral("140112t.txt"))) << last.message.toStdString();
  EXPECT_EQ(expected.size(), 7 * 126);
  EXPECT_EQ(ReadWholeFile(path), expected);
}

}  // namespace
}  // namespace kt

#include "platform/file_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <QTemporaryDir>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <utility>

#include "file_size_limit.h"
#include "other_user.h"
#include "platform/record_io.h"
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

// Bytes "at" offsets of a file of `size` bytes, the rest holes (zeros that take no room).
void WriteSparse(const QString& path, qint64 size, std::initializer_list<std::pair<qint64, QByteArray>> pieces) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const auto& [at, bytes] : pieces) ASSERT_TRUE(file.seek(at) && file.write(bytes) == bytes.size());
  ASSERT_TRUE(file.resize(size));
}

// A record file is never shortened: a shorter rewrite keeps the old bytes past its end exactly,
// holes and all, copied through in pieces; a longer one leaves nothing of the old.
TEST(FileStore, ReplaceKeepingTheTailCopiesItThroughByteForByte) {
  constexpr qint64 kMiB = qint64(1) << 20;
  const QByteArray piece = QByteArray(3 * kMiB / 2, 'd');  // crosses the copy's pieces
  const struct {
    const char* what;
    qint64 size;
    std::initializer_list<std::pair<qint64, QByteArray>> pieces;
  } cases[] = {
      {"nothing past the new end", 4, {{0, "old!"}}},
      {"a short tail", 12, {{0, "old-content!"}}},
      {"data between holes", 5 * kMiB, {{0, "old-"}, {kMiB, "middle"}, {2 * kMiB + 7, piece}}},
      {"a hole at the end", 3 * kMiB, {{0, "old-"}, {10, "x"}}},
      {"data at the very end", 2 * kMiB, {{0, "old-"}, {2 * kMiB - 1, "z"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BptnKHJY.log"));
    WriteSparse(path, c.size, c.pieces);
    QByteArray expected = *ReadWholeFile(path);
    expected.replace(0, 4, "new!");
    ASSERT_TRUE(ReplaceFileKeepingTail(path, "new!").ok);
    EXPECT_TRUE(ReadWholeFile(path) == expected);
    ASSERT_TRUE(ReplaceFileKeepingTail(path, QByteArray(c.size + 3, 'L')).ok);
    EXPECT_EQ(ReadWholeFile(path), QByteArray(c.size + 3, 'L'));
  }
  // The disk fills up while the tail is copied: the save fails and the old file stays whole.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("PoorKHJY.log"));
  WriteSparse(path, 3 * kMiB, {{0, "old-"}, {2 * kMiB, "tail"}});
  const QByteArray old = *ReadWholeFile(path);
  SaveResult r;
  {
    testing_fixture::FileSizeLimit limit(kMiB);
    ASSERT_TRUE(limit.ok());
    r = ReplaceFileKeepingTail(path, "new!");
  }
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(ReadWholeFile(path) == old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("PoorKHJY.log")});
}

// A last line cut before its line end (a half-copied backup) gets it back before the appended line,
// which would otherwise be glued to it and lost to every reader of lines.
TEST(FileStore, AppendStartsOnANewLine) {
  const struct {
    QByteArray before, appended, after;
  } cases[] = {
      {"", "b\r\n", "b\r\n"},
      {"a\r\n", "b\r\n", "a\r\nb\r\n"},
      {"a", "b\r\n", "a\r\nb\r\n"},
      {"a\r", "b\r\n", "a\r\nb\r\n"},
      {"a\n", "b\r\n", "a\nb\r\n"},
      {"a", "", "a"},  // creating an empty file adds nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2402Boot.txt"));
    if (!c.before.isEmpty()) {
      ASSERT_TRUE(ReplaceFileContents(path, c.before).ok);
    }
    ASSERT_TRUE(AppendToFile(path, c.appended).ok);
    EXPECT_EQ(ReadWholeFile(path), c.after);
  }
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

  // Listing a folder takes the regular files and links to them that the filter keeps.
  ASSERT_TRUE(MakeNoFile(NoFile::Folder, dir.filePath(QStringLiteral("lfolder"))));
  ASSERT_TRUE(MakeNoFile(NoFile::DeviceLink, dir.filePath(QStringLiteral("ldevice"))));
  ASSERT_TRUE(ReplaceFileContents(dir.filePath(QStringLiteral("other")), "").ok);
  ASSERT_TRUE(MakeNoFile(NoFile::Pipe, dir.filePath(QStringLiteral("lpipe"))));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("lgone"))));
  const auto keep = [](QByteArrayView name) { return name.startsWith("l") || name == "real"; };
  QStringList listed = FileNamesIn(dir.path(), keep);
  listed.sort();
  EXPECT_EQ(listed, (QStringList{QStringLiteral("link"), QStringLiteral("real")}));
  // A browser also lists what holds no readable file, to name it when it is chosen; never a folder.
  listed = FileNamesIn(dir.path(), keep, FolderEntries::AllButFolders);
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"ldevice", "lgone", "link", "lpipe", "real"}));
  EXPECT_TRUE(FileNamesIn(dir.filePath(QStringLiteral("missing")), [](QByteArrayView) { return true; }).isEmpty());
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

// A file that is there but cannot be read is never replaced: rewriting it whole would lose it, and
// keeping its tail cannot copy what cannot be read (a 100-byte file once became 40 bytes).
TEST(FileStore, AFileThatCannotBeReadIsNotReplaced) {
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
  const QString path = dir.filePath(QStringLiteral("PoorKHJY.log"));
  const QByteArray old(100, 'o');
  ASSERT_TRUE(ReplaceFileContents(path, old).ok);
  // Root's own after a restore; a user's own file made unreadable by hand when not run as root.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), geteuid() == 0 ? 0600 : 0), 0);
  bool couldDrop = false;
  const bool refused = testing_fixture::AsUserWithoutRoot(
      [&] {
        const QString message = QStringLiteral("PoorKHJY.log を保存できませんでした。（読み込みの許可がありません）");
        return ReplaceFileKeepingTail(path, QByteArray(40, 'n')).message == message &&
               ReplaceFileContents(path, "n").message == message && !ReadWholeFile(path) &&
               !ReadRecordFile(path, [](RecordReader&) {}, [] { return QByteArray(); }).readable;
      },
      couldDrop);
  if (!couldDrop) GTEST_SKIP() << "the test cannot run as a user without root";
  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("PoorKHJY.log")});
}

// A read error is no end of the file: what came before it is not the whole file. The process's own
// memory read from address 0, never mapped, fails so.
TEST(FileStore, AReadErrorReadsAsUnreadableNotAsEmpty) {
  const char* failing = "/proc/self/mem";
  const int fd = ::open(failing, O_RDONLY | O_CLOEXEC);
  char byte;
  const bool fails = fd >= 0 && ::read(fd, &byte, 1) < 0;
  if (fd >= 0) ::close(fd);
  if (!fails) GTEST_SKIP() << failing << " reads without an error here";
  EXPECT_EQ(ReadWholeFile(QString::fromLatin1(failing)), std::nullopt);
  EXPECT_FALSE(ReadRecordFile(QString::fromLatin1(failing), [](RecordReader& in) { in.getLong(); }, [] { return QByteArray(); }).readable);
}

// The common causes of a failed save, each in words the user can act on.
TEST(FileStore, FailuresSayTheirCommonCauseInJapanese) {
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Past.Log")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("unsearchable")));
  ASSERT_TRUE(ReplaceFileContents(dir.filePath(QStringLiteral("unsearchable/261216t.txt")), "line\r\n").ok);
  using testing_fixture::MakeNoFile;
  using testing_fixture::NoFile;
  const std::pair<const char16_t*, NoFile> inTheWay[] = {
      {u"QZ起動ログ", NoFile::File}, {u"QZ全履歴", NoFile::LinkToNothing}, {u"QZTOP99", NoFile::LinkLoop},
      {u"gone.txt", NoFile::LinkToNothing}, {u"loop.log", NoFile::LinkLoop}};
  for (const auto& [name, kind] : inTheWay) ASSERT_TRUE(MakeNoFile(kind, dir.filePath(QString::fromUtf16(name))));
  struct Case {
    const char* what;
    QString path;
    bool replace;
    QString message;
    bool asUser = false;  // the folders below are the user's own: root would write anyway
  } cases[] = {
      {"folder in the way", dir.filePath(QStringLiteral("Past.Log")), true,
       QStringLiteral("Past.Log を保存できませんでした。（同じ名前のフォルダーがあります）")},
      {"folder in the way, append", dir.filePath(QStringLiteral("Past.Log")), false,
       QStringLiteral("Past.Log に書き込めませんでした。（同じ名前のフォルダーがあります）")},
      {"no such folder", dir.filePath(QStringLiteral("gone/ComQZ.kzb")), true,
       QStringLiteral("ComQZ.kzb を保存できませんでした。（保存先のフォルダーがありません）")},
      {"a device", QStringLiteral("/dev/full"), false,
       QStringLiteral("full に書き込めませんでした。（同じ名前の、ファイルではないものがあります）")},
      // Nothing is made where a link to nothing points, nor in a folder that is not there.
      {"a link to nothing, append", dir.filePath(QStringLiteral("gone.txt")), false,
       QStringLiteral("gone.txt に書き込めませんでした。（リンク先がありません）")},
      {"a link that loops", dir.filePath(QStringLiteral("loop.log")), true,
       QStringLiteral("loop.log を保存できませんでした。（リンクが循環しています）")},
      {"a link that loops, append", dir.filePath(QStringLiteral("loop.log")), false,
       QStringLiteral("loop.log に書き込めませんでした。（リンクが循環しています）")},
      {"a file where the folder belongs, append", dir.filePath(QStringLiteral("QZ起動ログ/2612Boot.txt")), false,
       QStringLiteral("QZ起動ログ に書き込めませんでした。（同じ名前の、フォルダーではないものがあります）")},
      {"a folder that links to nothing, append", dir.filePath(QStringLiteral("QZ全履歴/261216t.txt")), false,
       QStringLiteral("QZ全履歴 に書き込めませんでした。（リンク先がありません）")},
      {"a folder that links to nothing", dir.filePath(QStringLiteral("QZ全履歴/2612160.kzb")), true,
       QStringLiteral("QZ全履歴 に書き込めませんでした。（リンク先がありません）")},
      {"a folder link that loops", dir.filePath(QStringLiteral("QZTOP99/KHJY_261216.txt")), true,
       QStringLiteral("QZTOP99 に書き込めませんでした。（リンクが循環しています）")},
      {"no permission", dir.filePath(QStringLiteral("locked/TimeKNJ.log")), true,
       QStringLiteral("TimeKNJ.log を保存できませんでした。（書き込みの許可がありません）"), true},
      // Mode 0600: its names can be listed, but no file in it reached. Not a full disk.
      {"a folder that cannot be searched, append", dir.filePath(QStringLiteral("unsearchable/261216t.txt")), false,
       QStringLiteral("261216t.txt に書き込めませんでした。（書き込みの許可がありません）"), true},
      {"a folder that cannot be searched, a new file", dir.filePath(QStringLiteral("unsearchable/2612Boot.txt")),
       false, QStringLiteral("2612Boot.txt に書き込めませんでした。（書き込みの許可がありません）"), true},
  };
  const std::pair<const char*, QFileDevice::Permissions> folders[] = {
      {"locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner},
      {"unsearchable", QFileDevice::ReadOwner | QFileDevice::WriteOwner}};
  for (const auto& [name, permissions] : folders) {
    const QByteArray folder = QFile::encodeName(dir.filePath(QLatin1String(name)));
    if (geteuid() == 0) {
      ASSERT_EQ(::chown(folder.constData(), testing_fixture::kNobody, testing_fixture::kNobody), 0);
    }
    QFile::setPermissions(QFile::decodeName(folder), permissions);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.path.startsWith(u"/dev/") && !QFile::exists(c.path)) continue;
    const auto says = [&] {
      const SaveResult r = c.replace ? ReplaceFileContents(c.path, "x") : AppendToFile(c.path, "x");
      EXPECT_EQ(r.message.toStdString(), c.message.toStdString());  // also printed by a child run as another user
      return !r.ok && r.message == c.message;
    };
    if (!c.asUser) {
      EXPECT_TRUE(says());
      continue;
    }
    bool couldDrop = false;
    const bool said = testing_fixture::AsUserWithoutRoot(says, couldDrop);
    EXPECT_TRUE(said || !couldDrop);
  }
  for (const auto& [name, permissions] : folders)
    QFile::setPermissions(dir.filePath(QLatin1String(name)), QFileDevice::Permissions(0x7700));
  EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("unsearchable/261216t.txt"))), QByteArray("line\r\n"));
  for (const auto& [name, kind] : inTheWay)
    EXPECT_TRUE(testing_fixture::StillThere(kind, dir.filePath(QString::fromUtf16(name)))) << QString::fromUtf16(name).toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone.txt.gone"))));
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

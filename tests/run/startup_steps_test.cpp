/*
 * Checks the steps taken as the program starts: where the main window is placed, how the command
 * line is read, and how the data folder is made ready. Placement and command-line reading are pure
 * functions driven from case tables. The folder tests share a fixture that gives each test a fresh
 * temporary folder and writes one-byte files into it, then run PrepareFolders, JoinPath,
 * RankingFilePresent or RepairReadOnlyFiles against it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_store.h"
#include "run/startup_steps.h"

namespace kt {
namespace {

TEST(StartupPlacement, CentresAnUnsetOrOffScreenPlaceAndKeepsTheRest) {
  // 28800 / 1920 and 16200 / 1080 are both 15, so places and sizes here are in units of 15 a
  // pixel.
  const QSize screen(28800, 16200);  // 1920 x 1080 pixels
  const QSize window(9840, 6000);
  // With this screen and window the centre works out to (9480, 5100).
  const QPoint centre((28800 - 9840) / 2, (16200 - 6000) / 2);
  struct Case {
    const char* name;
    int top, left;
    QPoint expected;
  };
  // The cases trace the limits. A top of 0 or less is centred. A top or left may reach 480 units
  // short of the screen's far edge but not past it. A left may go as low as 1020 less the window
  // width, leaving 1020 units of the window on screen. Arguments go in as top then left, but the
  // result is an x, y point.
  const Case cases[] = {
      {"first start", 0, 500, centre},
      {"minimised (negative)", -32000, 500, centre},
      {"top past the bottom edge", 16200 - 479, 500, centre},
      {"top exactly at the limit", 16200 - 480, 500, QPoint(500, 16200 - 480)},
      {"left past the right edge", 300, 28800 - 479, centre},
      {"left at the right limit", 300, 28800 - 480, QPoint(28800 - 480, 300)},
      {"too little of the window on screen", 300, 1020 - 9840 - 1, centre},
      {"just enough of the window on screen", 300, 1020 - 9840, QPoint(1020 - 9840, 300)},
      {"an ordinary place", 1200, 3000, QPoint(3000, 1200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceMainWindow(c.top, c.left, screen, window), c.expected);
  }
}

TEST(StartupCommandLine, ClassifiesTheArguments) {
  struct Case {
    QStringList args;
    CommandLineRequest request;
    QString path;
    int mode;
  };
  // Only a single argument can ask for the viewer, and quotes around it are stripped. Mixed-case
  // and all-capital names are accepted, while an all-lower name or another prefix is not. The mode
  // index follows the letters after Dtld. Any two arguments give TwoFiles with no path.
  const Case cases[] = {
      {{}, CommandLineRequest::None, {}, -1},
      {{QStringLiteral("x\\DtldKHJY.log")}, CommandLineRequest::Viewer, QStringLiteral("x\\DtldKHJY.log"), 0},
      {{QStringLiteral("\"x\\DtldKHJY.log\"")}, CommandLineRequest::Viewer, QStringLiteral("x\\DtldKHJY.log"), 0},
      {{QStringLiteral("old/logs/DtldKHJY.log")}, CommandLineRequest::Viewer,
       QStringLiteral("old/logs/DtldKHJY.log"), 0},  // "log" twice in one path is still one file
      {{QStringLiteral("data/LOG/DTLDKTWZ.LOG")}, CommandLineRequest::Viewer, QStringLiteral("data/LOG/DTLDKTWZ.LOG"), 3},
      {{QStringLiteral("DtldKNJ.log")}, CommandLineRequest::Viewer, QStringLiteral("DtldKNJ.log"), 2},
      {{QStringLiteral("DTLDKTKN.LOG")}, CommandLineRequest::Viewer, QStringLiteral("DTLDKTKN.LOG"), 1},
      {{QStringLiteral("x\\dtldkhjy.log")}, CommandLineRequest::None, {}, -1},
      {{QStringLiteral("TimeKHJY.log")}, CommandLineRequest::None, {}, -1},
      {{QStringLiteral("\"")}, CommandLineRequest::None, {}, -1},
      {{QStringLiteral("")}, CommandLineRequest::None, {}, -1},
      {{QStringLiteral("a.log"), QStringLiteral("b.log")}, CommandLineRequest::TwoFiles, {}, -1},
      {{QStringLiteral("DtldKHJY.log"), QStringLiteral("x")}, CommandLineRequest::TwoFiles, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(u'|').toStdString());
    const CommandLine line = ClassifyCommandLine(c.args);
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.path, c.path);
    EXPECT_EQ(line.modeIndex, c.mode);
  }
}

class StartupFolderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const char16_t* name) const { return dir_.filePath(QString::fromUtf16(name)); }
  // An ASSERT_TRUE here ends only this helper on failure, not the test that called it.
  void Touch(const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  QTemporaryDir dir_;
};

TEST_F(StartupFolderTest, CreatesTheFoldersWhenMissing) {
  PrepareFolders(dir_.path());
  EXPECT_TRUE(QFileInfo(path(u"QZ全履歴")).isDir());
  EXPECT_TRUE(QFileInfo(path(u"QZ起動ログ")).isDir());
}

TEST_F(StartupFolderTest, RenamesTheLegacyHistoryFolderWithItsContents) {
  ASSERT_TRUE(QDir().mkdir(path(u"全履歴")));
  Touch(path(u"全履歴/240105t.txt"));
  PrepareFolders(dir_.path());
  EXPECT_FALSE(QFileInfo::exists(path(u"全履歴")));
  EXPECT_TRUE(QFileInfo::exists(path(u"QZ全履歴/240105t.txt")));
}

TEST_F(StartupFolderTest, BothHistoryFoldersPresentKeepsTheNewOneAndLeavesTheOther) {
  ASSERT_TRUE(QDir().mkdir(path(u"全履歴")));
  Touch(path(u"全履歴/old.txt"));
  ASSERT_TRUE(QDir().mkdir(path(u"qz全履歴")));  // any case counts as present
  Touch(path(u"qz全履歴/new.txt"));
  PrepareFolders(dir_.path());
  EXPECT_TRUE(QFileInfo::exists(path(u"全履歴/old.txt")));
  EXPECT_TRUE(QFileInfo::exists(path(u"qz全履歴/new.txt")));
  // The sorted listing holds just these three, so no QZ全履歴 was added beside the lower-case one.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({QStringLiteral("QZ起動ログ"), QStringLiteral("qz全履歴"), QStringLiteral("全履歴")}));
}

TEST_F(StartupFolderTest, FindsFilesWhateverTheirCase) {
  Touch(path(u"TIMEKHJY.LOG"));
  Touch(path(u"PAST.LOG"));
  ASSERT_TRUE(QDir().mkdir(path(u"qz全履歴")));
  Touch(path(u"qz全履歴/240105T.TXT"));
  // An existing file comes back spelled as it is on disk, even inside a folder matched whatever
  // its case.
  EXPECT_EQ(JoinPath(dir_.path(), QStringLiteral("TimeKHJY.log")), path(u"TIMEKHJY.LOG"));
  EXPECT_EQ(JoinPath(dir_.path(), QStringLiteral("Past.Log")), path(u"PAST.LOG"));
  EXPECT_EQ(JoinPath(dir_.path(), QStringLiteral("QZ全履歴/240105t.txt")), path(u"qz全履歴/240105T.TXT"));
  // A new file keeps the program's own spelling.
  EXPECT_EQ(JoinPath(dir_.path(), QStringLiteral("DtldKHJY.log")), path(u"DtldKHJY.log"));
  EXPECT_EQ(JoinPath(dir_.path(), QStringLiteral("QZ全履歴/240106t.txt")), path(u"qz全履歴/240106t.txt"));

  Touch(path(u"qzlkg.CSV"));
  // The ranking file is found by name in any case, here with a capital extension.
  EXPECT_TRUE(RankingFilePresent(dir_.path()));
}

TEST_F(StartupFolderTest, ReadOnlyRecordFilesAreMadeWritable) {
  Touch(path(u"ComQZ.kzb"));
  Touch(path(u"BPTNKTWZ.LOG"));
  for (const char16_t* name : {u"ComQZ.kzb", u"BPTNKTWZ.LOG"})
    QFile(path(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser);
  RepairReadOnlyFiles(dir_.path());
  for (const char16_t* name : {u"ComQZ.kzb", u"BPTNKTWZ.LOG"})
    EXPECT_TRUE(QFile(path(name)).permissions() & QFileDevice::WriteOwner);
}

}  // namespace
}  // namespace kt

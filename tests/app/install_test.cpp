// The install a user gets from scripts/run.sh: a program folder holding the program, its guide and a
// desktop entry that starts it, and a Help menu that finds the guide there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QTest>

#include "run/ui/main_window_fixture.h"
#include "stand_in_opener.h"

namespace kt {
namespace {

using InstallTest = testing_fixture::MainWindowFixture;

TEST_F(InstallTest, ProgramFolderHoldsProgramGuideAndDesktopEntryAndHelpOpensTheGuide) {
  // A folder name with a space and Japanese: the desktop entry must still start the program.
  const QString folder = dir_.path() + QStringLiteral("/ｶﾅﾄﾋﾞ の記録");
  QProcess install;
  install.start(QStringLiteral(KT_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(KT_BUILD_DIR), QStringLiteral("--prefix"), folder});
  ASSERT_TRUE(install.waitForFinished(120000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

  for (const char* name : {"kanatobi", "ReadMe.txt", "kanatobi.svg", "kanatobi.desktop"})
    EXPECT_TRUE(QFileInfo(folder + u'/' + QLatin1String(name)).isFile()) << name;
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/kanatobi")).isExecutable());

  QFile entry(folder + QStringLiteral("/kanatobi.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
  EXPECT_TRUE(lines.contains(QStringLiteral("[Desktop Entry]")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Name=ｶﾅﾄﾋﾞ")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Exec=\"%1/kanatobi\"").arg(folder)));
  EXPECT_TRUE(lines.contains(QStringLiteral("Icon=%1/kanatobi.svg").arg(folder)));

  // The Help menu of a program whose folder is the install opens the guide there, without a message.
  state_.ProgramFolder = folder;
  Open();
  const testing_fixture::StandInOpener opener(0);
  QString message;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
    }
  });
  watcher.start(5);
  window_->menus().Action(QStringLiteral("mnuReadMe"))->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return opener.Settled() == 1; }, 10000));
  QTest::qWait(100);  // time for a wrong message to show
  EXPECT_EQ(message, QString());
  EXPECT_EQ(opener.handed(), QStringList{folder + QStringLiteral("/ReadMe.txt")});
}

}  // namespace
}  // namespace kt

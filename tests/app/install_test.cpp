// The install a user gets from scripts/run.sh: a program folder holding the program, its guide and a
// desktop entry that starts it, and a Help menu that finds the guide there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include "run/ui/main_window_fixture.h"

namespace kt {
namespace {

// Records every address handed to the desktop instead of opening it.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

class InstallTest : public testing_fixture::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher_, "open");
  }
  void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  UrlCatcher catcher_;
};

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
  QString message;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
    }
  });
  window_->menus().Action(QStringLiteral("mnuReadMe"))->trigger();
  QApplication::processEvents();
  EXPECT_EQ(message, QString());
  ASSERT_EQ(catcher_.urls.size(), 1);
  EXPECT_EQ(catcher_.urls[0], QUrl::fromLocalFile(folder + QStringLiteral("/ReadMe.txt")));
}

}  // namespace
}  // namespace kt

#include "install_test.moc"

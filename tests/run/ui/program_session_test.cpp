#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "platform/wall_clock.h"
#include "records/time_log.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main_targets.h"
#include "run/ui/frm_main_menus.h"
#include "run/ui/program_session.h"
#include "special_files.h"

namespace kt {
namespace {

using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;
using testing_fixture::KeyFor;

// Closes every message box that opens and keeps its text.
class MessageCatcher : public QObject {
 public:
  MessageCatcher() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->accept();
      }
    });
    timer_.start();
  }
  QStringList texts;

 private:
  QTimer timer_;
};

class ProgramSessionTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  ProgramSession::Outcome StartSession(QStringList args = {}) {
    state_ = std::make_unique<SharedState>();
    ProgramSession::Options options;
    options.programFolder = dir_.path();
    options.arguments = std::move(args);
    options.clock = &clock_;
    options.services.ticks = &ticks_;
    options.services.builder = BuildSakuraText;
    options.openEntry = [this](const QString& entry) { opened_ << entry; };
    session_ = std::make_unique<ProgramSession>(*state_, std::move(options));
    return session_->Start();
  }
  // The window closed as the user closes it, then the session gone as at the program's end.
  void EndSession() {
    session_->window()->close();
    session_.reset();
  }
  frmMain& window() { return *session_->window(); }
  QString path(const char16_t* name) const { return dir_.filePath(QString::fromUtf16(name)); }
  // What the start says of a damaged settings file holding `bytes`, kept beside it.
  QString KeptSettingsMessage(const QByteArray& bytes) const {
    QString kept;
    for (const QString& name : QDir(dir_.path()).entryList({QStringLiteral("ComQZ_壊れていた控え_*.kzb")}, QDir::Files))
      if (ReadWholeFile(dir_.filePath(name)) == bytes) kept = name;
    return QStringLiteral("ComQZ.kzb には読めない部分がありました。元のファイルは「%1」として同じフォルダーに残しました。").arg(kept);
  }
  QAction* Target(const char* name) { return window().targets().item(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
  FixedClock clock_{QDateTime(QDate(2024, 1, 5), QTime(21, 3, 7))};
  FakeTicks ticks_;
  std::unique_ptr<SharedState> state_;
  std::unique_ptr<ProgramSession> session_;
  QStringList opened_;
};

TEST_F(ProgramSessionTest, FirstSessionPreparesTheFolderAndLeavesItsStartLogLine) {
  ASSERT_TRUE(QDir().mkdir(path(u"全履歴")));
  QFile(path(u"全履歴/231224t.txt")).open(QIODevice::WriteOnly);
  QFile(path(u"Detail.txt")).open(QIODevice::WriteOnly);
  EXPECT_EQ(StartSession(), ProgramSession::Outcome::Running);
  EXPECT_TRUE(QFileInfo::exists(path(u"QZ全履歴/231224t.txt")));
  EXPECT_FALSE(QFileInfo::exists(path(u"全履歴")));
  EXPECT_TRUE(QFileInfo(path(u"QZ起動ログ")).isDir());
  EXPECT_TRUE(QFileInfo::exists(path(u"ComQZ.kzb")));
  EXPECT_TRUE(window().isVisible());
  EXPECT_TRUE(window().Start->isEnabled());
  EXPECT_FALSE(session_->rankingFilePresent());
  EXPECT_TRUE(opened_.isEmpty());
  // The romaji settings have not been shown (their dialog is not built in): the flag stays as read.
  EXPECT_FALSE(state_->RomajiSetupShown);

  clock_.set(QDateTime(QDate(2024, 1, 5), QTime(22, 15, 40)));
  EndSession();
  const QByteArray log = ReadWholeFile(path(u"QZ起動ログ/2401Boot.txt")).value_or(QByteArray());
  EXPECT_EQ(log, QByteArray("Jan.05.24, 21:03:07, Jan.05.24, 22:15:40,   4353,     0,    0,     0,    -\r\n"));
  EXPECT_FALSE(QFileInfo::exists(path(u"Detail.txt")));
}

TEST_F(ProgramSessionTest, ASecondCopyInTheSameFolderIsRefusedAndTouchesNothing) {
  QLockFile other(dir_.filePath(QString::fromUtf16(kInstanceLockName)));
  ASSERT_TRUE(other.tryLock(0));
  MessageCatcher messages;
  EXPECT_EQ(StartSession(), ProgramSession::Outcome::Refused);
  EXPECT_EQ(messages.texts, QStringList{QStringLiteral("すでに起動しています。")});
  EXPECT_EQ(session_->window(), nullptr);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QString::fromUtf16(kInstanceLockName)});
}

TEST_F(ProgramSessionTest, OldUpperCaseRecordsAndStartUpEntriesAreFound) {
  TimeLog log;
  log[0].Time = 45.678f;
  log[0].Lap[0] = 5.7f;
  ASSERT_TRUE(ReplaceFileContents(path(u"TIMEKHJY.LOG"), log.toBytes()).ok);
  QFile(path(u"QZLKG.CSV")).open(QIODevice::WriteOnly);
  SharedState settings;
  settings.ProgramFolder = dir_.path();
  settings.AutoOpenFile(1) = QStringLiteral("https://example.org/");
  settings.AutoOpenFile(3) = QStringLiteral("memo.txt");
  settings.RomajiSetupShown = true;
  ASSERT_TRUE(WriteSettingsFile(settings).ok);

  StartSession();
  EXPECT_EQ(opened_, QStringList({QStringLiteral("https://example.org/"), path(u"memo.txt")}));
  EXPECT_TRUE(session_->rankingFilePresent());
  EXPECT_FALSE(QFileInfo::exists(path(u"TimeKHJY.log")));  // no second file in the program's spelling
  // The best of the upper-case file decides which targets can be chosen.
  EXPECT_TRUE(Target("mnuJikoshin05")->isEnabled());
  Target("mnuJikoshin05")->trigger();
  EXPECT_EQ(window().Label8->text(), QStringLiteral("目標 - ベスト(-) 0.5秒"));
  EXPECT_EQ(window().Label8->toolTip(), QStringLiteral(" 45.177秒 "));
  EXPECT_TRUE(Target("mnuJikoshin05")->isChecked());
  EXPECT_TRUE(Target("mnuJikoshin05P")->isChecked());
  const TimeLog saved = TimeLog::FromBytes(ReadWholeFile(path(u"TIMEKHJY.LOG")).value_or(QByteArray()));
  EXPECT_FLOAT_EQ(saved[100].Lap[0], 5.64725f);
  EXPECT_EQ(saved[100].Lap[1], 2.0f);
  EndSession();
}

// A settings file that is not well formed (garbage, another encoding) is reported as damaged, kept
// beside it, and nothing of it is taken: its start-up entries were handed to the desktop at every start.
TEST_F(ProgramSessionTest, ADamagedSettingsFileOpensNoStartUpEntry) {
  SharedState settings;
  settings.ProgramFolder = dir_.path();
  settings.ModeIndex = 2;
  settings.KanaFont() = QStringLiteral("ＭＳ Ｐゴシック");
  settings.AutoOpenFile(1) = QStringLiteral("メモ.txt");
  settings.AutoOpenFile(2) = QStringLiteral("https://example.org/");
  settings.RomajiSetupShown = true;
  const QByteArray good = EncodeSettings(settings);
  QByteArray garbage = good;
  garbage.replace(garbage.indexOf("\r\n2\r\n"), 5, "\r\n\x9f\xff\x01\r\n");
  const QString text = FromCp932(good);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"garbage in a line", garbage},
      {"UTF-8", text.toUtf8()},
      {"UTF-16", QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ReplaceFileContents(path(u"ComQZ.kzb"), c.bytes).ok);
    opened_.clear();
    MessageCatcher messages;
    StartSession();
    EXPECT_TRUE(opened_.isEmpty()) << opened_.join(u' ').toStdString();
    EXPECT_EQ(state_->ModeIndex, 0);
    EXPECT_EQ(messages.texts, QStringList{KeptSettingsMessage(c.bytes)});
    EndSession();
  }
  // The same settings, well formed, open both entries.
  ASSERT_TRUE(ReplaceFileContents(path(u"ComQZ.kzb"), good).ok);
  opened_.clear();
  StartSession();
  EXPECT_EQ(opened_, QStringList({path(u"メモ.txt"), QStringLiteral("https://example.org/")}));
  EXPECT_EQ(state_->ModeIndex, 2);
  EndSession();
}

// What the start could not read is said at once, in one box: the settings, then the mode's records.
TEST_F(ProgramSessionTest, FilesTheStartCannotReadAreNamedInOneBox) {
  ASSERT_TRUE(ReplaceFileContents(path(u"ComQZ.kzb"), "\x9f\xff\x01").ok);
  ASSERT_TRUE(QDir().mkdir(path(u"TimeKHJY.log")));
  ASSERT_TRUE(QDir().mkdir(path(u"Past.Log")));
  MessageCatcher messages;
  StartSession();
  EXPECT_EQ(messages.texts, QStringList{KeptSettingsMessage("\x9f\xff\x01") + QStringLiteral("\n"
                                                       "TimeKHJY.log を読み込めませんでした。（同じ名前のフォルダーがあります）\n"
                                                       "Past.Log を読み込めませんでした。（同じ名前のフォルダーがあります）")});
  EndSession();
  EXPECT_TRUE(QFileInfo(path(u"TimeKHJY.log")).isDir());
}

// Whatever stands under the ranking file's name offers the ranking view: choosing it, by key or by
// mouse, names the file with its cause, and the view stays shut.
TEST_F(ProgramSessionTest, ARankingFileThatIsNoReadableFileIsOfferedAndNamed) {
  using namespace testing_fixture;
  const QString ranking = path(u"QZlkg.csv");
  for (NoFile kind : AllNoFiles()) {
    SCOPED_TRACE(NameOf(kind));
    ASSERT_TRUE(MakeNoFile(kind, ranking));
    StartSession();
    EXPECT_TRUE(session_->rankingFilePresent());
    const QString named = QStringLiteral("QZlkg.csv を読み込めませんでした。（%1）").arg(WhyNotRead(kind));
    {
      MessageCatcher messages;
      ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
      QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(messages.texts, QStringList{named});
    }
    {
      // The results menu on the menu bar, then the item at its end.
      QMenu* results = window().menus().Menu(QStringLiteral("mnuShousai"));
      QAction* item = window().menus().Action(QStringLiteral("mnuZenkoku"));
      QMenuBar* bar = window().menuBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(results->menuAction()).center());
      ASSERT_TRUE(QTest::qWaitFor([&] { return results->isVisible(); }, 5000));
      ASSERT_TRUE(item->isVisible());
      MessageCatcher messages;
      QTest::mouseClick(results, Qt::LeftButton, {}, results->actionGeometry(item).center());
      EXPECT_EQ(messages.texts, QStringList{named});
    }
    EndSession();
    EXPECT_TRUE(StillThere(kind, ranking));
    ASSERT_TRUE(kind == NoFile::Folder ? QDir().rmdir(ranking) : QFile::remove(ranking));
  }
}

// A start-log folder whose name holds something else is named at the close with its cause.
TEST_F(ProgramSessionTest, AStartLogFolderThatIsNoFolderIsNamedAtTheClose) {
  using namespace testing_fixture;
  const QString folder = path(u"QZ起動ログ");
  for (NoFile kind : AllNoFolders()) {
    SCOPED_TRACE(NameOf(kind));
    ASSERT_TRUE(MakeNoFile(kind, folder));
    StartSession();
    MessageCatcher messages;
    EndSession();
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral("QZ起動ログ に書き込めませんでした。（%1）").arg(WhyNotRead(kind, true))});
    EXPECT_TRUE(StillThere(kind, folder));
    ASSERT_TRUE(QFile::remove(folder));
  }
}

TEST_F(ProgramSessionTest, AChosenTargetIsSavedAtOnceAndBackAfterARestart) {
  StartSession();
  // No run yet: only J and no target can be chosen.
  EXPECT_FALSE(Target("mnuS")->isEnabled());
  EXPECT_TRUE(Target("mnuJ")->isEnabled());
  EXPECT_FALSE(Target("mnuI")->isEnabled());
  EXPECT_FALSE(Target("mnuJikoshin")->isEnabled());
  EXPECT_TRUE(Target("mnuNashi")->isChecked());

  Target("mnuJ")->trigger();
  EXPECT_EQ(window().Label8->text(), QStringLiteral("目標 -- J"));
  EXPECT_EQ(window().Label8->toolTip(), QStringLiteral(" 206.0秒未満 "));
  const TimeLog saved = TimeLog::FromBytes(ReadWholeFile(path(u"TimeKHJY.log")).value_or(QByteArray()));
  EXPECT_EQ(saved[100].Lap[0], 25.75f);
  EXPECT_EQ(saved[100].Lap[1], 0.0f);
  // Killed rather than closed: the target is on the disk already.
  session_->window()->AfterShutDownSave = nullptr;
  session_.reset();

  StartSession();
  EXPECT_EQ(window().Label8->text(), QStringLiteral("目標 -- J"));
  EXPECT_TRUE(Target("mnuJ")->isChecked());
  EXPECT_FALSE(Target("mnuNashi")->isChecked());
  EXPECT_EQ(window().run().LapTarget, 25.75f);

  Target("mnuNashi")->trigger();
  EXPECT_EQ(window().Label8->text(), QString());
  EXPECT_TRUE(Target("mnuNashi")->isChecked());
  EXPECT_TRUE(Target("mnuNashiP")->isChecked());
  EndSession();
}

TEST_F(ProgramSessionTest, ARunWithATargetShowsTheBarAndTheVerdict) {
  SharedState settings;
  settings.ProgramFolder = dir_.path();
  settings.CountdownChoice = 3;  // at once
  settings.SoundOff = true;
  settings.RomajiSetupShown = true;
  ASSERT_TRUE(WriteSettingsFile(settings).ok);
  StartSession();
  Target("mnuJ")->trigger();  // 25.75 s a lap, 0.515 s a keystroke

  frmMain& w = window();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(w.Start, &enter);
  for (int i = 0; i < 10 && w.Timer2->isActive(); ++i) {
    ticks_.now += 50;
    w.Timer2Tick();
  }
  ASSERT_TRUE(w.Timer1->isActive());
  EXPECT_TRUE(w.targets().Timer3->isActive());

  RunController& run = w.run();
  auto typeTo = [&](int end, int64_t stepMs) {
    while (run.Position() < end && run.phase() == RunPhase::Running) {
      ticks_.now += stepMs;
      const QChar ch(KeyFor(run.text, run.Position()));
      QKeyEvent key(QEvent::KeyPress, ch == u' ' ? int(Qt::Key_Space) : int(ch.toUpper().unicode()), Qt::NoModifier,
                    QString(ch));
      QApplication::sendEvent(&w, &key);
      if (w.Timer1->isActive()) w.Timer1Tick();
    }
  };
  // 20 keys at 0.3 s: 4.2 s ahead of the target pace of 10.3 s: blocks 0..8 blue.
  typeTo(20, 300);
  w.targets().Timer3Tick();
  const QColor blue = ColorFromBgr(0xFF0000), off = ColorFromBgr(0x8000000F), yellow = ColorFromBgr(0x0FFFFF);
  EXPECT_EQ(w.Indicator[8]->palette().color(QPalette::Window), blue);
  EXPECT_EQ(w.Indicator[9]->palette().color(QPalette::Window), off);
  // Then a pause of 6 s: 1.8 s behind, blocks 0 and 1 yellow.
  ticks_.now += 6000;
  w.Timer1Tick();
  w.targets().Timer3Tick();
  EXPECT_EQ(w.Indicator[1]->palette().color(QPalette::Window), yellow);
  EXPECT_EQ(w.Indicator[2]->palette().color(QPalette::Window), off);
  w.grab().save(QDir::temp().filePath(QStringLiteral("kanatobi_target_bar.png")));

  // The place dialog, the top 15 and the record detail that follow the run close with their OK
  // buttons, queued: the top 15's OK returns only when the detail window closes.
  int toClose = 3;
  QPointer<QWidget> closed;
  bool judgementAlone = false;
  std::function<void()> closeDialog = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && toClose == 3)
      judgementAlone = w.Label9->isVisible() && w.Label9->autoFillBackground() &&
                       w.Label8->parentWidget()->childAt(w.Label8->geometry().center()) == w.Label9;
    auto* ok = modal && modal != closed ? modal->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
    if (ok) {
      closed = modal;
      QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
      if (--toClose == 0) return;
    }
    QTimer::singleShot(5, closeDialog);
  };
  QTimer::singleShot(0, closeDialog);
  typeTo(400, 300);
  EXPECT_FALSE(w.targets().Timer3->isActive());
  EXPECT_EQ(w.Label9->text(), QStringLiteral("目標達成！"));
  EXPECT_TRUE(w.Label9->isVisible() || w.Start->isEnabled());
  // While the place dialog shows, the judgement stands alone in the target label's place: Label9
  // covers Label8 instead of being drawn through over it.
  EXPECT_TRUE(judgementAlone);
  EndSession();
}

TEST_F(ProgramSessionTest, ViewerModeEndsWithoutSavingAndTwoFilesAreRefused) {
  {
    MessageCatcher messages;
    EXPECT_EQ(StartSession({QStringLiteral("old/logs/DtldKHJY.log")}), ProgramSession::Outcome::Ended);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(state_->ReplayFilePath, QStringLiteral("old/logs/DtldKHJY.log"));
    session_.reset();
    EXPECT_FALSE(QFileInfo::exists(path(u"QZ起動ログ/2401Boot.txt")));
  }
  {
    MessageCatcher messages;
    EXPECT_EQ(StartSession({QStringLiteral("a.log"), QStringLiteral("b.log")}), ProgramSession::Outcome::Running);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("参照できるファイルはひとつだけです。")});
    EXPECT_TRUE(state_->ReplayFilePath.isEmpty());
    EndSession();
    EXPECT_TRUE(QFileInfo::exists(path(u"QZ起動ログ/2401Boot.txt")));
  }
}

}  // namespace
}  // namespace kt

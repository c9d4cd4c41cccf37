#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFrame>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/tick.h"
#include "platform/ui/message_box.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/wall_clock.h"
#include "records/time_log.h"
#include "records/ui/form_t.h"
#include "run/run_fixture.h"
#include "run/ui/frm_keikoku.h"
#include "run/ui/frm_main.h"
#include "stand_in_opener.h"

namespace kt {
namespace {

using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;
using testing_fixture::KeyFor;
using testing_fixture::SetWindowTestSettings;

// The record files of the test's folder, watched: what the run handed over, and what the window
// showed when the run ended.
class FakeRecords final : public RunRecordKeeping {
 public:
  explicit FakeRecords(const WallClock& clock) : files(clock) {}
  QString LoadMode(SharedState& state) override {
    ++loads;
    return files.LoadMode(state);
  }
  float LapTarget() const override { return files.LapTarget(); }
  const ModeRecords* Loaded() const override { return files.Loaded(); }
  float TargetKind() const override { return files.TargetKind(); }
  float BestTime() const override { return files.BestTime(); }
  void SetTarget(float lapTarget, float kind) override { files.SetTarget(lapTarget, kind); }
  SaveResult AppendAbortLine(SharedState& state, const TimeRecord& run, int64_t startTick, int64_t nowTick) override {
    ++abortLines;
    calls += u'a';
    abortedLaps = run.Lap;
    return files.AppendAbortLine(state, run, startTick, nowTick);
  }
  SaveResult FinishRun(SharedState& state, const RunText& text, TimeRecord& run, QPointF topLeft,
                       const std::function<void()>& resetToReady, const EndOfRunWindows& windows) override {
    ++finished;
    finishedRun = run;
    if (onFinish) onFinish();
    return files.FinishRun(state, text, run, topLeft, resetToReady, windows);
  }
  SaveResult SaveAll(SharedState& state, QPointF topLeft) override {
    calls += u's';
    return files.SaveAll(state, topLeft);
  }
  ModeRecordKeeping files;
  QString calls;  // a: interrupted-run line, s: SaveAll, in the order made
  int loads = 0;
  int abortLines = 0;
  int finished = 0;
  std::array<float, 8> abortedLaps{};
  TimeRecord finishedRun;
  std::function<void()> onFinish;
};

// Where the pictures of the window go, for a person to look at.
QString GrabFolder() {
  const QString folder = QDir::temp().filePath(QStringLiteral("kanatobi_grabs"));
  QDir().mkpath(folder);
  return folder;
}

// Reads the text of the next modal boxes and closes each with its OK button; `inspect` sees each box
// first, while it is up.
class ModalCatcher {
 public:
  // More than come may be asked for: the catcher stops looking when it goes.
  explicit ModalCatcher(int count = 1, std::function<void(QWidget*)> inspect = {})
      : remaining_(count), inspect_(std::move(inspect)) {
    QTimer::singleShot(0, &alive_, [this] { Catch(); });
  }
  QString text;
  QString title;
  QStringList titles;

 private:
  void Catch() {
    QWidget* modal = QApplication::activeModalWidget();
    // A window that opened another is active again, a moment, once that one has closed.
    if (!modal || std::find(caught_.begin(), caught_.end(), modal) != caught_.end()) {
      QTimer::singleShot(5, &alive_, [this] { Catch(); });
      return;
    }
    caught_.push_back(modal);
    title = modal->windowTitle();
    titles << title;
    if (inspect_) inspect_(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      text = box->text();
      box->accept();
    } else {
      if (auto* label = modal->findChild<QLabel*>(QStringLiteral("Label1"))) text = label->text();
      // Queued: an OK that opens the next window returns only when that one closes.
      if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Command1")))
        QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
    }
    if (--remaining_ > 0) QTimer::singleShot(5, &alive_, [this] { Catch(); });
  }
  QObject alive_;
  int remaining_;
  std::function<void(QWidget*)> inspect_;
  std::vector<QPointer<QWidget>> caught_;
};

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetWindowTestSettings(state_, dir_.path());
    window_ = std::make_unique<frmMain>(state_, ServicesOn(ticks_));
    window_->show();
  }

  // The fixture's clock, records and text, on the given ticks.
  MainWindowServices ServicesOn(TickSource& ticks) {
    MainWindowServices services;
    services.ticks = &ticks;
    services.clock = &clock_;
    services.records = &records_;
    services.builder = BuildSakuraText;
    return services;
  }

  // stamp: the window system's time of the key, 0 for none.
  void Press(int key, const QString& text, QObject* target = nullptr, uint64_t stamp = 0) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    press.setTimestamp(stamp);
    QApplication::sendEvent(target ? target : window_.get(), &press);
  }

  void Type(char16_t ch) {
    const int key = ch == u' ' ? Qt::Key_Space : int(QChar(ch).toUpper().unicode());
    Press(key, QString(QChar(ch)));
  }

  // Enter on the READY button, then countdown ticks until GO.
  void ReadyAndGo() {
    Press(Qt::Key_Return, QStringLiteral("\r"), window_->Start);
    ASSERT_FALSE(window_->Start->isEnabled());
    ASSERT_TRUE(window_->Timer2->isActive());
    for (int i = 0; i < 100 && window_->Timer2->isActive(); ++i) {
      ticks_.now += 50;
      window_->Timer2Tick();
    }
    ASSERT_TRUE(window_->Timer1->isActive());
  }

  void TypeTo(int end, int64_t stepMs) {
    RunController& run = window_->run();
    while (run.Position() < end && run.phase() == RunPhase::Running) {
      ticks_.now += stepMs;
      Type(KeyFor(run.text, run.Position()));
      if (window_->Timer1->isActive()) window_->Timer1Tick();  // the run clock, as its timer would
    }
  }

  void ExpectReady() {
    EXPECT_TRUE(window_->Start->isEnabled());
    EXPECT_FALSE(window_->Timer1->isActive());
    EXPECT_FALSE(window_->Timer2->isActive());
    EXPECT_TRUE(window_->mnuOption->menuAction()->isEnabled());
    EXPECT_EQ(window_->Label10->text(), QStringLiteral("-"));
    EXPECT_EQ(window_->KeikaTime->text(), QStringLiteral(" 0.0 "));
    EXPECT_EQ(window_->lblMissNo->text(), QStringLiteral("0"));
    EXPECT_TRUE(window_->Label3->text().isEmpty());
    EXPECT_TRUE(window_->lblMoji[400]->isVisible());
    EXPECT_FALSE(window_->Picture1->isVisible());
    EXPECT_FALSE(window_->LapTime[0]->isVisible());
    EXPECT_TRUE(window_->lblMoji[0]->text().isEmpty());
  }

  QTemporaryDir dir_;
  SharedState state_;
  FakeTicks ticks_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  FakeRecords records_{clock_};
  std::unique_ptr<frmMain> window_;
};

TEST_F(MainWindowTest, StartsAtReadyDressedForTheMode) {
  ExpectReady();
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("カナトビ　〔 基本常用語 〕"));
  EXPECT_EQ(window_->Label7->text(), QStringLiteral("【 基本常用語 】"));
  EXPECT_TRUE(window_->mnuMode[0]->isChecked());
  EXPECT_EQ(state_.ModeColor, QStringLiteral("8388608"));
  EXPECT_TRUE(window_->mnuCount[3]->isChecked());
  EXPECT_EQ(window_->run().CountdownDelay, 1);
  // The designed geometry at size 4: 15 twips a pixel.
  EXPECT_EQ(window_->lblMoji[399]->geometry(), QRect(557, 305, 12, 16));
  EXPECT_EQ(window_->lblKana[263]->geometry(), QRect(622, 143, 15, 15));
  EXPECT_EQ(window_->Start->geometry(), QRect(110, 20, 113, 27));
  EXPECT_EQ(window_->Picture1->geometry(), QRect(152, 266, 348, 31));
  EXPECT_GT(state_.FrameHeight, 15);
  EXPECT_EQ(records_.loads, 1);
  // A mode never practised: its two record files and the day log are created empty.
  for (const char* name : {"TimeKHJY.log", "DtldKHJY.log", "Past.Log"}) {
    const QFileInfo file(dir_.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.exists()) << name;
    EXPECT_EQ(file.size(), 0) << name;
  }
}

TEST_F(MainWindowTest, CountdownThenAWholeTypedRunShowsTotalAndLevel) {
  window_->ChooseCountdown(0);
  EXPECT_EQ(state_.CountdownChoice, 0);
  Press(Qt::Key_Return, QStringLiteral("\r"), window_->Start);
  EXPECT_FALSE(window_->Start->isEnabled());
  EXPECT_FALSE(window_->mnuMokuhyou->menuAction()->isEnabled());
  EXPECT_TRUE(window_->mnuFile->menuAction()->isEnabled());
  EXPECT_TRUE(window_->mnuTrial->menuAction()->isEnabled());
  const int64_t ready = window_->run().ReadyTick;
  ticks_.now = ready + 1000;
  window_->Timer2Tick();
  EXPECT_EQ(window_->Label3->text(), QStringLiteral(" 3"));
  ticks_.now = ready + 1050;
  window_->Timer2Tick();
  EXPECT_EQ(window_->Label3->text(), QStringLiteral("   2"));
  Type(u's');  // not judged during the countdown
  EXPECT_EQ(window_->lblMissNo->text(), QStringLiteral("0"));
  ticks_.now = ready + 3050;
  window_->Timer2Tick();
  EXPECT_EQ(window_->Label3->text(), QStringLiteral(" GO!"));
  EXPECT_TRUE(window_->KeyPreview());
  EXPECT_TRUE(window_->Picture1->isVisible());
  EXPECT_FALSE(window_->lblMoji[400]->isVisible());
  EXPECT_EQ(window_->lblMoji[0]->text(), QStringLiteral("S"));
  EXPECT_TRUE(window_->lblMoji[0]->font().bold());
  EXPECT_EQ(window_->lblKana[0]->text(), QStringLiteral("さ"));
  EXPECT_EQ(window_->lblBig[3]->text(), QStringLiteral("さ"));

  TypeTo(120, 150);
  Type(u'q');  // one miss, marked red
  Press(Qt::Key_Delete, QStringLiteral("\x7f"));  // no character keystroke: not judged
  Press(Qt::Key_Left, QString());
  ticks_.now += 500;
  window_->Timer1Tick();
  EXPECT_EQ(window_->lblMissNo->text(), QStringLiteral("1"));
  EXPECT_EQ(window_->lblMoji[120]->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(window_->LapTime[1]->text(), QStringLiteral(" 7.500"));
  EXPECT_EQ(window_->KeikaTime->text(), QStringLiteral(" 18.5"));
  ASSERT_TRUE(window_->grab().save(GrabFolder() + QStringLiteral("/mid_run.png")));

  QString levelShown, totalShown, lap8Shown;
  records_.onFinish = [&] {
    levelShown = window_->Label10->text();
    totalShown = window_->KeikaTime->text();
    lap8Shown = window_->LapTime[7]->text();
    EXPECT_FALSE(window_->Timer1->isActive());
    EXPECT_EQ(window_->lblKana[68]->palette().color(QPalette::WindowText), QColor(Qt::red));
    window_->grab().save(GrabFolder() + QStringLiteral("/after_run.png"));
    // The level, misses and lap column, enlarged, to read the small type.
    const QPixmap corner = window_->centralWidget()->grab(QRect(480, 160, 176, 200));
    corner.scaled(corner.size() * 3).save(GrabFolder() + QStringLiteral("/after_run_corner.png"));
  };
  // The place dialog comes up over the finished run: its total, level and laps stay on screen.
  // Then the top-15 window with the run's row red, and its OK leads on to the record detail.
  QString dialogMessage, levelBehind, totalBehind, top15Time;
  QColor top15Color;
  QPoint top15Pos;
  QStringList modals;
  ModalCatcher placeDialog(3, [&](QWidget* dialog) {
    modals << QString::fromLatin1(dialog->metaObject()->className());
    if (auto* top15 = qobject_cast<FormT*>(dialog)) {
      top15Time = top15->lblTime[0]->text();
      top15Color = top15->lblTime[0]->palette().color(QPalette::WindowText);
      top15Pos = top15->pos();
      top15->grab().save(GrabFolder() + QStringLiteral("/finished_top15.png"));
      return;
    }
    if (dialog->objectName() != QStringLiteral("frmDialog")) return;
    dialogMessage = dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text();
    levelBehind = window_->Label10->text();
    totalBehind = window_->KeikaTime->text();
    EXPECT_TRUE(window_->LapTime[7]->isVisible());
    EXPECT_EQ(window_->LapTime[7]->text(), QStringLiteral(" 7.500"));
    EXPECT_FALSE(window_->Start->isEnabled());
    window_->grab().save(GrabFolder() + QStringLiteral("/finished_behind_dialog.png"));
    dialog->grab().save(GrabFolder() + QStringLiteral("/finished_dialog.png"));
  });
  TypeTo(400, 150);
  EXPECT_EQ(modals, (QStringList{"kt::frmDialog", "kt::FormT", "kt::FormD"}));
  EXPECT_EQ(placeDialog.titles.value(0), QStringLiteral("カナトビ"));
  EXPECT_EQ(dialogMessage, QStringLiteral("新記録樹立！"));  // the mode's first run
  EXPECT_EQ(top15Time, QStringLiteral("60.5"));
  EXPECT_EQ(top15Color, QColor(Qt::red));
  EXPECT_EQ(top15Pos, window_->pos());  // at the main window's corner
  EXPECT_EQ(levelBehind, QStringLiteral("SC"));
  EXPECT_EQ(totalBehind, QStringLiteral(" 60.5"));
  EXPECT_EQ(records_.finished, 1);
  EXPECT_EQ(totalShown, QStringLiteral(" 60.5"));
  EXPECT_EQ(levelShown, QStringLiteral("SC"));
  EXPECT_EQ(lap8Shown, QStringLiteral(" 7.500"));
  EXPECT_FLOAT_EQ(records_.finishedRun.Time, 60.5f);
  EXPECT_EQ(records_.finishedRun.Misses, 1);
  EXPECT_EQ(records_.finishedRun.Date, QStringLiteral("26.12.14"));
  EXPECT_EQ(records_.abortLines, 0);
  EXPECT_FALSE(window_->KeyPreview());
  // Recorded: the mode's time log and the day summary were written and read back at READY.
  EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("TimeKHJY.log"))));
  EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("Past.Log"))));
  EXPECT_FLOAT_EQ(records_.files.records().Detail[DetailLog::kLastRunSlot].Time, 60.5f);
  ExpectReady();
  ASSERT_TRUE(window_->grab().save(GrabFolder() + QStringLiteral("/ready_again.png")));
}

TEST_F(MainWindowTest, EscapeAbandonsTheRun) {
  state_.SaveInterrupted = true;
  ReadyAndGo();
  TypeTo(60, 100);
  Press(Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(records_.abortLines, 1);
  EXPECT_GT(records_.abortedLaps[0], 0.0f);
  const QDir history(dir_.filePath(QStringLiteral("QZ全履歴")));
  EXPECT_EQ(history.entryList({QStringLiteral("*e.txt")}, QDir::Files).size(), 1);
  EXPECT_EQ(records_.abortedLaps[1], 0.0f);
  ExpectReady();

  // During the countdown Esc writes nothing.
  window_->ChooseCountdown(0);
  Press(Qt::Key_Return, QStringLiteral("\r"), window_->Start);
  Press(Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(records_.abortLines, 1);
  ExpectReady();

  // Key preview stays on after Esc; Enter on READY still starts the next run.
  Press(Qt::Key_Return, QStringLiteral("\r"), window_->Start);
  EXPECT_TRUE(window_->Timer2->isActive());
}

// The day's interruption file cannot be written (its name is taken by a folder): the user is told,
// and the window still returns to READY.
TEST_F(MainWindowTest, AnInterruptedLineThatCannotBeWrittenIsReported) {
  state_.SaveInterrupted = true;
  ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("QZ全履歴/") + clock_.now().toString(QStringLiteral("yyMMdd")) +
                                          QStringLiteral("e.txt"))));
  ReadyAndGo();
  TypeTo(10, 100);
  ModalCatcher catcher;
  Press(Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_TRUE(catcher.text.startsWith(clock_.now().toString(QStringLiteral("yyMMdd")) + QStringLiteral("e.txt に書き込めませんでした。")))
      << catcher.text.toStdString();
  ExpectReady();
}

// The guide handed to a desktop whose opener fails only once the run has begun: nothing shows
// during the run, the keys typed meanwhile are the run's, and at READY the message takes no key of
// a stream still being typed.
TEST_F(MainWindowTest, AHandOffFailingDuringARunWaitsForReady) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  testing_fixture::StandInOpener opener(4, testing_fixture::StandInOpener::Ends::WhenReleased);
  QStringList shownDuringTheRun, shownAtReady;
  bool spaceClosedIt = true;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (window_->run().phase() != RunPhase::Ready) {
      shownDuringTheRun << box->text();
    } else {
      shownAtReady << box->text();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      spaceClosedIt = !box->isVisible();
    }
    box->accept();
  });
  watcher.start(5);
  const QString guide = dir_.filePath(QStringLiteral("ReadMe.txt"));
  // The opener fails when the test releases it, well within a limit no busy machine reaches.
  OpenOrShowWhere(window_.get(), guide, {}, std::chrono::seconds(30));
  ReadyAndGo();
  // Typed at the keyboard: each key goes to the widget that has it; the event loop runs between
  // keys, as the failure comes in and the message waits.
  RunController& run = window_->run();
  int typed = 0, typedSinceTheAnswer = 0;
  auto type = [&] {
    ticks_.now += 100;
    const QChar key(KeyFor(run.text, run.Position()));
    QWidget* focus = QApplication::focusWidget();
    Press(key.toUpper().unicode(), key, focus ? focus : window_.get());
    ++typed;
    QTest::qWait(50);
  };
  while (typed < 10) type();
  opener.Release();
  while (typedSinceTheAnswer < 10 && typed < 350) {
    type();
    if (opener.Settled() == 1) ++typedSinceTheAnswer;
  }
  ASSERT_EQ(opener.Settled(), 1);
  EXPECT_EQ(run.phase(), RunPhase::Running);
  EXPECT_EQ(shownDuringTheRun, QStringList());
  EXPECT_EQ(run.Position(), typed);
  EXPECT_EQ(window_->lblMissNo->text(), QStringLiteral("0"));

  Press(Qt::Key_Escape, QStringLiteral("\x1b"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shownAtReady.isEmpty(); }, 10000));
  EXPECT_EQ(shownAtReady, QStringList{CannotOpenMessage(guide, OpenOutcome::Failed)});
  EXPECT_FALSE(spaceClosedIt);
}

TEST_F(MainWindowTest, RedoMenuDoesWhatEscapeDoes) {
  ReadyAndGo();
  TypeTo(10, 100);
  window_->mnuYarinaoshi->trigger();
  EXPECT_EQ(records_.abortLines, 1);
  ExpectReady();
}

TEST_F(MainWindowTest, MissLimitStopsWithTheWarningBox) {
  state_.MissLimit() = 3;
  ReadyAndGo();
  TypeTo(20, 100);
  for (int i = 0; i < 3; ++i) Type(u'q');
  EXPECT_EQ(window_->lblMissNo->text(), QStringLiteral("3"));
  QGuiApplication::clipboard()->clear();
  // Ctrl+C copies its message, as in every other message.
  ModalCatcher catcher(1, [](QWidget* box) {
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
  });
  Type(u'q');
  EXPECT_EQ(catcher.text, QStringLiteral("ミスの上限回数　3回を超えました。"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), catcher.text);
  EXPECT_EQ(catcher.title, QStringLiteral("カナトビ"));
  EXPECT_EQ(records_.abortLines, 1);
  EXPECT_FALSE(window_->KeyPreview());
  ExpectReady();
}

TEST_F(MainWindowTest, ABuildWithNoFittingAttemptSaysSoAndReturnsToReady) {
  MainWindowServices services;
  services.ticks = &ticks_;
  services.clock = &clock_;
  services.records = &records_;
  services.builder = [](RunText&, const SharedState&) { return false; };
  window_ = std::make_unique<frmMain>(state_, services);
  window_->show();
  ModalCatcher catcher;
  Press(Qt::Key_Return, QStringLiteral("\r"), window_->Start);
  EXPECT_EQ(catcher.text, QStringLiteral("練習文を作成できませんでした。"));
  EXPECT_FALSE(window_->Timer2->isActive());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ExpectReady();
}

TEST_F(MainWindowTest, SlowLapStopsWithoutAnInterruptedLine) {
  ReadyAndGo();
  TypeTo(49, 100);
  ticks_.now += 100000;
  ModalCatcher catcher;
  Type(KeyFor(window_->run().text, 49));
  EXPECT_EQ(catcher.text, QStringLiteral("遅過ぎます。始めからやり直してください。"));
  EXPECT_EQ(records_.abortLines, 0);
  ExpectReady();
}

TEST_F(MainWindowTest, RunClockStopsPast400Seconds) {
  ReadyAndGo();
  ticks_.now += 400001;
  ModalCatcher catcher;
  window_->Timer1Tick();
  EXPECT_EQ(catcher.text, QStringLiteral("    遅過ぎます。始めからやり直してください。"));
  EXPECT_EQ(records_.abortLines, 1);
  ExpectReady();
}

TEST_F(MainWindowTest, GuardRefusesARunWithoutRecordingIt) {
  window_->SetEndAfterNext(true);
  ReadyAndGo();
  TypeTo(390, 150);
  ticks_.bootOffset += 60000;
  ModalCatcher catcher;
  TypeTo(400, 150);
  EXPECT_EQ(catcher.text, QStringLiteral("計時に異常があったため、この記録は保存しません。"));
  EXPECT_EQ(records_.finished, 0);
  EXPECT_EQ(records_.abortLines, 0);
  EXPECT_TRUE(window_->isVisible());  // the refused run does not end the program
  ExpectReady();
}

TEST_F(MainWindowTest, ChoosingAModeDuringARunResetsForThatMode) {
  ReadyAndGo();
  TypeTo(30, 100);
  window_->mnuMode[1]->trigger();
  EXPECT_EQ(state_.ModeIndex, 1);
  EXPECT_EQ(records_.abortLines, 0);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("カナトビ　〔 カタカナ語 〕"));
  EXPECT_EQ(window_->Label7->text(), QStringLiteral("【 カタカナ語 】"));
  EXPECT_EQ(state_.ModeColor, QStringLiteral("6371082"));
  EXPECT_TRUE(window_->mnuMode[1]->isChecked());
  EXPECT_FALSE(window_->mnuMode[0]->isChecked());
  EXPECT_EQ(window_->lblMoji[0]->palette().color(QPalette::Window), QColor(10, 55, 97));
  EXPECT_EQ(records_.loads, 2);
  ExpectReady();
}

TEST_F(MainWindowTest, HiddenFiguresStayInPlaceUnreadable) {
  state_.HideElapsedTime() = 1;
  window_->LoadModeAndReset();
  const QPalette pal = window_->KeikaTime->palette();
  EXPECT_EQ(pal.color(QPalette::WindowText), pal.color(QPalette::Window));
  EXPECT_TRUE(window_->KeikaTime->isVisible());
}

TEST_F(MainWindowTest, EndAfterNextClosesTheWindowAfterARecordedRun) {
  window_->SetEndAfterNext(true);
  EXPECT_TRUE(window_->mnuOnce->isChecked());
  EXPECT_FALSE(window_->mnuConti->isChecked());
  ReadyAndGo();
  ModalCatcher catcher(4);  // the place dialog, the top 15, the record detail, then the message
  TypeTo(400, 150);
  EXPECT_EQ(records_.finished, 1);
  EXPECT_EQ(catcher.text, QStringLiteral("終了します。"));
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

TEST_F(MainWindowTest, WarningBoxIsCentredWithOkUnderTheMessage) {
  window_->move(100, 80);
  frmKeikoku box(window_.get(), 4, false, state_.FrameHeight, window_->frameGeometry(), 4455);
  box.SetMessage(QStringLiteral("遅過ぎます。始めからやり直してください。"));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("カナトビ"));
  EXPECT_EQ(box.width(), 293);  // 4395 twips
  EXPECT_EQ(box.height(), TwipsToPixels(state_.FrameHeight + 975));
  EXPECT_EQ(box.Command1->geometry(), QRect(110, 44, 73, 25));
  EXPECT_EQ(box.Label1->pos(), QPoint(16, 16));
  EXPECT_EQ(box.Label1->width(), box.Label1->sizeHint().width());  // sized to its text
  const QRect main = window_->frameGeometry();
  EXPECT_EQ(box.x(), main.left() + (main.width() - box.width()) / 2);
  EXPECT_EQ(box.y(), main.top() + (main.height() - box.height()) / 2);
  EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
  EXPECT_EQ(box.Label1->font().pointSize(), 10);
  box.show();
  ASSERT_TRUE(box.grab().save(GrabFolder() + QStringLiteral("/warning_box.png")));
}

// Reads later once the window shows what the step at hand draws.
class DrawnTicks final : public TickSource {
 public:
  int64_t Now() const override { return now + (late ? late() : 0); }
  int64_t Boot() const override { return Now(); }
  int64_t now = 1000;
  std::function<int64_t()> late;
};

// A position is reached once its key shows as typed; a key the window system stamped, when it was
// typed: the time its drawing takes is the next key's, not its own.
TEST_F(MainWindowTest, PositionsAreStampedAfterTheyAreDrawn) {
  DrawnTicks ticks;
  frmMain window(state_, ServicesOn(ticks));
  window.show();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  enter.setTimestamp(5000);
  QApplication::sendEvent(window.Start, &enter);
  ticks.now += 50;
  ticks.late = [&] { return window.lblMoji[0]->text().isEmpty() ? 0 : 5; };
  window.Timer2Tick();
  ASSERT_TRUE(window.Timer1->isActive());
  EXPECT_EQ(window.run().clock.StartTick(), 1050);
  EXPECT_EQ(window.run().text.PosTick[0], 1055);

  // A typed letter without a stamp: the next position's tick is read once the letter shows as typed.
  const auto typed = [&](int position, const QString& letter, uint64_t stamp) {
    const QColor before = window.lblMoji[position]->palette().color(QPalette::WindowText);
    ticks.late = [&window, position, before] {
      return window.lblMoji[position]->palette().color(QPalette::WindowText) != before ? 7 : 0;
    };
    QKeyEvent press(QEvent::KeyPress, int(letter.at(0).toUpper().unicode()), Qt::NoModifier, letter);
    press.setTimestamp(stamp);
    QApplication::sendEvent(&window, &press);
    EXPECT_EQ(window.run().Position(), position + 1);
    return window.run().text.PosTick[size_t(position + 1)];
  };
  ticks.now += 200;
  EXPECT_EQ(typed(0, QStringLiteral("s"), 0), 1257);
  // A stamped one typed 10 ms before it was handled.
  ticks.now = 1450;
  EXPECT_EQ(typed(1, QStringLiteral("a"), 5440), 1440);
}

// The press that starts a run tells where the window system's stamps lie, so keys held back at GO
// keep the spacing they were typed with; so do those of a later run of the session, started by a
// press without a stamp.
TEST_F(MainWindowTest, KeysHeldAtGoArePlacedFromTheStartPress) {
  const auto held = [&](int64_t typedTick) {
    const int64_t go = window_->run().text.PosTick[0];
    ticks_.now = go + 700;
    const int64_t typed[] = {typedTick, typedTick + 16, typedTick + 32};
    const char16_t keys[] = {u's', u'a', u'k'};
    for (int i = 0; i < 3; ++i)
      Press(int(QChar(keys[i]).toUpper().unicode()), QString(QChar(keys[i])), nullptr, uint64_t(typed[i] + 8000));
    EXPECT_EQ(window_->run().Position(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window_->run().text.PosTick[size_t(i + 1)], typed[i]) << i;
  };
  Press(Qt::Key_Return, QStringLiteral("\r"), window_->Start, 9000);  // handled as typed, at 1000
  ticks_.now += 50;
  window_->Timer2Tick();
  ASSERT_TRUE(window_->Timer1->isActive());
  held(1100);

  Press(Qt::Key_Escape, QStringLiteral("\x1b"));
  ticks_.now += 5000;
  ReadyAndGo();
  held(window_->run().text.PosTick[0] + 100);
}

// Where the window system stamps on the ticks' own clock, that clock places the keys from the
// first, and a key it says was typed before GO's tick, while the program was held, is a countdown
// key, however late it comes.
TEST_F(MainWindowTest, TheOwnClockPlacesKeysAndKeepsCountdownKeysOut) {
  FakeTicks ticks;
  ticks.monotonicAtZero = 70000;
  frmMain window(state_, ServicesOn(ticks));
  window.show();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(window.Start, &enter);  // no stamp
  ticks.now += 800;  // held through the countdown
  window.Timer2Tick();
  ASSERT_TRUE(window.Timer1->isActive());
  const int64_t go = window.run().clock.StartTick();
  ticks.now = go + 3000;
  const struct {
    char16_t key;
    int64_t typed;
  } keys[] = {{u'q', go - 500}, {u's', go + 100}, {u'a', go + 116}};
  for (const auto& k : keys) {
    QKeyEvent press(QEvent::KeyPress, int(QChar(k.key).toUpper().unicode()), Qt::NoModifier, QString(QChar(k.key)));
    press.setTimestamp(uint64_t(k.typed + 70000));
    QApplication::sendEvent(&window, &press);
  }
  EXPECT_EQ(window.run().MissCount(), 0);
  ASSERT_EQ(window.run().Position(), 2);
  EXPECT_EQ(window.run().text.PosTick[1], go + 100);
  EXPECT_EQ(window.run().text.PosTick[2], go + 116);
}

// The program's own ticks count on the clock that a display of this machine stamps its keys with:
// a key is placed at its stamp, not where it was handled.
TEST_F(MainWindowTest, TheProcessClocksPlaceKeysByTheStampsOfADisplayOnThisMachine) {
  MainWindowServices services = ServicesOn(ticks_);
  services.ticks = nullptr;
  services.platform = QStringLiteral("xcb");
  const QByteArray display = qgetenv("DISPLAY");
  qputenv("DISPLAY", ":0");
  frmMain window(state_, services);
  qputenv("DISPLAY", display);
  window.show();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(window.Start, &enter);  // no stamp: no pairing by events
  for (int i = 0; i < 100 && window.Timer2->isActive(); ++i) {
    QThread::msleep(20);  // the countdown's timer, without the event loop
    window.Timer2Tick();
  }
  ASSERT_TRUE(window.Timer1->isActive());
  const int64_t go = window.run().text.PosTick[0];
  // The key is handled well after it was typed, without the program's timers running between.
  const QDeadlineTimer safety(10000);
  while (NowTick() < go + 40 && !safety.hasExpired()) QThread::msleep(5);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
  press.setTimestamp(uint64_t(MonotonicMsAtTickZero() + go + 10));
  QApplication::sendEvent(&window, &press);
  ASSERT_EQ(window.run().Position(), 1);
  EXPECT_EQ(window.run().text.PosTick[1], go + 10);
}

// A string that the input method commits during a run counts as its characters typed in order:
// accepted letters move on and show as typed, a wrong one is a miss.
TEST_F(MainWindowTest, TextCommittedByTheInputMethodIsJudgedCharacterByCharacter) {
  ReadyAndGo();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("sakux"));
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(), &commit);
  EXPECT_EQ(window_->run().Position(), 4);
  EXPECT_EQ(window_->run().MissCount(), 1);
  EXPECT_EQ(window_->lblMissNo->text(), QStringLiteral("1"));
  EXPECT_EQ(window_->lblMoji[4]->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_FALSE(window_->testAttribute(Qt::WA_InputMethodEnabled));

  // The rest of the word, then the gap, in one commit: the kana cell of the word is passed.
  commit.setCommitString(QStringLiteral("ra "));
  QApplication::sendEvent(window_.get(), &commit);
  EXPECT_EQ(window_->run().Position(), 7);
  EXPECT_EQ(window_->run().MissCount(), 1);
  ASSERT_TRUE(window_->grab().save(GrabFolder() + QStringLiteral("/input_method_commit.png")));

  // Outside a run a commit is not judged.
  Press(Qt::Key_Escape, QStringLiteral("\x1b"));
  commit.setCommitString(QStringLiteral("s"));
  QApplication::sendEvent(window_.get(), &commit);
  EXPECT_EQ(window_->run().MissCount(), 0);
  ExpectReady();
}

TEST_F(MainWindowTest, InputMethodIsOffFromTheCountdownOn) {
  window_->ChooseCountdown(0);
  Press(Qt::Key_Return, QStringLiteral("\r"), window_->Start);
  ticks_.now += 50;
  window_->Timer2Tick();
  EXPECT_FALSE(window_->testAttribute(Qt::WA_InputMethodEnabled));
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

// The window as the program builds it: words drawn from the mode's list, typed as shown.
TEST(MainWindowWordsTest, RunOfDrawnWordsTypedAsShownIsRecorded) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SharedState state;
  SetWindowTestSettings(state, dir.path());
  state.ModeIndex = 2;
  FakeTicks ticks;
  FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
  MainWindowServices services;
  services.ticks = &ticks;
  services.clock = &clock;
  frmMain window(state, services);
  window.show();

  window.Start->click();
  ticks.now += 50;
  window.Timer2Tick();
  ASSERT_TRUE(window.Timer1->isActive());
  RunController& run = window.run();
  EXPECT_FALSE(window.lblMoji[0]->text().isEmpty());
  EXPECT_FALSE(window.lblKana[0]->text().isEmpty());
  ModalCatcher placeDialog(3);  // the place dialog, the top 15 and the record detail
  while (run.phase() == RunPhase::Running) {
    ticks.now += 130;
    const char16_t key = KeyFor(run.text, run.Position());
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(&window, &press);
    if (run.Position() == 230) window.grab().save(GrabFolder() + QStringLiteral("/words_mid_run.png"));
  }
  EXPECT_EQ(window.lblMissNo->text(), QStringLiteral("0"));
  EXPECT_TRUE(window.Start->isEnabled());
  EXPECT_FLOAT_EQ(run.CurrentRun.Time, 52.0f);  // 400 keys 130 ms apart
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("TimeKNJ.log"))));
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

TEST_F(MainWindowTest, ClosingDuringARunWritesTheInterruptedLineThenSaves) {
  ReadyAndGo();
  TypeTo(30, 100);
  window_->close();
  EXPECT_EQ(records_.abortLines, 1);
  EXPECT_EQ(records_.calls, QStringLiteral("as"));
  EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("ComQZ.kzb"))));
  EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("TimeKHJY.log"))));
}

// A mode that was only selected has its records on disk after the session, from the in-memory
// defaults, and the window's place is kept in the settings.
TEST_F(MainWindowTest, ClosingSavesTheModesRecordsAndThePosition) {
  state_.ModeIndex = 3;
  window_->LoadModeAndReset();
  window_->move(40, 20);
  window_->close();
  EXPECT_EQ(records_.calls, QStringLiteral("s"));
  const auto time = ReadWholeFile(dir_.filePath(QStringLiteral("TimeKTWZ.log")));
  ASSERT_TRUE(time.has_value());
  EXPECT_EQ(time->size(), 4840);
  EXPECT_FLOAT_EQ(TimeLog::FromBytes(*time)[0].Time, 999.9f);
  EXPECT_FLOAT_EQ(TimeLog::FromBytes(*time)[109].Lap[4], 99.999f);
  EXPECT_EQ(ReadWholeFile(dir_.filePath(QStringLiteral("DtldKTWZ.log")))->size(), 4 * 6846);
  // The first mode's file was only opened at start-up, never saved.
  EXPECT_EQ(ReadWholeFile(dir_.filePath(QStringLiteral("TimeKHJY.log"))), QByteArray());
  EXPECT_EQ(state_.MainLeft, int(PixelsToTwips(window_->frameGeometry().left())));
  EXPECT_EQ(state_.MainTop, int(PixelsToTwips(window_->frameGeometry().top())));
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

TEST_F(MainWindowTest, ReadyMovesAPointerOverTheTextUpToTheClientTop) {
  const QPoint client = window_->centralWidget()->mapToGlobal(QPoint(0, 0));
  QCursor::setPos(client + QPoint(300, 200));  // over the romaji grid
  if (QCursor::pos() != client + QPoint(300, 200)) GTEST_SKIP() << "this platform does not move the pointer";
  window_->Start->click();
  EXPECT_EQ(QCursor::pos(), QPoint(client.x() + 300, client.y() + 1));
  Press(Qt::Key_Escape, QStringLiteral("\x1b"));
  QCursor::setPos(client + QPoint(150, 30));  // over the READY button itself: stays
  window_->Start->click();
  EXPECT_EQ(QCursor::pos(), client + QPoint(150, 30));
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

// Two runs faster than the typed one's 60.5 s, saved in the mode's time log.
void SeedTimeLog(const QString& folder) {
  TimeLog log = TimeLog::FromBytes({});
  log.applyLoadDefaults();
  for (int i = 0; i < 2; ++i) {
    log[i].Name = QStringLiteral("seed%1").arg(i);
    log[i].Time = 50.0f + 5.0f * float(i);
    log[i].Lap.fill(log[i].Time / 8);
    log[i].Date = QStringLiteral("26.12.01");
  }
  ASSERT_TRUE(ReplaceFileContents(QDir(folder).filePath(QStringLiteral("TimeKHJY.log")), log.toBytes()).ok);
}

TEST_F(MainWindowTest, ANameTypedAtPlaceThreeIsInTheTimeLog) {
  SeedTimeLog(dir_.path());
  window_->LoadModeAndReset();
  ReadyAndGo();
  QString place;
  ModalCatcher catcher(3, [&](QWidget* dialog) {  // then the top 15 and the record detail
    if (dialog->objectName() != QStringLiteral("frmDialog")) return;
    place = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
    name->setFocus();
    for (QChar c : QStringLiteral("taro3")) {
      QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(name, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(name, &enter);  // closes the dialog with the name
  });
  TypeTo(400, 150);
  EXPECT_EQ(place, QStringLiteral("3"));
  const TimeLog saved = TimeLog::FromBytes(*ReadWholeFile(dir_.filePath(QStringLiteral("TimeKHJY.log"))));
  EXPECT_EQ(saved[2].Name, QStringLiteral("taro3"));
  EXPECT_GT(saved[2].Time, 55);
  EXPECT_EQ(saved[1].Name, QStringLiteral("seed1"));
  EXPECT_EQ(saved[109].Name, QStringLiteral("taro3"));  // the next dialog starts from it
  EXPECT_EQ(state_.JuniIndex, 2);
  ExpectReady();
}

// A time log that cannot be read is named by the load of its mode, once: not at the reload after each
// run. A run meanwhile has no place, and its result says why; the record detail that follows does
// not name the file again, and the save names it once, with its cause.
TEST_F(MainWindowTest, AnUnreadableTimeLogIsNamedOnceAndItsRunsHaveNoPlace) {
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("TimeKHJY.log"))));
  ASSERT_TRUE(QDir().mkdir(dir_.filePath(QStringLiteral("TimeKHJY.log"))));
  const QString named = QStringLiteral("TimeKHJY.log を読み込めませんでした。（同じ名前のフォルダーがあります）");
  const QStringList notSaved{QStringLiteral("TimeKHJY.log を保存できませんでした。（同じ名前のフォルダーがあります）")};
  QStringList boxes;
  const auto collect = [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) boxes << box->text();
  };
  {
    ModalCatcher catcher(1, collect);
    window_->mnuMode[1]->trigger();  // its own files are fine: nothing to say
    window_->mnuMode[0]->trigger();
  }
  EXPECT_EQ(boxes, QStringList{named});
  boxes.clear();
  state_.NoDetailAfterRun = false;
  ReadyAndGo();
  QString label2, label3;
  bool label1Shown = true, nameBox = true, distances = true;
  {
    // The place dialog, the record detail, the save's box; a fourth would be one too many.
    ModalCatcher catcher(4, [&](QWidget* modal) {
      collect(modal);
      if (modal->objectName() != QStringLiteral("frmDialog")) return;
      label1Shown = modal->findChild<QLabel*>(QStringLiteral("Label1"))->isVisible();
      label2 = modal->findChild<QLabel*>(QStringLiteral("Label2"))->text();
      label3 = modal->findChild<QLabel*>(QStringLiteral("Label3"))->text();
      nameBox = modal->findChild<QLineEdit*>(QStringLiteral("Text1"))->isEnabled();
      distances = modal->findChild<QFrame*>(QStringLiteral("Frame1"))->isVisible();
      modal->grab().save(GrabFolder() + QStringLiteral("/place_dialog_no_place.png"));
    });
    TypeTo(400, 150);
    EXPECT_EQ(catcher.titles.size(), 3) << catcher.titles.join(u'|').toStdString();
  }
  EXPECT_FALSE(label1Shown);
  EXPECT_EQ(label2, QStringLiteral("順位はつきません"));
  EXPECT_EQ(label3, QStringLiteral("TimeKHJY.log を読み込めないため"));
  EXPECT_FALSE(nameBox);
  EXPECT_FALSE(distances);  // the reason takes their room
  EXPECT_EQ(boxes, notSaved);
  EXPECT_EQ(state_.JuniIndex, TimeLog::kTopListSize);
  EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("TimeKHJY.log"))).isDir());
  ExpectReady();

  // The compact result gives the same reason, on a line of its own.
  boxes.clear();
  state_.CompactMode() = 1;
  window_->LoadModeAndReset();
  ReadyAndGo();
  QString place, reason;
  {
    ModalCatcher catcher(3, [&](QWidget* modal) {
      collect(modal);
      if (modal->objectName() != QStringLiteral("frmDialog2")) return;
      place = modal->findChild<QLabel*>(QStringLiteral("lbl1"))->text();
      const QLabel* line = modal->findChild<QLabel*>(QStringLiteral("lblReason"));
      reason = line && line->isVisible() && modal->rect().contains(line->geometry()) ? line->text() : QString();
      modal->grab().save(GrabFolder() + QStringLiteral("/compact_no_place.png"));
    });
    TypeTo(400, 150);
    EXPECT_EQ(catcher.titles.size(), 2) << catcher.titles.join(u'|').toStdString();
  }
  EXPECT_EQ(place, QStringLiteral("順位なし"));
  EXPECT_EQ(reason, QStringLiteral("TimeKHJY.log を読み込めないため"));
  EXPECT_EQ(boxes, notSaved);
  EXPECT_TRUE(window_->Start->isEnabled());
}

TEST_F(MainWindowTest, CompactModeEndsWithTheOneLineBox) {
  state_.CompactMode() = 1;
  window_->LoadModeAndReset();
  ReadyAndGo();
  QString place, level, levelBehind, misses;
  ModalCatcher catcher(1, [&](QWidget* box) {
    levelBehind = window_->Label10->text();
    place = box->findChild<QLabel*>(QStringLiteral("lbl1"))->text();
    level = box->findChild<QLabel*>(QStringLiteral("lbl3"))->text();
    misses = box->findChild<QLabel*>(QStringLiteral("lbl4"))->text();
    box->grab().save(GrabFolder() + QStringLiteral("/compact_after_run.png"));
  });
  TypeTo(400, 150);
  EXPECT_EQ(catcher.title, QStringLiteral("基本常用語　成績"));
  EXPECT_EQ(place, QStringLiteral("新記録！"));
  EXPECT_EQ(level, levelBehind);
  EXPECT_NE(level, QStringLiteral("-"));
  EXPECT_EQ(misses, QStringLiteral("Ms: 0"));
  // No name was asked: the place takes the time of day.
  const TimeLog saved = TimeLog::FromBytes(*ReadWholeFile(dir_.filePath(QStringLiteral("TimeKHJY.log"))));
  EXPECT_EQ(saved[0].Name, QStringLiteral("09:30:00"));
}

}  // namespace
}  // namespace kt

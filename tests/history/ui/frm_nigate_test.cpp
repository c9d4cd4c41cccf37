// The weak-word drill as a user meets it: choosing a word, typing it ten times against the falling
// box, overcoming it, running out of time, Esc, Retry, F1 and F2, and opening it from the menu.
#include "history/ui/frm_nigate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "history/weak_drill_fixture.h"
#include "messages_shown.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"
#include "records/word_stats.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main.h"

namespace kt {
namespace {

class FrmNigateTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    testing_fixture::SetWindowTestSettings(state_, dir_.path());
    state_.WeakThreshold = testing_fixture::kDrillMargin;
    ASSERT_TRUE(testing_fixture::WriteWeakWordRecords(dir_.path()));
  }

  void Open() {
    FrmNigateHooks hooks;
    hooks.now = [this] { return now_; };
    hooks.beep = [this] { ++beeps_; };
    window_ = LoadFrmNigate(nullptr, state_, hooks);
    ASSERT_NE(window_, nullptr);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < window_->List2->count(); ++i) rows << window_->List2->item(i)->text();
    return rows;
  }

  // A row chosen with the mouse, as a user clicks it.
  void ClickRow(int row) {
    QListWidget* list = window_->List2;
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }

  // The row the user has chosen, -1 for none.
  int Chosen() const {
    const auto selected = window_->List2->selectedItems();
    return selected.isEmpty() ? -1 : window_->List2->row(selected.first());
  }

  // Keys typed wherever the focus rests.
  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
  }

  // Space on the focused Start button, as the prompt says.
  void SpaceToStart() {
    ASSERT_EQ(QApplication::focusWidget(), window_->Command1);
    QTest::keyClick(window_->Command1, Qt::Key_Space);
    ASSERT_TRUE(window_->ClockRunning());
  }

  WordStats StoredStats(int index) const {
    const auto bytes = ReadWholeFile(WordStatsLogPath(dir_.path(), 0)).value_or(QByteArray());
    EXPECT_EQ(bytes.size(), WordStatsLog::kFileSize);
    return WordStatsLog::FromBytes(bytes).Records[size_t(index)];
  }

  QTemporaryDir dir_;
  SharedState state_;
  int64_t now_ = 5000;
  int beeps_ = 0;
  std::unique_ptr<frmNigate> window_;
};

TEST_F(FrmNigateTest, LoadShowsTheListTheTargetAndAnIdleDrill) {
  Open();
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("カナトビ 〔 基本常用語 〕 苦手語句練習"));
  EXPECT_EQ(Rows(), (QStringList{u"しわ"_qs, u"あえて"_qs, u"あいつ"_qs}));
  EXPECT_EQ(window_->Label12[0]->text(), u"3");
  EXPECT_EQ(window_->lblNow->text(), u"0.150");
  EXPECT_FLOAT_EQ(window_->TargetSpeed(), 0.15f);
  for (QLabel* l : {window_->lblMoku, window_->lblMiss, window_->lblLimit, window_->Label12[1]})
    EXPECT_EQ(l->text(), u"- ");
  EXPECT_EQ(window_->lblMojinarabi[0]->text(), u"-");  // no per-kana statistics yet
  EXPECT_FALSE(window_->Command1->isEnabled());
  EXPECT_FALSE(window_->Command3->isEnabled());
  EXPECT_EQ(Chosen(), -1);
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(360));
}

TEST_F(FrmNigateTest, AWordDrilledToTheEndIsOvercomeAndLeavesTheListAndTheFile) {
  Open();
  ClickRow(0);
  EXPECT_EQ(window_->lblLimit->text(), u"9.000");  // しわ: shiwa and its Space, ten times
  EXPECT_EQ(window_->lblMoku->text(), u"0.500");
  EXPECT_EQ(window_->Label12[1]->text(), u"4");
  EXPECT_EQ(window_->Label16->text(), u"スペースでスタート");
  EXPECT_EQ(window_->lblKana[0]->text(), u"し");
  EXPECT_EQ(window_->lblAlfa[0]->text(), u"s");
  SpaceToStart();
  EXPECT_EQ(window_->drill().Position(), 0);  // the Space that started it is not typed

  // し typed as shi, a miss at the gap, then the rest; Space on the focused Cancel is typing.
  Type("shiwax");
  EXPECT_EQ(window_->lblAlfa[0]->palette().color(QPalette::WindowText), QColor(Qt::red));
  Type(" ");
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(window_->lblKana[0]->text(), u"し");
  now_ += 4000;
  window_->DrillClockTick();
  for (int r = 1; r < 10; ++r) Type("siwa ");

  EXPECT_FALSE(window_->ClockRunning());
  EXPECT_EQ(window_->Label16->text(), u"克服！リストから削除しました。");
  EXPECT_EQ(Rows(), (QStringList{u"あえて"_qs, u"あいつ"_qs}));
  EXPECT_EQ(window_->Label12[0]->text(), u"2");
  EXPECT_EQ(StoredStats(377), WordStats{});
  EXPECT_EQ(StoredStats(5).TimeHist[0], 0.4f);
  EXPECT_EQ(window_->SelectedRow(), 0);
  EXPECT_EQ(Chosen(), -1);
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(360));  // the idle look

  // No row is chosen: F2 takes the second row, F1 the first.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(Chosen(), 1);
  EXPECT_EQ(window_->lblKana[0]->text(), u"あ");
  EXPECT_EQ(window_->lblAlfa[2]->text(), u"t");  // aitu
  SpaceToStart();
  for (int r = 0; r < 10; ++r) Type("aitsu ");
  EXPECT_EQ(Rows(), QStringList{u"あえて"_qs});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  EXPECT_EQ(Chosen(), 0);
  EXPECT_EQ(window_->lblLimit->text(), u"7.500");  // aete
}

TEST_F(FrmNigateTest, EscMidDrillStartsTheSameWordAfresh) {
  Open();
  ClickRow(1);
  SpaceToStart();
  Type("ae");
  now_ += 1000;
  window_->DrillClockTick();
  ASSERT_GT(window_->Picture1->y(), TwipsToPixels(360));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(window_->ClockRunning());
  EXPECT_EQ(Chosen(), 1);
  EXPECT_EQ(window_->drill().State(), DrillState::Prepared);
  EXPECT_EQ(window_->lblAlfa[0]->text(), u"a");
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(360));
  EXPECT_EQ(QApplication::focusWidget(), window_->Command1);
  // Keys before Start do nothing; F2 and F1 move the choice.
  Type("a");
  EXPECT_EQ(window_->drill().Position(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(Chosen(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(Chosen(), 2);  // the last row
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  EXPECT_EQ(Chosen(), 1);
}

TEST_F(FrmNigateTest, ATimeOutGivesTheVerdictAndRetryStartsAgainWithoutTheBackspaceWait) {
  state_.MissNeedsBackspace = true;
  state_.SoundOff = false;
  Open();
  ClickRow(1);  // あえて: aete, 49 positions in 7.500 s
  SpaceToStart();
  for (int r = 0; r < 7; ++r) Type("aete ");
  Type("q");  // a miss that waits for Backspace
  Type("a");
  EXPECT_EQ(beeps_, 2);
  EXPECT_EQ(window_->drill().Position(), 35);
  now_ += 7450;
  window_->DrillClockTick();
  EXPECT_TRUE(window_->ClockRunning());
  now_ += 10;
  window_->DrillClockTick();
  EXPECT_FALSE(window_->ClockRunning());
  EXPECT_EQ(window_->Label16->text(), u"練習が足りません");  // 35 of 49
  EXPECT_EQ(window_->Label16->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_DOUBLE_EQ(window_->BoxTopTwips(), 2880);
  EXPECT_EQ(QApplication::focusWidget(), window_->Command3);
  Type("\b");
  EXPECT_EQ(window_->drill().Position(), 35);  // keys after the end do nothing
  QTest::keyClick(window_->Command3, Qt::Key_Space);  // Space never retries
  EXPECT_TRUE(window_->Command3->isEnabled());

  QTest::mouseClick(window_->Command3, Qt::LeftButton);
  EXPECT_FALSE(window_->Command3->isEnabled());
  EXPECT_EQ(Chosen(), 1);
  EXPECT_EQ(window_->Label16->text(), u"スペースでスタート");
  SpaceToStart();
  Type("a");
  EXPECT_EQ(window_->drill().Position(), 1);
  EXPECT_EQ(StoredStats(5).TimeHist[0], 0.4f);  // nothing recorded
}

TEST_F(FrmNigateTest, TheBoxTrackFollowsTheDisplaySize) {
  state_.DisplaySize() = 1;
  Open();
  EXPECT_DOUBLE_EQ(window_->DrillScale(), 1.357);
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(360 * 1.357));
  ClickRow(0);
  SpaceToStart();
  now_ += 9000;
  window_->DrillClockTick();
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(2880 * 1.357));
  EXPECT_LT(window_->Picture1->geometry().bottom(), window_->Line1->y());
}

// Before the first run, the time log written or not, its empty place 1 keeps every word from being
// weak: nothing to drill.
// Without a run there is no pace to show as the target or to measure words against: no time log
// yet, or place 1 damaged to a time no run takes.
TEST_F(FrmNigateTest, WithoutARunNoWordIsWeak) {
  for (float place1 : {0.0f, 999.85f}) {
    SCOPED_TRACE(place1);
    QFile::remove(TimeLogPath(dir_.path(), 0));
    ASSERT_TRUE(testing_fixture::WriteWeakWordRecords(dir_.path(), 0, place1));
    // A place no run can take is damage: the file is kept beside it, and said so.
    const QStringList shown = testing_fixture::MessagesShownWhile([&] { Open(); });
    EXPECT_EQ(shown.size(), place1 == 0 ? 0 : 1) << shown.join(u'\n').toStdString();
    EXPECT_EQ(window_->TargetSpeed(), 0);
    EXPECT_EQ(window_->lblNow->text(), u"- ");
    EXPECT_EQ(window_->List2->count(), 0);
    EXPECT_EQ(window_->Label12[0]->text(), u"0");
    EXPECT_EQ(window_->Label1->text(), u"データが不足しています。");
    QTest::mouseClick(window_->List2->viewport(), Qt::LeftButton);
    EXPECT_EQ(Chosen(), -1);
    EXPECT_FALSE(window_->Command1->isEnabled());
    window_->StartDrill();
    EXPECT_FALSE(window_->ClockRunning());
  }
}

// The comment is one line in a low frame: whatever it says stays whole at every display size.
TEST_F(FrmNigateTest, TheCommentFitsItsFrameAtEveryDisplaySize) {
  for (int size : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(size);
    state_.DisplaySize() = size;
    Open();
    const QLabel* comment = window_->Label16;
    for (bool chosen : {false, true}) {
      if (chosen) ClickRow(0);
      EXPECT_LE(comment->fontMetrics().horizontalAdvance(comment->text()), comment->width()) << comment->text().toStdString();
      EXPECT_LE(comment->geometry().right(), window_->Frame4->contentsRect().right());
    }
  }
}

// The main window over the drill's records, shown and active.
class FrmNigateMenu : public testing::Test {
 protected:
  void SetUp() override {
    testing_fixture::SetWindowTestSettings(state, dir.path());
    state.WeakThreshold = testing_fixture::kDrillMargin;
    ASSERT_TRUE(testing_fixture::WriteWeakWordRecords(dir.path()));
    services.ticks = &ticks;
    services.clock = &clock;
    services.builder = testing_fixture::BuildSakuraText;
    main_ = std::make_unique<frmMain>(state, services);
    main_->show();
    QApplication::setActiveWindow(main_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    EXPECT_TRUE(main_->menus().Action(u"mnuRenshuu"_qs)->isEnabled());
  }

  QTemporaryDir dir;
  SharedState state;
  testing_fixture::FakeTicks ticks;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  MainWindowServices services;
  std::unique_ptr<frmMain> main_;
};

// Ctrl+N during a run drops the run and opens the drill over the main window, modal; closing it
// gives the keyboard back to the READY button.
TEST_F(FrmNigateMenu, CtrlNDuringARunOpensTheDrillOverTheMainWindow) {
  frmMain& main = *main_;

  QTest::keyClick(main.Start, Qt::Key_Return);
  for (int i = 0; i < 100 && main.Timer2->isActive(); ++i) {
    ticks.now += 50;
    main.Timer2Tick();
  }
  ASSERT_TRUE(main.Timer1->isActive());

  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* drill = qobject_cast<frmNigate*>(QApplication::activeModalWidget());
    ASSERT_NE(drill, nullptr);
    seen = true;
    EXPECT_FALSE(main.Timer1->isActive());  // the run was dropped first
    EXPECT_EQ(drill->size(), main.size());
    EXPECT_EQ(drill->frameGeometry().topLeft(), main.frameGeometry().topLeft());
    EXPECT_EQ(drill->List2->count(), 3);
    QTest::mouseClick(drill->Command2, Qt::LeftButton);
  });
  QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(seen);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(main.Start->isEnabled());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  EXPECT_EQ(QApplication::focusWidget(), main.Start);
}

// A time log that cannot be read when the drill opens (here a folder took its name after the mode
// was loaded) is named, by Ctrl+N and by the menu item clicked, and no drill opens.
TEST_F(FrmNigateMenu, AnUnreadableTimeLogIsNamedAndNoDrillOpens) {
  const QString path = TimeLogPath(dir.path(), 0);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkdir(path));
  const QStringList named{QStringLiteral("TimeKHJY.log を読み込めませんでした。（同じ名前のフォルダーがあります）")};
  const auto namedWhile = [&](const std::function<void()>& act) {
    QStringList shown;
    EXPECT_FALSE(testing_fixture::ModalOpenedWhile<frmNigate>([&] { shown = testing_fixture::MessagesShownWhile(act); }));
    return shown;
  };
  EXPECT_EQ(namedWhile([&] { QTest::keyClick(main_.get(), Qt::Key_N, Qt::ControlModifier); }), named);

  QMenuBar* bar = main_->menuBar();
  QMenu* trial = main_->menus().Menu(u"mnuTrial"_qs);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(trial->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(trial));
  QAction* item = main_->menus().Action(u"mnuRenshuu"_qs);
  EXPECT_EQ(namedWhile([&] { QTest::mouseClick(trial, Qt::LeftButton, {}, trial->actionGeometry(item).center()); }), named);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_TRUE(main_->Start->isEnabled());
}

}  // namespace
}  // namespace kt

/*
 * Drives the heavy-record detail window through what a user sees, over a temporary program folder
 * whose history SetUp writes before each test. Each test opens the window with a fixed record and
 * a fixed clock, clicks Command1 to start the load and waits for the Loaded signal. It then checks
 * labels, colours, enabled buttons, the override cursor and the cache file the load leaves in the
 * history folder. Key and Fill are small probes: one sends a key press straight to a widget, the
 * other reads the colour a widget is painted with.
 */
#include "history/ui/frm_heavy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "history/heavy_fixture.h"
#include "layouts/heavy_window_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/ui/whole_text.h"
#include "platform/wall_clock.h"
#include "records/history_lines.h"
#include "records/record_files.h"
#include "messages_shown.h"

namespace kt {
namespace {

using namespace heavy_fixture;

// Laps cycle 6.250, 6.300, 6.350 as k % 3 runs 0, 1, 2, so the second lap is 6.300, which the
// first test expects in lblTime[2].
HeavyRecord Record() {
  HeavyRecord r;
  r.caption = QStringLiteral("最高記録詳細 〔 基本常用語 〕");
  r.total = QStringLiteral("51.000");
  r.grade = QStringLiteral("SB");
  for (size_t k = 0; k < 8; ++k) {
    r.laps[k] = QStringLiteral("6.%1").arg(250 + 50 * int(k % 3));
    r.lapGrades[k] = QStringLiteral("SB");
  }
  return r;
}

// Only a press is sent, with no release, and sendEvent delivers it before the next line runs, so a
// check right after sees its effect.
void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
}

class FrmHeavyTest : public testing::Test {
 protected:
  // Every test starts from the same history in a fresh folder, in mode 0.
  void SetUp() override {
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 0;
    WriteHistory(HistoryFolderPath(dir_.path()));
  }
  // The window gets the day files found at the time of the call; the caller owns it, and
  // destroying it ends it.
  std::unique_ptr<frmHeavy> Open(const HeavyRecord& record = Record()) {
    auto w = std::make_unique<frmHeavy>(state_, record, HistoryDayFiles(HistoryFolderPath(dir_.path())), clock_);
    w->show();
    return w;
  }
  // An ASSERT in a void helper returns only from the helper, so a missed signal fails the test but
  // the caller's next lines still run.
  static void LoadAndWait(frmHeavy& w) {
    QSignalSpy loaded(&w, &frmHeavy::Loaded);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    ASSERT_TRUE(loaded.wait(10000));
  }
  QTemporaryDir dir_;
  SharedState state_;
  // The clock stands at 23:59 on day kDays, so the last fixture day counts as today whatever the
  // real date is.
  FixedClock clock_{QDateTime(Day(kDays), QTime(23, 59))};
};

QColor Fill(const QWidget* w) { return w->palette().color(QPalette::Window); }

TEST_F(FrmHeavyTest, OpensWithTheRecordAndEveryControlPlaced) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("最高記録詳細 〔 基本常用語 〕 補足データ"));
  EXPECT_EQ(w->lblTime[0]->text(), u"51.000");
  // The expected speed is 24000 / 51.000 = 470.588, shown to two places.
  EXPECT_EQ(w->lblSpeed[0]->text(), u"470.59");
  EXPECT_EQ(w->lblTime[2]->text(), u"6.300");
  EXPECT_EQ(w->lblLap[11]->text(), u"w/o 6");
  EXPECT_TRUE(w->lblNo->text().isEmpty());
  EXPECT_TRUE(ApplyLayout(w.get(), LayoutForSize(HeavyWindowLayout(), 4, {}), WindowFrame{}).isEmpty());
  // QRect::right() is left + width - 1, here (8700 + 825) / 15 - 1 = 634.
  EXPECT_EQ(w->Command2->geometry().right(), (8700 + 825) / 15 - 1);
  // Number keys do nothing before the load.
  Key(w->Command1, Qt::Key_2);
  EXPECT_EQ(w->Label1[8]->text(), u"Best Record");
  EXPECT_TRUE(w->lblTimeB[1]->text().isEmpty());
}

// A top player's speeds pass 1000 a minute and a beginner's total passes 100 s: each figure shows
// whole in its cell, which keeps clear of the cell before it.
TEST_F(FrmHeavyTest, LongTimesAndSpeedsShowWhole) {
  struct Case {
    const char* total;
    const char* lap;
  };
  // 24000 / 23.200 gives about 1034, past four digits, and 123.456 puts the total past 100 s.
  for (const Case& c : {Case{"23.200", "2.900"}, Case{"123.456", "15.432"}}) {
    SCOPED_TRACE(c.total);
    HeavyRecord record = Record();
    record.total = QString::fromLatin1(c.total);
    record.laps.fill(QString::fromLatin1(c.lap));
    auto w = Open(record);
    // Rows 0 through 10, eleven in all, are checked for each case.
    for (size_t r = 0; r <= 10; ++r) {
      for (QLabel* cell : {w->lblTime[r], w->lblSpeed[r]})
        EXPECT_GE(cell->width(), LabelTextRoom(cell)) << cell->objectName().toStdString() << " " << cell->text().toStdString();
      EXPECT_GT(w->lblSpeed[r]->x(), w->lblLv[r]->geometry().right());
      EXPECT_GT(w->lblTime[r]->x(), w->lblLap[1]->geometry().right());
    }
  }
}

TEST_F(FrmHeavyTest, TheLoadFillsTheBlockAndTheNumberKeysSwitchIt) {
  auto w = Open();
  const QColor before = Fill(w->Shape1[20]);
  LoadAndWait(*w);
  // The count is every run the fixture writes: kDays days of kRunsPerDay runs.
  EXPECT_EQ(w->lblNo->text(), QString::number(kDays * kRunsPerDay));
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_NE(Fill(w->Shape1[20]), before);
  EXPECT_NE(Fill(w->Shape1[0]), before);
  EXPECT_FALSE(w->Loading());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(w->lblTimeB[0]->text(), w->Table().lblTimeB[0].text);
  EXPECT_EQ(w->lblTimeB[0]->palette().color(QPalette::Text), QColor(Qt::red));
  // The cache file named here exists only after a load has written it.
  EXPECT_TRUE(QDir(HistoryFolderPath(dir_.path())).exists(QStringLiteral("2612030.kzb")));

  const QString best = w->lblTimeB[1]->text();
  // A digit from the keypad switches the block just as the main-row digit does.
  Key(w->Command2, Qt::Key_3, Qt::KeypadModifier);
  EXPECT_EQ(w->Label1[8]->text(), u"3rd Record");
  EXPECT_EQ(w->lblJunC[0]->text(), u"3");
  Key(w->Command2, Qt::Key_0);
  EXPECT_EQ(w->Label1[8]->text(), u"Average 99");
  EXPECT_EQ(w->lblJunC[0]->text(), u"- ");
  EXPECT_TRUE(w->lblJunC[1]->alignment() & Qt::AlignLeft);
  Key(w->Command2, Qt::Key_1);
  EXPECT_EQ(w->lblTimeB[1]->text(), best);
  // The label still reads Best Record because Key_1 above chose it, not because of Key_A.
  Key(w->Command2, Qt::Key_A);  // any other key: nothing
  EXPECT_EQ(w->Label1[8]->text(), u"Best Record");
  EXPECT_TRUE(w->isVisible());

  // A second opening reads the cache this one wrote.
  auto again = Open();
  LoadAndWait(*again);
  EXPECT_EQ(again->lblNo->text(), w->lblNo->text());
  EXPECT_NE(Fill(again->Shape1[12]), before);
}

// The cache is there but cannot be read: the load names it once and still shows every run the day
// files hold.
TEST_F(FrmHeavyTest, AnUnreadableCacheIsNamedOnceAndTheResultsStillShow) {
  const QString cache = QStringLiteral("2611200.kzb");
  // A folder under the cache's name makes the cache exist but unreadable as a file.
  ASSERT_TRUE(QDir(HistoryFolderPath(dir_.path())).mkdir(cache));
  auto w = Open();
  const QStringList shown = testing_fixture::MessagesShownWhile([&] { LoadAndWait(*w); });
  EXPECT_EQ(shown, QStringList{cache + QStringLiteral(" を読み込めませんでした。（同じ名前のフォルダーがあります）")});
  EXPECT_EQ(w->lblNo->text(), QString::number(kDays * kRunsPerDay));
  EXPECT_EQ(w->focusWidget(), w->Command2);
}

TEST_F(FrmHeavyTest, EscClosesDuringTheLoadAndAfterIt) {
  {
    auto w = Open();
    QSignalSpy loaded(w.get(), &frmHeavy::Loaded);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(w->Command2->isEnabled());
    // Esc comes right after the click, so the wait below failing shows that the closed window
    // never reports Loaded.
    Key(w->Command1, Qt::Key_Escape);  // before the worker can report
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Loading());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(loaded.wait(300));
  }
  {
    auto w = Open();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    w->close();  // the close box
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  auto w = Open();
  LoadAndWait(*w);
  Key(w->Command2, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmHeavyTest, EnterOnTheFocusedCloseButtonClosesAfterTheLoad) {
  auto w = Open();
  LoadAndWait(*w);
  QTest::keyClick(w->Command2, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmHeavyTest, PressMoveAndReleaseOnEveryControlLeaveItWorking) {
  auto w = Open();
  // The first pass skips buttons so that Command1 is not clicked before the test means to load;
  // the second reaches Command2, which closes the window.
  const auto pokeAll = [&](bool skipButtons) {
    for (QWidget* child : w->findChildren<QWidget*>()) {
      if (!child->isVisible() || (skipButtons && qobject_cast<QPushButton*>(child))) continue;
      const QPoint at = child->rect().center();
      QTest::mousePress(child, Qt::LeftButton, {}, at);
      QTest::mouseMove(child, at + QPoint(1, 1));
      QTest::mouseRelease(child, Qt::LeftButton, {}, at + QPoint(1, 1));
    }
  };
  pokeAll(true);
  EXPECT_TRUE(w->isVisible());
  // No load has started, so pressing the labels and frames started none.
  EXPECT_FALSE(w->Table().Loaded());
  LoadAndWait(*w);  // the button does its work
  pokeAll(false);   // Command1 is disabled now; Command2 closes
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(w->Table().Loaded());
}

}  // namespace
}  // namespace kt

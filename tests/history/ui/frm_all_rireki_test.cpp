// The daily history browser over a history folder written by the history writers: today's file
// created, the day list, the remembered filter and order, a run's detail, the help text and the
// keys that close it.
#include "history/ui/frm_all_rireki.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/shared_state.h"
#include "history/ui/history_window_fixture.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/history_lines.h"
#include "records/record_files.h"

namespace kt {
namespace {

using testing_fixture::Press;

// A run with every lap equal and a time of eight laps, so EvenRun(6.5f) shows as 52.000 in the
// browser.
TimeRecord EvenRun(float lap) {
  TimeRecord r;
  r.Lap.fill(lap);
  r.Time = lap * 8;
  return r;
}

// Each test gets a temporary program folder holding one day's record file (two runs and a broken
// line) and that day's interruption file, with the clock fixed on the following day.
class FrmAllRirekiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 2;
    QDir(dir_.path()).mkdir(QStringLiteral("QZ全履歴"));
    const QDateTime day(QDate(2026, 12, 13), QTime(21, 0));
    QString text;
    // A run of mode 0 and one of mode 2; the filter tests below tell them apart by mode.
    text += HistoryRecordLine(day, 0, EvenRun(7), QStringLiteral("SC"), 100, 0) + QStringLiteral("\r\n");
    text += HistoryRecordLine(day, 2, EvenRun(6.5f), QStringLiteral("SA"), 0, 0) + QStringLiteral("\r\n");
    text += QStringLiteral("broken\r\n");
    // Another spelling of the name: found all the same.
    ASSERT_TRUE(ReplaceFileContents(dir_.filePath(QStringLiteral("QZ全履歴/261213T.TXT")), ToCp932(text)).ok);
    // A mode 1 interruption of 12.5 seconds, named in lower case, unlike the record file.
    const QString escape = HistoryEscapeLine(day, 1, 12.5f, {9, 0, 0, 0, 0, 0, 0, 0}) + QStringLiteral("\r\n");
    ASSERT_TRUE(ReplaceFileContents(dir_.filePath(QStringLiteral("QZ全履歴/261213e.txt")), ToCp932(escape)).ok);
  }

  // Load runs before show, so the window opens on loaded lists.
  std::unique_ptr<frmAllRireki> Open() {
    auto w = std::make_unique<frmAllRireki>(state_, clock_);
    w->Load();
    w->show();
    return w;
  }

  QTemporaryDir dir_;
  SharedState state_;
  // A fixed clock makes "today" known, so the file the browser creates has a predictable name.
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
};

TEST_F(FrmAllRirekiTest, OpensOnTodaysNewFileAndListsEveryDay) {
  auto w = Open();
  // Today's file, which opening the browser creates, plus the two written files, newest day first
  // and the interruption ahead of the record of the same day.
  ASSERT_EQ(w->List5->count(), 3);
  EXPECT_EQ(w->List5->item(0)->text(), "261214Record");
  EXPECT_EQ(w->List5->item(1)->text(), "261213Escape");
  EXPECT_EQ(w->List5->item(2)->text(), "261213Record");
  EXPECT_EQ(w->List1->count(), 0);
  EXPECT_EQ(w->Label6->text(), QStringLiteral("個別記録　Record No. 0 / 0"));
  EXPECT_EQ(w->Label14[0]->text(), "   -  ");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("日別練習履歴 - 261214全種目時刻降順リスト"));
}

TEST_F(FrmAllRirekiTest, ADayItsFilterOrderAndDetailAndTheRememberedCells) {
  state_.AllRirekiFilter() = 1;  // the current mode's filter: KNJ
  state_.AllRirekiOrder() = 2;   // タイム順
  auto w = Open();
  // The stored filter of 1 is read for mode 2 as list entry 3, and the stored order is taken
  // unchanged.
  EXPECT_EQ(w->Filter(), 3);
  EXPECT_EQ(w->Order(), 2);
  w->List5->setCurrentRow(2);
  ASSERT_EQ(w->List1->count(), 1);
  // The filter keeps only the mode 2 run, 6.5 × 8 = 52.000, yet the label counts it as 2 of the
  // day's two readable lines.
  EXPECT_EQ(w->Label10[0]->text(), " 52.000");
  EXPECT_EQ(w->Label11[1]->text(), " 1");
  EXPECT_EQ(w->Label8[1]->text(), "21:00:00");
  EXPECT_EQ(w->Label6->text(), QStringLiteral("個別記録　Record No. 2 / 2"));
  EXPECT_EQ(w->Label14[0]->text(), "52.000");
  w->List2->setCurrentRow(0);
  w->List4->setCurrentRow(0);
  // Choosing a filter and an order writes them back to the shared state at once.
  EXPECT_EQ(state_.AllRirekiFilter(), 0);
  EXPECT_EQ(state_.AllRirekiOrder(), 1);
  ASSERT_EQ(w->List1->count(), 2);
  EXPECT_TRUE(w->List1->item(0)->text().startsWith(QStringLiteral("   1 基本常用")));
  w->List1->setCurrentRow(0);
  EXPECT_EQ(w->Label6->text(), QStringLiteral("個別記録　Record No. 1 / 2"));
  // The interruption file: its time, no averages.
  w->List5->setCurrentRow(1);
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("(Escape)")));
  EXPECT_EQ(w->Label10[0]->text(), " 12.500");
  EXPECT_EQ(w->Label14[0]->text(), "   -  ");
}

TEST_F(FrmAllRirekiTest, HelpReplacesTheListUntilAnotherChoiceAndKeysClose) {
  auto w = Open();
  w->List5->setCurrentRow(2);
  // Help fills the run list with eleven lines and disables it.
  w->Command2->click();
  EXPECT_FALSE(w->List1->isEnabled());
  EXPECT_EQ(w->List1->count(), 11);
  EXPECT_TRUE(w->List1->item(4)->text().contains(QStringLiteral("CSV形式")));
  w->List5->setCurrentRow(2);  // the chosen day again: the help stays
  EXPECT_FALSE(w->List1->isEnabled());
  // A different choice in the order list ends the help and brings back the day's two runs.
  w->List4->setCurrentRow(2);
  EXPECT_TRUE(w->List1->isEnabled());
  EXPECT_EQ(w->List1->count(), 2);
  for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}) {
    // Shown again each time, since the key before has already hidden the window.
    w->show();
    Press(w->List1, key);
    EXPECT_FALSE(w->isVisible()) << key;
  }
}

// The filter and order lists are short choice lists: every entry shows whole, and clicking one,
// the last included, scrolls none away.
TEST_F(FrmAllRirekiTest, TheChoiceListsShowEveryEntryWhateverIsClicked) {
  auto w = Open();
  for (QListWidget* list : {w->List2, w->List4}) {
    SCOPED_TRACE(list->objectName().toStdString());
    // Clicked from the last row up, so clicking the bottom entry would show any scrolling it
    // caused.
    for (int row = list->count() - 1; row >= 0; --row) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
      EXPECT_EQ(list->currentRow(), row);
      // No scroll, and every entry lies whole inside the viewport after each click.
      EXPECT_EQ(list->verticalScrollBar()->value(), 0);
      for (int k = 0; k < list->count(); ++k)
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(k)))) << k;
    }
  }
}

}  // namespace
}  // namespace kt

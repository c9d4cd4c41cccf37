// The monthly start-log browser over a start-log folder written by the start log's writer: this
// month's file created, the months listed newest first, the remembered order and the keys.
#include "history/ui/frm_kidou.h"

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
#include "platform/wall_clock.h"
#include "run/session_log.h"

namespace kt {
namespace {

using testing_fixture::Press;

class FrmKidouTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    for (int k = 0; k < 2; ++k) {
      BootLineFields f{QStringLiteral("Nov.0%1.26").arg(k + 1), QStringLiteral("09:00:00"),
                       QStringLiteral("Nov.0%1.26").arg(k + 1), QStringLiteral("10:00:00"), 3600.0 - k, 600, 5 + k,
                       0, 0, true};
      ASSERT_TRUE(AppendBootLine(dir_.path(), QDate(2026, 11, 1), f).ok);
    }
  }

  std::unique_ptr<frmKidou> Open() {
    auto w = std::make_unique<frmKidou>(state_, clock_);
    w->Load();
    w->show();
    return w;
  }

  QTemporaryDir dir_;
  SharedState state_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
};

TEST_F(FrmKidouTest, OpensOnThisMonthsNewLogAndPagesToAnother) {
  state_.KidouOrder() = 3;
  auto w = Open();
  ASSERT_EQ(w->List4->count(), 2);
  EXPECT_EQ(w->List4->item(0)->text(), "2612log");
  EXPECT_EQ(w->List1->count(), 0);
  EXPECT_EQ(w->Label5[1]->text(), "0");
  EXPECT_EQ(w->Label5[0]->text(), "00:00:00");
  w->List4->setCurrentRow(1);
  ASSERT_EQ(w->List1->count(), 2);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("月別起動履歴　-　2611打切回数順"));
  EXPECT_TRUE(w->List1->item(0)->text().startsWith(QStringLiteral("   2")));
  EXPECT_EQ(w->Label5[4]->text(), "11");
  w->List2->setCurrentRow(0);  // 日付昇順
  EXPECT_EQ(state_.KidouOrder(), 1);
  EXPECT_TRUE(w->List1->item(0)->text().startsWith(QStringLiteral("   1")));
  Press(w->List1, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  Press(w->List2, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
}

// The order list is a short choice list: every entry shows whole, and clicking one scrolls none away.
TEST_F(FrmKidouTest, TheOrderListShowsEveryEntryWhateverIsClicked) {
  auto w = Open();
  QListWidget* list = w->List2;
  for (int row = list->count() - 1; row >= 0; --row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    for (int k = 0; k < list->count(); ++k)
      EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(k)))) << k;
  }
}

// A user of many months: the small month list scrolls up and down only, so two months show whole
// with the newest chosen, and a click on the second chooses it.
TEST_F(FrmKidouTest, TheMonthListOfManyMonthsShowsTwoWholeMonths) {
  for (int month = 5; month <= 10; ++month) {
    BootLineFields f{QStringLiteral("Jun.01.26"), QStringLiteral("09:00:00"), QStringLiteral("Jun.01.26"),
                     QStringLiteral("10:00:00"), 3600, 600, 5, 0, 0, true};
    ASSERT_TRUE(AppendBootLine(dir_.path(), QDate(2026, month, 1), f).ok);
  }
  auto w = Open();
  QListWidget* list = w->List4;
  ASSERT_EQ(list->count(), 8);
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));  // no month's name elided
  EXPECT_GT(list->x(), w->Label5[8]->geometry().right());
  for (int row : {0, 1}) {
    const QRect r = list->visualItemRect(list->item(row));
    EXPECT_LE(r.bottom(), list->viewport()->rect().bottom()) << row;
    EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(row)->text()), list->viewport()->width()) << row;
  }
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("月別起動履歴　-　2611日付降順"));
}

}  // namespace
}  // namespace kt

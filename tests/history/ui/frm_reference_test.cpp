// The reference chart as F12 opens it at READY, at the display sizes, by keys and by mouse.
#include "history/ui/frm_reference.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "history/reference_chart_fixture.h"
#include "messages_shown.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "records/record_files.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_main_menus.h"
#include "run/ui/main_window_fixture.h"

namespace kt {
namespace {

using testing_fixture::ReferenceFixture;
using testing_fixture::ReferenceLogs;

class FrmReferenceTest : public testing_fixture::MainWindowFixture {
 protected:
  // The fixture as files, its top list as a file holds one: the run that it places beyond the
  // empty date, out of order, is left out.
  void Write(ReferenceLogs logs) {
    logs.time[5] = logs.time[6];
    ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir_.path(), 0), logs.time.toBytes()).ok);
    ASSERT_TRUE(ReplaceFileContents(DetailLogPath(dir_.path(), 0), logs.detail.toBytes()).ok);
  }
};

QColor TextColor(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

TEST_F(FrmReferenceTest, F12OpensTheChartOnlyOnceTheModeHasItsBaseValue) {
  ReferenceLogs logs = ReferenceFixture();
  logs.time[TimeLog::kFirstSpeed10 + 1].Lap[4] = 0;  // fewer than ten runs
  Write(logs);
  Open();
  QWidget* opened = nullptr;
  const auto closeWhatOpens = [&] {
    QTimer::singleShot(0, [&] {
      opened = QApplication::activeModalWidget();
      if (opened) opened->close();
    });
  };
  closeWhatOpens();
  QTest::keyClick(window_->Start, Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(opened, nullptr);

  // The guard reads the records the main window loaded with the mode.
  Write(ReferenceFixture());
  window_->menus().RunCommand(QStringLiteral("Mode"), 0);
  const QRect mainFrame = window_->frameGeometry();
  QRect chartFrame;
  bool stillOpen = false, closedByOk = false;
  QTimer::singleShot(0, [&] {
    auto* chart = qobject_cast<frmReference*>(QApplication::activeModalWidget());
    ASSERT_NE(chart, nullptr);
    chartFrame = chart->frameGeometry();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Reference 〔 基本常用語 〕"));
    EXPECT_EQ(chart->Label90[15]->text(), QStringLiteral("LastTime"));
    EXPECT_EQ(chart->Label91[9]->text(), QStringLiteral("60.125s"));
    EXPECT_EQ(chart->Label90[11]->text(), QStringLiteral("Place 2"));
    EXPECT_EQ(chart->Label96[8]->text(), QStringLiteral("( 5.0s)"));
    EXPECT_EQ(chart->Label1->text(), QStringLiteral("Adjust : (0.500s - Time / 400) * 14"));
    // Grey comparison rows, the underlined highest, the cells a row never shows.
    EXPECT_EQ(TextColor(chart->Label94[kRefPossible]), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(TextColor(chart->Label96[kRefBestLap]), QColor(0x80, 0x80, 0x80));
    EXPECT_NE(TextColor(chart->Label94[kRefBest]), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(chart->Label94[kRefNoMiss]->font().underline());
    EXPECT_TRUE(chart->Label94[kRefPlace]->font().underline());
    EXPECT_FALSE(chart->Label94[kRefBest]->font().underline());
    EXPECT_FALSE(chart->Label95[kRefPossible]->isVisible());
    EXPECT_FALSE(chart->Label92[kRefFirstSpeed]->isVisible());
    EXPECT_FALSE(chart->Label96[kRefTopSpeed]->isVisible());
    EXPECT_TRUE(chart->Label92[kRefTopSpeed]->isVisible());

    // Space typed on and Esc leave it open; OK closes it.
    QTest::keyClick(chart->Command1, Qt::Key_Space);
    QTest::keyClick(chart->Command1, Qt::Key_Escape);
    stillOpen = chart->isVisible();
    QTest::mouseClick(chart->Command1, Qt::LeftButton);
    closedByOk = !chart->isVisible();
  });
  QTest::keyClick(window_->Start, Qt::Key_F12);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(closedByOk);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Centred on the main window, give or take the frame that the window gains when it is shown.
  EXPECT_NEAR(chartFrame.center().x(), mainFrame.center().x(), 3);
  EXPECT_NEAR(chartFrame.center().y(), mainFrame.center().y(), 3);
}

// A time log that cannot be read by the time F12 opens the chart (a folder took its name after the
// mode was loaded) is named, and no chart is worked out of nothing.
TEST_F(FrmReferenceTest, F12NamesATimeLogThatCannotBeReadAndOpensNoChart) {
  Write(ReferenceFixture());
  Open();
  const QString path = TimeLogPath(dir_.path(), 0);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkdir(path));
  QStringList shown;
  EXPECT_FALSE(testing_fixture::ModalOpenedWhile<frmReference>(
      [&] { shown = testing_fixture::MessagesShownWhile([&] { QTest::keyClick(window_->Start, Qt::Key_F12); }); }));
  EXPECT_EQ(shown, QStringList{QStringLiteral("TimeKHJY.log を読み込めませんでした。（同じ名前のフォルダーがあります）")});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(FrmReferenceTest, TheLargestAndTheSmallestSizeShowEveryFigureWhole) {
  Write(ReferenceFixture());
  struct Case {
    int size;
    double factor;
    double points;
  };
  for (const Case& c : {Case{1, 1.355, 12}, Case{5, 0.925, 8}}) {
    SCOPED_TRACE(c.size);
    state_.DisplaySize() = c.size;
    frmReference chart(state_, nullptr);
    chart.Load();
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    EXPECT_EQ(chart.size(), QSize(TwipsToPixels(6225 * c.factor), TwipsToPixels(4125 * c.factor)));
    const QRect table = chart.Picture2->rect();
    for (QLabel* l : chart.Picture2->findChildren<QLabel*>()) {
      if (!l->isVisible()) continue;
      SCOPED_TRACE(l->objectName().toStdString());
      EXPECT_EQ(l->font().pointSizeF(), c.points);
      EXPECT_TRUE(table.contains(l->geometry())) << l->text().toStdString();
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    }
    // A figure grown to the left never reaches into the cell before it.
    for (int r = 0; r < 10; ++r) {
      EXPECT_LT(chart.Label91[size_t(r)]->geometry().right(), chart.Label92[size_t(r)]->x());
      EXPECT_LT(chart.Label94[size_t(r)]->geometry().right(), chart.Label96[size_t(r)]->x());
    }
    EXPECT_TRUE(chart.rect().contains(chart.Command1->geometry()));
    EXPECT_TRUE(chart.rect().contains(chart.Label1->geometry()));
  }
}

}  // namespace
}  // namespace kt

// The practice calendar on summaries written by the summary's own writer: the first page, the
// totals, paging by keys and buttons, the display sizes and a summary stored under another
// spelling of its name.
#include "history/ui/frm_rireki.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "history/ui/history_window_fixture.h"
#include "layouts/practice_results_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "platform/ui/whole_text.h"
#include "records/past_log.h"
#include "records/record_files.h"

namespace kt {
namespace {

using testing_fixture::Press;

QColor TextColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

class FrmRirekiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    state_.DisplaySize() = 4;
    state_.FrameHeight = 300;
  }

  // `days` practice days, newest first: on day k one KHJY run of 60 + k s and, on day 0, two KNJ
  // runs of which the first set the mode's best. Written by the summary's own writer.
  void WriteDays(int days, const QString& name = QStringLiteral("Past.Log")) {
    PastLog log;
    const QDate first(2026, 1, 1);
    for (int k = days - 1; k >= 0; --k) {
      const QString date = first.addDays(days - 1 - k).toString(QStringLiteral("yy.MM.dd"));
      AddRunToPastLog(log, date, float(60 + k), 5, 0);
    }
    if (days > 0) {
      AddRunToPastLog(log, log[0].DayDate, 50.5f, 0, 2);
      AddRunToPastLog(log, log[0].DayDate, 52.0f, 3, 2);
    }
    ASSERT_TRUE(ReplaceFileContents(dir_.filePath(name), log.toBytes()).ok);
  }

  std::unique_ptr<frmRireki> Open() {
    auto w = std::make_unique<frmRireki>(state_);
    w->Load();
    w->show();
    return w;
  }

  QTemporaryDir dir_;
  SharedState state_;
};

TEST_F(FrmRirekiTest, FirstPageTotalsAndMarksFromASummaryInAnotherCase) {
  WriteDays(20, QStringLiteral("PAST.LOG"));
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("カナトビ　　練習実績"));
  EXPECT_EQ(w->lblDate[0]->text(), "26.01.20");
  EXPECT_EQ(w->lblTime[0][0]->text(), "60.000");
  EXPECT_EQ(w->lblLebel[0][0]->text(), "SC");
  EXPECT_EQ(w->lblHoshi[0][0]->text(), "1");
  EXPECT_TRUE(w->lblHoshi[0][0]->isVisible());
  // KNJ on day 0: the best of two runs, the current best in red.
  EXPECT_EQ(w->lblTime[2][0]->text(), "50.500");
  EXPECT_EQ(w->lblHoshi[2][0]->text(), "2");
  EXPECT_EQ(TextColor(w->lblTime[2][0]), QColor(Qt::red));
  EXPECT_EQ(TextColor(w->lblTime[0][0]), QColor(Qt::black));
  EXPECT_EQ(w->lblTime[1][0]->text(), "-");
  EXPECT_FALSE(w->lblHoshi[1][0]->isVisible());
  EXPECT_EQ(w->Label12->text(), "20");
  EXPECT_EQ(w->ModeTotals[0]->text(), "20");
  EXPECT_EQ(w->ModeTotals[2]->text(), "2");
  EXPECT_EQ(w->Label2->text(), "22");
  EXPECT_EQ(w->lblBunshi[0]->text(), "1");
  EXPECT_EQ(w->lblBunshi[1]->text(), "2");
  EXPECT_TRUE(w->cmdKuri[0]->isEnabled());
  EXPECT_FALSE(w->cmdKuri[3]->isEnabled());
  // The summary was found under its other spelling, not created beside it.
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("Past.Log"))));
}

TEST_F(FrmRirekiTest, KeysAndButtonsPageAndLeaveTheFocusOnOk) {
  WriteDays(40);
  auto w = Open();
  struct Step {
    int key;       // a function key, or -1 - button for a click
    const char* page;
    const char* topDate;
  };
  const Step steps[] = {
      {Qt::Key_F2, "2", "26.01.25"}, {Qt::Key_F1, "3", "26.01.10"}, {Qt::Key_F2, "3", "26.01.10"},
      {Qt::Key_F3, "2", "26.01.25"}, {Qt::Key_F4, "1", "26.02.09"}, {Qt::Key_F3, "1", "26.02.09"},
      {-1 - 0, "3", "26.01.10"},     {-1 - 2, "2", "26.01.25"},     {-1 - 3, "1", "26.02.09"},
      {-1 - 1, "2", "26.01.25"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    if (s.key >= 0)
      Press(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), s.key);
    else
      w->cmdKuri[size_t(-1 - s.key)]->click();
    EXPECT_EQ(w->lblBunshi[0]->text(), s.page);
    EXPECT_EQ(w->lblDate[0]->text(), s.topDate);
    EXPECT_EQ(w->cmdKuri[0]->isEnabled(), QString(s.page) != "3");
    EXPECT_EQ(w->cmdKuri[2]->isEnabled(), QString(s.page) != "1");
  }
  // The last page holds the ten oldest days and then "-".
  Press(w.get(), Qt::Key_F1);
  EXPECT_EQ(w->lblDate[9]->text(), "26.01.01");
  EXPECT_EQ(w->lblDate[10]->text(), "-");
  EXPECT_EQ(w->lblTime[0][10]->text(), "-");
  // Esc does not close it; OK does.
  Press(w.get(), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  w->Command1->click();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmRirekiTest, NoSummaryIsCreatedEmptyAndF1StaysOnTheOnlyPage) {
  auto w = Open();
  EXPECT_EQ(w->lblDate[0]->text(), "-");
  EXPECT_EQ(w->lblBunshi[1]->text(), "0");
  for (QPushButton* b : w->cmdKuri) EXPECT_FALSE(b->isEnabled());
  Press(w.get(), Qt::Key_F1);
  EXPECT_EQ(w->Calendar().PageOffset(), 0);
  EXPECT_EQ(w->lblBunshi[0]->text(), "1");
  EXPECT_EQ(w->Label2->text(), "0");
}

TEST_F(FrmRirekiTest, EverySizeHasTheMainWindowsSizeAndItsGlyphs) {
  WriteDays(20);
  const double widths[] = {9840 * 1.357, 9840 * 1.286, 9840 * 1.143, 9840, 9840 * 0.931};
  const double heights[] = {5430 * 1.357, 5430 * 1.286, 5430 * 1.143 + 60, 5430, 5430 * 0.929};
  const int glyphs[] = {14, 12, 12, 10, 8};
  for (int size = 1; size <= 5; ++size) {
    SCOPED_TRACE(size);
    state_.DisplaySize() = size;
    auto w = Open();
    EXPECT_EQ(w->width(), TwipsToPixels(widths[size - 1]));
    EXPECT_EQ(w->height(), TwipsToPixels(state_.FrameHeight + heights[size - 1]));
    EXPECT_EQ(w->cmdKuri[1]->iconSize().height(), glyphs[size - 1]);
    // A level in the fixed-pitch font is re-placed on the row grid at sizes 1..3.
    const int rowTop = TwipsToPixels(CalendarRowTop(size) + CalendarRowPitch(size) * 3 + CalendarLevelNudge(size));
    if (size <= 3) {
      EXPECT_EQ(w->lblLebel[0][3]->y(), rowTop);
    }
    // The last row ends above the totals band, and every time shows whole.
    EXPECT_LE(w->lblDate[14]->geometry().bottom(), w->Label7->y() + 2);
    for (const auto& column : w->lblTime)
      EXPECT_GE(column[0]->width(), column[0]->fontMetrics().horizontalAdvance(column[0]->text()));
    LayoutContext context;
    context.frameHeight = state_.FrameHeight;
    EXPECT_TRUE(ApplyLayout(w.get(), LayoutForSize(PracticeResultsLayout(), size, context),
                            WindowFrame{0, state_.FrameHeight})
                    .isEmpty());
  }
}

// A heavy user's totals run to six digits and the days to four: each bordered box shows its whole number,
// never only its last digits, and stays clear of its caption, at every size.
TEST_F(FrmRirekiTest, LargeTotalsShowWholeInTheirBoxes) {
  PastLog log;
  const QDate newest(2026, 12, 14);
  for (int k = 0; k <= PastLog::kLastDay; ++k) {
    log[k].DayDate = newest.addDays(-k).toString(QStringLiteral("yy.MM.dd"));
    for (ModeDay& mode : log[k].Modes) {
      mode.BestTime = 70;
      mode.RunCount = 300;
    }
  }
  log[PastLog::kFoldedDays].DayDate = QStringLiteral("9000");
  log[PastLog::kFoldedDays].Modes[3].RunCount = 800000;
  ASSERT_TRUE(ReplaceFileContents(dir_.filePath(QStringLiteral("Past.Log")), log.toBytes()).ok);
  for (int size = 1; size <= 5; ++size) {
    SCOPED_TRACE(size);
    state_.DisplaySize() = size;
    auto w = Open();
    EXPECT_EQ(w->Label12->text(), "9360");
    EXPECT_EQ(w->ModeTotals[0]->text(), "108000");
    EXPECT_EQ(w->ModeTotals[3]->text(), "908000");
    EXPECT_EQ(w->Label2->text(), "1232000");
    const std::pair<QLabel*, QLabel*> boxes[] = {{w->Label12, w->Label10[0]},     {w->ModeTotals[0], w->Label10[1]},
                                                 {w->ModeTotals[1], w->Label10[2]}, {w->ModeTotals[2], w->Label10[3]},
                                                 {w->ModeTotals[3], w->Label10[4]}, {w->Label2, w->Label1}};
    for (const auto& [box, caption] : boxes) {
      EXPECT_GE(box->width(), LabelTextRoom(box)) << box->objectName().toStdString();
      EXPECT_GT(box->x(), caption->geometry().right()) << box->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace kt

#include "history/ui/frm_rome_betu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

#include "core/shared_state.h"
#include "history/results_fixture.h"
#include "history/ui/results_window_mouse.h"
#include "layouts/kana_results_layout.h"
#include "layouts/ui/layout_apply.h"
#include "messages_shown.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "platform/ui/widget_colors.h"

namespace kt {
namespace {

using namespace kana_colors;
using testing_fixture::FillHistory;

QColor Text(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor Fill(const QWidget* w) { return w->palette().color(QPalette::Window); }

class FrmRomeBetuTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 1;
    state_.ModeColor = QString::number(0x61370A);
    state_.DisplaySize() = 4;
  }

  QString StatsPath() const { return KanaStatsLogPath(state_.ProgramFolder, state_.ModeIndex); }

  // Cell 0 the slowest of page 1, cell 45 the fastest overall, cell 50 the slowest overall; cells
  // 10..19 between them, so that the five fastest and the five slowest are ten cells.
  void WriteStats() {
    KanaStatsLog log;
    for (int i = 10; i < 20; ++i) FillHistory(log.Cells[size_t(i)], {0.21f + 0.01f * float(i - 10)});
    FillHistory(log.Cells[0], {0.4f, 0.4f}, {0.1f, 0.3f});
    FillHistory(log.Cells[1], {0.2f}, {0});
    FillHistory(log.Cells[45], {0.1f}, {0.05f});
    FillHistory(log.Cells[50], {0.8f}, {0});
    FillHistory(log.Columns[2], {0.3f}, {0.1f});
    FillHistory(log.Rows[4], {0.25f}, {0});
    ASSERT_TRUE(ReplaceFileKeepingTail(StatsPath(), log.toBytes()).ok);
  }

  std::unique_ptr<frmRomeBetu> Open(QSize main = QSize(656, 380)) {
    auto w = std::make_unique<frmRomeBetu>(state_, main);
    w->show();
    return w;
  }

  QTemporaryDir dir_;
  SharedState state_;
};

TEST_F(FrmRomeBetuTest, OpensOnPageOneAtSizesOneAndFive) {
  WriteStats();
  const QByteArray before = ReadWholeFile(StatsPath()).value();
  for (int size : {1, 5}) {
    SCOPED_TRACE(size);
    state_.DisplaySize() = size;
    const QSize main(size == 1 ? 890 : 611, size == 1 ? 491 : 336);
    auto w = Open(main);
    EXPECT_EQ(w->size(), main);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("カナ別成績 〔 カタカナ語 〕"));
    const float scale = size == 1 ? 1.357f : 0.929f;
    EXPECT_FLOAT_EQ(w->SizeScale(), scale);
    EXPECT_EQ(w->Frame3->y(), TwipsToPixels(size == 1 ? 2895 : 2010));
    EXPECT_EQ(w->lblRTime[39]->font().pointSizeF(), size == 1 ? 12 : 8);

    EXPECT_EQ(w->PageShown(), 1);
    EXPECT_FALSE(w->MissViewShown());
    EXPECT_FALSE(w->Page1->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_EQ(w->lblRomaji[0]->text(), QStringLiteral("ア"));
    EXPECT_EQ(w->lblRTime[0]->text(), QStringLiteral("0.400"));
    EXPECT_EQ(w->lblRomaji[0]->toolTip(), QStringLiteral("サンプル数　2"));
    // Cell 0 is half the slowest cell (on page 2): half a full bar; it is one of the slow five.
    EXPECT_EQ(w->speGraph[0]->width(), TwipsToPixels(885 * scale * 0.5));
    EXPECT_EQ(Fill(w->speGraph[0]), ColorFromBgr(kSlowest));
    EXPECT_EQ(Fill(w->speGraph[2]), ColorFromBgr(0x61370A));
    EXPECT_FALSE(w->speGraph[2]->isVisible());  // no samples, no bar
    EXPECT_EQ(Text(w->lblRTime[2]), ColorFromBgr(kGrey));
    EXPECT_EQ(w->GraphBoin[2]->width(), TwipsToPixels(1110 * scale));
    EXPECT_EQ(w->GraphBoin[9]->width(), TwipsToPixels(990 * scale));
    EXPECT_EQ(Text(w->Label1[0]), ColorFromBgr(kRed));
    EXPECT_EQ(Text(w->Label1[1]), ColorFromBgr(kBlack));
    // Every control the layout names is there.
    EXPECT_TRUE(ApplyLayout(w.get(), LayoutForSize(KanaResultsLayout(), size, {}), WindowFrame{}).isEmpty());
  }
  // Opening rewrites nothing.
  EXPECT_EQ(ReadWholeFile(StatsPath()).value(), before);
}

TEST_F(FrmRomeBetuTest, PageAndViewButtons) {
  WriteStats();
  auto w = Open();
  QTest::mouseClick(w->Page2, Qt::LeftButton);
  EXPECT_EQ(w->PageShown(), 2);
  EXPECT_TRUE(w->Page1->isEnabled());
  EXPECT_FALSE(w->Page2->isEnabled());
  EXPECT_EQ(w->focusWidget(), w->Command1);
  EXPECT_EQ(w->lblRomaji[0]->text(), QStringLiteral("ラ"));
  EXPECT_EQ(w->lblRomaji[38]->text(), QStringLiteral("ﾌｧ"));
  EXPECT_EQ(w->lblRTime[10]->text(), QStringLiteral("0.800"));
  EXPECT_EQ(Fill(w->speGraph[5]), ColorFromBgr(kFastest));
  EXPECT_EQ(Text(w->Label1[1]), ColorFromBgr(kRed));

  // The miss view keeps the page: page 2's losses, all bars red, nothing highlighted.
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_TRUE(w->MissViewShown());
  EXPECT_FALSE(w->Command2->isEnabled());
  EXPECT_TRUE(w->Command3->isEnabled());
  EXPECT_EQ(w->PageShown(), 2);
  EXPECT_EQ(w->lblRomaji[0]->text(), QStringLiteral("ラ"));
  EXPECT_EQ(w->lblRTime[5]->text(), QStringLiteral("0.050"));
  EXPECT_EQ(w->lblRTime[10]->text(), QStringLiteral("0.000"));
  EXPECT_EQ(Text(w->lblRTime[10]), ColorFromBgr(kNormalText));  // samples without loss
  EXPECT_EQ(Fill(w->speGraph[5]), ColorFromBgr(kRed));
  EXPECT_EQ(Text(w->Label1[2]), ColorFromBgr(kRed));
  EXPECT_EQ(w->focusWidget(), w->Command1);

  QTest::mouseClick(w->Page1, Qt::LeftButton);
  EXPECT_EQ(w->PageShown(), 1);
  EXPECT_TRUE(w->MissViewShown());
  EXPECT_FALSE(w->Page1->isEnabled());
  EXPECT_TRUE(w->Page2->isEnabled());
  // Cell 0's loss (0.2) is the largest of both pages.
  EXPECT_EQ(w->lblRTime[0]->text(), QStringLiteral("0.200"));
  EXPECT_EQ(w->speGraph[0]->width(), TwipsToPixels(885));

  QTest::mouseClick(w->Command3, Qt::LeftButton);
  EXPECT_FALSE(w->MissViewShown());
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_EQ(w->lblRTime[0]->text(), QStringLiteral("0.400"));
  EXPECT_EQ(Fill(w->speGraph[0]), ColorFromBgr(kSlowest));
  EXPECT_EQ(Text(w->Label1[2]), ColorFromBgr(kBlack));

  // Space on OK is dropped; Enter presses it.
  QTest::keyClick(w->Command1, Qt::Key_Space);
  EXPECT_TRUE(w->isVisible());
  QTest::keyClick(w->Command1, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  QTest::keyClick(w->Command1, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(FrmRomeBetuTest, PressMoveAndReleaseOnEveryControl) {
  WriteStats();
  auto w = Open();
  testing_fixture::ClickEveryControl(w.get(), w->Command1);
  // The buttons' states still name one page and one view.
  EXPECT_NE(w->Page1->isEnabled(), w->Page2->isEnabled());
  EXPECT_NE(w->Command2->isEnabled(), w->Command3->isEnabled());
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmRomeBetuTest, MissingShortAndDamagedFiles) {
  {
    // A mode never practised: everything reads zero.
    auto w = Open();
    for (QLabel* value : w->lblRTime) EXPECT_EQ(value->text(), QStringLiteral("0.000"));
    EXPECT_EQ(w->Label2[12]->toolTip(), QStringLiteral("サンプル数　0"));
    for (QFrame* bar : w->speGraph) EXPECT_FALSE(bar->isVisible());
  }
  // Cut inside cell 1: cell 0 whole, cell 1's first time, zeros past the end; the file is kept as
  // it was, and the window says where.
  KanaStatsLog log;
  FillHistory(log.Cells[0], {0.5f}, {0});
  FillHistory(log.Cells[1], {0.25f, 0.75f});
  ASSERT_TRUE(ReplaceFileContents(StatsPath(), log.toBytes().left(KanaCell::kBytes + 4)).ok);
  const QStringList shown = testing_fixture::MessagesShownWhile([&] {
    auto w = Open();
    EXPECT_EQ(w->lblRTime[0]->text(), QStringLiteral("0.500"));
    EXPECT_EQ(w->lblRTime[1]->text(), QStringLiteral("0.250"));
    EXPECT_EQ(w->lblRomaji[1]->toolTip(), QStringLiteral("サンプル数　1"));
    EXPECT_EQ(w->lblTimeBoin[0]->text(), QStringLiteral("0.000"));
  });
  const QString kept = QFileInfo(StatsPath()).completeBaseName() + QStringLiteral("_壊れていた控え_*");
  const QStringList copies = QDir(QFileInfo(StatsPath()).path()).entryList({kept});
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(shown, QStringList{QFileInfo(StatsPath()).fileName() +
                               QStringLiteral(" には読めない部分がありました。元のファイルは「%1」として同じフォルダーに残しました。")
                                   .arg(copies[0])});
  // Values no run writes: the window still opens and no bar runs backwards or off the scale.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  FillHistory(log.Cells[2], {nan});
  FillHistory(log.Cells[3], {-0.5f}, {inf});
  FillHistory(log.Cells[4], {inf});
  FillHistory(log.Columns[0], {nan}, {nan});
  ASSERT_TRUE(ReplaceFileContents(StatsPath(), log.toBytes()).ok);
  auto w = Open();
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  for (QFrame* bar : w->speGraph) EXPECT_LE(bar->width(), TwipsToPixels(885)) << bar->objectName().toStdString();
  for (QFrame* bar : w->GraphBoin) EXPECT_LE(bar->width(), TwipsToPixels(1110));
}

}  // namespace
}  // namespace kt

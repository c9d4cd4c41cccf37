#include "history/ui/frm_sougou.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/shared_state.h"
#include "history/results_fixture.h"
#include "history/ui/results_window_mouse.h"
#include "layouts/overall_results_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "records/record_files.h"
#include "messages_shown.h"

namespace kt {
namespace {

using testing_fixture::WriteBestTime;
using testing_fixture::WriteDetailBests;

class FrmSougouTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    state_.DisplaySize() = 4;
  }

  // Four modes practised: 45.123, 52.5, 61.25 and 70.75 s (overall SS, 1,005,254 points); in the
  // detail logs no-miss bests 3 s slower and 1-4-miss bests 1 s slower.
  void WriteFourModes() {
    const float times[] = {45.123f, 52.5f, 61.25f, 70.75f};
    const char16_t* dates[] = {u"26.12.10", u"26.12.11", u"26.12.14 *", u"26.12.13"};
    for (int m = 0; m < 4; ++m) {
      WriteBestTime(state_.ProgramFolder, m, times[m], QString::fromUtf16(dates[m]));
      WriteDetailBests(state_.ProgramFolder, m, times[m] + 3, times[m] + 1);
    }
  }

  std::unique_ptr<frmSougou> Open(QRect main = QRect(100, 80, 656, 380)) {
    auto w = std::make_unique<frmSougou>(state_, main);
    w->show();
    return w;
  }

  QStringList Texts(const frmSougou& w) const {
    QStringList out;
    for (int m = 0; m < 4; ++m)
      out << w.lblTopTime[size_t(m)]->text() << w.lblTopLevel[size_t(m)]->text() << w.lblPoint[size_t(m)]->text()
          << w.lblDate[size_t(m)]->text();
    out << w.Label1->text() << w.Label13->text() << w.Label8[0]->text() << w.windowTitle() << w.Frame2->title();
    return out;
  }

  QTemporaryDir dir_;
  SharedState state_;
};

TEST_F(FrmSougouTest, OpensAtSizesOneAndFive) {
  WriteFourModes();
  for (int size : {1, 5}) {
    SCOPED_TRACE(size);
    state_.DisplaySize() = size;
    auto w = Open();
    const double f = size == 1 ? 1.355 : 0.925;
    EXPECT_EQ(w->size(), QSize(TwipsToPixels(8310 * f), TwipsToPixels(4440 * f)));
    EXPECT_EQ(w->pos(), QPoint(100 + (656 - w->width()) / 2, 80 + (380 - w->height()) / 2));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("カナトビ　　総合成績"));
    EXPECT_EQ(w->lblTopTime[0]->text(), QStringLiteral("45.123"));
    EXPECT_EQ(w->lblPoint[0]->text(), QStringLiteral("421754"));
    EXPECT_EQ(w->lblTopLevel[3]->text(), QStringLiteral("SH"));
    EXPECT_EQ(w->lblDate[2]->text(), QStringLiteral("26.12.14 *"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("1005254"));
    EXPECT_EQ(w->Label13->text(), QStringLiteral("26.12.14 *"));
    // SS, 4,746 points short of XJ: the box on the right, the marker left of the middle.
    EXPECT_FALSE(w->Label10->isVisible());
    EXPECT_EQ(w->lblSougoLebel[1]->text(), QStringLiteral("SS"));
    EXPECT_TRUE(w->lblSougoLebel[1]->isVisible());
    EXPECT_FALSE(w->Label9[0]->isVisible());
    EXPECT_EQ(w->lblTopLevel[5]->text(), QStringLiteral("XJ"));
    EXPECT_EQ(w->lblTopLevel[6]->text(), QStringLiteral("SA"));
    EXPECT_EQ(w->Label8[0]->text(), QStringLiteral("4747"));
    EXPECT_EQ(w->Label6->x(), TwipsToPixels((3180 * 0.4746 + 2430) * f));
    EXPECT_TRUE(w->Label11[1]->isEnabled());  // Genius
    EXPECT_FALSE(w->Label11[0]->isEnabled());
    EXPECT_EQ(w->lblPoint[0]->font().pointSizeF(), size == 1 ? 14 : 9);
    // The whole date shows, centred where the layout put it.
    EXPECT_GE(w->lblDate[2]->width(), w->lblDate[2]->fontMetrics().horizontalAdvance(w->lblDate[2]->text()));
    EXPECT_TRUE(ApplyLayout(w.get(), LayoutForSize(OverallResultsLayout(), size, {}), WindowFrame{}).isEmpty());
  }
}

TEST_F(FrmSougouTest, F2CyclesTheThreeViewsAndComesBack) {
  WriteFourModes();
  WriteDetailBests(state_.ProgramFolder, 3, 70, 0);  // idioms: no 1-4-miss run
  auto w = Open();
  const QStringList first = Texts(*w);
  QTest::keyClick(w->Command1, Qt::Key_F2);
  EXPECT_EQ(w->YY(), 1);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("カナトビ　　ミス１％以内総合成績"));
  EXPECT_EQ(w->Frame1->title(), QStringLiteral("ミス１％以内総合成績"));
  EXPECT_EQ(w->lblTopTime[0]->text(), QStringLiteral("46.123"));
  EXPECT_EQ(w->lblDate[0]->text(), QStringLiteral("26.12.02"));
  EXPECT_EQ(w->lblTopTime[3]->text(), QStringLiteral("70.000"));
  QTest::keyClick(w->Command1, Qt::Key_F2);
  EXPECT_EQ(w->YY(), 2);
  EXPECT_EQ(w->Frame2->title(), QStringLiteral("各モードのノーミス成績"));
  EXPECT_EQ(w->lblTopTime[0]->text(), QStringLiteral("48.123"));
  EXPECT_EQ(w->lblDate[0]->text(), QStringLiteral("26.12.01"));
  QTest::keyClick(w->Command1, Qt::Key_F2);
  EXPECT_EQ(w->YY(), 0);
  EXPECT_EQ(Texts(*w), first);
  EXPECT_EQ(w->focusWidget(), w->Command1);
}

TEST_F(FrmSougouTest, ThreeModesShowTheTotalButNoLevelOrClass) {
  WriteFourModes();
  WriteBestTime(state_.ProgramFolder, 2, 0);
  auto w = Open();
  EXPECT_EQ(w->lblTopTime[2]->text(), QStringLiteral("- "));
  EXPECT_EQ(w->lblPoint[2]->text(), QStringLiteral("- "));
  EXPECT_EQ(w->lblTopLevel[2]->text(), QStringLiteral("-"));
  EXPECT_EQ(w->Label1->text(), QString::number(421754 + 203500 + 185250));
  EXPECT_TRUE(w->Label10->isVisible());
  EXPECT_EQ(w->Label10->text(), OverallNeedsAllModesNote());
  for (QWidget* c : std::initializer_list<QWidget*>{w->Line1, w->Label6, w->Label8[0], w->lblSougoLebel[0],
                                                    w->lblSougoLebel[1], w->lblTopLevel[5]})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  for (QLabel* c : w->Label11) EXPECT_FALSE(c->isEnabled());

  // In the no-miss view every mode has a record again: the bar comes back.
  QTest::keyClick(w->Command1, Qt::Key_F2);
  QTest::keyClick(w->Command1, Qt::Key_F2);
  EXPECT_FALSE(w->Label10->isVisible());
  EXPECT_TRUE(w->Line1->isVisible());
}

// A time log that cannot be read is named, and its mode's points are unknown: the others' sum is no
// total. The detail views read other files and keep theirs.
TEST_F(FrmSougouTest, AModeWhoseTimeLogCannotBeReadLeavesTheTotalUnknown) {
  WriteFourModes();
  const QString path = TimeLogPath(state_.ProgramFolder, 2);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkdir(path));
  std::unique_ptr<frmSougou> w;
  const QStringList shown = testing_fixture::MessagesShownWhile([&] { w = Open(); });
  EXPECT_EQ(shown, QStringList{QStringLiteral("TimeKNJ.log を読み込めませんでした。（同じ名前のフォルダーがあります）")});
  EXPECT_EQ(w->lblPoint[2]->text(), QStringLiteral("- "));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("-"));
  QTest::keyClick(w->Command1, Qt::Key_F2);
  EXPECT_EQ(w->Label1->text(), QString::number(2 * (256000 - 46123) + 256000 - 53500 + 256000 - 62250 + 256000 - 71750));
}

TEST_F(FrmSougouTest, UnderTenSecondsOverallOnlyTheNoteIsShown) {
  for (int m = 0; m < 4; ++m) WriteBestTime(state_.ProgramFolder, m, m == 0 ? 5 : 9);
  auto w = Open();
  EXPECT_TRUE(w->Label10->isVisible());
  EXPECT_EQ(w->Label10->text(), ZsNote());
  for (QWidget* c : std::initializer_list<QWidget*>{w->Line1, w->Line2, w->Line3, w->Label6, w->Label7, w->Label8[0],
                                                    w->Label8[1], w->Label9[0], w->Label9[1], w->lblSougoLebel[0],
                                                    w->lblSougoLebel[1], w->lblTopLevel[5], w->lblTopLevel[6]})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  EXPECT_TRUE(w->Label11[0]->isEnabled());  // Machine
}

TEST_F(FrmSougouTest, ANeverPractisedProgramFolder) {
  auto w = Open();
  // The time logs are created empty; the detail logs only when their views are shown.
  for (int m = 0; m < 4; ++m) EXPECT_TRUE(QFileInfo::exists(TimeLogPath(state_.ProgramFolder, m)));
  EXPECT_FALSE(QFileInfo::exists(DetailLogPath(state_.ProgramFolder, 0)));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("0"));
  QTest::keyClick(w->Command1, Qt::Key_F2);
  for (int m = 0; m < 4; ++m) EXPECT_TRUE(QFileInfo::exists(DetailLogPath(state_.ProgramFolder, m)));
  EXPECT_EQ(w->lblDate[1]->text(), QStringLiteral("-"));
}

TEST_F(FrmSougouTest, CompactModeOpensAtTheMainWindowsCorner) {
  state_.CompactMode() = 1;
  auto w = Open(QRect(300, 200, 500, 120));
  EXPECT_EQ(w->pos(), QPoint(300, 200));
}

TEST_F(FrmSougouTest, PressMoveAndReleaseOnEveryControlAndTheKeysOfOk) {
  WriteFourModes();
  auto w = Open();
  testing_fixture::ClickEveryControl(w.get(), w->Command1);
  QTest::keyClick(w->Command1, Qt::Key_Space);
  QTest::keyClick(w->Command1, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->YY(), 0);
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  auto again = Open();
  QTest::keyClick(again->Command1, Qt::Key_Return);
  EXPECT_FALSE(again->isVisible());
}

}  // namespace
}  // namespace kt

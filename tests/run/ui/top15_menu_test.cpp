// The top-15 window as the main window's menu opens it, on the kanji fixture log.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"
#include "records/record_fixture.h"
#include "records/ui/form_t.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_main_menus.h"
#include "run/ui/main_window_fixture.h"

namespace kt {
namespace {

using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;

// Mode 2 is set after the base SetUp and before any test calls Open, and it is the mode whose time
// log the first test writes.
class Top15MenuTest : public testing_fixture::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    state_.ModeIndex = 2;
  }
};

TEST_F(Top15MenuTest, TheMenuItemOpensTheModesFifteenAtTheMainWindowsCorner) {
  // Only this test writes the mode's log; the other test opens the window without one.
  ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir_.path(), 2), testing_fixture::RecordFixture("TimeKNJ.log")).ok);
  state_.TopListFromMenu = false;
  state_.JuniIndex = 1;  // left from an earlier run: the menu must not mark it
  Open();
  QAction* item = window_->menus().Action(QStringLiteral("mnuTopL"));
  ASSERT_TRUE(item->isEnabled());

  QString name, list, place3;
  QPoint pos;
  QColor rowColor;
  bool animating = true;
  // The top-15 window is modal, so trigger() below does not return until it closes; this
  // zero-delay timer runs inside that modal loop, reads the window, and the final Return lets
  // trigger() return.
  QTimer::singleShot(0, [&] {
    auto* top15 = qobject_cast<FormT*>(QApplication::activeModalWidget());
    ASSERT_NE(top15, nullptr);
    name = top15->lblName[0]->text();
    place3 = top15->lblJuni[2]->text();
    pos = top15->pos();
    rowColor = top15->lblTime[1]->palette().color(QPalette::WindowText);
    animating = top15->Timer1->isActive();
    // F2 is pressed before Label4[1] is read, so the list name checked is the one shown after the
    // switch.
    QTest::keyClick(top15->Command1, Qt::Key_F2);
    list = top15->Label4[1]->text();
    QTest::keyClick(top15->Command1, Qt::Key_Return);
  });
  item->trigger();
  EXPECT_EQ(name, QStringLiteral("山田ﾀﾛｳ～"));
  EXPECT_EQ(place3, QStringLiteral("2"));
  EXPECT_EQ(pos, window_->pos());
  // JuniIndex is 1 and lblTime[1] is that row: red would mean the left-over index had marked it.
  EXPECT_NE(rowColor, QColor(Qt::red));
  EXPECT_FALSE(animating);
  EXPECT_EQ(list, QStringLiteral("Top Speed 10"));
  EXPECT_TRUE(state_.TopListFromMenu);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // OK only closed it
}

TEST_F(Top15MenuTest, AModeWithoutRunsCannotOpenIt) {
  Open();
  // With no log written for mode 2, the item is disabled as soon as the window opens.
  EXPECT_FALSE(window_->menus().Action(QStringLiteral("mnuTopL"))->isEnabled());
}

}  // namespace
}  // namespace kt

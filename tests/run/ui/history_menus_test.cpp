// The history windows as the main window's menu items and their keys open them: each item is
// available, opens its window modally where its table row says, and the window closes again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "run/ui/frm_main_menus.h"
#include "run/ui/main_window_fixture.h"

namespace kt {
namespace {

class HistoryMenusTest : public testing_fixture::MainWindowFixture {};

TEST_F(HistoryMenusTest, EachItemOpensItsWindowInItsPlace) {
  struct Case {
    const char* item;
    const char* window;
    QKeySequence key;
    bool centred;
  };
  const Case cases[] = {
      {"mnuRenJisseki", "frmRireki", QKeySequence(Qt::Key_F7), false},
      {"mnuZenrireki", "frmAllRireki", QKeySequence(Qt::CTRL | Qt::Key_F7), true},
      {"mnuKidou", "frmKidou", QKeySequence(Qt::SHIFT | Qt::Key_F7), true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = window_->menus().Action(QLatin1String(c.item));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), c.key);
    QString opened;
    QRect frame;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      opened = w->objectName();
      frame = w->frameGeometry();
      qobject_cast<QDialog*>(w)->accept();
    });
    item->trigger();
    EXPECT_EQ(opened, QLatin1String(c.window));
    const QRect main = window_->frameGeometry();
    if (c.centred) {
      EXPECT_LE(std::abs(frame.center().x() - main.center().x()), 2);
    } else {
      EXPECT_EQ(frame.topLeft(), main.topLeft());
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

}  // namespace
}  // namespace kt

// A typed run, then the record-detail window from the menu, as a user opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/fonts.h"
#include "platform/wall_clock.h"
#include "records/ui/form_d.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_main_menus.h"

namespace kt {
namespace {

using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;
using testing_fixture::KeyFor;

TEST(DetailWindowMenu, OpensTheRunJustTypedAndClosesBackToTheMainWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SharedState state;
  state.ProgramFolder = dir.path();
  state.MissLimit() = 99;
  state.DisplaySize() = 4;
  state.KanaFont() = kPGothicFont.toString();
  state.RomajiFont() = kGothicFont.toString();
  state.CountdownChoice = 3;
  state.SoundOff = true;
  FakeTicks ticks;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  MainWindowServices services;
  services.ticks = &ticks;
  services.clock = &clock;
  services.builder = BuildSakuraText;
  frmMain window(state, services);
  window.show();

  QAction* last = window.menus().Action(QStringLiteral("mnuKako10"));
  EXPECT_FALSE(last->isEnabled());  // no run yet

  QTest::keyClick(window.Start, Qt::Key_Return);
  for (int i = 0; i < 100 && window.Timer2->isActive(); ++i) {
    ticks.now += 50;
    window.Timer2Tick();
  }
  RunController& run = window.run();
  // Uneven keys: a run whose speed windows are all equal cannot be shown.
  while (run.phase() == RunPhase::Running) {
    ticks.now += run.Position() < 100 ? 140 : 160;
    const char16_t ch = KeyFor(run.text, run.Position());
    QKeyEvent press(QEvent::KeyPress, ch == u' ' ? Qt::Key_Space : int(QChar(ch).toUpper().unicode()), Qt::NoModifier,
                    QString(QChar(ch)));
    QApplication::sendEvent(&window, &press);
  }
  ASSERT_TRUE(last->isEnabled());

  QString time, caption;
  bool okFocused = false;
  QTimer::singleShot(0, [&] {
    auto* detail = qobject_cast<FormD*>(QApplication::activeModalWidget());
    ASSERT_NE(detail, nullptr);
    caption = detail->windowTitle();
    time = detail->lblTime->text();
    okFocused = detail->focusWidget() == detail->Command1;
    QTest::keyClick(detail->Command1, Qt::Key_Return);
  });
  last->trigger();
  EXPECT_EQ(caption, QStringLiteral("前回の記録詳細 〔 基本常用語 〕"));
  EXPECT_EQ(time, QStringLiteral("62.000"));
  EXPECT_TRUE(okFocused);
  EXPECT_EQ(state.DetailKind, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace kt

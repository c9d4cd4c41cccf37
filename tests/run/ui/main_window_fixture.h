#pragma once
// A main window on the test settings in its own folder, with fake ticks and a fixed clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main.h"

namespace kt::testing_fixture {

class MainWindowFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetWindowTestSettings(state_, dir_.path());
  }

  void Open() {
    services_.ticks = &ticks_;
    services_.clock = &clock_;
    services_.builder = BuildSakuraText;
    window_ = std::make_unique<frmMain>(state_, services_);
    window_->show();
  }

  // READY, the countdown, then all 400 keys: uneven, since a run whose speed windows are all equal
  // cannot be shown. 62.000 s.
  void TypeWholeRun() {
    QTest::keyClick(window_->Start, Qt::Key_Return);
    for (int i = 0; i < 100 && window_->Timer2->isActive(); ++i) {
      ticks_.now += 50;
      window_->Timer2Tick();
    }
    RunController& run = window_->run();
    while (run.phase() == RunPhase::Running) {
      ticks_.now += run.Position() < 100 ? 140 : 160;
      const char16_t ch = KeyFor(run.text, run.Position());
      QKeyEvent press(QEvent::KeyPress, ch == u' ' ? Qt::Key_Space : int(QChar(ch).toUpper().unicode()),
                      Qt::NoModifier, QString(QChar(ch)));
      QApplication::sendEvent(window_.get(), &press);
    }
  }

  QTemporaryDir dir_;
  SharedState state_;
  FakeTicks ticks_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  MainWindowServices services_;
  std::unique_ptr<frmMain> window_;
};

}  // namespace kt::testing_fixture

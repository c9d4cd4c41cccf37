#pragma once
// A main window on the test settings in its own folder, with fake ticks and a fixed clock.
#include <gtest/gtest.h>

#include <QTemporaryDir>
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

  QTemporaryDir dir_;
  SharedState state_;
  FakeTicks ticks_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  MainWindowServices services_;
  std::unique_ptr<frmMain> window_;
};

}  // namespace kt::testing_fixture

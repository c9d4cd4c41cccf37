// A typed run, then the record-detail window: after the run and from the menu, as a user opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/fonts.h"
#include "platform/wall_clock.h"
#include "records/time_log.h"
#include "records/ui/form_d.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_main_menus.h"
#include "run/ui/main_window_fixture.h"

namespace kt {
namespace {

using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;
using testing_fixture::KeyFor;
using testing_fixture::SetWindowTestSettings;

// Closes every modal window that comes up with its OK button; of a record-detail window it keeps
// what the user saw first.
class ModalCloser {
 public:
  ModalCloser() { QTimer::singleShot(0, &guard_, [this] { Poll(); }); }
  QStringList titles;
  QString detailTime;
  QPoint detailPos;
  bool detailOkFocused = false;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != last_) {
      last_ = modal;
      titles << modal->windowTitle();
      if (auto* detail = qobject_cast<FormD*>(modal)) {
        detailTime = detail->lblTime->text();
        detailPos = detail->pos();
        detailOkFocused = detail->focusWidget() == detail->Command1;
        QTest::keyClick(detail->Command1, Qt::Key_Return);
      } else if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Command1"))) {
        // Queued: the top 15's OK returns only when the detail window it opens closes.
        QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
      }
    }
    QTimer::singleShot(5, &guard_, [this] { Poll(); });
  }
  QPointer<QWidget> last_;
  QObject guard_;  // its end cancels the polling
};

class DetailAfterRunTest : public testing_fixture::MainWindowFixture {
 protected:
  // Fifteen runs faster than the typed one, so that it lands at place 16.
  void SeedFifteenFaster() {
    TimeLog log = TimeLog::FromBytes({});
    log.applyLoadDefaults();
    for (int i = 0; i < 15; ++i) {
      log[i].Name = QStringLiteral("seed%1").arg(i);
      log[i].Time = 40.0f + float(i);
      log[i].Lap.fill(log[i].Time / 8);
      log[i].Date = QStringLiteral("26.12.01");
    }
    ASSERT_TRUE(ReplaceFileContents(QDir(dir_.path()).filePath(QStringLiteral("TimeKHJY.log")), log.toBytes()).ok);
  }

};

TEST_F(DetailAfterRunTest, MenuOpensTheRunJustTypedAndClosesBackToTheMainWindow) {
  Open();
  QAction* last = window_->menus().Action(QStringLiteral("mnuKako10"));
  EXPECT_FALSE(last->isEnabled());  // no run yet
  {
    ModalCloser closer;  // a new best: the place dialog, the top 15, then from its OK the detail
    TypeWholeRun();
    EXPECT_EQ(closer.titles.size(), 3);
    EXPECT_EQ(closer.detailTime, QStringLiteral("62.000"));
  }
  ASSERT_TRUE(last->isEnabled());

  ModalCloser closer;
  last->trigger();
  EXPECT_EQ(closer.titles, QStringList{QStringLiteral("前回の記録詳細 〔 基本常用語 〕")});
  EXPECT_EQ(closer.detailTime, QStringLiteral("62.000"));
  EXPECT_TRUE(closer.detailOkFocused);
  EXPECT_EQ(state_.DetailKind, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Below place 15 the place dialog is followed by the detail window on the run, at the main window's
// corner, unless the setting turns it off.
TEST_F(DetailAfterRunTest, FollowsThePlaceDialogOfARunBelowTheTopFifteen) {
  for (const bool off : {false, true}) {
    SCOPED_TRACE(off ? "detail after a run off" : "detail after a run on");
    state_.NoDetailAfterRun = off;
    SeedFifteenFaster();
    Open();
    ModalCloser closer;
    TypeWholeRun();
    if (off) {
      EXPECT_EQ(closer.titles.size(), 1);
      EXPECT_TRUE(closer.detailTime.isEmpty());
    } else {
      ASSERT_EQ(closer.titles.size(), 2);
      EXPECT_EQ(closer.titles[1], QStringLiteral("記録詳細 〔 基本常用語 〕"));
      EXPECT_EQ(closer.detailTime, QStringLiteral("62.000"));
      EXPECT_EQ(closer.detailPos, window_->pos());
      EXPECT_TRUE(closer.detailOkFocused);
    }
    EXPECT_EQ(state_.DetailKind, 0);
    EXPECT_FALSE(state_.TieFlag);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window_->Start->isEnabled());  // READY again
    window_.reset();
  }
}

}  // namespace
}  // namespace kt

// The main window's menu bar.
#include <QMenu>
#include <QMenuBar>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "run/ui/frm_main.h"

namespace kt {

void frmMain::BuildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  mnuTrial = menuBar()->addMenu(QStringLiteral("練習モード(&T)"));
  mnuMokuhyou = menuBar()->addMenu(QStringLiteral("目標設定(&M)"));
  mnuShousai = menuBar()->addMenu(QStringLiteral("結果表示(&K)"));
  mnuOption = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
  mnuSekai = menuBar()->addMenu(QStringLiteral("ランキング(&W)"));
  mnuHelp = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));

  mnuYarinaoshi = mnuFile->addAction(QStringLiteral("やり直し     Esc"));
  connect(mnuYarinaoshi, &QAction::triggered, this, [this] { Stop(RunStop::Escape); });

  const Qt::Key modeKeys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
  for (int i = 0; i < kModeCount; ++i) {
    const QString item = ModeTable()[size_t(i)].ModeCaptionName + QStringLiteral("(&%1)").arg(i + 1);
    mnuMode[size_t(i)] = mnuTrial->addAction(item);
    mnuMode[size_t(i)]->setCheckable(true);
    mnuMode[size_t(i)]->setShortcut(QKeySequence(Qt::CTRL | modeKeys[i]));
    connect(mnuMode[size_t(i)], &QAction::triggered, this, [this, i] {
      state_.ModeIndex = uint8_t(i);
      LoadModeAndReset();
    });
  }

  QMenu* mnuCountDown = mnuOption->addMenu(QStringLiteral("カウントダウン設定(&C)"));
  const char16_t* countItems[] = {u"３秒後にスタート(&3)", u"２秒後にスタート(&2)", u"１秒後にスタート(&1)",
                                  u"すぐにスタート(&0)"};
  for (int i = 0; i < 4; ++i) {
    mnuCount[size_t(i)] = mnuCountDown->addAction(QString::fromUtf16(countItems[i]));
    mnuCount[size_t(i)]->setCheckable(true);
    connect(mnuCount[size_t(i)], &QAction::triggered, this, [this, i] { ChooseCountdown(i); });
  }

  // Their popup comes with the popup menus; until then they are only the state they set.
  mnuOnce = new QAction(QStringLiteral("あと１回で終了(&O)"), this);
  mnuConti = new QAction(QStringLiteral("練習続行(&C)"), this);
  mnuOnce->setCheckable(true);
  mnuConti->setCheckable(true);
  mnuConti->setChecked(true);
  connect(mnuOnce, &QAction::triggered, this, [this] { SetEndAfterNext(true); });
  connect(mnuConti, &QAction::triggered, this, [this] { SetEndAfterNext(false); });
}

void frmMain::SetTopMenusEnabled(bool enabled) {
  for (QMenu* menu : {mnuMokuhyou, mnuShousai, mnuOption, mnuSekai, mnuHelp}) menu->menuAction()->setEnabled(enabled);
}

void frmMain::ChooseCountdown(int countdownChoice) {
  const int item = countdownChoice >= 0 && countdownChoice <= 2 ? countdownChoice : 3;
  for (int i = 0; i < 4; ++i) mnuCount[size_t(i)]->setChecked(i == item);
  run_.CountdownDelay = 4 - item;
  state_.CountdownChoice = uint8_t(item);
}

void frmMain::SetEndAfterNext(bool endAfterNext) {
  endAfterNext_ = endAfterNext;
  mnuOnce->setChecked(endAfterNext);
  mnuConti->setChecked(!endAfterNext);
}

}  // namespace kt

// The main window's menus as a user meets them: the tree, the shortcuts under disabled menus, the
// popups and the READY keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/fonts.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_main_menus.h"

namespace kt {
namespace {

using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;

// The menu bar and the two popups as they must read: two spaces a level, a tab before a
// shortcut, "[hidden]" for an item not shown at start in normal mode.
const char16_t kExpectedTree[] = uR"(ファイル(&F)
  やり直し     Esc
  -
  終了(&X)
練習モード(&T)
  基本常用語(&1)	Ctrl+F1
  カタカナ語(&2)	Ctrl+F2
  漢　字(&3)	Ctrl+F3
  慣用句・ことわざ(&4)	Ctrl+F4
  -
  苦手語句練習(&N)...	Ctrl+N
目標設定(&M)
  なし      　   (&N)
  -
  レベル - S 　(&S)
    レベル - X   　(&X)
      レベル - Z   　(&Z)
        レベル - ZS   (&S)
        - [hidden]
        レベル - ZA   (&A)
        - [hidden]
        レベル - ZB   (&B)
        - [hidden]
        レベル - ZC   (&C)
        - [hidden]
        レベル - ZD   (&D)
        - [hidden]
        レベル - ZE   (&E)
        - [hidden]
        レベル - ZF   (&F)
        - [hidden]
        レベル - ZG   (&G)
        - [hidden]
        レベル - ZH   (&H)
        - [hidden]
        レベル - ZI     (&I)
        - [hidden]
        レベル - ZJ   (&J)
      - [hidden]
      レベル - XX 　(&X)
      - [hidden]
      レベル - XS 　(&S)
      - [hidden]
      レベル - XA 　(&A)
      - [hidden]
      レベル - XB 　(&B)
      - [hidden]
      レベル - XC 　(&C)
      - [hidden]
      レベル - XD 　(&D)
      - [hidden]
      レベル - XE 　(&E)
      - [hidden]
      レベル - XF 　(&F)
      - [hidden]
      レベル - XG 　(&G)
      - [hidden]
      レベル - XH 　(&H)
      - [hidden]
      レベル - XI   　(&I)
      - [hidden]
      レベル - XJ 　(&J)
    - [hidden]
    レベル - SS 　(&S)
    - [hidden]
    レベル - SA 　(&A)
    - [hidden]
    レベル - SB　 (&B)
    - [hidden]
    レベル - SC　 (&C)
    - [hidden]
    レベル - SD 　(&D)
    - [hidden]
    レベル - SE 　(&E)
    - [hidden]
    レベル - SF 　(&F)
    - [hidden]
    レベル - SG　 (&G)
    - [hidden]
    レベル - SH 　(&H)
    - [hidden]
    レベル - SI  　 (&I)
    - [hidden]
    レベル - SJ 　(&J)
  - [hidden]
  レベル - A 　(&A)
  - [hidden]
  レベル - B　 (&B)
  - [hidden]
  レベル - C   (&C)
  - [hidden]
  レベル - D 　(&D)
  - [hidden]
  レベル - E 　(&E)
  - [hidden]
  レベル - F 　(&F)
  - [hidden]
  レベル - G　 (&G)
  - [hidden]
  レベル - H 　(&H)
  - [hidden]
  レベル - I   　(&I)
  - [hidden]
  レベル - J 　(&J)
  -
  自己ベスト　　(&K)
  ベスト(-)0.5秒(&1)
  ベスト(-)1.0秒(&2)
  ベスト(-)2.0秒(&3)
結果表示(&K)
  基本常用語トップ15(&T)	F5
  基本常用語トップ99出力(&Q)	Ctrl+F5
  カナ別成績(&K)
  -
  前回の記録詳細(&S)	Ctrl+S
  最高記録詳細(&B)	Ctrl+B
  １-４ミス最高記録詳細(&F)	Ctrl+F
  ノーミス最高記録詳細(&O)	Ctrl+O
  -
  総合成績(&G)	F6
  練習実績(&R)	F7
  日別練習履歴(&D)	Ctrl+F7
  月別起動履歴(&M)	Shift+F7
  - [hidden]
  全国ランキング(&Z)	Ctrl+Z [hidden]
オプション(&O)
  キーのガイドを表示(&G)
  -
  文字・画面サイズ設定(&S)
    最大(&G)
    大(&L)
    中(&M)
    小(&S)
    最小(&A)
  フォント設定(&F)
    ゴシック(&G)
    明朝(&M)
    UI Gothic(&U)
  流れる文字設定(&B)
    流れる文字を表示する(&Y)
    流れる文字を表示しない(&N)
  カウントダウン設定(&C)
    ３秒後にスタート(&3)
    ２秒後にスタート(&2)
    １秒後にスタート(&1)
    すぐにスタート(&0)
  結果表示設定(&K)
    一回ごとに詳細を表示する(&Y)
    一回ごとに詳細を表示しない(&N)
  キーのガイド設定(&D)
    全文字ガイドする(&A)
    ミスした文字だけガイドする(&M)
  ミスの音設定(&O)
    音を出す(&Y)
    音を出さない(&N)
  Esc等履歴設定(&E)
    中断した記録も保存する(&Y)
    中断した記録は保存しない(&N)
  TOP99保存設定(&T)
    常に上書き保存する(&U)
    日付単位で保存する(&H)
  -
  経過タイム等表示設定(&Q)...
  ローマ字表示設定(&R)...
  目標インジケーター設定(&M)...
  苦手語句設定(&N)...
  ミス制限設定(&U)...
ランキング(&W)
  ネットランキングに接続(&H)...	F8
  記録を送付してエントリーする(&E)...	F9
ヘルプ(&H)
  ReadMe(&R)
[mnuTimea]
  
    練習続行(&C)
    あと１回で終了(&O)
    -
    終了(&X)
  -
  
  やり直し                     Esc [hidden]
  - [hidden]
  練習モード(&T) [hidden]
    基本常用語(&1)          Ctrl+F1
    カタカナ語(&2)             Ctrl+F2
    漢　字(&3)                 Ctrl+F3
    慣用句・ことわざ(&4)      Ctrl+F4
  目標設定(&M) [hidden]
    なし(&N)
    自己ベスト(&K)
    ベスト(-)0.5秒(&1)
    ベスト(-)1.0秒(&2)
    ベスト(-)2.0秒(&3)
  結果表示(&K) [hidden]
    トップ15(&T)...                       F5
    トップ99(&Q)                        Ctrl+F5
    -
    前回の記録詳細(&S)             Ctrl+S
    最高記録詳細(&B)               Ctrl+B
    １-４ミス最高記録詳細(&F)      Ctrl+F
    ノーミス最高記録詳細(&O)       Ctrl+O
    -
    総合成績(&G)                      F6
    練習実績(&R)                      F7
  - [hidden]
  文字・画面サイズ設定(&S) [hidden]
    最大(&G)
    大(&L)
    中(&M)
    小(&S)
    最小(&A)
[mnuEscape]
  やり直し     Esc
)";

void Outline(const QMenu* menu, int depth, QString& out) {
  for (QAction* a : menu->actions()) {
    out += QString(depth * 2, u' ') + (a->isSeparator() ? QStringLiteral("-") : a->text());
    if (!a->shortcut().isEmpty()) out += u'\t' + a->shortcut().toString(QKeySequence::PortableText);
    if (!a->isVisible()) out += QStringLiteral(" [hidden]");
    out += u'\n';
    if (a->menu()) Outline(a->menu(), depth + 1, out);
  }
}

class MenusTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    testing_fixture::SetWindowTestSettings(state_, dir_.path());
    MainWindowServices services;
    services.ticks = &ticks_;
    services.clock = &clock_;
    services.builder = BuildSakuraText;
    window_ = std::make_unique<frmMain>(state_, services);
    window_->show();
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // A window slot that counts its openings and closes each at once.
  void CountWindow(const char* name, int& opened) {
    window_->menus().SetWindow(QLatin1String(name), [&opened](QWidget* main) {
      ++opened;
      auto dialog = std::make_unique<QDialog>(main);
      QTimer::singleShot(0, dialog.get(), &QDialog::accept);
      return dialog;
    });
  }

  // A key as the user presses it, once the main window is active again (a closed dialog hands
  // activation back asynchronously).
  void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(target, key, modifiers);
  }

  void ReadyAndGo() {
    QTest::keyClick(window_->Start, Qt::Key_Return);
    ASSERT_FALSE(window_->Start->isEnabled());
    for (int i = 0; i < 100 && window_->Timer2->isActive(); ++i) {
      ticks_.now += 50;
      window_->Timer2Tick();
    }
    ASSERT_TRUE(window_->Timer1->isActive());
  }

  int EscapeLines() const {
    QFile file(HistoryEscapePath(state_.ProgramFolder, clock_.now().date()));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return int(file.readAll().count("\r\n"));
  }

  QTemporaryDir dir_;
  SharedState state_;
  FakeTicks ticks_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  std::unique_ptr<frmMain> window_;
};

TEST_F(MenusTest, BuiltTreeIsTheSpecsTree) {
  QString out;
  for (QAction* top : window_->menuBar()->actions()) {
    out += top->text() + u'\n';
    Outline(top->menu(), 1, out);
  }
  for (QMenu* popup : {window_->mnuTimea, window_->mnuEscape}) {
    out += u'[' + popup->objectName() + QStringLiteral("]\n");
    Outline(popup, 1, out);
  }
  const QStringList got = out.split(u'\n');
  const QStringList want = QString::fromUtf16(kExpectedTree).split(u'\n');
  for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
    ASSERT_EQ(got.value(i), want.value(i)) << "line " << i + 1;
  // The two popup roots never stand in the menu bar.
  EXPECT_EQ(window_->menuBar()->actions().size(), 7);
}

TEST_F(MenusTest, ItemWithoutHandlerIsDisabledUntilItsOwnerFillsTheSlot) {
  // Menus of their own, with no slot filled: whichever windows the program has built by now.
  QMainWindow bare;
  int opened = 0;
  MainMenus menus(bare, [&opened](const MenuRow&, const MainMenus::WindowLoader&) { ++opened; });
  QAction* kana = menus.Action(QStringLiteral("mnuRom"));
  ASSERT_NE(kana, nullptr);
  // A mode with a run would enable it; without a window behind it, it stays disabled.
  kana->setEnabled(true);
  EXPECT_FALSE(kana->isEnabled());
  menus.SetWindow(QStringLiteral("frmRomeBetu"), [](QWidget*) { return std::unique_ptr<QDialog>(); });
  EXPECT_TRUE(kana->isEnabled());
  kana->trigger();
  EXPECT_EQ(opened, 1);
  // The slots the main window fills itself.
  for (const char* name : {"mnuYarinaoshi", "mnuEnd", "mnuKiso1500", "mnu0", "mnuBigN", "mnuEscY", "mnuReadMe",
                           "mnuWeb", "mnuConti", "mnuEndb", "mnuYarinaoshiP"})
    EXPECT_TRUE(window_->menus().Action(QLatin1String(name))->isEnabled()) << name;
  // Shown in compact mode, the popup's redo line is there to be chosen and does nothing.
  EXPECT_TRUE(window_->menus().HasCommand(QStringLiteral("Nothing")));
}

TEST_F(MenusTest, ShortcutsAreDeadUnderADisabledOrHiddenMenu) {
  int top15 = 0, detail = 0, overall = 0, ranking = 0;
  CountWindow("FormT", top15);
  CountWindow("FormD", detail);
  CountWindow("frmSougou", overall);
  CountWindow("frmWebrkg", ranking);
  bool siteOpened = false;
  window_->menus().SetCommand(QStringLiteral("OpenRankingSite"), [&](int) { siteOpened = true; });
  // Records to show, as a mode with runs would have.
  window_->menus().SetEnabled(QStringLiteral("mnuTopL"), true);
  window_->menus().SetEnabled(QStringLiteral("mnuKako10"), true);

  Key(window_.get(), Qt::Key_F5);
  Key(window_.get(), Qt::Key_S, Qt::ControlModifier);
  Key(window_.get(), Qt::Key_F6);
  EXPECT_EQ(top15, 1);
  EXPECT_EQ(detail, 1);
  EXPECT_EQ(overall, 1);
  EXPECT_EQ(state_.DetailKind, 0);
  EXPECT_TRUE(state_.TopListFromMenu);

  // A disabled or a hidden top menu takes its items' shortcuts with it.
  window_->menus().SetEnabled(QStringLiteral("mnuShousai"), false);
  Key(window_.get(), Qt::Key_F5);
  window_->menus().SetEnabled(QStringLiteral("mnuShousai"), true);
  window_->menus().SetVisible(QStringLiteral("mnuShousai"), false);
  Key(window_.get(), Qt::Key_F5);
  EXPECT_EQ(top15, 1);
  window_->menus().SetVisible(QStringLiteral("mnuShousai"), true);

  // "QZlkg.csv" was absent at start: the ranking item is hidden and Ctrl+Z is dead.
  Key(window_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ranking, 0);

  ReadyAndGo();
  window_->menus().SetEnabled(QStringLiteral("mnuTopL"), true);
  Key(window_.get(), Qt::Key_F5);
  Key(window_.get(), Qt::Key_S, Qt::ControlModifier);
  Key(window_.get(), Qt::Key_F6);
  Key(window_.get(), Qt::Key_F8);
  EXPECT_EQ(top15, 1);
  EXPECT_EQ(detail, 1);
  EXPECT_EQ(overall, 1);
  EXPECT_FALSE(siteOpened);
  EXPECT_TRUE(window_->Timer1->isActive());  // the keys went to the run, not to a menu

  // The mode menu stays live during a run: Ctrl+F3 drops it and changes the mode.
  Key(window_.get(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(state_.ModeIndex, 2);
  EXPECT_TRUE(window_->Start->isEnabled());
  EXPECT_EQ(EscapeLines(), 0);
  EXPECT_TRUE(window_->menus().Action(QStringLiteral("mnuKakuchouH"))->isChecked());
  EXPECT_TRUE(window_->menus().Action(QStringLiteral("mnuKakuchouHP"))->isChecked());
  EXPECT_FALSE(window_->menus().Action(QStringLiteral("mnuKiso1500"))->isChecked());

  // Back at READY the results menu works again.
  window_->menus().SetEnabled(QStringLiteral("mnuTopL"), true);
  Key(window_->Start, Qt::Key_F5);
  EXPECT_EQ(top15, 2);
}

TEST_F(MenusTest, ShortcutsOfAHiddenTopMenuReachTheReadyButtonInstead) {
  int top15 = 0;
  CountWindow("FormT", top15);
  window_->menus().SetEnabled(QStringLiteral("mnuTopL"), true);
  // Compact mode hides the seven top menus; the READY button's keys stand in for them.
  for (const char* name : kTopMenus) window_->menus().SetVisible(QLatin1String(name), false);
  state_.CompactMode() = 1;
  Key(window_->Start, Qt::Key_F5);
  EXPECT_EQ(top15, 1);  // once: through the popup copy, not twice
  Key(window_->Start, Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(state_.ModeIndex, 1);
  // The copy follows its item: no record, no window.
  window_->menus().SetEnabled(QStringLiteral("mnuTopL"), false);
  EXPECT_FALSE(window_->menus().Action(QStringLiteral("mnuTopLP"))->isEnabled());
  Key(window_->Start, Qt::Key_F5);
  EXPECT_EQ(top15, 1);
}

TEST_F(MenusTest, YarinaoshiDuringARunWritesOneInterruptedLineWhenTheOptionIsOn) {
  window_->menus().Action(QStringLiteral("mnuEscY"))->trigger();
  EXPECT_TRUE(state_.SaveInterrupted);
  EXPECT_TRUE(window_->menus().Action(QStringLiteral("mnuEscY"))->isChecked());
  EXPECT_FALSE(window_->menus().Action(QStringLiteral("mnuEscN"))->isChecked());
  ReadyAndGo();
  ticks_.now += 2000;
  window_->mnuYarinaoshi->trigger();
  EXPECT_TRUE(window_->Start->isEnabled());
  EXPECT_EQ(EscapeLines(), 1);

  // Off: none.
  window_->menus().Action(QStringLiteral("mnuEscN"))->trigger();
  ReadyAndGo();
  window_->mnuYarinaoshi->trigger();
  EXPECT_EQ(EscapeLines(), 1);
}

TEST_F(MenusTest, RightPressOpensThePopupOnlyOnTheBackground) {
  // Closes every popup that opens, counting them and reading the clock they showed.
  int popups = 0;
  QString clock;
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      ++popups;
      clock = window_->menus().Action(QStringLiteral("mnuTimeb"))->text();
      popup->close();
    }
  });
  closer.start();
  auto settle = [] { QTest::qWait(30); };
  clock_.set(QDateTime(QDate(2026, 12, 14), QTime(10, 35)));
  state_.SessionSeconds = 9 * 3600 + 30 * 60;

  // The cells are painted by their grids: a press at a cell goes to its grid.
  QTest::mouseClick(window_->kanaGrid, Qt::RightButton, {}, window_->lblKana[10]->geometry().center());
  settle();
  QTest::mouseClick(window_->mojiGrid, Qt::RightButton, {}, window_->lblMoji[10]->geometry().center());
  settle();
  QTest::mouseClick(window_->Label1[0], Qt::RightButton);
  settle();
  EXPECT_EQ(popups, 0);

  // A point of the window's own background.
  QWidget* client = window_->centralWidget();
  QPoint background(-1, -1);
  for (int y = client->height() - 1; y > 0 && background.x() < 0; --y)
    for (int x = 1; x < client->width(); x += 7)
      if (!client->childAt(x, y)) {
        background = QPoint(x, y);
        break;
      }
  ASSERT_GE(background.x(), 0);
  QTest::mouseClick(client, Qt::LeftButton, {}, background);
  settle();
  EXPECT_EQ(popups, 0);
  QTest::mouseClick(client, Qt::RightButton, {}, background);
  settle();
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(clock, QStringLiteral("01時間 05分 経過(&J)"));
  EXPECT_EQ(window_->menus().Action(QStringLiteral("mnuNormal"))->text(), QStringLiteral("コンパクトモード(&C)        F2"));

  // The keyboard opens it too; during a run in normal mode nothing does.
  QTest::keyClick(window_->Start, Qt::Key_F11);
  settle();
  EXPECT_EQ(popups, 2);
  ReadyAndGo();
  QTest::mouseClick(client, Qt::RightButton, {}, background);
  settle();
  EXPECT_EQ(popups, 2);
}

TEST_F(MenusTest, ReadMeMissingSaysSoAndOptionPairsMirrorTheirVariables) {
  QString text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  window_->menus().Action(QStringLiteral("mnuReadMe"))->trigger();
  EXPECT_EQ(text, QStringLiteral("ReadMe.txtが見つかりません。"));

  struct Pair {
    const char* on;
    const char* off;
    bool SharedState::*variable;
    bool onValue;
  } pairs[] = {{"mnuBigN", "mnuBigY", &SharedState::FlowingCharsOff, true},
               {"mnuHyoujiNshi", "mnuHyoujiAri", &SharedState::NoDetailAfterRun, true},
               {"mnuMissGuide", "mnuZenbuGuide", &SharedState::GuideMissOnly, true},
               {"mnuOtoY", "mnuOtoN", &SharedState::SoundOff, false},
               {"mnuEscY", "mnuEscN", &SharedState::SaveInterrupted, true},
               {"mnuHiduke", "mnuUwagaki", &SharedState::Top99PerDate, true}};
  for (const Pair& p : pairs) {
    QAction* on = window_->menus().Action(QLatin1String(p.on));
    QAction* off = window_->menus().Action(QLatin1String(p.off));
    on->trigger();
    EXPECT_EQ(state_.*p.variable, p.onValue) << p.on;
    EXPECT_TRUE(on->isChecked() && !off->isChecked()) << p.on;
    off->trigger();
    EXPECT_EQ(state_.*p.variable, !p.onValue) << p.off;
    EXPECT_TRUE(off->isChecked() && !on->isChecked()) << p.off;
  }
}

}  // namespace
}  // namespace kt

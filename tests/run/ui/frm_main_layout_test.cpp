/*
 * Drives the main window through its display sizes, compact mode, key guide, accessibility and
 * repaints. MainLayoutTest builds a frmMain on settings in a temporary folder, with a fake tick
 * source and a fixed clock. Time moves only when a test adds to ticks_.now and calls a timer's
 * tick handler itself. Runs are typed as synthetic key events, with keys that KeyFor reads off the
 * run's text. Geometry is checked in pixels converted from twips, and some tests save screenshots
 * for a person to look at.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/shared_state.h"
#include "layouts/main_window_layout.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/wall_clock.h"
#include "run/ui/frm_main.h"
#include "run/run_fixture.h"

namespace kt {
namespace {

using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;
using testing_fixture::KeyFor;

// Screenshots go under the system temp folder, which mkpath makes on first use. Neither that
// result nor the save is checked, so a failed save never fails a test.
QString GrabPath(const QString& name) {
  const QString folder = QDir::temp().filePath(QStringLiteral("kanatobi_grabs"));
  QDir().mkpath(folder);
  return folder + QLatin1Char('/') + name;
}

class MainLayoutTest : public testing::Test {
 protected:
  void Open(int displaySize, int compactMode = 0) {
    ASSERT_TRUE(dir_.isValid());
    testing_fixture::SetWindowTestSettings(state_, dir_.path());
    // Size and compact mode are stored before the window is built, so it starts laid out from them
    // as it would from saved settings.
    state_.DisplaySize() = displaySize;
    state_.CompactMode() = compactMode;
    MainWindowServices services;
    services.ticks = &ticks_;
    services.clock = &clock_;
    services.builder = BuildSakuraText;
    window_ = std::make_unique<frmMain>(state_, services);
    window_->show();
  }

  void Type(char16_t ch) {
    // Qt's key codes for letters are their capital ASCII codes, so a lower-case letter is sent
    // with its capital's code but its own text.
    const int key = ch == u' ' ? Qt::Key_Space : int(QChar(ch).toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ch)));
    QApplication::sendEvent(window_.get(), &press);
  }

  void ReadyAndGo() {
    window_->Start->click();
    // Each pass adds 50 ticks and runs one Timer2 tick until the countdown stops, for at most 100
    // passes or 5000 ticks. After that the run must be timing on Timer1.
    for (int i = 0; i < 100 && window_->Timer2->isActive(); ++i) {
      ticks_.now += 50;
      window_->Timer2Tick();
    }
    ASSERT_TRUE(window_->Timer1->isActive());
  }

  void TypeTo(int position) {
    // Each keystroke comes 100 ticks after the last and is the key the text expects at the current
    // position, until the position reaches the target.
    while (window_->run().Position() < position) {
      ticks_.now += 100;
      Type(KeyFor(window_->run().text, window_->run().Position()));
    }
  }

  QRect Twips(int left, int top, int width, int height) const {
    // Each value is converted on its own, so a width or height rounds apart from the place.
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
  }

  QTemporaryDir dir_;
  SharedState state_;
  FakeTicks ticks_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  std::unique_ptr<frmMain> window_;
};

// Every control a layout names answers to it, at every size and in compact mode; only menu items
// that the menus have not built may be missing.
TEST_F(MainLayoutTest, EverySizeReachesEveryNamedControl) {
  Open(4);
  for (bool compact : {false, true}) {
    for (int size = 1; size <= 5; ++size) {
      // The layouts are applied straight to the window for every size and both modes, using the
      // window's own frame size as context.
      LayoutContext context = WindowLayoutContext(window_.get(), {state_.FrameWidth, state_.FrameHeight});
      context.compact = compact;
      std::vector<Assignment> list = LayoutForSize(MainWindowLayout(), size, context);
      if (compact) {
        // In compact mode the strip's layout follows the main one, so its names are checked as
        // well.
        const std::vector<Assignment> strip = LayoutForSize(MainCompactLayout(), size, context);
        list.insert(list.end(), strip.begin(), strip.end());
      }
      QStringList missing = ApplyLayout(window_.get(), list, {state_.FrameWidth, state_.FrameHeight});
      missing.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("mnu")); });
      EXPECT_TRUE(missing.isEmpty()) << "size " << size << ": " << missing.join(u' ').toStdString();
    }
  }
}

TEST_F(MainLayoutTest, StoredSizeLaysOutTheWholeWindowAtStart) {
  struct Case {
    int size;
    QRect picture1, moji399, kana263;
    int label6Top;
    int mojiPoints;
  };
  // The romaji and kana cells lie on grids. lblMoji 399 is row 7, column 49 of 50 a row, so at
  // size 3 its left is 190 * 49 + 315 and its top 285 * 7 + 3300. lblKana 263 is row 5, column 43
  // of 44 a row.
  const Case cases[] = {
      {1, Twips(3090, 5415, 7080, 630), Twips(11385, 6240, 240, 330), Twips(12660, 2925, 300, 300), 6840, 16},
      {3, Twips(2610, 4560, 5970, 525), Twips(190 * 49 + 315, 285 * 7 + 3300, 195, 285),
       Twips(240 * 43 + 345, 270 * 5 + 1080, 240, 255), 5820, 14},
      {5, Twips(2115, 3705, 4845, 435), Twips(155 * 49 + 255, 225 * 7 + 2685, 165, 225),
       Twips(195 * 43 + 285, 225 * 5 + 885, 195, 210), 4680, 11},
  };
  for (const Case& c : cases) {
    // Each size gets a new window, so this checks the layout at start, not after a change.
    window_.reset();
    Open(c.size);
    EXPECT_EQ(window_->Picture1->geometry(), c.picture1) << c.size;
    EXPECT_EQ(window_->lblMoji[399]->geometry(), c.moji399) << c.size;
    EXPECT_EQ(window_->lblKana[263]->geometry(), c.kana263) << c.size;
    EXPECT_EQ(window_->Label6->y(), TwipsToPixels(c.label6Top)) << c.size;
    EXPECT_EQ(window_->lblMoji[0]->font().pointSizeF(), c.mojiPoints) << c.size;
    EXPECT_TRUE(window_->lblMoji[0]->isVisible());
    EXPECT_FALSE(window_->lblBack->isVisible());
    EXPECT_TRUE(window_->menuBar()->isVisible());
    const QWidget* client = window_->centralWidget();
    const QRect clientRect(QPoint(0, 0), client->size());
    // The last romaji cell and Label4 lie wholly inside the client area at each size.
    EXPECT_TRUE(clientRect.contains(window_->lblMoji[399]->geometry())) << c.size;
    EXPECT_TRUE(clientRect.contains(window_->Label4->geometry())) << c.size;
  }
}

// A size chosen at READY moves the panel's starting place with it: a run after going from the
// largest size to a smaller one showed no panel, left below the smaller window.
TEST_F(MainLayoutTest, ARunAfterASizeChangeStartsThePanelAtItsSizesPlace) {
  const struct {
    int from, to;
  } cases[] = {{1, 5}, {5, 1}, {4, 2}};
  for (const auto& c : cases) {
    window_.reset();
    Open(c.from);
    window_->ChooseDisplaySize(c.to, false);
    ASSERT_NO_FATAL_FAILURE(ReadyAndGo());
    EXPECT_TRUE(window_->Picture1->isVisible()) << c.from << " to " << c.to;
    // The panel's place at READY comes from the chosen size's travel, not from the size the window
    // opened at.
    EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(PanelTravelFor(c.to).topAtReady)) << c.from << " to " << c.to;
  }
}

TEST_F(MainLayoutTest, PanelStaysOverItsHiddenRowsThroughARunAtSizeOne) {
  Open(1);
  ReadyAndGo();
  EXPECT_TRUE(window_->Picture1->isVisible());
  // At size one the run starts with cell 210 shown and 211 hidden.
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(5415));
  EXPECT_FALSE(window_->lblMoji[211]->isVisible());
  EXPECT_TRUE(window_->lblMoji[210]->isVisible());
  TypeTo(150);
  window_->grab().save(GrabPath(QStringLiteral("size1_midrun.png")));
  TypeTo(205);
  // Twenty ticks pass, but the panel lifts on only eight. After seven its top is 4575, still past
  // 4500; the eighth leaves it at 4455, and it stays there.
  for (int i = 0; i < 20; ++i) {
    ticks_.now += 50;
    window_->Timer1Tick();
  }
  // Lifted by 120 twips a tick while its top is below 4500: 5415 - 8 * 120.
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(4455));
  // After the lift the grid shows later rows: cell 61 is hidden and 211 is now shown.
  EXPECT_FALSE(window_->lblMoji[61]->isVisible());
  EXPECT_TRUE(window_->lblMoji[211]->isVisible());
}

TEST_F(MainLayoutTest, SizeMenuRelaysTheWindowAndSizeFiveGreysTheWindowsWithoutLayouts) {
  Open(4);
  const QSize atFour = window_->size();
  QAction* daily = window_->findChild<QAction*>(QStringLiteral("mnuZenrireki"));
  QAction* sizeTwo = window_->findChild<QAction*>(QStringLiteral("mnuPoint_2"));
  ASSERT_TRUE(daily && sizeTwo);
  EXPECT_TRUE(window_->findChild<QAction*>(QStringLiteral("mnuPoint_4"))->isChecked());
  window_->ChooseDisplaySize(5, false);
  // Size 5 greys the daily history item. Choosing size 2 from its action then moves the check mark
  // and stores the size.
  EXPECT_FALSE(daily->isEnabled());
  sizeTwo->trigger();
  EXPECT_TRUE(sizeTwo->isChecked());
  EXPECT_FALSE(window_->findChild<QAction*>(QStringLiteral("mnuPoint_5"))->isChecked());
  EXPECT_EQ(state_.DisplaySize(), 2);
  EXPECT_GT(window_->width(), atFour.width());
  // Size 2 is 12654.24 twips wide, and Label7 stands at half of that width less 3810.
  EXPECT_EQ(window_->width(), TwipsToPixels(12654.24));
  EXPECT_EQ(window_->Start->geometry(), Twips(2070, 390, 2175, 525));
  EXPECT_EQ(window_->Label7->x(), TwipsToPixels(int((12654.24 - 3810) / 2)));
  window_->ChooseDisplaySize(4, false);
  // Going back to size 4 gives exactly the first size again.
  EXPECT_EQ(window_->size(), atFour);
  window_->ChooseDisplaySize(7, false);  // out of range: nothing changes
  EXPECT_EQ(state_.DisplaySize(), 4);
}

TEST_F(MainLayoutTest, CompactModeShrinksToTheStripAndBackExactly) {
  Open(4);
  window_->grab().save(GrabPath(QStringLiteral("size4_normal.png")));
  const QSize normal = window_->size();
  const QRect moji = window_->lblMoji[123]->geometry();
  window_->ToggleCompact();
  // Compact mode is stored as 1. The strip replaces the window: the menu bar goes, Start reads
  // "ready" in plain type, and lblBack shows.
  EXPECT_EQ(state_.CompactMode(), 1);
  EXPECT_FALSE(window_->menuBar()->isVisible());
  EXPECT_EQ(window_->width(), TwipsToPixels(5490));
  EXPECT_EQ(window_->Picture1->geometry(), Twips(90, 90, 5220, 465));
  EXPECT_TRUE(window_->Picture1->isVisible());
  EXPECT_EQ(window_->Start->geometry(), Twips(90, 675, 825, 300));
  EXPECT_EQ(window_->Start->text(), QStringLiteral("ready"));
  EXPECT_FALSE(window_->Start->font().bold());
  EXPECT_EQ(window_->lblBack->geometry(), Twips(1020, 675, 825, 300));
  EXPECT_TRUE(window_->lblBack->isVisible());
  EXPECT_EQ(window_->Indicator[0]->geometry(), Twips(2310, 825, 135, 150));
  EXPECT_EQ(window_->speSuii[7]->geometry(), Twips(5010, 675, 285, 90));
  EXPECT_FALSE(window_->lblMoji[0]->isVisible());
  EXPECT_FALSE(window_->Label7->isVisible());
  EXPECT_FALSE(window_->KeikaTime->font().bold());

  window_->ToggleCompact();
  // Toggling back must restore the size and every cell's geometry exactly, hide the strip's
  // controls and bring back READY in bold.
  EXPECT_EQ(state_.CompactMode(), 0);
  EXPECT_TRUE(window_->menuBar()->isVisible());
  EXPECT_EQ(window_->size(), normal);
  EXPECT_EQ(window_->lblMoji[123]->geometry(), moji);
  EXPECT_TRUE(window_->lblMoji[123]->isVisible());
  EXPECT_TRUE(window_->lblMoji[123]->autoFillBackground());
  EXPECT_FALSE(window_->Picture1->isVisible());
  EXPECT_FALSE(window_->lblBack->isVisible());
  EXPECT_FALSE(window_->speSuii[0]->isVisible());
  EXPECT_EQ(window_->Start->text(), QStringLiteral("READY"));
  EXPECT_TRUE(window_->Start->font().bold());
  EXPECT_TRUE(window_->KeikaTime->font().bold());
  EXPECT_EQ(window_->KeikaTime->frameShape(), QFrame::Box);
}

// A stored CompactMode of any non-zero value starts whole in compact mode.
TEST_F(MainLayoutTest, StoredCompactModeStartsInTheStripAndRunsInIt) {
  Open(3, 2);
  // The stored 2 is kept as it is, not rewritten to 1.
  EXPECT_EQ(state_.CompactMode(), 2);
  EXPECT_FALSE(window_->menuBar()->isVisible());
  // The strip's panel is as large as size 3's normal panel, 5970 by 525 twips.
  EXPECT_EQ(window_->Picture1->geometry(), Twips(90, 90, 5970, 525));
  EXPECT_TRUE(window_->Picture1->isVisible());
  EXPECT_TRUE(window_->Start->isVisible());
  EXPECT_EQ(window_->lblBig[0]->palette().color(QPalette::WindowText), QColor(Qt::red));

  state_.CountdownChoice = 0;
  // With countdown choice 0, the first Timer2 tick shows 3 in the first big cell.
  window_->ChooseCountdown(0);
  window_->Start->click();
  ticks_.now += 50;
  window_->Timer2Tick();
  EXPECT_EQ(window_->lblBig[0]->text(), QStringLiteral("3"));
  ASSERT_NO_FATAL_FAILURE(ReadyAndGo());
  EXPECT_FALSE(window_->Start->isVisible());
  EXPECT_TRUE(window_->lblBig[0]->text().isEmpty());
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(90));

  // A miss shows the letters around the position in the romaji box; the next accept parks them.
  TypeTo(3);
  ticks_.now += 100;
  // The first word is さくら, so position 3 expects the u and the q is a miss.
  Type(u'q');
  const QRect box = window_->lblBack->geometry();
  for (int p = 2; p <= 5; ++p) {
    EXPECT_TRUE(window_->lblMoji[size_t(p)]->isVisible()) << p;
    EXPECT_TRUE(box.contains(window_->lblMoji[size_t(p)]->geometry().topLeft())) << p;
  }
  // Cell 3, the position's own, stands one cell width to the right of the box's 60-twip inset.
  EXPECT_EQ(window_->lblMoji[3]->x(), box.x() + TwipsToPixels(60) + window_->lblMoji[3]->width());
  QApplication::processEvents();  // the grids repaint and take the pointer once the event is over
  window_->grab().save(GrabPath(QStringLiteral("compact_midrun_miss.png")));
  ticks_.now += 100;
  Type(KeyFor(window_->run().text, 3));
  for (int p = 2; p <= 5; ++p) EXPECT_LT(window_->lblMoji[size_t(p)]->y(), 0) << p;

  // An abort with letters in the box, then back to the normal window: every cell opaque in the grid.
  ticks_.now += 100;
  Type(u'q');
  // A second miss, then LoadModeAndReset, ends the run with letters still in the box before the
  // window goes back to normal.
  window_->LoadModeAndReset();
  window_->ToggleCompact();
  for (int p = 0; p < 400; ++p) ASSERT_TRUE(window_->lblMoji[size_t(p)]->autoFillBackground()) << p;
  // Cell 4 is back in place, with the first row's top at 3300 twips for size 3.
  EXPECT_EQ(window_->lblMoji[4]->y(), TwipsToPixels(3300));
  window_->ToggleCompact();
  ASSERT_NO_FATAL_FAILURE(ReadyAndGo());

  TypeTo(50);
  EXPECT_EQ(window_->speSuii[0]->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(window_->speSuii[1]->palette().color(QPalette::Window), QColor(Qt::white));
  for (int i = 0; i < 4; ++i) {
    ticks_.now += 50;
    window_->Timer1Tick();
  }
  EXPECT_EQ(window_->Picture1->y(), TwipsToPixels(90));  // the strip's panel never travels
}

TEST_F(MainLayoutTest, CompactPopupSizeRelaysTheStripAtOnce) {
  Open(4, 1);
  window_->ChooseDisplaySize(1, true);
  // At size 1 the compact width is the panel's 7080 twips plus 270.
  EXPECT_EQ(window_->width(), TwipsToPixels(7080 + 270));
  EXPECT_EQ(window_->Picture1->geometry(), Twips(90, 90, 7080, 630));
  EXPECT_EQ(window_->Start->geometry(), Twips(90, 840, 1020, 390));
  // The grid and the menu bar stay hidden: the popup size re-lays only the strip.
  EXPECT_FALSE(window_->lblMoji[0]->isVisible());
  EXPECT_FALSE(window_->menuBar()->isVisible());
  window_->grab().save(GrabPath(QStringLiteral("compact_size1.png")));
}

TEST_F(MainLayoutTest, FontMenuSetsThePairAndTheRomajiSize) {
  Open(5);
  // Font 2 sets both the kana and romaji fonts, and at size 5 the romaji cells take 10 points.
  window_->ChooseFont(2);
  EXPECT_EQ(state_.KanaFont(), QStringLiteral("MS UI Gothic"));
  EXPECT_EQ(state_.RomajiFont(), QStringLiteral("MS UI Gothic"));
  EXPECT_EQ(window_->lblMoji[0]->font().pointSizeF(), 10);
  EXPECT_EQ(window_->lblKana[0]->font().pointSizeF(), 10);
  window_->ChooseFont(0);
  // Font 0 goes back to the gothic pair. At size 5 the romaji cells then take 11 points, as in the
  // start-up case.
  EXPECT_EQ(state_.RomajiFont(), kGothicFont.toString());
  EXPECT_EQ(window_->lblMoji[0]->font().pointSizeF(), 11);
  EXPECT_EQ(window_->lblBig[3]->font().pointSizeF(), 14);
  EXPECT_TRUE(window_->lblBig[3]->font().bold());
}

}  // namespace
}  // namespace kt

#include <QAction>

#include "run/ui/key_guid.h"

namespace kt {
namespace {

// The colour a key shows is its button palette colour.
QColor KeyColor(const KeyGuid* guide, int key) { return guide->Key[size_t(key)]->palette().color(QPalette::Button); }

TEST_F(MainLayoutTest, KeyGuideLightsTheNextKeyThroughATypedWord) {
  Open(4);
  QAction* item = window_->findChild<QAction*>(QStringLiteral("mnuGuid"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("キーのガイドを表示(&G)"));
  // Triggering the item opens the guide, sets KeyGuideShown and changes the item's text to its
  // close wording.
  item->trigger();
  KeyGuid* guide = window_->keyGuide();
  ASSERT_TRUE(guide);
  EXPECT_TRUE(state_.KeyGuideShown);
  EXPECT_EQ(item->text(), QStringLiteral("キーのガイドを閉じる(&G)"));
  EXPECT_TRUE(guide->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(guide->size(), QSize(TwipsToPixels(4620), TwipsToPixels(1680)));
  // Colours are stored as decimal strings of their numbers.
  EXPECT_EQ(state_.KeyGuideColors[0], QString::number(0xBAF0F3));
  ASSERT_NO_FATAL_FAILURE(ReadyAndGo());
  // さくら: s, a, k, u, r, a, then the gap on the space bar.
  const int keys[] = {26, 25, 32, 19, 16, 25, 50};
  for (int i = 0; i < 7; ++i) {
    // Before each keystroke exactly one key is lit, the one the next letter needs, and it is red.
    EXPECT_EQ(guide->Lights(), GuideLights().set(size_t(keys[i]))) << i;
    EXPECT_EQ(KeyColor(guide, keys[i]), QColor(Qt::red)) << i;
    ticks_.now += 100;
    Type(KeyFor(window_->run().text, window_->run().Position()));
  }
  EXPECT_EQ(KeyColor(guide, 50), ColorFromBgr(0x8000000F));  // the space bar back in the button face
  guide->grab().save(GrabPath(QStringLiteral("key_guide.png")));
  // A miss in the mode for missed characters lights the expected key only then.
  state_.GuideMissOnly = true;
  ticks_.now += 100;
  Type(KeyFor(window_->run().text, window_->run().Position()));
  // With GuideMissOnly set, an accepted key leaves every key dark.
  EXPECT_TRUE(guide->Lights().none());
  ticks_.now += 100;
  Type(u'q');
  EXPECT_EQ(guide->Lights(), GuideLights().set(25));  // the a of さくら
  window_->LoadModeAndReset();
  EXPECT_TRUE(guide->Lights().none());
  // The reset clears the lights, and key 25 goes back to the colour stored first in
  // KeyGuideColors.
  EXPECT_EQ(KeyColor(guide, 25), ColorFromBgr(0xBAF0F3));

  guide->close();  // its own close box
  QApplication::processEvents();
  // The guide is deleted later; running the deferred deletes lets the window see that it has gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window_->keyGuide());
  EXPECT_FALSE(state_.KeyGuideShown);
  EXPECT_EQ(item->text(), QStringLiteral("キーのガイドを表示(&G)"));
}

TEST_F(MainLayoutTest, KeyGuideOpensAtItsSizeBelowTheRomajiGridAndKeepsIt) {
  Open(2);
  window_->move(40, 30);
  window_->ToggleKeyGuide();
  KeyGuid* guide = window_->keyGuide();
  ASSERT_TRUE(guide);
  // Only the 4635-twip part of the width is scaled, by 1.294 at size 2. That gives 4635 * 1.294 -
  // 15, or 5982.69 twips.
  EXPECT_EQ(guide->width(), TwipsToPixels(4620 - 4635 + 4635 * 1.294));
  EXPECT_EQ(guide->Key[13]->geometry(), Twips(465, 540, 330, 330));
  EXPECT_EQ(guide->Key[0]->font().pointSizeF(), 11);
  // The guide opens one pixel below a point 6480 twips down the client area, lined up with the
  // left edge of the window frame.
  EXPECT_EQ(guide->pos().y(), window_->centralWidget()->mapToGlobal(QPoint(0, TwipsToPixels(6480))).y() + 1);
  EXPECT_EQ(guide->pos().x(), window_->frameGeometry().left());
  const QSize opened = guide->size();
  window_->ChooseDisplaySize(5, false);
  EXPECT_EQ(guide->size(), opened);  // a change of size reaches it at its next opening
  window_->ToggleKeyGuide();
  // The deferred delete runs, so the next toggle opens a new guide built for size 5.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(state_.KeyGuideShown);
  window_->ToggleKeyGuide();
  ASSERT_TRUE(window_->keyGuide());
  // The new guide takes size 5's font of 8 points and its width scale of 0.94.
  EXPECT_EQ(window_->keyGuide()->Key[0]->font().pointSizeF(), 8);
  EXPECT_EQ(window_->keyGuide()->width(), TwipsToPixels(4620 - 4635 + 4635 * 0.94));
}

}  // namespace
}  // namespace kt

#include <QAccessible>
#include <QScreen>

namespace kt {
namespace {

// The painted cells read on the accessibility bus as the labels did: a text each, where it stands.
TEST_F(MainLayoutTest, PaintedCellsReadAsStaticTextsWithTheirPlace) {
  Open(4);
  ASSERT_NO_FATAL_FAILURE(ReadyAndGo());
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(window_->mojiGrid);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->childCount(), 402);
  QAccessibleInterface* first = grid->child(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->role(), QAccessible::StaticText);
  EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("S"));
  EXPECT_EQ(first->rect().size(), window_->lblMoji[0]->geometry().size());
  // Each child's rect is its cell's geometry, mapped from the client area to the screen.
  EXPECT_EQ(first->rect().topLeft(), window_->centralWidget()->mapToGlobal(window_->lblMoji[0]->geometry().topLeft()));
  EXPECT_EQ(grid->indexOfChild(first), 0);
  QAccessibleInterface* kana = QAccessible::queryAccessibleInterface(window_->kanaGrid);
  ASSERT_TRUE(kana);
  EXPECT_EQ(kana->child(0)->text(QAccessible::Name), QStringLiteral("さ"));
  // Each cell keeps a name made of lblMoji_ and its index.
  EXPECT_EQ(window_->lblMoji[7]->objectName(), QStringLiteral("lblMoji_7"));
  // The flowing cells lie in the panel, not at the client's corner.
  QAccessibleInterface* big = QAccessible::queryAccessibleInterface(window_->bigGrid);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->childCount(), 15);
  EXPECT_EQ(big->child(3)->text(QAccessible::Name), QStringLiteral("さ"));
  EXPECT_EQ(big->child(3)->rect().topLeft(), window_->Picture1->mapToGlobal(window_->lblBig[3]->geometry().topLeft()));
}

// What reaches the screen after cells change one by one (a miss, the flow, compact mode's box
// cells that come and go) is what a full repaint of the window draws: no cell is left stale.
TEST_F(MainLayoutTest, RepaintedCellsLeaveTheScreenAsAFullPaintWould) {
  for (int compact : {0, 1}) {
    window_.reset();
    Open(4, compact);
    const auto step = [&](const char* what) {
      // As the event loop would: the grids' queued work, then the paint it asks for.
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
      // The screen grab holds what the step-by-step repaints left, while the widget grab paints
      // the whole window afresh. Both go to RGB32, so only the pixels are compared.
      const QImage screen =
          window_->screen()->grabWindow(window_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
      const QImage painted = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(screen == painted) << "compact " << compact << ", " << what;
      // On a mismatch both images are saved so a person can compare them.
      if (screen != painted) {
        screen.save(GrabPath(QStringLiteral("repaint_screen_%1.png").arg(compact)));
        painted.save(GrabPath(QStringLiteral("repaint_full_%1.png").arg(compact)));
      }
    };
    step("ready");
    ASSERT_NO_FATAL_FAILURE(ReadyAndGo());
    step("go");
    TypeTo(30);
    step("typed");
    Type(u'q');
    step("miss");
    TypeTo(31);
    step("accepted after the miss");
    Type(u'q');
    step("second miss");
    ticks_.now += 500;
    window_->Timer1Tick();
    step("clock");
    ticks_.now += 9600;  // a figure one digit longer
    window_->Timer1Tick();
    step("clock past ten seconds");
  }
}

}  // namespace
}  // namespace kt

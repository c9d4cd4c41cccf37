// The menus' pure parts: the READY keys, the placement rules and the session clock.
#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <set>
#include <string>

#include "run/menu_table.h"
#include "run/ready_keys.h"
#include "run/session_clock.h"
#include "run/window_placement.h"

namespace kt {
namespace {

// Short aliases for the modifier masks used by the case tables.
constexpr int kShift = kShiftMask;
constexpr int kCtrl = kCtrlMask;
constexpr int kAlt = kAltMask;

// Ctrl+F2 alone gives None, while F2 with no modifier, with Shift or with Ctrl+Shift toggles
// compact mode.
TEST(ReadyKeys, FirstStepTakesPopupChartAndCompactSwitch) {
  struct Case {
    int key, modifiers;
    ReadyKeyStep step;
  } cases[] = {
      {Qt::Key_Menu, 0, ReadyKeyStep::MainPopup},
      {Qt::Key_F11, kCtrl | kShift, ReadyKeyStep::MainPopup},
      {Qt::Key_F12, kAlt, ReadyKeyStep::ReferenceChart},
      {Qt::Key_F2, 0, ReadyKeyStep::ToggleCompact},
      {Qt::Key_F2, kShift, ReadyKeyStep::ToggleCompact},
      {Qt::Key_F2, kCtrl | kShift, ReadyKeyStep::ToggleCompact},
      {Qt::Key_F2, kCtrl, ReadyKeyStep::None},  // the mode item's shortcut
      {Qt::Key_F5, 0, ReadyKeyStep::None},
      {Qt::Key_Escape, 0, ReadyKeyStep::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadyKeyFirstStep(c.key, c.modifiers), c.step) << c.key << " " << c.modifiers;
}

// In compact mode, Ctrl+F1..Ctrl+F4 select modes 0..3. Ctrl+F5 gives Top99, while F5 alone, with
// Shift or with Ctrl+Alt opens the same item. Letter shortcuts match only with Ctrl alone.
TEST(ReadyKeys, CompactModeStandsInForTheHiddenMenuBar) {
  using K = CompactReadyKey;
  struct Case {
    int key, modifiers;
    K::Kind kind;
    int mode;
    const char* item;
  } cases[] = {
      {Qt::Key_F1, kCtrl, K::Mode, 0, ""},
      {Qt::Key_F4, kCtrl, K::Mode, 3, ""},
      {Qt::Key_F3, kCtrl | kShift, K::None, 0, ""},
      {Qt::Key_F1, 0, K::None, 0, ""},
      {Qt::Key_F5, kCtrl, K::Top99, 0, ""},
      {Qt::Key_F5, 0, K::Item, 0, "mnuTopLP"},
      {Qt::Key_F5, kShift, K::Item, 0, "mnuTopLP"},
      {Qt::Key_F5, kCtrl | kAlt, K::Item, 0, "mnuTopLP"},
      {Qt::Key_S, kCtrl, K::Item, 0, "mnuKako10P"},
      {Qt::Key_S, kCtrl | kShift, K::None, 0, ""},  // Ctrl alone is required
      {Qt::Key_B, kCtrl, K::Item, 0, "mnuBestP"},
      {Qt::Key_F, kCtrl, K::Item, 0, "mnuFewMissP"},
      {Qt::Key_O, kCtrl, K::Item, 0, "mnuNoMissP"},
      {Qt::Key_F6, kShift, K::Item, 0, "mnuSougouP"},
      {Qt::Key_F7, kCtrl, K::Item, 0, "mnuRenJissekiP"},  // the practice results, not the daily history
      {Qt::Key_F7, kShift, K::Item, 0, "mnuRenJissekiP"},
      {Qt::Key_N, kCtrl, K::None, 0, ""},
      {Qt::Key_Z, kCtrl, K::None, 0, ""},
      {Qt::Key_F8, 0, K::None, 0, ""},
  };
  for (const Case& c : cases) {
    const K got = ReadyKeyInCompactMode(c.key, c.modifiers);
    EXPECT_EQ(got.kind, c.kind) << c.key << " " << c.modifiers;
    EXPECT_EQ(got.mode, c.mode) << c.key;
    EXPECT_STREQ(got.item, c.item) << c.key;
    // Every item a key names is a popup copy in the table.
    if (got.kind == K::Item) {
      EXPECT_NE(FindMenuRow(got.item), nullptr) << got.item;
    }
  }
}

TEST(WindowPlacement, CentreAndPlaceFollowTheMainWindow) {
  // The main window is at left 1000, top 2000 and measures 9840 × 6000.
  const TwipsWindowRect main{1000, 2000, 9840, 6000};
  const TwipsWindowRect at = PlaceAtMainWindow({5, 6, 3000, 2000}, main);
  EXPECT_EQ(at.left, 1000);
  EXPECT_EQ(at.top, 2000);
  EXPECT_EQ(at.width, 3000);
  const TwipsWindowRect centred = CentreOnMainWindow({0, 0, 3001, 2000}, main);
  // Centring puts the left edge at 1000 + (9840 − 3001) / 2 = 4419.5 and the top at 2000 + (6000 −
  // 2000) / 2 = 4000.
  EXPECT_FLOAT_EQ(centred.left, 1000 + (9840 - 3001) / 2.0f);
  EXPECT_FLOAT_EQ(centred.top, 4000);
  // Larger than the main window: it overhangs above and to the left.
  const TwipsWindowRect big = CentreOnMainWindow({0, 0, 12000, 8000}, main);
  // 1000 + (9840 − 12000) / 2 = −80, and 2000 + (6000 − 8000) / 2 = 1000.
  EXPECT_FLOAT_EQ(big.left, -80);
  EXPECT_FLOAT_EQ(big.top, 1000);
}

TEST(WindowPlacement, KeepOnScreenAtTheEdges) {
  // In these cases a window's bottom may reach 495 twips above the screen's lower edge (10505 +
  // 4000 = 14505), and its right edge may reach the screen's right edge (19000 + 5000 = 24000).
  // When a window is larger than the screen, the top or left side is pinned to 0.
  const float w = 24000, h = 15000;  // 1600 x 1000 pixels
  struct Case {
    TwipsWindowRect in;
    float left, top;
  } cases[] = {
      {{100, 100, 5000, 4000}, 100, 100},                 // inside: untouched
      {{100, 10505, 5000, 4000}, 100, 10505},             // bottom exactly at the margin
      {{100, 10506, 5000, 4000}, 100, 10505},             // one twip below: lifted
      {{19001, 100, 5000, 4000}, 19000, 100},             // past the right edge
      {{-300, -200, 5000, 4000}, 0, 0},                   // above and left
      {{30000, 20000, 5000, 4000}, 19000, 10505},         // off the bottom right corner
      {{100, 100, 5000, 16000}, 100, 0},                  // taller than the screen: ends at the top
      {{100, 100, 25000, 4000}, 0, 100},                  // wider than the screen: ends at the left
  };
  for (const Case& c : cases) {
    const TwipsWindowRect out = KeepOnScreen(c.in, w, h);
    EXPECT_EQ(out.left, c.left) << c.in.left << "," << c.in.top;
    EXPECT_EQ(out.top, c.top) << c.in.left << "," << c.in.top;
    EXPECT_EQ(out.width, c.in.width);
  }
}

// Seconds are rounded half to even before being split into hours and minutes, so 3599.6 becomes 1
// h 00 min. A start later than now wraps by a day: 3600 − 84600 + 86400 = 5400 s, which is 1 h 30
// min.
TEST(SessionClock, CaptionRoundsAndWrapsMidnight) {
  struct Case {
    double now;
    float start;
    const char16_t* caption;
  } cases[] = {
      {30, 0, u"00時間 00分 経過(&J)"},
      {36000 + 59.5, 36000, u"00時間 01分 経過(&J)"},  // 59.5 rounds to 60
      {36000 + 58.5, 36000, u"00時間 00分 経過(&J)"},  // 58.5 rounds to the even 58
      {3900, 0, u"01時間 05分 経過(&J)"},
      {3600 * 1 - 0.4, 0, u"01時間 00分 経過(&J)"},
      {3600, 84600, u"01時間 30分 経過(&J)"},         // 23:30 to 01:00
      {0, 0, u"00時間 00分 経過(&J)"},
      {86399, 0, u"23時間 59分 経過(&J)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SessionClockCaption(c.now, c.start), QString::fromUtf16(c.caption)) << c.now << " " << c.start;
}

// Walks the table in order. Each name must be unique, and each parent must be an earlier Menu row.
// Each copyOf must name a row, and a command must be present exactly on Item and Window rows.
TEST(MenuTable, NamesAreUniqueAndParentsComeFirst) {
  std::set<std::string> seen;
  for (const MenuRow& row : MainMenuTable()) {
    EXPECT_TRUE(seen.insert(row.name).second) << row.name;
    if (*row.parent) {
      const MenuRow* parent = FindMenuRow(row.parent);
      ASSERT_NE(parent, nullptr) << row.name;
      EXPECT_EQ(parent->kind, MenuKind::Menu) << row.name;
      EXPECT_TRUE(seen.count(row.parent)) << row.name;
    }
    if (*row.copyOf) {
      EXPECT_NE(FindMenuRow(row.copyOf), nullptr) << row.name;
    }
    const bool hasCommand = *row.command;
    EXPECT_EQ(hasCommand, row.kind == MenuKind::Item || row.kind == MenuKind::Window) << row.name;
  }
}

}  // namespace
}  // namespace kt

/*
 * Checks the level target table, which items the best time enables and how a chosen lap target is
 * shown. It covers captions, tool tips, separators, enable flags and labels. LevelTargetItems()
 * holds 44 entries, and the loops below index them 0 to 43. Each lap target is one eighth of the
 * seconds in its tool tip, so a target can be traced back to its level. ShowTarget then takes a
 * stored lap target, its kind and the best time, and returns a view that names the checked item,
 * the label and the tool tip.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/targets.h"

namespace kt {
namespace {

TEST(TargetItems, CaptionsToolTipsAndSeparators) {
  const auto& items = LevelTargetItems();
  struct Case {
    int index;
    const char16_t* item;
    const char16_t* caption;
    const char16_t* toolTip;
    // Seconds in the tool tip divided by 8, e.g. 10.0 / 8 = 1.25 for ZS and 206.0 / 8 = 25.75 for
    // J.
    float lapTarget;
    // Best time at which the item is greyed out; J's 0 goes with it staying enabled even at a best
    // of 999.9 in the next test.
    int disabledFrom;
  };
  const Case cases[] = {
      {0, u"mnuZS", u"レベル - ZS   (&S)", u" 10.0秒未満 ", 1.25f, 12},
      {9, u"mnuZI", u"レベル - ZI     (&I)", u" 28.0秒未満 ", 3.5f, 30},
      {10, u"mnuZJ", u"レベル - ZJ   (&J)", u" 30.0秒未満 ", 3.75f, 32},
      {11, u"mnuXXX", u"レベル - XX 　(&X)", u" 32.0秒未満 ", 4.0f, 34},
      {32, u"mnuSi", u"レベル - SI  　 (&I)", u" 74.0秒未満 ", 9.25f, 76},
      {33, u"mnuSJ", u"レベル - SJ 　(&J)", u" 76.0秒未満 ", 9.5f, 80},
      {34, u"mnua", u"レベル - A 　(&A)", u" 80.0秒未満 ", 10.0f, 86},
      {37, u"mnud", u"レベル - D 　(&D)", u" 104.0秒未満 ", 13.0f, 116},
      {43, u"mnuJ", u"レベル - J 　(&J)", u" 206.0秒未満 ", 25.75f, 0},
  };
  for (const Case& c : cases) {
    const LevelTargetItem& item = items[size_t(c.index)];
    SCOPED_TRACE(item.code.toStdString());
    EXPECT_EQ(item.item, QString::fromUtf16(c.item));
    EXPECT_EQ(item.caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(item.toolTip(), QString::fromUtf16(c.toolTip));
    EXPECT_EQ(item.lapTarget(), c.lapTarget);
    EXPECT_EQ(item.disabledFrom, c.disabledFrom);
    EXPECT_EQ(item.labelCaption(), QStringLiteral("目標 -- ") + item.code);
  }

  // 43 separators: one after every item but the last of its group, and one after each submenu.
  std::set<QString> separators = {QString::fromUtf16(kSeparatorAfterZZ), QString::fromUtf16(kSeparatorAfterXX),
                                  QString::fromUtf16(kSeparatorAfterS)};
  for (const LevelTargetItem& item : items)
    if (!item.separatorBelow.isEmpty()) separators.insert(item.separatorBelow);
  // Three fixed constants plus the distinct separatorBelow names must add up to exactly 43, so a
  // duplicated or missing name changes the count.
  EXPECT_EQ(separators.size(), 43u);
  EXPECT_TRUE(separators.count(QStringLiteral("mnuMokuHyouLineXXX")));
  // The separator shown for a level is the one directly above its item.
  EXPECT_EQ(items[0].separatorAbove, QString());
  // Item 0 has no separator above, and each later item names the line that sits between it and the
  // item before.
  EXPECT_EQ(items[1].separatorAbove, QStringLiteral("mnuMokuHyouLineZS"));
  EXPECT_EQ(items[11].separatorAbove, QStringLiteral("mnuMokuHyouLineZZ"));
  EXPECT_EQ(items[12].separatorAbove, QStringLiteral("mnuMokuHyouLineXXX"));
  EXPECT_EQ(items[23].separatorAbove, QStringLiteral("mnuMokuHyouLineXX"));
  EXPECT_EQ(items[34].separatorAbove, QStringLiteral("mnuMokuHyouLineS"));
  for (const LevelTargetItem& item : items) {
    if (item.separatorAbove.isEmpty()) continue;
    EXPECT_TRUE(separators.count(item.separatorAbove)) << item.code.toStdString();
  }
}

TEST(TargetItems, EnabledItemsFollowTheBestTime) {
  struct Case {
    float best;
    int firstEnabled;  // index of the first enabled level item
    bool zz, xx, s, selfBest;
    const char* separator;
  };
  // ZS is disabled from 12.0, so 11.999 still enables every item while 12.0 starts at index 1. The
  // best times 9.5 and 11.999 enable the same items yet name different separators.
  const Case cases[] = {
      {9.5f, 0, true, true, true, true, ""},
      {11.999f, 0, true, true, true, true, "mnuMokuHyouLineZS"},
      {12.0f, 1, true, true, true, true, "mnuMokuHyouLineZA"},
      {31.0f, 10, true, true, true, true, "mnuMokuHyouLineZZ"},  // ZJ stays with its submenu
      {32.0f, 11, false, true, true, true, "mnuMokuHyouLineXXX"},
      {57.0f, 23, false, false, true, true, "mnuMokuHyouLineSS"},
      {80.0f, 34, false, false, false, true, "mnuMokuHyouLineA"},
      {205.0f, 42, false, false, false, true, "mnuMokuHyouLineI"},
      {206.0f, 43, false, false, false, true, ""},
      {999.9f, 43, false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    const TargetEnables e = EnableLevelTargets(c.best);
    for (int i = 0; i < 44; ++i) {
      // The last item of a submenu goes with its submenu, not on its own.
      const bool submenuLast = i == 10 || i == 22 || i == 33;
      // Indices 10, 22 and 33 stay enabled even below firstEnabled, e.g. ZJ at 31.0 with
      // firstEnabled 10, and at 32.0 with firstEnabled 11.
      EXPECT_EQ(e.level[size_t(i)], i >= c.firstEnabled || submenuLast) << i;
    }
    EXPECT_EQ(e.zz, c.zz);
    EXPECT_EQ(e.xx, c.xx);
    EXPECT_EQ(e.s, c.s);
    EXPECT_EQ(e.selfBest, c.selfBest);
    EXPECT_EQ(e.separator, QString::fromLatin1(c.separator));
  }
}

TEST(TargetItems, ShowTargetMarksTheTargetAndFollowsTheBest) {
  const TargetView zs = ShowTarget(1.25f, 0, 45.678f);
  EXPECT_EQ(zs.checkedLevel, 0);
  EXPECT_EQ(zs.checkedKind, 0);
  EXPECT_EQ(zs.label, QStringLiteral("目標 -- ZS"));
  EXPECT_EQ(zs.toolTip, QStringLiteral(" 10.0秒未満 "));
  EXPECT_EQ(zs.lapTarget, 1.25f);

  // A lap target of 0 means no target, so the "none" item is checked and the label is set to an
  // empty string.
  const TargetView none = ShowTarget(0, 0, 45.678f);
  EXPECT_TRUE(none.noneChecked);
  EXPECT_EQ(none.checkedLevel, -1);
  EXPECT_EQ(none.label, QString());

  // A value that is no level leaves the label as it was.
  const TargetView odd = ShowTarget(3.3f, 0, 45.678f);
  EXPECT_FALSE(odd.noneChecked);
  EXPECT_EQ(odd.checkedLevel, -1);
  // An empty optional, as opposed to the empty string above, tells the caller to keep the current
  // label.
  EXPECT_FALSE(odd.label.has_value());

  const TargetView best05 = ShowTarget(SelfBestLapTarget(2, 45.678f), 2, 45.678f);
  // (45.678 - 0.5) / 8 = 45.178 / 8 = 5.64725, so kind 2 subtracts 0.5 s from the best before
  // dividing by 8.
  EXPECT_FLOAT_EQ(best05.lapTarget, 5.64725f);
  EXPECT_EQ(best05.checkedKind, 2);
  EXPECT_EQ(best05.label, QStringLiteral("目標 - ベスト(-) 0.5秒"));
  EXPECT_EQ(best05.toolTip, QStringLiteral(" 45.177秒 "));

  // The next load after a new best of 44.000 derives the target afresh.
  const TargetView newBest = ShowTarget(best05.lapTarget, 2, 44.0f);
  // The stored 5.64725 is ignored in favour of the new best: (44.0 - 0.5) / 8 = 5.4375.
  EXPECT_FLOAT_EQ(newBest.lapTarget, 5.4375f);
  EXPECT_EQ(newBest.toolTip, QStringLiteral(" 43.499秒 "));

  // Kind 1 uses the best itself, so 60.0 / 8 = 7.5.
  const TargetView self = ShowTarget(SelfBestLapTarget(1, 60.0f), 1, 60.0f);
  EXPECT_EQ(self.label, QStringLiteral("目標 - 自己ベスト"));
  EXPECT_EQ(self.toolTip, QStringLiteral(" 59.999秒 "));
  EXPECT_EQ(self.lapTarget, 7.5f);
  EXPECT_EQ(self.checkedLevel, 25);  // 7.5 is also SB's value: both items carry the mark
}

}  // namespace
}  // namespace kt

/*
 * Builds the target menu's 44 level items once from a fixed table, deriving each one's bound, the
 * best time that disables it and the separators around it. It also turns a mode's stored target
 * into what the menus and the target label show. ShowTarget matches a lap target against the level
 * items' lap values, then lets a whole-number self-best kind override the label, tool tip and lap
 * value. EnableLevelTargets uses each item's disabledFrom to disable items or whole submenus for a
 * best time, and picks the one separator to show from LevelFor's level code.
 */
#include "core/targets.h"

#include <cmath>

#include "core/level.h"
#include "platform/number_format.h"

namespace kt {
namespace {

// One table row: code, menu item name and caption as UTF-16 literals, which BuildItems turns into
// QStrings.
struct Row {
  const char16_t* code;
  const char16_t* item;
  const char16_t* caption;
  TargetGroup group;
};

// Captions as the menu has always shown them, blanks included.
constexpr Row kRows[] = {
    {u"ZS", u"mnuZS", u"レベル - ZS   (&S)", TargetGroup::Z},
    {u"ZA", u"mnuZA", u"レベル - ZA   (&A)", TargetGroup::Z},
    {u"ZB", u"mnuZB", u"レベル - ZB   (&B)", TargetGroup::Z},
    {u"ZC", u"mnuZC", u"レベル - ZC   (&C)", TargetGroup::Z},
    {u"ZD", u"mnuZD", u"レベル - ZD   (&D)", TargetGroup::Z},
    {u"ZE", u"mnuZe", u"レベル - ZE   (&E)", TargetGroup::Z},
    {u"ZF", u"mnuZF", u"レベル - ZF   (&F)", TargetGroup::Z},
    {u"ZG", u"mnuZG", u"レベル - ZG   (&G)", TargetGroup::Z},
    {u"ZH", u"mnuZH", u"レベル - ZH   (&H)", TargetGroup::Z},
    {u"ZI", u"mnuZI", u"レベル - ZI     (&I)", TargetGroup::Z},
    {u"ZJ", u"mnuZJ", u"レベル - ZJ   (&J)", TargetGroup::Z},
    {u"XX", u"mnuXXX", u"レベル - XX 　(&X)", TargetGroup::X},
    {u"XS", u"mnuXS", u"レベル - XS 　(&S)", TargetGroup::X},
    {u"XA", u"mnuXA", u"レベル - XA 　(&A)", TargetGroup::X},
    {u"XB", u"mnuXB", u"レベル - XB 　(&B)", TargetGroup::X},
    {u"XC", u"mnuXC", u"レベル - XC 　(&C)", TargetGroup::X},
    {u"XD", u"mnuXD", u"レベル - XD 　(&D)", TargetGroup::X},
    {u"XE", u"mnuXE", u"レベル - XE 　(&E)", TargetGroup::X},
    {u"XF", u"mnuXF", u"レベル - XF 　(&F)", TargetGroup::X},
    {u"XG", u"mnuXG", u"レベル - XG 　(&G)", TargetGroup::X},
    {u"XH", u"mnuXH", u"レベル - XH 　(&H)", TargetGroup::X},
    {u"XI", u"mnuXI", u"レベル - XI   　(&I)", TargetGroup::X},
    {u"XJ", u"mnuXJ", u"レベル - XJ 　(&J)", TargetGroup::X},
    {u"SS", u"mnuSS", u"レベル - SS 　(&S)", TargetGroup::S},
    {u"SA", u"mnuSA", u"レベル - SA 　(&A)", TargetGroup::S},
    {u"SB", u"mnuSB", u"レベル - SB　 (&B)", TargetGroup::S},
    {u"SC", u"mnuSC", u"レベル - SC　 (&C)", TargetGroup::S},
    {u"SD", u"mnuSD", u"レベル - SD 　(&D)", TargetGroup::S},
    {u"SE", u"mnuSE", u"レベル - SE 　(&E)", TargetGroup::S},
    {u"SF", u"mnuSF", u"レベル - SF 　(&F)", TargetGroup::S},
    {u"SG", u"mnuSG", u"レベル - SG　 (&G)", TargetGroup::S},
    {u"SH", u"mnuSH", u"レベル - SH 　(&H)", TargetGroup::S},
    {u"SI", u"mnuSi", u"レベル - SI  　 (&I)", TargetGroup::S},
    {u"SJ", u"mnuSJ", u"レベル - SJ 　(&J)", TargetGroup::S},
    {u"A", u"mnua", u"レベル - A 　(&A)", TargetGroup::Plain},
    {u"B", u"mnub", u"レベル - B　 (&B)", TargetGroup::Plain},
    {u"C", u"mnuc", u"レベル - C   (&C)", TargetGroup::Plain},
    {u"D", u"mnud", u"レベル - D 　(&D)", TargetGroup::Plain},
    {u"E", u"mnuE", u"レベル - E 　(&E)", TargetGroup::Plain},
    {u"F", u"mnuF", u"レベル - F 　(&F)", TargetGroup::Plain},
    {u"G", u"mnug", u"レベル - G　 (&G)", TargetGroup::Plain},
    {u"H", u"mnuh", u"レベル - H 　(&H)", TargetGroup::Plain},
    {u"I", u"mnuI", u"レベル - I   　(&I)", TargetGroup::Plain},
    {u"J", u"mnuJ", u"レベル - J 　(&J)", TargetGroup::Plain},
};

// The separator an item owns below it is the prefix plus its code, so "ZS" gives
// "mnuMokuHyouLineZS"; the item after it names the same string as its separatorAbove.
QString OwnSeparator(const QString& code) {
  // The separator after XX would share its name with the one after the X submenu.
  return QStringLiteral("mnuMokuHyouLine") + (code == u"XX" ? QStringLiteral("XXX") : code);
}

// Rows must stay in menu order with each group contiguous: an item's disabledFrom is the next
// row's bound and its separators come from its neighbours, so reordering rows changes both.
std::array<LevelTargetItem, 44> BuildItems() {
  std::array<LevelTargetItem, 44> items;
  constexpr int n = int(std::size(kRows));
  static_assert(n == 44);
  for (int i = 0; i < n; ++i) {
    const Row& row = kRows[i];
    LevelTargetItem& item = items[size_t(i)];
    item.code = QString::fromUtf16(row.code);
    item.item = QString::fromUtf16(row.item);
    item.caption = QString::fromUtf16(row.caption);
    item.group = row.group;
    item.bound = LevelBound(item.code);
    // The last row, J, has no next row, so its disabledFrom is 0 and EnableLevelTargets never
    // disables it.
    item.disabledFrom = i + 1 < n ? LevelBound(QString::fromUtf16(kRows[i + 1].code)) : 0;
    const bool lastOfGroup = i + 1 == n || kRows[i + 1].group != row.group;
    if (!lastOfGroup) item.separatorBelow = OwnSeparator(item.code);
    // The first item of a group takes the separator that ends the submenu before it; ZS, first of
    // all, keeps an empty separatorAbove.
    const bool firstOfGroup = i == 0 || kRows[i - 1].group != row.group;
    if (!firstOfGroup) {
      item.separatorAbove = OwnSeparator(QString::fromUtf16(kRows[i - 1].code));
    } else if (row.group == TargetGroup::X) {
      item.separatorAbove = QString::fromUtf16(kSeparatorAfterZZ);
    } else if (row.group == TargetGroup::S) {
      item.separatorAbove = QString::fromUtf16(kSeparatorAfterXX);
    } else if (row.group == TargetGroup::Plain) {
      item.separatorAbove = QString::fromUtf16(kSeparatorAfterS);
    }
  }
  return items;
}

}  // namespace

QString LevelTargetItem::labelCaption() const { return QStringLiteral("目標 -- ") + code; }

QString LevelTargetItem::toolTip() const {
  return u' ' + FormatNumber(double(bound), u"#0.0") + QStringLiteral("秒未満 ");
}

// Built on the first call and kept for the program's life, so every caller gets the same table.
const std::array<LevelTargetItem, 44>& LevelTargetItems() {
  static const std::array<LevelTargetItem, 44> items = BuildItems();
  return items;
}

const std::array<SelfBestTargetItem, 4>& SelfBestTargetItems() {
  static const std::array<SelfBestTargetItem, 4> items = {{
      {QStringLiteral("mnuJikoshin"), QStringLiteral("mnuJikoshinP"), QStringLiteral("自己ベスト　　(&K)"),
       QStringLiteral("自己ベスト(&K)"), QStringLiteral("目標 - 自己ベスト"), 0.0},
      {QStringLiteral("mnuJikoshin05"), QStringLiteral("mnuJikoshin05P"), QStringLiteral("ベスト(-)0.5秒(&1)"),
       QStringLiteral("ベスト(-)0.5秒(&1)"), QStringLiteral("目標 - ベスト(-) 0.5秒"), 0.5},
      {QStringLiteral("mnuJikoshin10"), QStringLiteral("mnuJikoshin10P"), QStringLiteral("ベスト(-)1.0秒(&2)"),
       QStringLiteral("ベスト(-)1.0秒(&2)"), QStringLiteral("目標 - ベスト(-) 1.0秒"), 1.0},
      {QStringLiteral("mnuJikoshin20"), QStringLiteral("mnuJikoshin20P"), QStringLiteral("ベスト(-)2.0秒(&3)"),
       QStringLiteral("ベスト(-)2.0秒(&3)"), QStringLiteral("目標 - ベスト(-) 2.0秒"), 2.0},
  }};
  return items;
}

// Kinds outside 1..4 give 0, the value meaning no target. Example: best 46.0 with kind 2 (offset
// 0.5) gives 45.5 / 8 = 5.6875 seconds per lap.
float SelfBestLapTarget(int kind, float best) {
  if (kind < 1 || kind > 4) return 0;
  return float((double(best) - SelfBestTargetItems()[size_t(kind - 1)].offset) / 8.0);
}

QString SelfBestToolTip(int kind, float best) {
  if (kind < 1 || kind > 4) return {};
  // One millisecond under the target total, so any time at or below the shown one beats the
  // target: best 50.0 with kind 1 gives 49.999.
  const double slowest = double(best) - 0.001 - SelfBestTargetItems()[size_t(kind - 1)].offset;
  return u' ' + FormatNumber(slowest, u"#0.000") + QStringLiteral("秒 ");
}

TargetView ShowTarget(float lapTarget, float targetKind, float best) {
  TargetView view;
  view.lapTarget = lapTarget;
  // A zero lap target checks the none item and sets the label and tool tip to empty text, which
  // clears them, unlike nullopt, which leaves them.
  if (lapTarget == 0) {
    view.noneChecked = true;
    view.label = QString();
    view.toolTip = QString();
  } else {
    const auto& items = LevelTargetItems();
    for (int i = 0; i < int(items.size()); ++i) {
      // Exact float equality with bound / 8.0f: a lap target that matches no level leaves
      // checkedLevel at -1 and the label and tool tip as nullopt.
      if (lapTarget == items[size_t(i)].lapTarget()) {
        view.checkedLevel = i;
        view.label = items[size_t(i)].labelCaption();
        view.toolTip = items[size_t(i)].toolTip();
        break;
      }
    }
  }
  // The stored kind is a float holding a whole number; anything else is no self-best kind.
  const int kind = targetKind >= 1 && targetKind <= 4 && std::floor(targetKind) == targetKind ? int(targetKind) : 0;
  // A self-best kind overrides the label, tool tip and lap value whatever the lap target held;
  // noneChecked and checkedLevel keep what the branch above set.
  if (kind != 0) {
    view.checkedKind = kind;
    view.label = SelfBestTargetItems()[size_t(kind - 1)].labelCaption;
    view.lapTarget = SelfBestLapTarget(kind, best);
    view.toolTip = SelfBestToolTip(kind, best);
  }
  return view;
}

TargetEnables EnableLevelTargets(float best) {
  TargetEnables e;
  const auto& items = LevelTargetItems();
  for (size_t i = 0; i < items.size(); ++i) {
    const LevelTargetItem& item = items[i];
    // An item is disabled once the best time is at or past the bound of the row after it; J, with
    // disabledFrom 0, never is.
    const bool reached = item.disabledFrom != 0 && best >= float(item.disabledFrom);
    e.level[i] = true;
    if (!reached) continue;
    // The last item of a submenu disables the submenu, and everything inside goes with it.
    if (item.code == u"ZJ") e.zz = false;
    else if (item.code == u"XJ") e.xx = false;
    else if (item.code == u"SJ") e.s = false;
    else e.level[i] = false;
  }
  // Best times over 999 disable the self-best items.
  if (best > 999) e.selfBest = false;
  const QString code = LevelFor(best).code;
  // Codes in the table are unique, so at most one item matches; a code that matches none, or ZS,
  // leaves the separator empty.
  for (const LevelTargetItem& item : items)
    if (item.code == code) e.separator = item.separatorAbove;
  return e;
}

}  // namespace kt

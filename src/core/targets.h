#pragma once
#include <QString>
#include <array>
#include <optional>

namespace kt {

// The target of a mode: seconds per lap (the run's target / 8, 0 = none) and its kind, both kept in
// the time log's record 100.
enum class TargetKindCode { LevelOrNone = 0, Best = 1, BestMinus05 = 2, BestMinus10 = 3, BestMinus20 = 4 };

// The submenu a level item sits in; the faster levels sit one submenu deeper.
enum class TargetGroup { Z, X, S, Plain };

// One of the 44 level items of the target menu.
struct LevelTargetItem {
  QString code;          // "ZS" .. "J"
  QString item;          // the menu item's name, "mnuZS"
  QString caption;       // "レベル - ZS   (&S)"
  QString separatorAbove;  // shown when the best time lies in this level; empty for ZS
  QString separatorBelow;  // the item's own separator; empty for the last of a group
  TargetGroup group;
  int bound;             // the level's bound in whole seconds
  int disabledFrom;      // best time from which the item is disabled; 0 = never (J)
  float lapTarget() const { return float(bound) / 8.0f; }
  QString labelCaption() const;  // "目標 -- ZS"
  QString toolTip() const;       // " 10.0秒未満 "
};

const std::array<LevelTargetItem, 44>& LevelTargetItems();

// The three separators that follow the level submenus, the last item of each group.
inline constexpr char16_t kSeparatorAfterZZ[] = u"mnuMokuHyouLineZZ";
inline constexpr char16_t kSeparatorAfterXX[] = u"mnuMokuHyouLineXX";
inline constexpr char16_t kSeparatorAfterS[] = u"mnuMokuHyouLineS";

// The self-best items, kinds 1..4 (index kind - 1).
struct SelfBestTargetItem {
  QString item;       // "mnuJikoshin05"
  QString popupItem;  // "mnuJikoshin05P"
  QString caption;    // "ベスト(-)0.5秒(&1)"
  QString popupCaption;
  QString labelCaption;  // "目標 - ベスト(-) 0.5秒"
  double offset;         // seconds taken off the best
};
const std::array<SelfBestTargetItem, 4>& SelfBestTargetItems();

// A self-best target's lap value from the best time: (best - offset) / 8.
float SelfBestLapTarget(int kind, float best);
// Its tool tip: the slowest total that still beats it, " 45.177秒 ".
QString SelfBestToolTip(int kind, float best);

// What ShowTarget puts on the menus and the target label.
struct TargetView {
  bool noneChecked = false;  // mnuNashi and its popup copy
  int checkedLevel = -1;     // index into LevelTargetItems, -1 for none
  int checkedKind = 0;       // 1..4: that self-best item and its popup copy; 0 none
  std::optional<QString> label;    // the target label's new caption; nullopt leaves it
  std::optional<QString> toolTip;  // likewise its tool tip
  float lapTarget = 0;             // re-derived for a self-best target
};
TargetView ShowTarget(float lapTarget, float targetKind, float best);

// Which target items EnableLevelTargets leaves enabled for a best time, and the one separator shown.
struct TargetEnables {
  std::array<bool, 44> level{};
  bool zz = true, xx = true, s = true;  // the submenus mnuZZ, mnuXX, mnuS
  bool selfBest = true;                 // the four self-best items and their popup copies
  QString separator;                    // empty: none shown
};
TargetEnables EnableLevelTargets(float best);

}  // namespace kt

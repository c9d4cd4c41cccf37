/*
 * Builds the target menu and drives the pace indicator during a run. The menu holds a none item,
 * the S, X and Z level submenus nested one inside the next and filled from LevelTargetItems, and
 * four self-best items. A click passes a lap target and kind to the choose callback. ShowTargets
 * later sends the check marks and enables back through the two Apply overloads, which also mirror
 * them onto the popup copies. Go starts a 55 ms timer whose ticks read the pace and step sizes
 * through callbacks and repaint the blocks only when the indicator reports a change.
 */
#include "run/ui/frm_main_targets.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/number_format.h"
#include "platform/twips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_main_menus.h"

namespace kt {
// popupItems are the popup's own actions, created elsewhere: index 0 is its none item and 1..4 are
// the self-best kinds 1..4. They are only checked and enabled from here.
frmMainTargets::frmMainTargets(QMenu* menu, std::array<QAction*, 5> popupItems, std::array<PaintedCell*, 20> indicator,
                               ChooseTarget choose,
                               std::function<Pace()> pace, std::function<std::pair<float, float>()> steps,
                               std::function<float()> best, QObject* parent)
    : QObject(parent),
      mnuMokuhyou(menu),
      blocks_(indicator),
      choose_(std::move(choose)),
      pace_(std::move(pace)),
      steps_(std::move(steps)),
      best_(std::move(best)) {
  // Target 0 with kind 0 means no target. ChooseTarget then clears Label8, and Go with 0 only
  // stops the timer.
  mnuNashi = AddItem(mnuMokuhyou, QStringLiteral("mnuNashi"), QStringLiteral("なし      　   (&N)"));
  connect(mnuNashi, &QAction::triggered, this, [this] { choose_(0, 0); });
  // AddSeparator hides each separator. These two are shown here and stay visible, because
  // Apply(TargetEnables) skips them by name.
  AddSeparator(mnuMokuhyou, QStringLiteral("mnuKugiriD"))->setVisible(true);

  mnuS = mnuMokuhyou->addMenu(QStringLiteral("レベル - S 　(&S)"));
  mnuS->setObjectName(QStringLiteral("mnuS"));
  mnuS->setToolTipsVisible(true);
  mnuXX = mnuS->addMenu(QStringLiteral("レベル - X   　(&X)"));
  mnuXX->setObjectName(QStringLiteral("mnuXX"));
  mnuXX->setToolTipsVisible(true);
  mnuZZ = mnuXX->addMenu(QStringLiteral("レベル - Z   　(&Z)"));
  mnuZZ->setObjectName(QStringLiteral("mnuZZ"));
  mnuZZ->setToolTipsVisible(true);

  const auto& items = LevelTargetItems();
  for (size_t i = 0; i < items.size(); ++i) {
    const LevelTargetItem& target = items[i];
    // Any group other than Z, X or S goes straight into the top menu.
    QMenu* menu = target.group == TargetGroup::Z   ? mnuZZ
                  : target.group == TargetGroup::X ? mnuXX
                  : target.group == TargetGroup::S ? mnuS
                                                   : mnuMokuhyou;
    // The X levels follow the Z submenu, the S levels the X submenu, A..J the S submenu.
    if (target.code == u"XX") AddSeparator(mnuXX, QString::fromUtf16(kSeparatorAfterZZ));
    if (target.code == u"SS") AddSeparator(mnuS, QString::fromUtf16(kSeparatorAfterXX));
    if (target.code == u"A") AddSeparator(mnuMokuhyou, QString::fromUtf16(kSeparatorAfterS));
    QAction* action = AddItem(menu, target.item, target.caption);
    action->setToolTip(target.toolTip());
    const float lapTarget = target.lapTarget();
    // The lap target is captured when the menu is built, so each level item always chooses the
    // same target, with kind 0.
    connect(action, &QAction::triggered, this, [this, lapTarget] { choose_(lapTarget, 0); });
    // level is indexed like LevelTargetItems, and so are TargetView::checkedLevel and
    // TargetEnables::level. The table must not have more entries than level holds.
    level[i] = action;
    if (!target.separatorBelow.isEmpty()) AddSeparator(menu, target.separatorBelow);
  }

  AddSeparator(mnuMokuhyou, QStringLiteral("mnuKugiriE"))->setVisible(true);
  mnuNashiP = popupItems[0];
  const auto& bests = SelfBestTargetItems();
  // Item k chooses self-best kind k + 1, and popupItems[k + 1] is its popup copy.
  for (int k = 0; k < 4; ++k) {
    selfBest[size_t(k)] = AddItem(mnuMokuhyou, bests[size_t(k)].item, bests[size_t(k)].caption);
    connect(selfBest[size_t(k)], &QAction::triggered, this, [this, k] { ChooseSelfBest(k + 1); });
    selfBestP[size_t(k)] = popupItems[size_t(k + 1)];
  }
  mnuMokuhyou->setToolTipsVisible(true);

  Timer3 = new QTimer(this);
  Timer3->setTimerType(Qt::PreciseTimer);
  Timer3->setInterval(55);
  connect(Timer3, &QTimer::timeout, this, &frmMainTargets::Timer3Tick);
}

// Every item is checkable but none is in an exclusive group. ClearTargetChecks before each Apply
// is what keeps a single mark.
QAction* frmMainTargets::AddItem(QMenu* menu, const QString& name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setCheckable(true);
  return action;
}

// A second separator with the same name replaces the first in the map, and the first can then no
// longer be found by name.
QAction* frmMainTargets::AddSeparator(QMenu* menu, const QString& name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  separator->setVisible(false);
  separators[name] = separator;
  return separator;
}

// Separators are matched before items. A submenu is found through its menu action only after every
// item has failed to match its name.
QAction* frmMainTargets::item(const QString& name) const {
  if (auto it = separators.find(name); it != separators.end()) return it->second;
  for (QMenu* menu : {mnuMokuhyou, mnuS, mnuXX, mnuZZ})
    for (QAction* action : menu->actions())
      if (action->objectName() == name) return action;
  if (mnuNashiP->objectName() == name) return mnuNashiP;
  for (QAction* action : selfBestP)
    if (action->objectName() == name) return action;
  for (QMenu* menu : {mnuS, mnuXX, mnuZZ})
    if (menu->objectName() == name) return menu->menuAction();
  return nullptr;
}

// The kind is also passed as the float targetKind. The lap target comes from the current best
// time.
void frmMainTargets::ChooseSelfBest(int kind) { choose_(SelfBestLapTarget(kind, best_()), float(kind)); }

// A kind outside 0..4 does nothing.
void frmMainTargets::ChooseFromPopup(int kind) {
  if (kind == 0) choose_(0, 0);
  else if (kind >= 1 && kind <= 4) ChooseSelfBest(kind);
}

void frmMainTargets::ClearTargetChecks() {
  for (QAction* action : level) action->setChecked(false);
  for (QAction* action : selfBest) action->setChecked(false);
  for (QAction* action : selfBestP) action->setChecked(false);
  mnuNashi->setChecked(false);
  mnuNashiP->setChecked(false);
}

// All marks are cleared first. For example, checkedKind 3 checks selfBest[2] and selfBestP[2]. An
// empty label or tool tip leaves Label8 as it was.
void frmMainTargets::Apply(const TargetView& view, QLabel* label8) {
  ClearTargetChecks();
  if (view.noneChecked) {
    mnuNashi->setChecked(true);
    mnuNashiP->setChecked(true);
  }
  if (view.checkedLevel >= 0) level[size_t(view.checkedLevel)]->setChecked(true);
  if (view.checkedKind > 0) {
    selfBest[size_t(view.checkedKind - 1)]->setChecked(true);
    selfBestP[size_t(view.checkedKind - 1)]->setChecked(true);
  }
  if (view.label) label8->setText(*view.label);
  if (view.toolTip) label8->setToolTip(*view.toolTip);
}

// A submenu is enabled through its menu action. Of the level separators, only the one named by
// enables.separator is shown, so a name that matches none hides them all.
void frmMainTargets::Apply(const TargetEnables& enables) {
  for (size_t i = 0; i < level.size(); ++i) level[i]->setEnabled(enables.level[i]);
  mnuZZ->menuAction()->setEnabled(enables.zz);
  mnuXX->menuAction()->setEnabled(enables.xx);
  mnuS->menuAction()->setEnabled(enables.s);
  for (QAction* action : selfBest) action->setEnabled(enables.selfBest);
  for (QAction* action : selfBestP) action->setEnabled(enables.selfBest);
  for (auto& [name, separator] : separators)
    if (name != u"mnuKugiriD" && name != u"mnuKugiriE") separator->setVisible(name == enables.separator);
}

// A zero target stops the timer but leaves the indicator's blocks as they are.
void frmMainTargets::Go(float lapTarget) {
  if (lapTarget == 0) {
    Timer3->stop();
    return;
  }
  indicator.Go(lapTarget);
  Timer3->start();
}

void frmMainTargets::Stop() { Timer3->stop(); }

// Unlike Stop, this also clears the indicator.
void frmMainTargets::Reset() {
  Timer3->stop();
  indicator.Clear();
}

void frmMainTargets::Timer3Tick() {
  const Pace pace = pace_();
  const auto [ahead, behind] = steps_();
  if (indicator.Tick(pace.position, pace.elapsedSeconds, ahead, behind)) PaintIndicator();
}

void frmMainTargets::PaintIndicator() {
  for (size_t b = 0; b < blocks_.size(); ++b) SetColors(blocks_[b], indicator.blocks[b], indicator.blocks[b]);
}

}  // namespace kt

// The main window's side of the targets: what a choice saves and what each READY shows.
namespace kt {

// The popup actions are looked up by name, so the menus must already be built. A name that is not
// found leaves nullptr in its slot.
void frmMain::BuildTargets() {
  std::array<QAction*, 5> popup{};
  const char* popupNames[] = {"mnuNashiP", "mnuJikoshinP", "mnuJikoshin05P", "mnuJikoshin10P", "mnuJikoshin20P"};
  for (int i = 0; i < 5; ++i) popup[size_t(i)] = menus_->Action(QLatin1String(popupNames[i]));
  targets_ = new frmMainTargets(
      mnuMokuhyou, popup, Indicator, [this](float lapTarget, float kind) { ChooseTarget(lapTarget, kind); },
      [this] { return frmMainTargets::Pace{run_.Position(), run_.ElapsedSeconds}; },
      [this] { return std::make_pair(state_.IndicatorStepAhead, state_.IndicatorStepBehind); },
      [this] { return records_.BestTime(); }, this);
  // Filling this slot lets the popup's target items become enabled. The command's arg is taken as
  // the kind.
  menus_->SetCommand(QStringLiteral("TargetP"), [this](int kind) { targets_->ChooseFromPopup(kind); });
}

void frmMain::ShowTargets() {
  const float best = records_.BestTime();
  // The saved kind is kept. Only the lap target derived by ShowTarget is written back to the
  // records and to the run.
  const TargetView view = ShowTarget(records_.LapTarget(), records_.TargetKind(), best);
  records_.SetTarget(view.lapTarget, records_.TargetKind());
  run_.LapTarget = view.lapTarget;
  targets_->Apply(view, Label8);
  targets_->Apply(EnableLevelTargets(best));
}

void frmMain::ChooseTarget(float lapTarget, float targetKind) {
  // The reset comes after the save, and any save error is shown only after the window is back at
  // READY.
  records_.SetTarget(lapTarget, targetKind);
  if (lapTarget == 0) Label8->clear();
  // Saved at once, so that the target is there at the next start whatever happens meanwhile.
  const SaveResult saved = records_.SaveAll(state_, TopLeftTwips());
  LoadModeAndReset();
  if (!saved.ok) ShowMessage(this, saved.message);
}

void frmMain::NewBestTargets(float total) {
  // The new best as the records keep it, to the millisecond.
  const float best = FormatNumber(total, u"#00.000").toFloat();
  // Only the enables change here. Check marks and Label8 keep what the last ShowTargets set.
  targets_->Apply(EnableLevelTargets(best));
}

}  // namespace kt

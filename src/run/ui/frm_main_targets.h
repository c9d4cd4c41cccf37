#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "core/targets.h"
#include "run/target_indicator.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace kt {

class PaintedCell;

// The main window's targets: the items of the target menu "目標設定(&M)" and of its shorter copy for
// the compact-mode popup, their check marks and enabled states, the target label and the target
// indicator with its 55 ms timer.
class frmMainTargets : public QObject {
  Q_OBJECT
 public:
  // A choice: the new seconds per lap and kind, which the window saves at once.
  using ChooseTarget = std::function<void(float lapTarget, float targetKind)>;
  // The run's typing position and elapsed seconds, as the indicator reads them.
  struct Pace {
    int position = 0;
    float elapsedSeconds = 0;
  };

  // `popupItems`: the compact popup's copies mnuNashiP and mnuJikoshinP .. mnuJikoshin20P, which the
  // menu table holds; a click on them comes to ChooseFromPopup.
  frmMainTargets(QMenu* mnuMokuhyou, std::array<QAction*, 5> popupItems, std::array<PaintedCell*, 20> indicator,
                 ChooseTarget choose,
                 std::function<Pace()> pace, std::function<std::pair<float, float>()> steps,
                 std::function<float()> best, QObject* parent);

  // ShowTarget and EnableLevelTargets as worked out for the current records.
  void Apply(const TargetView& view, QLabel* label8);
  void Apply(const TargetEnables& enables);
  void ClearTargetChecks();
  // The popup copies' command: 0 no target, 1..4 the self-best kinds.
  void ChooseFromPopup(int kind);

  // The indicator: GO starts it when a target is set; the end of a run stops it where it stands,
  // READY stops it and forgets its blocks (the window turns them off).
  void Go(float lapTarget);
  void Stop();
  void Reset();
  void Timer3Tick();

  QAction* item(const QString& name) const;  // any target item or separator by its name

  QMenu* mnuMokuhyou;
  QAction* mnuNashi = nullptr;
  std::array<QAction*, 44> level{};
  QMenu* mnuS = nullptr;
  QMenu* mnuXX = nullptr;
  QMenu* mnuZZ = nullptr;
  std::array<QAction*, 4> selfBest{};  // mnuJikoshin, mnuJikoshin05, 10, 20
  std::map<QString, QAction*> separators;
  QAction* mnuNashiP = nullptr;
  std::array<QAction*, 4> selfBestP{};
  QTimer* Timer3 = nullptr;
  TargetIndicator indicator;

 private:
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption);
  QAction* AddSeparator(QMenu* menu, const QString& name);
  void ChooseSelfBest(int kind);
  void PaintIndicator();

  std::array<PaintedCell*, 20> blocks_;
  ChooseTarget choose_;
  std::function<Pace()> pace_;
  std::function<std::pair<float, float>()> steps_;
  std::function<float()> best_;
};

}  // namespace kt

// The keys the READY button takes: the popup, the reference chart, the compact switch and, in
// compact mode, the shortcuts of the hidden menu bar.
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/shared_state.h"
#include "history/reference_chart.h"
#include "records/mode_records.h"
#include "run/ready_keys.h"
#include "run/ui/frm_main.h"

namespace kt {

namespace {

int ModifierMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= kShiftMask;
  if (modifiers & Qt::ControlModifier) mask |= kCtrlMask;
  if (modifiers & Qt::AltModifier) mask |= kAltMask;
  return mask;
}

// F12 opens the reference chart only when its base value and a last run exist.
constexpr MenuRow kReferenceChart = {"frmReference", "", u"", "", kShown, MenuKind::Window, "frmReference",
                                     0, MenuBefore::None, MenuPlacement::CentreOnMain};

}  // namespace

bool frmMain::ReadyKeyDown(QKeyEvent* event) {
  if (!Start->isEnabled() || run_.phase() != RunPhase::Ready) return false;
  const int key = event->key();
  const int modifiers = ModifierMask(event->modifiers());
  bool acted = false;
  switch (ReadyKeyFirstStep(key, modifiers)) {
    case ReadyKeyStep::MainPopup: {
      QWidget* corner = state_.CompactMode() == 1 ? static_cast<QWidget*>(Picture1) : Label1[0];
      ShowMainPopup(corner->mapToGlobal(QPoint(0, 0)));
      acted = true;
      break;
    }
    case ReadyKeyStep::ReferenceChart: {
      const ModeRecords* loaded = records_.Loaded();
      if (loaded && ReferenceChartCanOpen(loaded->Time, loaded->Detail)) {
        if (const MainMenus::WindowLoader* load = menus_->Window(QStringLiteral("frmReference")))
          OpenMenuWindow(kReferenceChart, *load);
      }
      acted = true;
      break;
    }
    case ReadyKeyStep::ToggleCompact:
      menus_->RunCommand(QStringLiteral("ToggleCompact"));
      acted = true;
      break;
    case ReadyKeyStep::None: break;
  }
  // Tested after the switch, so the F2 that has just turned compact mode on matches nothing here.
  if (state_.CompactMode() != 1) return acted;
  const CompactReadyKey compact = ReadyKeyInCompactMode(key, modifiers);
  switch (compact.kind) {
    case CompactReadyKey::Mode: menus_->RunCommand(QStringLiteral("Mode"), compact.mode); return true;
    case CompactReadyKey::Top99: menus_->RunCommand(QStringLiteral("WriteTop99Report")); return true;
    case CompactReadyKey::Item: menus_->Trigger(QLatin1String(compact.item)); return true;
    case CompactReadyKey::None: return acted;
  }
  return acted;
}

}  // namespace kt

#include <QLabel>

#include "core/shared_state.h"
#include "platform/twips.h"
#include "records/ui/detail_window_open.h"
#include "records/ui/form_t.h"
#include "records/ui/frm_dialog.h"
#include "records/ui/frm_dialog2.h"
#include "run/run_colors.h"
#include "run/ui/frm_main.h"

namespace kt {

EndOfRunWindows frmMain::ResultWindows() {
  // Each result window takes the keyboard while it is open; as it closes the keyboard comes back
  // here, as after a window of the menus, so that Enter and Space work at READY at once.
  auto thenBack = [this](auto show) {
    return [this, show](auto&&... args) {
      show(args...);
      activateWindow();
    };
  };
  EndOfRunWindows windows;
  windows.showRunFigures = [this] { ShowRunFigures(); };
  windows.placeDialog = thenBack([this](const std::array<QString, 2>& differences) {
    ShowPlaceDialog(this, state_, ResultAnchorOf(), differences);
  });
  windows.compactResult =
      thenBack([this](const QString& timeText) { ShowCompactResult(this, state_, ResultAnchorOf(), timeText); });
  windows.targetTooltip = [this](const QString& tooltip) { Label8->setToolTip(tooltip); };
  windows.detail = thenBack([this] { ShowFormD(this, state_); });
  windows.top15 = thenBack([this] { ShowFormT(this, state_); });
  return windows;
}

ResultAnchor frmMain::ResultAnchorOf() const {
  ResultAnchor anchor;
  anchor.mainFrame = frameGeometry();
  anchor.mainClient = geometry();
  // The main window's top, FrameHeight (the menu bar and 15 twips more) and the first indicator
  // block's bottom in the client area.
  const int blockBottom = Indicator[0]->y() + Indicator[0]->height();
  anchor.indicatorBottom = geometry().top() + TwipsToPixels(state_.FrameHeight + PixelsToTwips(blockBottom));
  anchor.panelBottom = Picture1->mapToGlobal(QPoint(0, Picture1->height())).y();
  anchor.levelCaption = Label10->text();
  anchor.missCaption = lblMissNo->text();
  anchor.hidePanel = [panel = Picture1] { panel->hide(); };
  return anchor;
}

void frmMain::ShowRunFigures() {
  // The hide settings may have drawn them in the button face; the reset applies them again.
  const QColor text = ColorFromBgr(run_colors::kButtonText);
  const QColor back = ColorFromBgr(run_colors::kWindowBack);
  for (QLabel* label : LapTime) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, back);
    label->setPalette(pal);
  }
  QPalette pal = KeikaTime->palette();
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Window, back);
  KeikaTime->setPalette(pal);
  pal = lblMissNo->palette();
  pal.setColor(QPalette::WindowText, text);
  lblMissNo->setPalette(pal);
}

}  // namespace kt

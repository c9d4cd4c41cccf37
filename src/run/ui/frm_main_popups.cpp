// The main window's two popup menus and the mouse press that opens them.
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "run/session_clock.h"
#include "run/ui/frm_main.h"

namespace kt {

void frmMain::ShowMainPopup(QPoint globalPos) {
  menus_->SetCaption(QStringLiteral("mnuTimeb"), SessionClockCaption(clock_.secondsSinceMidnight(), state_.SessionSeconds));
  menus_->SetCaption(QStringLiteral("mnuNormal"), state_.CompactMode() == 0
                                                      ? QStringLiteral("コンパクトモード(&C)        F2")
                                                      : QStringLiteral("通常モード(&N)              F2"));
  mnuTimea->exec(globalPos);
}

void frmMain::ShowRedoPopup(QPoint globalPos) { mnuEscape->exec(globalPos); }

void frmMain::mousePressEvent(QMouseEvent* event) {
  // Only the window's own background and the compact romaji box open a popup; a press on any other
  // control (a cell, a band, the panel) reaches here only because the control let it through.
  QWidget* target = childAt(event->position().toPoint());
  if (target == client_ || (target && target->objectName() == QLatin1String("lblBack"))) {
    FormMouseDown(event->button());
    event->accept();
    return;
  }
  QMainWindow::mousePressEvent(event);
}

void frmMain::FormMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  if (!Start->isEnabled()) {
    // During a run only compact mode has a popup.
    if (state_.CompactMode() == 1) ShowRedoPopup(QCursor::pos());
    return;
  }
  ShowMainPopup(QCursor::pos());
}

}  // namespace kt

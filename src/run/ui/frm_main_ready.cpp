// The READY button: what a press does before the countdown.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/ui/message_box.h"
#include "run/run_text_builder.h"
#include "run/ui/frm_main.h"

namespace kt {

// Only in normal mode: the pointer is saved in CursorPos, and if it lies strictly inside the
// frame's width and strictly between the row below the Start button and the row below the cover
// label, it jumps to one pixel below the client area's top and keeps its x.
void frmMain::MovePointerOutOfText() {
  if (state_.CompactMode() == 1) return;
  const QPoint pointer = QCursor::pos();
  const QRect frame = frameGeometry();
  const QPoint clientTop = client_->mapToGlobal(QPoint(0, 0));
  const int bandTop = clientTop.y() + Start->geometry().bottom() + 1;
  const int bandBottom = clientTop.y() + lblMoji[RunDisplay::kCover]->geometry().bottom() + 1;
  state_.CursorPos = pointer;
  if (pointer.x() > frame.left() && pointer.x() < frame.right() + 1 && pointer.y() > bandTop && pointer.y() < bandBottom)
    QCursor::setPos(pointer.x(), clientTop.y() + 1);
}

void frmMain::ReadyClicked() {
  // A press while Start is disabled, or once the run has left READY, is ignored, so a second press
  // cannot build the run text again.
  if (!Start->isEnabled() || run_.phase() != RunPhase::Ready) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  busyPointer_ = true;
  MovePointerOutOfText();
  Start->setEnabled(false);
  SetTopMenusEnabled(false);
  if (!run_.Build(builder_)) {
    // Never leave the window disabled: back to READY, then say why nothing started.
    LoadModeAndReset();
    ShowMessage(this, RunTextBuildFailedText());
    return;
  }
  Timer2->start();
  QApplication::restoreOverrideCursor();
  busyPointer_ = false;
}

}  // namespace kt

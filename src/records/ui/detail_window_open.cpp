#include "records/ui/detail_window_open.h"

#include <QMetaObject>
#include <QWidget>

#include "core/shared_state.h"
#include "platform/ui/message_box.h"

namespace kt {

namespace {

const QString kUnreadable = QStringLiteral("ファイルを読み込めませんでした。");

// Loads and shows the window; false (after the message) when the record cannot be shown.
bool ShowLoaded(QWidget* owner, SharedState& state, const FormDHooks& hooks) {
  FormD window(state, owner, hooks);
  if (owner) window.move(owner->window()->pos());
  if (!window.Load()) {
    state.DetailKind = 0;
    ShowMessage(owner, kUnreadable);
    return false;
  }
  window.exec();
  return true;
}

}  // namespace

void ShowFormD(QWidget* owner, SharedState& state, const FormDHooks& hooks) {
  if (ShowLoaded(owner, state, hooks) || !owner) return;
  // Queued: whatever called us (the end of a run) finishes first, then the shut-down saves.
  QMetaObject::invokeMethod(owner->window(), "close", Qt::QueuedConnection);
}

bool RunDetailViewer(QWidget* mainWindow, SharedState& state, const QString& path, const FormDHooks& hooks) {
  state.ReplayFilePath = path;
  state.DetailKind = 1;
  return ShowLoaded(mainWindow, state, hooks);
}

}  // namespace kt

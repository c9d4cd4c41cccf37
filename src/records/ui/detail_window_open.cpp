#include "records/ui/detail_window_open.h"

#include <QMetaObject>
#include <QWidget>

#include "core/shared_state.h"
#include "platform/ui/message_box.h"

namespace kt {

namespace {

const QString kUnreadable = QStringLiteral("ファイルを読み込めませんでした。");

// The loaded window, or null after the message when the record cannot be shown.
std::unique_ptr<FormD> Loaded(QWidget* owner, SharedState& state, const FormDHooks& hooks) {
  auto window = std::make_unique<FormD>(state, owner, hooks);
  if (window->Load()) return window;
  state.DetailKind = 0;
  ShowMessage(owner, kUnreadable);
  return nullptr;
}

bool ShowLoaded(QWidget* owner, SharedState& state, const FormDHooks& hooks) {
  std::unique_ptr<FormD> window = Loaded(owner, state, hooks);
  if (!window) return false;
  if (owner) window->move(owner->window()->pos());
  window->exec();
  return true;
}

// Queued: whatever called us (the end of a run) finishes first, then the shut-down saves.
void EndProgram(QWidget* owner) {
  if (owner) QMetaObject::invokeMethod(owner->window(), "close", Qt::QueuedConnection);
}

}  // namespace

void ShowFormD(QWidget* owner, SharedState& state, const FormDHooks& hooks) {
  if (!ShowLoaded(owner, state, hooks)) EndProgram(owner);
}

std::unique_ptr<FormD> LoadFormD(QWidget* mainWindow, SharedState& state, const FormDHooks& hooks) {
  std::unique_ptr<FormD> window = Loaded(mainWindow, state, hooks);
  if (!window) EndProgram(mainWindow);
  return window;
}

bool RunDetailViewer(QWidget* mainWindow, SharedState& state, const QString& path, const FormDHooks& hooks) {
  state.ReplayFilePath = path;
  state.DetailKind = 1;
  return ShowLoaded(mainWindow, state, hooks);
}

}  // namespace kt

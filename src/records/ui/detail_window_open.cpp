#include "records/ui/detail_window_open.h"

#include <QWidget>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/ui/message_box.h"
#include "records/mode_records.h"
#include "records/record_files.h"

namespace kt {

namespace {

// Names the file the window reads, as every window names a file it cannot read.
QString NotShownMessage(const SharedState& state) {
  if (!state.ReplayFilePath.isEmpty()) return UnreadableFileMessage(state.ReplayFilePath, kMaxReplayFileBytes);
  const QString path = DetailLogPath(state.ProgramFolder, state.ModeIndex);
  return path.isEmpty() ? QStringLiteral("ファイルを読み込めませんでした。") : UnreadableFileMessage(path);
}

// The loaded window, or null after the message when the record cannot be shown.
std::unique_ptr<FormD> Loaded(QWidget* owner, SharedState& state, const FormDHooks& hooks) {
  auto window = std::make_unique<FormD>(state, owner, hooks);
  if (window->Load()) return window;
  state.DetailKind = 0;
  ShowMessage(owner, NotShownMessage(state));
  return nullptr;
}

bool ShowLoaded(QWidget* owner, SharedState& state, const FormDHooks& hooks) {
  std::unique_ptr<FormD> window = Loaded(owner, state, hooks);
  if (!window) return false;
  if (owner) window->move(owner->window()->pos());
  window->exec();
  return true;
}

}  // namespace

// A record that cannot be shown costs its window only: the program and every other record go on.
void ShowFormD(QWidget* owner, SharedState& state, const FormDHooks& hooks) { ShowLoaded(owner, state, hooks); }

std::unique_ptr<FormD> LoadFormD(QWidget* mainWindow, SharedState& state, const FormDHooks& hooks) {
  return Loaded(mainWindow, state, hooks);
}

bool RunDetailViewer(QWidget* mainWindow, SharedState& state, const QString& path, const FormDHooks& hooks) {
  state.ReplayFilePath = path;
  state.DetailKind = 1;
  return ShowLoaded(mainWindow, state, hooks);
}

}  // namespace kt

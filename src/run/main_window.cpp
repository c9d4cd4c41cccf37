/*
 * Builds the main window at its designed size. When the window closes, it writes the settings file
 * and shows any failure message, but the window closes either way.
 */
#include "run/main_window.h"

#include <QCloseEvent>

#include "platform/message_box.h"
#include "platform/twips.h"
#include "run/settings_file.h"
#include "run/shared_state.h"

namespace kt {

frmMain::frmMain(SharedState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setWindowTitle(ProgramTitle());
  // The designed client area: 9840 x 5430 twips.
  resize(TwipsToPixels(9840), TwipsToPixels(5430));
}

void frmMain::closeEvent(QCloseEvent* event) {
  SaveResult saved = WriteSettingsFile(state_);
  if (!saved.ok) ShowMessage(this, saved.message);
  // The close is accepted even when saving failed.
  event->accept();
}

}  // namespace kt

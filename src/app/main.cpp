/*
 * Starts the program: the display connection is prepared before the application object exists,
 * then the session gets the shared state and its options; the event loop runs only when Start
 * reports Running, otherwise the program exits with 0.
 */
#include <QApplication>
#include <QDir>

#include "core/shared_state.h"
#include "platform/display_setup.h"
#include "platform/fonts.h"
#include "platform/ui/message_box.h"
#include "records/ui/detail_window_open.h"
#include "run/ui/frm_setting.h"
#include "run/ui/program_session.h"

int main(int argc, char* argv[]) {
  kt::PrepareDisplayConnection();
  QApplication app(argc, argv);
  QApplication::setApplicationName(kt::ProgramTitle());
  kt::InstallFontSubstitutions();

  kt::SharedState state;
  kt::ProgramSession::Options options;
  options.programFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
  // The first argument, the program name, is dropped.
  options.arguments = app.arguments().mid(1);
  options.viewer = [](QWidget* mainWindow, kt::SharedState& shared) {
    kt::RunDetailViewer(mainWindow, shared, shared.ReplayFilePath);
  };
  options.romajiSetup = kt::ShowRomajiSetupAtStart;
  kt::ProgramSession session(state, std::move(options));
  if (session.Start() != kt::ProgramSession::Outcome::Running) return 0;
  return app.exec();
}

#include <QApplication>
#include <QDir>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/fonts.h"
#include "platform/ui/message_box.h"
#include "records/save_temporaries.h"
#include "run/ui/frm_main.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(kt::ProgramTitle());
  kt::InstallFontSubstitutions();

  kt::SharedState state;
  state.ProgramFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath();

  // Before anything is read: a save killed half way left its temporary files beside the records.
  kt::RemoveLeftoverSaveTemporaries(state.ProgramFolder);
  kt::SaveResult loaded = kt::LoadSettingsAtStartup(state);
  kt::ApplyStartupCorrections(state);

  kt::frmMain window(state);
  window.show();
  if (!loaded.ok) kt::ShowMessage(&window, loaded.message);
  return app.exec();
}

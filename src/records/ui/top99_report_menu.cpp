/*
 * Writes the top-99 report with a callback that opens the given path through OpenOrShowWhere, then
 * shows the save's message if it has one.
 */
#include "records/ui/top99_report_menu.h"

#include "platform/ui/message_box.h"
#include "records/top99_report.h"

namespace kt {

void ShowTop99Report(QWidget* mainWindow, const SharedState& state, const WallClock& clock) {
  const SaveResult result =
      WriteTop99Report(state, clock, [mainWindow](const QString& path) { OpenOrShowWhere(mainWindow, path); });
  if (!result.message.isEmpty()) ShowMessage(mainWindow, result.message);
}

}  // namespace kt

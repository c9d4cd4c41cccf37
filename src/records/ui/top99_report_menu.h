#pragma once

class QWidget;

namespace kt {

struct SharedState;
class WallClock;

// The top-99 menu items and Ctrl+F5: writes the current mode's report and opens it in the desktop's
// viewer. A report that could not be written is said in a message box; the viewer still opens
// whatever file is there.
void ShowTop99Report(QWidget* mainWindow, const SharedState& state, const WallClock& clock);

}  // namespace kt

#pragma once

namespace kt {

// Chooses how the window's pixels reach an X server; call before the QApplication exists.
// Leaves a choice the user made in the environment alone.
void PrepareDisplayConnection();

}  // namespace kt

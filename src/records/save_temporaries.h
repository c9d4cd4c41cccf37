#pragma once
#include <QString>

namespace kt {

// Start-up's sweep of what killed saves left behind: the temporary files beside the program's own
// saved files (the settings file, the per-mode record files, the day summary, the detail dump, the
// top-99 reports and the heavy-user caches). They hold a save that never finished replacing its file, so they are
// removed and never read. Returns how many went.
int RemoveLeftoverSaveTemporaries(const QString& programFolder);

}  // namespace kt

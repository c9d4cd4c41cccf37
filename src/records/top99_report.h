#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/file_store.h"

namespace kt {

struct SharedState;
struct TimeLog;
class WallClock;

// The report of a time log's best runs (at most 99, places 1..99) under a mode's caption: the time
// ranking with a level per lap, the same in keystrokes per minute, the reference table and the
// overall line. Code page 932, every line ended by CR LF.
QByteArray Top99ReportText(const TimeLog& log, const QString& modeCaption);

// Writes the current mode's report from its time-log file as last saved into "QZTOP99" (one file
// per mode, or one per mode and day with Top99PerDate) and hands the file to `open` once it is
// written. A time log that cannot be read leaves the report as it was. A mode index outside 0..3
// reports KTWZ.
SaveResult WriteTop99Report(const SharedState& state, const WallClock& clock,
                            const std::function<void(const QString& path)>& open);

}  // namespace kt

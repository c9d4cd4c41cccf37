#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/file_store.h"
#include "records/time_log.h"

namespace kt {

struct SharedState;
class WallClock;

// (avg - maxdev) * 100 / avg over the eight laps, negative when the worst lap strays by more than
// the average.
float SignedLapStability(const TimeRecord& run);

// The same, shown as 0 when not above 0.
float LapStability(const TimeRecord& run);

// The fixed-width line of a finished run (120 characters, 124 bytes in code page 932), without
// CR LF. juniIndex 100 = not placed.
QString HistoryRecordLine(const QDateTime& now, int modeIndex, const TimeRecord& run,
                          const QString& levelCode, int juniIndex, int tieCount);

// The fixed-width line of an interrupted run (102 characters, 106 bytes), without CR LF. A lap of 0
// was not reached.
QString HistoryEscapeLine(const QDateTime& now, int modeIndex, float elapsedSeconds,
                          const std::array<float, 8>& laps);

// Counts the finished run into the session totals and appends its line to the day's history file.
SaveResult AppendDayLine(SharedState& state, const TimeRecord& run, const WallClock& clock);

// For a run given up while its clock runs: nothing unless SaveInterrupted is on; otherwise counts the
// elapsed time into the session totals and appends the line to the day's interruption file.
SaveResult AppendAbortLine(SharedState& state, const std::array<float, 8>& laps, int64_t startTick,
                           int64_t nowTick, const WallClock& clock);

}  // namespace kt

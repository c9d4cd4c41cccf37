#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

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

// Reading the lines back. Columns are counted in characters after decoding code page 932.
inline constexpr int kHistoryRecordLineWidth = 120;
inline constexpr int kHistoryEscapeLineWidth = 102;

// The four full-width characters naming the mode (columns 22..25), empty on a shorter line.
QStringView HistoryLineMode(QStringView line);

// A right-aligned "#0.000" time text in milliseconds; nothing when the text is not of that shape or
// the time is not above 0.
std::optional<int32_t> ParseFixedSeconds(QStringView field);

// The same time as the lines write it, right-aligned in `width` characters.
QString FixedSecondsText(int32_t milliseconds, int width);

// The run's total from columns 28..34 (column 27 a space, so that no digit was cut); nothing on a
// short or malformed line.
std::optional<int32_t> HistoryLineTotal(QStringView line);

// A finished run of one mode as its line holds it, in milliseconds.
struct HistoryRun {
  int32_t total = 0;
  std::array<int32_t, 8> laps{};
};

// The run of a finished-run line of the mode `modeShortName`; nothing for a line of another mode or
// one that is not a run line (ReadHistoryLine's rule).
std::optional<HistoryRun> ReadHistoryRun(QStringView line, QStringView modeShortName);

// A day file holds a line per run (126 bytes, 108 in the interruption file): a run a second around
// the clock is 86 400 lines, 10.9 MB. A larger one is damage, and is refused as unreadable.
inline constexpr qint64 kMaxDayFileBytes = qint64(16) << 20;

// The day files of finished runs in the history folder ("<yymmdd>t.txt", the letters in any case,
// the digits a real date), in date order. Whatever stands under such a name is listed, a folder or a
// named pipe too: a reader names it as unreadable instead of leaving the day out without a word.
// A folder that is there but cannot be listed gives no days and, in `unreadable`, its message.
QStringList HistoryDayFiles(const QString& historyFolder, QString* unreadable = nullptr);

// The texts of one history line, cut at the character positions the writers fill (after decoding
// code page 932: the mode names are full-width).
struct HistoryLineTexts {
  QString date;       // 1-9
  QString clock;      // 12-19
  QString mode;       // 21-25: a blank and the mode's short name
  QString total;      // 28-34 (the elapsed time of an interrupted run)
  QString level;      // 37-38
  std::array<QString, 8> laps;  // 41..46, 49..54, ..
  QString misses;     // 105-106 (empty in an interruption line)
  QString place;      // 109-110
  QString stability;  // 113-120, with its "%"
};

// One line of a day's history file (without its line end), or nothing for a line that is not a run:
// not of the width the writers make, a separator out of place, an unknown mode, or a total or a lap
// that is not a time (an interrupted run's laps not reached excepted). The heavy-user scan takes
// the same lines. `escape`: a line of the interruption file.
std::optional<HistoryLineTexts> ReadHistoryLine(QStringView line, bool escape);

}  // namespace kt

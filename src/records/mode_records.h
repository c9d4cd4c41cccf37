#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/file_store.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/past_log.h"
#include "records/time_log.h"

namespace kt {

struct SharedState;

// The main window's in-memory copies of the current mode's records, with the target and the last
// entered name that the time log carries.
struct ModeRecords {
  TimeLog Time;
  DetailLog Detail;
  PastLog Past;
  float LapTarget = 0;   // seconds per lap, 0 = none
  float TargetKind = 0;  // 0 none or a level target, 1..4 follow the best
  QString LastEntryName;
  // The files that were there but could not be read at the load: these copies hold none of their
  // records, so no save replaces those files until a load has read them.
  QStringList Unread;
  // For the user, from the last load: why each file of Unread could not be read, one per line, and
  // where the damaged files that the load found were kept.
  QString UnreadMessage;
  QString KeptMessage;

  // Writes a loaded file back, or fails for one that could not be read.
  SaveResult save(const QString& path, const QByteArray& bytes) const;
};

// Reads the mode's time log and detail log and the per-day summary (a missing file is created empty;
// a missing, short or unreadable file reads as zeros, an unreadable one is listed in Unread; a damaged
// one is kept as it was),
// applies the in-memory defaults and takes the target and the last name from the time log. Nothing
// else is written.
void LoadModeRecords(ModeRecords& records, const QString& programFolder, int modeIndex);

// The detail window's logs: the detail log it shows and, of the mode's own records, the time log.
struct DetailWindowLogs {
  DetailLog detail;
  std::optional<TimeLog> time;  // none for a replay file, or when the mode's could not be read
  QString message;              // names the time log when it could not be read, and any damaged file kept
};

// Four records of real runs take some 35 KB: a larger replay file is no detail log.
inline constexpr qint64 kMaxReplayFileBytes = qint64(4) << 20;

// A replay file chosen outside: read as it is, never created, no larger than kMaxReplayFileBytes.
// Nothing when it is missing or cannot be read.
std::optional<DetailWindowLogs> ReadReplayLogs(const QString& path);

// The mode's detail log (a missing one is created empty) and time log (read, never created).
// Nothing when the detail log is there but cannot be read; a time log that is there but cannot be
// read is left out and named, so that no place is taken from it.
std::optional<DetailWindowLogs> ReadModeDetailLogs(const QString& programFolder, int modeIndex);

// Saves the target and last name into the time log, the window position into the settings, then
// writes the mode's time log, its detail log and the settings file. Every file is attempted; a
// failure (a file the load could not read among them) leaves that file's previous content and is
// returned for the user.
SaveResult SaveAll(SharedState& state, ModeRecords& records, double windowTopTwips, double windowLeftTwips);

}  // namespace kt

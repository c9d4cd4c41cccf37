#pragma once
#include <QString>

#include "platform/file_store.h"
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
};

// Reads the mode's time log and detail log and the per-day summary (a missing file is created empty;
// a missing or short file reads as zeros), applies the in-memory defaults and takes the target and
// the last name from the time log. Nothing else is written.
void LoadModeRecords(ModeRecords& records, const QString& programFolder, int modeIndex);

// The whole record file; a missing one is created empty and reads as no bytes (records of zeros).
QByteArray OpenRecordFile(const QString& path);

// Rewrites a record file whole. A shorter new content keeps the old file's bytes beyond it, as a
// record file is never shortened; readers never look past their records.
SaveResult SaveRecordFile(const QString& path, const QByteArray& bytes);

// Adds a failure to a result that may already hold one; the messages are kept one per line.
void AddFailure(SaveResult& into, const SaveResult& result);

// Saves the target and last name into the time log, the window position into the settings, then
// writes the mode's time log, its detail log and the settings file. Every file is attempted; a
// failure leaves that file's previous content and is returned for the user.
SaveResult SaveAll(SharedState& state, ModeRecords& records, double windowTopTwips, double windowLeftTwips);

}  // namespace kt

#pragma once
#include <functional>

#include "platform/file_store.h"
#include "records/mode_records.h"

namespace kt {

struct SharedState;
struct RunText;
class WallClock;

// Slot 0 of the detail log from the finished run: letters and codes as typed, the time spent on
// each position, its miss loss, word ordinals, word texts, total, laps and misses. PlaceOrDay is
// left to the ranking.
void FillDetail0(DetailLog& detail, const RunText& text, const TimeRecord& currentRun);

// Counts the finished run into the per-day summary (as the reset reloaded it) and rewrites
// "Past.Log".
SaveResult UpdateDayLog(const SharedState& state, ModeRecords& records, const TimeRecord& currentRun);

// What the end-of-run chain works on: the main window's run state and records.
struct EndOfRunContext {
  SharedState& state;
  ModeRecords& records;
  const RunText& text;
  TimeRecord& currentRun;  // Time, Lap, Misses and Date set at the end of lap 8
  const WallClock& clock;
  double windowTopTwips = 0;  // for the save
  double windowLeftTwips = 0;
  // The main window's LoadModeAndReset: reloads `records` from disk and resets to READY.
  std::function<void()> loadModeAndReset;
};

// Records a finished run that passed the timing check, in the fixed order of the steps. Returns
// every failed write for one message to the user; a failure never stops the later steps.
SaveResult RecordFinishedRun(EndOfRunContext& run);

}  // namespace kt

#pragma once
#include <QString>
#include <array>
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

// What the end of a run shows in windows. The window layer sets these; a window that has not been
// built leaves its hook empty and the chain skips it. Every window hook is modal: it returns when
// the window has closed.
struct EndOfRunWindows {
  // The main window shows the run's total, laps and misses again, whatever the hide settings say.
  std::function<void()> showRunFigures;
  // The place dialog (normal mode). It reads JuniIndex, TieCount, TieFlag and EntryName from the
  // state and writes the confirmed name back into EntryName. differences: the captions of the two
  // distance rows, set for runs below place 15 and unplaced runs.
  std::function<void(const std::array<QString, 2>& differences)> placeDialog;
  // The one-line result box of compact mode; timeText is its "Time: 50.000s".
  std::function<void(const QString& timeText)> compactResult;
  // The tooltip of the main window's target label, after a new best moved a best-following target.
  std::function<void(const QString& tooltip)> targetTooltip;
  // The top-15 window after a run at places 1..15 (TopListFromMenu false).
  std::function<void()> top15;
  // The record-detail window on the run (DetailKind 2).
  std::function<void()> detail;
};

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
  EndOfRunWindows windows;
};

// Records a finished run that passed the timing check, in the fixed order of the steps. Returns
// every failed write for one message to the user; a failure never stops the later steps.
SaveResult RecordFinishedRun(EndOfRunContext& run);

}  // namespace kt

#pragma once
#include <QString>

namespace kt {

// The place of a run's total among every finished run of one mode in the daily history files
// ("<yymmdd>t.txt" in the history folder): 1 + the runs faster than it, so equal totals share the
// first place of that total.
struct HistoryPlace {
  int place = 0;
  int runs = 0;           // the mode's finished runs in the history
  int skippedLines = 0;   // lines too short or without a number in the total's columns
  bool overflow = false;  // no run of the mode, or more than the place list can count
  // The folder or the day files that are there but could not be read, one message each: the runs
  // they hold are unknown, so no place is counted.
  QString unreadable;
};

// The list the place is counted in holds at most this many runs.
inline constexpr int kHistoryPlaceLimit = 32767;

HistoryPlace PlaceAmongHistory(const QString& historyFolder, const QString& modeShortName, float total);

}  // namespace kt

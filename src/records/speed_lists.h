#pragma once
#include <array>

#include "records/detail_log.h"
#include "records/time_log.h"

namespace kt {

// One of the four top-10 lists that the time log keeps in a pair of records: entries 1..5 in
// Lap(0..4) of the first record, 6..10 in Lap(0..4) of the second.
using TenList = std::array<float, 10>;

TenList ReadTenList(const TimeLog& log, int firstRecord);
void WriteTenList(TimeLog& log, int firstRecord, const TenList& list);

// Where the last run entered a speed list (0..9), 100 when it did not; kept in Lap(7) of the
// list's first record.
inline constexpr int kNotEntered = 100;
float LatestIndex(const TimeLog& log, int firstRecord);

// The sum of the eight fastest laps: what the mode's best laps add up to.
float AttainableTime(const TimeLog& log);

// Puts value in place of the first entry it beats (below it for a descending list, above it for an
// ascending one); later entries move down and the tenth drops off. Equal values go below. Returns
// the 0-based entry, or kNotEntered.
int InsertDescending(TenList& list, float value);
int InsertAscending(TenList& list, float value);

// The top, worst and first speed lists (records 101..106) from slot 0's keystroke intervals.
void UpdateSpeedLists(TimeLog& log, const DetailRecord& lastRun);

// The ten fastest laps (records 108 and 109) from the run's eight laps.
void UpdateBestLaps(TimeLog& log, const TimeRecord& run);

}  // namespace kt

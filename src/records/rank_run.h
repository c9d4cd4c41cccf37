#pragma once
#include <QString>
#include <array>

#include "platform/file_store.h"
#include "records/end_of_run.h"
#include "records/time_log.h"

namespace kt {

// Where a run's total lands among the mode's top 100. Equal times share the place of the first of
// them, and a new run goes below every equal one. A time no run can take is not placed.
struct RunPlace {
  int juniIndex = TimeLog::kTopListSize;  // 0-based insertion index; 100 = not placed
  int tieCount = 0;                       // equal times directly above juniIndex
  bool tieFlag = false;                   // the record directly above has the same time
  bool placed() const { return juniIndex < TimeLog::kTopListSize; }
  // The place the user is shown, 1-based; equal times share the first one.
  int shownPlace() const { return juniIndex - tieCount + 1; }
};
RunPlace PlaceAmongTop100(const TimeLog& log, float time);

// Inserts the run at juniIndex (0..99): the records below move down and place 100 drops off. The
// name starts empty; the date carries " *" when a miss had to be cleared with Backspace.
void InsertIntoTopList(TimeLog& log, int juniIndex, const TimeRecord& run, bool missNeedsBackspace);

// Record 107 after a new best: its time, and fixed marker values that the record-entry form reads.
inline constexpr int32_t kNewBestMarkerMisses = 1;
inline constexpr char16_t kNewBestMarkerDate[] = u"NB";
void MarkNewBest(TimeLog& log, float time);

// "Time: 50.000s", the compact result box's time.
QString CompactTimeText(float time);
// The distances to place 1 and place 15: "  1.250 秒".
std::array<QString, 2> DifferenceTexts(const TimeLog& log, float time);

// Ranks the finished run: its place, the dialog, the name for places 1..15, the new-best marker and
// a best-following target, the best detail slots, the day's history line, the save and the reset,
// then the top-15 or the detail window. Sets JuniIndex, TieCount, TieFlag, NoPlaceReason, EntryName,
// DetailKind and TopListFromMenu. While the mode's time log could not be read, or when the run's time
// is none a run can take (see HoldsRun), the run gets no place and no best slot: it is kept in slot 0
// and the day's history, and NoPlaceReason says why. Returns
// the failed writes; a failure never stops the later steps.
SaveResult RankRun(EndOfRunContext& run);

}  // namespace kt

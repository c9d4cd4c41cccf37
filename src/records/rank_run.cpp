#include "records/rank_run.h"

#include <QFileInfo>

#include "core/shared_state.h"
#include "core/targets.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "platform/wall_clock.h"
#include "records/history_lines.h"
#include "records/record_files.h"

namespace kt {
namespace {

constexpr int kNamedPlaces = 15;
constexpr int kLastPlace = TimeLog::kTopListSize - 1;

QString RightAligned(const QString& text, int width) { return text.rightJustified(width, u' '); }

}  // namespace

RunPlace PlaceAmongTop100(const TimeLog& log, float time) {
  RunPlace place;
  // A time the read would drop is no run to place.
  if (!HoldsRun(time) || !(time < log[kLastPlace].Time)) return place;
  // Right below the last run as fast or equal; place 100 is slower.
  int j = 0;
  while (!(time < log[j].Time)) ++j;
  place.juniIndex = j;
  if (j > 0 && log[j - 1].Time == time) {
    place.tieFlag = true;
    for (int k = j - 1; k >= 0 && log[k].Time == time; --k) ++place.tieCount;
  }
  return place;
}

void InsertIntoTopList(TimeLog& log, int juniIndex, const TimeRecord& run, bool missNeedsBackspace) {
  if (juniIndex < 0 || juniIndex > kLastPlace) return;
  for (int k = kLastPlace - 1; k >= juniIndex; --k) log[k + 1] = log[k];
  TimeRecord& at = log[juniIndex];
  at.Name.clear();
  at.Time = run.Time;
  at.Lap = run.Lap;
  at.Misses = run.Misses;
  at.Date = missNeedsBackspace ? run.Date + QStringLiteral(" *") : run.Date;
}

void MarkNewBest(TimeLog& log, float time) {
  TimeRecord& marker = log[TimeLog::kNewBestMarker];
  marker.Time = time;
  marker.Misses = kNewBestMarkerMisses;
  marker.Date = QString::fromUtf16(kNewBestMarkerDate);
}

QString CompactTimeText(float time) {
  return QStringLiteral("Time:") + RightAligned(FormatNumber(time, u"#0.000"), 7) + u's';
}

std::array<QString, 2> DifferenceTexts(const TimeLog& log, float time) {
  const auto text = [](float d) { return FormatNumber(d, u"##0.000") + QStringLiteral(" 秒"); };
  return {text(time - log[0].Time), text(time - log[kNamedPlaces - 1].Time)};
}

SaveResult RankRun(EndOfRunContext& run) {
  SharedState& state = run.state;
  ModeRecords& records = run.records;
  const EndOfRunWindows& windows = run.windows;
  const TimeRecord& current = run.currentRun;
  const float t = current.Time;
  const bool compact = state.CompactMode() != 0;
  SaveResult result;

  if (windows.showRunFigures) windows.showRunFigures();

  // Placed only among the runs of a time log that was read: against the empty copy of one that was
  // not, every run would be a new best, and its keys would replace the real best's. A time no run
  // can take (the clock could not tell the keys apart, or stopped the run late) is placed nowhere.
  const QString timeLog = TimeLogPath(state.ProgramFolder, state.ModeIndex);
  const bool logRead = !records.Unread.contains(timeLog);
  const bool ranked = logRead && HoldsRun(t);
  state.NoPlaceReason = !logRead ? QStringLiteral("%1 を読み込めないため").arg(QFileInfo(timeLog).fileName())
                        : !ranked ? QStringLiteral("計時に異常があったため")
                                  : QString();
  const RunPlace place = ranked ? PlaceAmongTop100(records.Time, t) : RunPlace{};
  state.JuniIndex = uint8_t(place.juniIndex);
  state.TieCount = uint8_t(place.tieCount);
  state.TieFlag = place.tieFlag;
  records.Detail[DetailLog::kLastRunSlot].PlaceOrDay = place.tieFlag ? place.juniIndex - place.tieCount
                                                                     : place.juniIndex;
  state.TopListFromMenu = false;

  const QDate today = run.clock.now().date();
  const auto copyIfBetter = [&](int slot, bool qualifies) {
    const float held = records.Detail[slot].Time;
    if (qualifies && (held == 0 || held > t)) CopyDetail(records.Detail, slot, today);
  };
  const auto noMissTest = [&] { copyIfBetter(DetailLog::kNoMissBestSlot, ranked && current.Misses == 0); };
  const auto fewMissTest = [&] {
    copyIfBetter(DetailLog::kFewMissBestSlot, ranked && current.Misses >= 1 && current.Misses <= 4);
  };
  const auto saveAndReset = [&] {
    AddFailure(result, AppendDayLine(state, current, run.clock));
    AddFailure(result, SaveAll(state, records, run.windowTopTwips, run.windowLeftTwips));
    if (run.loadModeAndReset) run.loadModeAndReset();
  };

  if (place.placed()) InsertIntoTopList(records.Time, place.juniIndex, current, state.MissNeedsBackspace);

  if (place.placed() && place.juniIndex < kNamedPlaces) {
    state.EntryName = records.LastEntryName;
    const QString timeOfDay = FormatStamp(run.clock.now(), u"hh:nn:ss");
    if (compact) {
      if (windows.compactResult) windows.compactResult(CompactTimeText(t));
    } else if (windows.placeDialog) {
      windows.placeDialog({});
    }
    records.Time[place.juniIndex].Name = state.EntryName.isEmpty() ? timeOfDay : state.EntryName;
    records.LastEntryName = state.EntryName;

    if (place.juniIndex == 0) {
      MarkNewBest(records.Time, t);
      // A target that follows the best moves with it; a level target stays.
      const int kind = int(records.TargetKind);
      if (float(kind) == records.TargetKind && kind >= 1 && kind <= 4) {
        records.LapTarget = SelfBestLapTarget(kind, t);
        if (windows.targetTooltip) windows.targetTooltip(SelfBestToolTip(kind, t));
      }
      CopyDetail(records.Detail, DetailLog::kBestSlot, today);
    }
    noMissTest();
    fewMissTest();
    saveAndReset();
    if (!compact && windows.top15) windows.top15();
    state.TieFlag = false;
    return result;
  }

  // Places 16..100 and unplaced runs: the result with the distances, no name.
  if (compact) {
    if (windows.compactResult) windows.compactResult(CompactTimeText(t));
  } else if (windows.placeDialog) {
    windows.placeDialog(DifferenceTexts(records.Time, t));
  }
  noMissTest();
  fewMissTest();
  saveAndReset();
  if (!state.NoDetailAfterRun && !compact) {
    state.DetailKind = 2;
    if (windows.detail) windows.detail();
  }
  state.TieFlag = false;
  return result;
}

}  // namespace kt

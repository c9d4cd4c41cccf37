#pragma once
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "records/detail_log.h"
#include "records/time_log.h"

namespace kt {

// Everything the record-detail window shows of one run, worked out once from the record. Speeds
// are keystrokes per minute, times per keystroke seconds.
struct DetailAnalysis {
  static constexpr int kPositions = DetailRecord::kPositions;
  static constexpr int kWords = DetailRecord::kWordOrdinals;
  static constexpr int kGapWord = 400;
  static constexpr int kNoUnit = 400;
  static constexpr int kRows = 8;  // rows of the fast-word, slow-word and slow-romaji lists
  static constexpr int kNone = -1;
  static constexpr int kWindow = 20;  // keystrokes of one speed window

  float MissLossTotal = 0;  // seconds lost to misses
  std::array<int32_t, kPositions> CumMs{};  // ms from GO to the end of keystroke i
  int TopWindowStart = 0;
  int WorstWindowStart = 0;
  float TopSpeed = 0;
  float WorstSpeed = 0;
  float SpeedRange = 0;
  float AverageSpeed = 0;  // 24000 / Time

  std::array<int, kPositions> PosUnit{};  // kNoUnit at "_" and "-"
  std::vector<QString> UnitText;
  std::vector<float> UnitTime;  // 0 for a unit still open at the end
  std::array<int, kRows> SlowUnits{};

  std::array<float, kWords> WordTime{};  // before the lists took their words out
  std::array<float, kWords> WordLoss{};
  int LastWholeWord = 0;
  std::array<int, kRows> FastWords{};  // word ordinals, kNone for a row without a word
  std::array<int, kRows> SlowWords{};

  float LapStability = 0;  // percent, 0 or below: none
  float HighSideStability = 0;
  float LowSideStability = 0;

  int FirstHalfPoint = 19;
  int SecondHalfPoint = 200;
  float FirstHalfTime = 0;
  float SecondHalfTime = 0;

  // Keys that one tick stamped alike (a stall let them through at once) were still typed one after
  // another: a stretch of n keystrokes lasts at least n ticks of 1 ms wherever a speed is made of it.
  static constexpr int32_t kTickMs = 1;
  static int32_t AtLeastTicks(int64_t ms, int keystrokes) {
    return int32_t(std::clamp<int64_t>(ms, keystrokes * kTickMs, std::numeric_limits<int32_t>::max()));
  }

  // Milliseconds of the 20-keystroke window that ends at keystroke i (19..399).
  int32_t WindowMs(int i) const {
    return AtLeastTicks(i == 19 ? CumMs[19] : int64_t(CumMs[size_t(i)]) - CumMs[size_t(i - 20)], kWindow);
  }
  // Where a speed stands between the slowest window's (0) and the fastest's (1); a run of an even
  // pace has them alike and draws flat, at 0.
  double SpeedShare(double speed) const { return SpeedRange == 0 ? 0 : (speed - WorstSpeed) / SpeedRange; }
  // Instantaneous speed S(i) and running average A(i) at keystroke i (19..399).
  double InstantSpeed(int i) const { return 1.2e6 / WindowMs(i); }
  double RunningAverage(int i) const { return 60000.0 * (i + 1) / AtLeastTicks(CumMs[size_t(i)], i + 1); }
  // True when the position's word is among the fast or the slow words.
  bool IsFastWord(int ordinal) const;
  bool IsSlowWord(int ordinal) const;
};

// The analysis of a record, or nothing when the record cannot be shown: no total, a value that is
// not a number, times that overflow, or words that do not fit the record.
std::optional<DetailAnalysis> AnalyseDetail(const DetailRecord& record);

// The place of a time among the top 100 (1-based), where a time within 0.0001 s of a record takes
// that record's place; nothing when it is slower than all of them.
std::optional<int> PlaceOfTime(const TimeLog& log, double seconds);

// A what-if figure: "##0.000" + "秒 " + the level code in 2 + the place in 3, or "  -" without a
// place (no time log in the viewer).
QString WhatIfFigure(float seconds, const TimeLog* log);

// The place caption of the run in its slot: the stored place for the last run and the best run, the
// place of the equal top-100 time for the two best-with-misses slots; "- 位" without one.
QString DetailPlaceText(const DetailRecord& record, int slot, const TimeLog* log);

// The place 1..10 of a value in a top-10 list (entries 1..5 Lap(0..4) of `firstRecord`, 6..10 of
// the record after it), compared exactly; 0 when it is not there.
int TopTenPlace(const TimeLog& log, int firstRecord, float value);

// The marks of the time log: beside each lap its top-10 place, "+" for a lap faster than the best
// run's average lap, or "*" on the fastest lap when no lap has either; the top, worst and first
// keystroke speeds' places.
struct DetailMarks {
  std::array<QString, 8> lap;
  std::array<bool, 8> lapIsPlace{};  // a place (blue) rather than "+" or "*"
  QString top;
  QString worst;
  QString first;
};
DetailMarks MarksOf(const DetailRecord& record, const DetailAnalysis& analysis, const TimeLog& log);

// The three what-if figures the F7 key cycles through.
struct WhatIfFigures {
  QString noMiss;
  QString firstHalf;
  QString secondHalf;
};
WhatIfFigures WhatIfFiguresOf(const DetailRecord& record, const DetailAnalysis& analysis, const TimeLog* log);

}  // namespace kt

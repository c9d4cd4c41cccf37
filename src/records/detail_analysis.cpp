#include "records/detail_analysis.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/level.h"
#include "platform/number_format.h"
#include "records/history_lines.h"

namespace kt {

namespace {

constexpr float kTakenWord = 99;      // a word already listed
constexpr float kTakenUnit = 99999;   // a unit already listed

bool Finite(float v) { return std::isfinite(v); }

// The running sums of the keystroke times, rounded to whole ms as the record's Long array keeps
// them; the last one is the total itself. Nothing when a sum leaves the 32-bit range.
bool CumulativeMs(const DetailRecord& r, DetailAnalysis& a) {
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  double previous = 0;
  for (int i = 0; i < DetailAnalysis::kPositions; ++i) {
    const double sum = double(r.KeyInterval[size_t(i)]) + previous;
    const double rounded = std::nearbyint(sum);
    if (!(std::fabs(rounded) <= kMax)) return false;
    a.CumMs[size_t(i)] = int32_t(rounded);
    previous = a.CumMs[size_t(i)];
  }
  const double total = std::nearbyint(double(r.Time) * 1000);
  if (!(std::fabs(total) <= kMax)) return false;
  a.CumMs[399] = int32_t(total);
  return true;
}

bool IsVowel(const QString& letter) {
  return letter == u"a" || letter == u"i" || letter == u"u" || letter == u"e" || letter == u"o";
}

// Cuts the keystrokes into kana: a unit closes after a vowel or after an "n" that ends its kana.
void CutUnits(const DetailRecord& r, DetailAnalysis& a) {
  QString text;
  float sum = 0;
  int letters = 0;
  for (int i = 0; i < DetailAnalysis::kPositions; ++i) {
    const QString& letter = r.KeyLetter[size_t(i)];
    if (letter == u"_" || letter == u"-") {
      a.PosUnit[size_t(i)] = DetailAnalysis::kNoUnit;
      continue;
    }
    text += letter;
    sum += r.KeyInterval[size_t(i)];
    ++letters;
    a.PosUnit[size_t(i)] = int(a.UnitText.size());
    const QString& code = r.KeyPatternCode[size_t(i)];
    if (IsVowel(letter) || (letter == u"n" && (code == u"1" || code == u"2"))) {
      a.UnitText.push_back(text);
      a.UnitTime.push_back(sum / float(letters) / 1000);
      text.clear();
      sum = 0;
      letters = 0;
    }
  }
  if (letters > 0) {
    a.UnitText.push_back(text);
    a.UnitTime.push_back(0);
  }
}

// The speed windows: a 20-keystroke window slides over the keystroke times; ties keep the earlier.
bool SpeedWindows(const DetailRecord& r, DetailAnalysis& a) {
  float w = 0;
  for (int i = 0; i < DetailAnalysis::kWindow; ++i) w += r.KeyInterval[size_t(i)];
  float shortest = w;
  float longest = w;
  for (int i = DetailAnalysis::kWindow; i < DetailAnalysis::kPositions; ++i) {
    w = w - r.KeyInterval[size_t(i - 20)] + r.KeyInterval[size_t(i)];
    if (w < shortest) {
      shortest = w;
      a.TopWindowStart = i - 19;
    }
    if (w > longest) {
      longest = w;
      a.WorstWindowStart = i - 19;
    }
  }
  // The windows found are the truly fastest and slowest; their speeds count a keystroke a tick at least.
  constexpr float kLeast = DetailAnalysis::kWindow * DetailAnalysis::kTickMs;
  a.TopSpeed = 1.2e6f / std::max(shortest, kLeast);
  a.WorstSpeed = 1.2e6f / std::max(longest, kLeast);
  a.SpeedRange = a.TopSpeed - a.WorstSpeed;
  return Finite(a.TopSpeed) && Finite(a.WorstSpeed) && Finite(a.SpeedRange);
}

// The word of the position before the last gap from position 199 on: the word the 400th keystroke
// cuts off is left out.
int FindLastWholeWord(const DetailRecord& r) {
  for (int p = 399; p >= 199; --p) {
    if (r.KeyWordOrdinal[size_t(p)] == DetailAnalysis::kGapWord) return r.KeyWordOrdinal[size_t(p - 1)];
  }
  return 0;
}

bool WordFigures(const DetailRecord& r, DetailAnalysis& a) {
  a.LastWholeWord = FindLastWholeWord(r);
  if (a.LastWholeWord < 0 || a.LastWholeWord >= DetailAnalysis::kWords) return false;
  std::array<float, DetailAnalysis::kWords> time{};
  std::array<float, DetailAnalysis::kWords> loss{};
  std::array<int, DetailAnalysis::kWords> count{};
  for (int p = 0; p < DetailAnalysis::kPositions; ++p) {
    const int w = r.KeyWordOrdinal[size_t(p)];
    if (w < 0 || w > a.LastWholeWord) continue;
    time[size_t(w)] += r.KeyInterval[size_t(p)];
    if (r.MissLoss[size_t(p)] > 0) loss[size_t(w)] += r.MissLoss[size_t(p)];
    ++count[size_t(w)];
  }
  for (int w = 0; w <= a.LastWholeWord; ++w) {
    // A word without letters would divide by zero: the ordinals do not belong to this record.
    if (count[size_t(w)] == 0) return false;
    a.WordTime[size_t(w)] = time[size_t(w)] / float(count[size_t(w)]) / 1000;
    a.WordLoss[size_t(w)] = loss[size_t(w)] / float(count[size_t(w)]) / 1000;
  }
  return true;
}

// Eight rounds each: the fastest words first, then the slowest of the rest; a listed word is out.
void WordLists(DetailAnalysis& a) {
  std::array<float, DetailAnalysis::kWords> left = a.WordTime;
  for (int k = 0; k < DetailAnalysis::kRows; ++k) {
    float best = kTakenWord;
    int found = DetailAnalysis::kNone;
    for (int w = 0; w <= a.LastWholeWord; ++w) {
      if (left[size_t(w)] < best) {
        best = left[size_t(w)];
        found = w;
      }
    }
    a.FastWords[size_t(k)] = found;
    if (found != DetailAnalysis::kNone) left[size_t(found)] = kTakenWord;
  }
  for (int k = 0; k < DetailAnalysis::kRows; ++k) {
    float best = 0;
    int found = DetailAnalysis::kNone;
    for (int w = 0; w <= a.LastWholeWord; ++w) {
      if (left[size_t(w)] < kTakenWord && left[size_t(w)] > best) {
        best = left[size_t(w)];
        found = w;
      }
    }
    a.SlowWords[size_t(k)] = found;
    if (found != DetailAnalysis::kNone) left[size_t(found)] = kTakenWord;
  }
}

void SlowUnitList(DetailAnalysis& a) {
  std::vector<float> left = a.UnitTime;
  for (int k = 0; k < DetailAnalysis::kRows; ++k) {
    float best = 0;
    int found = DetailAnalysis::kNone;
    for (size_t u = 0; u < left.size(); ++u) {
      if (left[u] > best && left[u] < kTakenUnit) {
        best = left[u];
        found = int(u);
      }
    }
    a.SlowUnits[size_t(k)] = found;
    if (found != DetailAnalysis::kNone) left[size_t(found)] = kTakenUnit;
  }
}

// The best average pace within keystrokes [from, to]; ties keep the earlier keystroke.
int BestPacePoint(const DetailAnalysis& a, int from, int to) {
  int point = from;
  double best = double(a.CumMs[size_t(from)]) / (from + 1);
  for (int i = from + 1; i <= to; ++i) {
    const double pace = double(a.CumMs[size_t(i)]) / (i + 1);
    if (pace < best) {
      best = pace;
      point = i;
    }
  }
  return point;
}

float PaceTime(const DetailAnalysis& a, int point) {
  const double t = double(a.CumMs[size_t(point)]) * 0.4 / (point + 1);
  return float(std::round(t * 1000) / 1000);
}

}  // namespace

bool DetailAnalysis::IsFastWord(int ordinal) const {
  return ordinal != kNone && std::find(FastWords.begin(), FastWords.end(), ordinal) != FastWords.end();
}

bool DetailAnalysis::IsSlowWord(int ordinal) const {
  return ordinal != kNone && std::find(SlowWords.begin(), SlowWords.end(), ordinal) != SlowWords.end();
}

std::optional<DetailAnalysis> AnalyseDetail(const DetailRecord& r) {
  if (!(r.Time > 0) || !Finite(r.Time)) return std::nullopt;
  for (int i = 0; i < DetailAnalysis::kPositions; ++i) {
    if (!Finite(r.KeyInterval[size_t(i)]) || !Finite(r.MissLoss[size_t(i)])) return std::nullopt;
  }
  for (float lap : r.Lap) {
    if (!Finite(lap)) return std::nullopt;
  }

  DetailAnalysis a;
  a.FastWords.fill(DetailAnalysis::kNone);
  a.SlowWords.fill(DetailAnalysis::kNone);
  a.SlowUnits.fill(DetailAnalysis::kNone);
  for (float loss : r.MissLoss) {
    if (loss > 0) a.MissLossTotal += loss / 1000;
  }
  if (!Finite(a.MissLossTotal)) return std::nullopt;

  CutUnits(r, a);
  if (!CumulativeMs(r, a)) return std::nullopt;
  a.AverageSpeed = 24000 / r.Time;
  if (!SpeedWindows(r, a) || !Finite(a.AverageSpeed)) return std::nullopt;
  if (!WordFigures(r, a)) return std::nullopt;
  WordLists(a);
  SlowUnitList(a);

  TimeRecord laps;
  laps.Time = r.Time;
  laps.Lap = r.Lap;
  a.LapStability = kt::LapStability(laps);
  const float avg = a.AverageSpeed;
  a.HighSideStability = (avg - std::fabs(a.TopSpeed - avg)) * 100 / avg;
  a.LowSideStability = 100 * a.WorstSpeed / avg;

  a.FirstHalfPoint = BestPacePoint(a, 19, 199);
  a.SecondHalfPoint = BestPacePoint(a, 200, 399);
  a.FirstHalfTime = PaceTime(a, a.FirstHalfPoint);
  a.SecondHalfTime = PaceTime(a, a.SecondHalfPoint);
  return a;
}

std::optional<int> PlaceOfTime(const TimeLog& log, double seconds) {
  for (int k = 0; k < TimeLog::kTopListSize; ++k) {
    if (!(double(log[k].Time) + 0.0001 < seconds)) return k + 1;
  }
  return std::nullopt;
}

QString WhatIfFigure(float seconds, const TimeLog* log) {
  const std::optional<int> place = log ? PlaceOfTime(*log, seconds) : std::nullopt;
  return FormatNumber(seconds, u"##0.000") + QStringLiteral("秒 ") + LevelFor(seconds).code.rightJustified(2) +
         (place ? QString::number(*place).rightJustified(3) : QStringLiteral("  -"));
}

QString DetailPlaceText(const DetailRecord& record, int slot, const TimeLog* log) {
  const QString none = QStringLiteral("- 位");
  if (slot == DetailLog::kLastRunSlot || slot == DetailLog::kBestSlot) {
    if (record.PlaceOrDay < 0 || record.PlaceOrDay > 99) return none;
    return QString::number(record.PlaceOrDay + 1) + QStringLiteral(" 位");
  }
  // A damaged slot's time that no run takes would match an empty place.
  if (!log || !HoldsRun(record.Time)) return none;
  for (int k = 0; k < TimeLog::kTopListSize; ++k) {
    if ((*log)[k].Time == record.Time) return QString::number(k + 1) + QStringLiteral(" 位");
  }
  return none;
}

int TopTenPlace(const TimeLog& log, int firstRecord, float value) {
  for (int n = 0; n < 10; ++n) {
    if (log[firstRecord + n / 5].Lap[size_t(n % 5)] == value) return n + 1;
  }
  return 0;
}

DetailMarks MarksOf(const DetailRecord& r, const DetailAnalysis& a, const TimeLog& log) {
  DetailMarks marks;
  // Without a best run no lap is faster than its average.
  const TimeRecord* best = log.bestRun();
  const float bestAverageLap = best ? best->Time / 8 : 0;
  bool anyMark = false;
  for (int k = 0; k < 8; ++k) {
    const float lap = r.Lap[size_t(k)];
    if (const int place = TopTenPlace(log, TimeLog::kTopLap10, lap)) {
      marks.lap[size_t(k)] = QString::number(place);
      marks.lapIsPlace[size_t(k)] = true;
      anyMark = true;
    } else if (lap < bestAverageLap) {
      marks.lap[size_t(k)] = QStringLiteral("+");
      anyMark = true;
    }
  }
  if (!anyMark) {
    // The laps as sorted texts "00.000" + lap number: the first names the fastest, the lower lap
    // first among equals.
    QStringList keys;
    for (int k = 0; k < 8; ++k) keys << FormatNumber(r.Lap[size_t(k)], u"00.000") + QString::number(k);
    keys.sort();
    marks.lap[size_t(keys.first().back().digitValue())] = QStringLiteral("*");
  }
  auto place = [&](int record, float value) {
    const int p = TopTenPlace(log, record, value);
    return p ? QString::number(p) : QString();
  };
  marks.top = place(TimeLog::kTopSpeed10, a.TopSpeed);
  marks.worst = place(TimeLog::kWorstSpeed10, a.WorstSpeed);
  marks.first = place(TimeLog::kFirstSpeed10, r.KeyInterval[0] / 1000);
  return marks;
}

WhatIfFigures WhatIfFiguresOf(const DetailRecord& r, const DetailAnalysis& a, const TimeLog* log) {
  return {WhatIfFigure(r.Time - a.MissLossTotal, log), WhatIfFigure(a.FirstHalfTime, log),
          WhatIfFigure(a.SecondHalfTime, log)};
}

}  // namespace kt

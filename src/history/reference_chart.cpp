#include "history/reference_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/level.h"
#include "core/mode_table.h"
#include "platform/number_format.h"
#include "platform/record_io.h"
#include "records/record_files.h"
#include "records/speed_lists.h"

namespace kt {
namespace {

const QString kDash = QStringLiteral("-   ");
const QString kShortDash = QStringLiteral("-");

// The widest figure a column holds ("999.999", "31999.6"): a damaged log's figure beyond it, or
// below 0 where no run gives one, shows the dash instead of running across the chart.
constexpr int kFigureWidth = 7;

// An empty figure stands for one that is no number.
bool Holds(const QString& figure, bool negative = false) {
  return !figure.isEmpty() && figure.size() <= kFigureWidth && (negative || !figure.startsWith(u'-'));
}

QString TimeText(float seconds) {
  const QString figure = std::isfinite(seconds) ? FormatSingle(seconds, u"#0.000") : QString();
  return Holds(figure) ? figure + u's' : kDash;
}

QString SpeedText(float keysPerMinute) {
  const QString figure = std::isfinite(keysPerMinute) ? FormatSingle(keysPerMinute, u"#0.0") : QString();
  return Holds(figure) ? figure + QStringLiteral("s/m") : kDash;
}

QString ConvertText(double points) {
  const QString figure = std::isfinite(points) ? FormatNumber(points, u"#0.0") : QString();
  return Holds(figure) ? figure + QStringLiteral("pt") : kDash;
}

// Right-aligned in four characters; a longer text stays whole.
QString AdjustText(float seconds) {
  const QString figure = std::isfinite(seconds) ? FormatSingle(seconds, u"#0.0") : QString();
  if (!Holds(figure, true)) return kDash;
  return u'(' + figure.rightJustified(4, u' ') + QStringLiteral("s)");
}

void SetLevel(ReferenceRow& row, float equivalentSeconds) {
  // Infinity below every bound would read as the fastest level.
  Level level = LevelFor(std::isfinite(equivalentSeconds) ? equivalentSeconds : 999.0f);
  row.cells[kRefLevel] = std::move(level.code);
  row.levelFont = std::move(level.fontName);
}

// A run's row: its time, speed, level, misses, convert and adjust.
ReferenceRow RunRow(const char* item, float s, float seconds, int misses) {
  ReferenceRow row;
  row.item = QLatin1String(item);
  row.cells[kRefTime] = TimeText(seconds);
  row.cells[kRefSpeed] = SpeedText(24000.0f / seconds);
  SetLevel(row, seconds);
  row.cells[kRefMisses] = misses >= 0 && misses <= 400 ? QString::number(misses) : kShortDash;
  row.cells[kRefConvert] = ConvertText(ReferenceConvert(s, seconds, misses));
  row.cells[kRefAdjust] = AdjustText(ReferenceAdjust(s, seconds));
  return row;
}

// An empty best-with-misses slot.
ReferenceRow DashRow(const char* item) {
  ReferenceRow row;
  row.item = QLatin1String(item);
  row.cells = {kDash, kDash, kShortDash, kShortDash, kDash, kDash};
  row.levelFont = LevelFor(999).fontName;
  return row;
}

// A speed list's first entry as a whole run of that speed, shown by its speed alone.
ReferenceRow SpeedRow(const char* item, float s, float keysPerMinute) {
  const float seconds = SpeedEquivalent(keysPerMinute);
  ReferenceRow row;
  row.item = QLatin1String(item);
  row.cells[kRefSpeed] = SpeedText(keysPerMinute);
  SetLevel(row, seconds);
  row.cells[kRefConvert] = ConvertText(ReferenceConvert(s, seconds, 0));
  row.grey = true;
  row.shown[kRefTime] = row.shown[kRefMisses] = row.shown[kRefAdjust] = false;
  return row;
}

// The top-100 run with the highest convert; the better place wins a tie. The visit ends at the
// first place without a date. None when no place holds a run.
std::optional<int> BestConvertPlace(const TimeLog& log, float s) {
  if (!log.hasBestRun()) return std::nullopt;
  int chosen = 0;
  double best = 0;
  for (int i = 0; i < TimeLog::kTopListSize && !log[i].Date.isEmpty(); ++i) {
    const double c = ReferenceConvert(s, log[i].Time, log[i].Misses);
    if (c > best) {
      best = c;
      chosen = i;
    }
  }
  return chosen;
}

}  // namespace

bool ReferenceChartCanOpen(const TimeLog& time, const DetailLog& detail) {
  const float tenth = time[TimeLog::kFirstSpeed10 + 1].Lap[4];
  return tenth != 999 && tenth != 0 && detail[DetailLog::kLastRunSlot].Time != 0;
}

float ReferenceAdjust(float s, double seconds) { return float(14.0 * s - 14.0 * seconds / 400.0); }

double ReferenceConvert(float s, double seconds, int misses) {
  const double kept = 400.0 - misses;
  return 60.0 * kept * kept * kept / 160000.0 / (double(ReferenceAdjust(s, seconds)) + seconds);
}

ReferenceChart ReferenceChartOf(const TimeLog& time, const DetailLog& detail, int modeIndex) {
  ReferenceChart chart;
  const PracticeMode* mode = FindMode(modeIndex);
  chart.caption = QStringLiteral("Reference 〔 ") + (mode ? mode->ModeCaptionName : QString()) + QStringLiteral(" 〕");
  const float s = time[TimeLog::kFirstSpeed10 + 1].Lap[4];
  auto& rows = chart.rows;

  const DetailRecord& last = detail[DetailLog::kLastRunSlot];
  rows[kRefLastTime] = RunRow("LastTime", s, last.Time, last.Misses);
  const TimeRecord* best = time.bestRun();
  rows[kRefBest] = best ? RunRow("Best", s, best->Time, best->Misses) : DashRow("Best");
  const DetailRecord& fewMiss = detail[DetailLog::kFewMissBestSlot];
  rows[kRefFewMiss] = fewMiss.Time != 0 ? RunRow("Miss 4-1", s, fewMiss.Time, fewMiss.Misses) : DashRow("Miss 4-1");
  const DetailRecord& noMiss = detail[DetailLog::kNoMissBestSlot];
  if (noMiss.Time != 0) {
    rows[kRefNoMiss] = RunRow("No Miss", s, noMiss.Time, noMiss.Misses);
    rows[kRefNoMiss].cells[kRefMisses] = QStringLiteral("0");  // the cell keeps its designed text
  } else {
    rows[kRefNoMiss] = DashRow("No Miss");
  }

  ReferenceRow& possible = rows[kRefPossible] = RunRow("Possible", s, AttainableTime(time), 0);
  possible.grey = true;
  possible.shown[kRefMisses] = false;

  // The best lap as a run of eight such laps, its adjust per lap.
  const float lap = ReadTenList(time, TimeLog::kTopLap10)[0];
  const float lapRun = LapEquivalent(lap);
  ReferenceRow& bestLap = rows[kRefBestLap];
  bestLap.item = QStringLiteral("Best Lap");
  bestLap.cells[kRefTime] = TimeText(lap);
  bestLap.cells[kRefSpeed] = SpeedText(3000.0f / lap);
  SetLevel(bestLap, lapRun);
  bestLap.cells[kRefConvert] = ConvertText(ReferenceConvert(s, lapRun, 0));
  bestLap.cells[kRefAdjust] = AdjustText(ReferenceAdjust(s, lapRun) / 8.0f);
  bestLap.grey = true;
  bestLap.shown[kRefMisses] = false;

  ReferenceRow& first = rows[kRefFirstSpeed];
  first.item = QStringLiteral("FstSpeed");
  first.cells[kRefTime] = TimeText(ReadTenList(time, TimeLog::kFirstSpeed10)[0]);
  first.shown = {true, false, false, false, false, false};

  rows[kRefTopSpeed] = SpeedRow("TopSpeed", s, ReadTenList(time, TimeLog::kTopSpeed10)[0]);
  rows[kRefWorstSpeed] = SpeedRow("WstSpeed", s, ReadTenList(time, TimeLog::kWorstSpeed10)[0]);

  if (const std::optional<int> place = BestConvertPlace(time, s)) {
    rows[kRefPlace] = RunRow("", s, time[*place].Time, time[*place].Misses);
    rows[kRefPlace].item = QStringLiteral("Place ") + QString::number(*place + 1);
  } else {
    rows[kRefPlace] = DashRow("Place -");
  }

  const QString base = std::isfinite(s) ? FormatSingle(s, u"#0.000") : QString();
  chart.explanation = QStringLiteral("Adjust : (") + (Holds(base, true) ? base : kShortDash) +
                      QStringLiteral("s - Time / 400) * 14");
  chart.explanationTip = QStringLiteral("予想されるタイムロスの調整（便宜上初速第10位のタイムを利用）");

  // The highest convert of the real runs, compared on the one-decimal figures shown; every row
  // that reaches it is underlined.
  std::array<std::pair<int, double>, 5> compared{};
  size_t count = 0;
  for (int r : {kRefLastTime, kRefBest, kRefFewMiss, kRefNoMiss, kRefPlace}) {
    const QString& text = rows[size_t(r)].cells[kRefConvert];
    if (text == kDash) continue;
    compared[count++] = {r, text.chopped(2).toDouble()};
  }
  double highest = -INFINITY;
  for (size_t i = 0; i < count; ++i) highest = std::max(highest, compared[i].second);
  for (size_t i = 0; i < count; ++i)
    if (compared[i].second == highest) rows[size_t(compared[i].first)].underlined = true;
  return chart;
}

RecordFileRead LoadReferenceChart(ReferenceChart& chart, const QString& programFolder, int modeIndex) {
  TimeLog time;
  DetailLog detail;
  RecordFileRead read = ReadRecordFile(TimeLogPath(programFolder, modeIndex), time);
  AddRead(read, ReadRecordFile(DetailLogPath(programFolder, modeIndex), detail));
  if (read.readable) chart = ReferenceChartOf(time, detail, modeIndex);
  return read;
}

}  // namespace kt
